/*
 * Lays out, paints and routes messages for a window that holds a linked chain of child components.
 * Layout takes two passes: the natural-size pass measures the children, moves them to their
 * stacked origins and sizes the panel, and the placing pass then reads those window sizes back to
 * spread the children over a slot. Both passes walk the chain in the same order and match children
 * to results by index. Painting covers the background, the caption frame and the children's side
 * labels, while mouse, key and command messages go up to the parent window.
 */
#include "ui/panel_win32.h"

#include <vector>

#include "ui/fonts_win32.h"
#include "ui/metrics.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Declared ahead of its body because the class record names the procedure and the procedure in
// turn passes the record on.
LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass panelClass = {"Kalko2.Panel", "STATIC", false, panelProcedure};
LRESULT CALLBACK panelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(panelClass, window, message, wParam, lParam);
}

// Two ranges, since the non-client mouse messages are numbered apart from the client ones. The
// second ends at WM_MBUTTONDBLCLK, so the wheel message is not among them.
bool isMouseMessage(UINT message) {
    return (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK) ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK);
}

bool isKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR; }

}  // namespace

void Panel::registerClass() { ensureRegistered(panelClass); }

Panel::Panel(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent) : Component(id, text, flags) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    // Not clipping its children: whatever invalidates the panel invalidates
    // them too, so that a repaint of the panel never leaves them blank.
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extended = 0;
    if (!drawsCaptionFrame()) {
        if (flags & DialogFrame) style |= WS_DLGFRAME;
        if (flags & SunkenEdge) extended |= WS_EX_CLIENTEDGE;
    }
    // The window starts with no size; naturalSize() or place() gives it one.
    createWindow(panelClass, extended, style, parent, {0, 0});
}

Panel::~Panel() {
    // The body of a derived destructor runs before that of its base, so the children go while the
    // base part of the panel still exists.
    destroyChain(first_);
    first_ = nullptr;
}

void Panel::addComponent(Component* child) {
    if (!first_) {
        first_ = child;
    } else {
        first_->appendSibling(child);
    }
}

bool Panel::drawsCaptionFrame() const { return !caption().empty() && !(flags() & PanelNoCaptionFrame); }

int Panel::captionInset() const { return drawsCaptionFrame() ? textMetrics(window()).height : 0; }

// Depth first: the panel itself, then each child with its whole subtree, in chain order. The first
// match ends the search.
Component* Panel::find(const char* text, bool prefixOnly, bool ignoreCase) {
    if (Component* self = Component::find(text, prefixOnly, ignoreCase)) return self;
    for (Component* child = first_; child; child = child->next()) {
        if (Component* found = child->find(text, prefixOnly, ignoreCase)) return found;
    }
    return nullptr;
}

Size Panel::naturalSize() {
    if (!window()) return {};
    std::vector<Size> sizes;
    // A nested panel lays out its own children in this call, so inner panels are settled before
    // the outer one is stacked.
    for (Component* child = first_; child; child = child->next()) sizes.push_back(child->naturalSize());
    const StackLayout layout = stackChildren(sizes, flags(), spacingPixels(), captionInset());
    std::size_t i = 0;
    for (Component* child = first_; child; child = child->next(), ++i) {
        // A child without a window still has an entry in the layout; the loop header advances i
        // past it, which keeps the later children on their own origins.
        if (!child->window()) continue;
        const Point corner = child->labelledOrigin(layout.origins[i]);
        SetWindowPos(child->window(), nullptr, corner.x, corner.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    // The stacked size is a client size, but the outer size is returned, so that an enclosing
    // panel leaves room for this window's frame too.
    setWindowSize(window(), layout.client.width, layout.client.height, ClientSize);
    return windowSize(window(), OuterSize);
}

void Panel::place(int left, int top, int right, int bottom) {
    if (!panelActsOnPlace(flags()) || !window()) return;
    MoveWindow(window(), left, top, right - left, bottom - top, FALSE);
    rebuildTooltip();
    RECT client;
    GetClientRect(window(), &client);
    const Rect area = placementArea(toRect(client), flags(), spacingPixels(), captionInset());
    std::vector<Size> sizes;
    for (Component* child = first_; child; child = child->next()) {
        // Uses the size each child's window has now, enlarged by its side label, so naturalSize()
        // has to come before place(). An empty size stands in for a child without a window and
        // keeps the slots matched by index.
        sizes.push_back(child->window() ? child->growByLabel(child->rectInParent()).size() : Size{});
    }
    const std::vector<Rect> slots = distributeChildren(sizes, area, flags(), spacingPixels());
    std::size_t i = 0;
    for (Component* child = first_; child; child = child->next(), ++i) {
        const Rect& slot = slots[i];
        child->place(slot.left, slot.top, slot.right, slot.bottom);
    }
}

void Panel::paint() {
    PaintDC dc(window());
    RECT client;
    GetClientRect(window(), &client);
    // Asks the parent for a background brush as a static control does, so the panel blends in with
    // what surrounds it. A null answer falls back to the button face colour.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(window()), WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc.get()),
                                                             reinterpret_cast<LPARAM>(window())));
    FillRect(dc.get(), &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    if (drawsCaptionFrame()) {
        SelectedObject font(dc.get(), componentFont(window()));
        const std::string shown(caption());
        const int line = captionInset();
        // The frame is inset by half a line so that its top edge runs through the middle of the
        // caption. With a line of 16 and a caption 50 wide, the edge lies at 8, the background is
        // cleared from 16 to 70 and the text runs from 18 to 68, leaving 2 pixels on either side.
        RECT frame = {line / 2, line / 2, client.right - line / 2, client.bottom - line / 2};
        DrawEdge(dc.get(), &frame, EDGE_ETCHED, BF_RECT);
        const Size extent = textExtent(window(), shown);
        RECT behind = {line, 0, line + extent.width + 4, line};
        FillRect(dc.get(), &behind, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        const int mode = SetBkMode(dc.get(), TRANSPARENT);
        TextOutA(dc.get(), line + 2, 0, shown.data(), static_cast<int>(shown.size()));
        SetBkMode(dc.get(), mode);
    }
    // The children's side labels lie in this client area, outside their windows.
    for (Component* child = first_; child; child = child->next()) child->paintLabel(dc.get());
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND parentWindow = GetParent(window());
    if (isMouseMessage(message)) {
        // The casts to short keep negative coordinates negative, as on a monitor left of the
        // primary one.
        POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // Client mouse messages carry coordinates of this window and must be mapped to the
        // parent's. The non-client ones, numbered lower, are already in screen coordinates and
        // pass unchanged.
        if (message >= WM_MOUSEMOVE) MapWindowPoints(window(), parentWindow, &point, 1);
        return SendMessageA(parentWindow, message, wParam, MAKELPARAM(point.x, point.y));
    }
    if (isKeyMessage(message)) return SendMessageA(parentWindow, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        // The control stores its value before the parent hears of the change.
        if (HIWORD(wParam) == 1 && lParam) SendMessageA(reinterpret_cast<HWND>(lParam), MSG_STORE_VALUE, 0, 0);
        return SendMessageA(parentWindow, message, wParam, lParam);
    // Reports the background as erased, since paint() fills the whole client area itself; erasing
    // first would add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        paint();
        paintLabel();
        return 0;
    }
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
