/*
 * Gives a toolkit control its window, its place in the parent, its side label and tooltip, and its
 * part in keyboard navigation. createWindow ties window and object together through the window's
 * user data; handleMessage then acts on a few messages and passes the others to the class's base
 * procedure. Layout grows the window's rectangle by the label, moves the result into a slot and
 * shrinks it back to the control. Tab searches the sibling chains of nested panels, climbing
 * outwards. The window handle is the shared state: many methods do nothing or return an empty
 * value while it is unset.
 */
#include "ui/component_win32.h"

#include <commctrl.h>

#include <vector>

#include "ui/fonts_win32.h"
#include "ui/panel_win32.h"
#include "ui/platform/platform_family_win32.h"
#include "ui/text_parts.h"

namespace kalko {

namespace {

// Windows 3.x and 9x have no tooltips of ours, and another common-controls start.
bool oldPlatform() {
    static const bool old = !isNtFamily();
    return old;
}

// The constructor of each component calls this; the function-local static runs the start once, and
// later calls find it done.
void initCommonControlsOnce() {
    static const bool done = [] {
        if (oldPlatform()) {
            InitCommonControls();
        } else {
            INITCOMMONCONTROLSEX controls = {8, 255};
            InitCommonControlsEx(&controls);
        }
        return true;
    }();
    (void)done;
}

// Null in gives null out. The kind code stands in for a run-time type check, so a class that is
// not a Panel must not report PanelKind, or the cast would be invalid.
Panel* asPanel(Component* component) {
    return component && component->kind() == PanelKind ? static_cast<Panel*>(component) : nullptr;
}

bool isStop(const Component* component) { return component->flags() & KeyboardStop; }

bool isChecked(const Component* component) {
    return SendMessageA(component->window(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// An ordinary stop, a stop inside a nested panel or a checked radio button ends the search at
// once. An unchecked radio button is only remembered: of an unchecked and then a checked one, the
// checked one is returned; of two unchecked ones alone, the first.
Component* firstStop(const Panel& panel) {
    Component* fallback = nullptr;
    for (Component* child = panel.firstChild(); child; child = child->next()) {
        if (Panel* inner = asPanel(child)) {
            if (Component* found = firstStop(*inner)) return found;
        } else if (child->kind() == RadioButtonKind) {
            if (!isStop(child)) continue;
            if (!fallback) fallback = child;
            if (isChecked(child)) return child;
        } else if (isStop(child)) {
            return child;
        }
    }
    return fallback;
}

// The chain links forwards only, so the backward searches work on a copy that can be read from its
// end.
std::vector<Component*> children(const Panel& panel) {
    std::vector<Component*> all;
    for (Component* child = panel.firstChild(); child; child = child->next()) all.push_back(child);
    return all;
}

// Backwards a radio button counts only when it is checked.
Component* lastStopAmong(const std::vector<Component*>& candidates) {
    for (auto at = candidates.rbegin(); at != candidates.rend(); ++at) {
        Component* child = *at;
        if (Panel* inner = asPanel(child)) {
            if (Component* found = lastStopAmong(children(*inner))) return found;
        } else if (isStop(child) && (child->kind() != RadioButtonKind || isChecked(child))) {
            return child;
        }
    }
    return nullptr;
}

// Looks only at the siblings behind the given component, entering nested panels from their front.
// Null tells moveFocus to go on one panel further out.
Component* stopAfter(const Component* current) {
    for (Component* sibling = current->next(); sibling; sibling = sibling->next()) {
        if (Panel* inner = asPanel(sibling)) {
            if (Component* found = firstStop(*inner)) return found;
        } else if (isStop(sibling)) {
            return sibling;
        }
    }
    return nullptr;
}

// Collects the siblings in front of the given component, which is itself left out, and searches
// them from the nearest backwards.
Component* stopBefore(const Panel& owner, const Component* current) {
    std::vector<Component*> before;
    for (Component* child = owner.firstChild(); child && child != current; child = child->next()) {
        before.push_back(child);
    }
    return lastStopAmong(before);
}

}  // namespace

HFONT componentFont(HWND window) {
    auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    return font ? font : guiFont();
}

Component::Component(std::uint16_t id, const char* text, std::uint32_t flags)
    : id_(id), text_(text ? text : ""), flags_(flags) {
    initCommonControlsOnce();
}

Component::~Component() {
    if (window_) {
        // The subclass part of the object is already gone here, so messages sent while the window
        // is being destroyed must not find the component through the user data.
        SetWindowLongPtrA(window_.get(), GWLP_USERDATA, 0);
        window_.reset();
    }
    tooltip_.reset();
}

void Component::createWindow(PrivateClass& privateClass, DWORD extendedStyle, DWORD style, HWND parent, Size size) {
    ensureRegistered(privateClass);
    class_ = &privateClass;
    // The caption is a view into the longer text and does not end in a null, so the call needs a
    // copy that does.
    const std::string shown(caption());
    const HWND window = CreateWindowExA(extendedStyle, privateClass.name, shown.c_str(), style, 0, 0, size.width,
                                        size.height, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id_)),
                                        toolkitInstance(), nullptr);
    if (!window) return;
    window_.reset(window);
    // Messages sent during CreateWindowExA itself, such as WM_CREATE, arrive before this link
    // exists; a subclass cannot rely on handling them.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The child takes over the parent's font, which is also the one its side label is measured and
    // drawn in.
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(componentFont(parent)), FALSE);
}

LRESULT Component::callBase(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_.get();
    if (!class_ || !class_->baseProcedure) return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(class_->baseProcedure, window, message, wParam, lParam);
}

LRESULT Component::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY: {
        // detachWindow clears the stored handle, so the handle and class are copied first;
        // callBase would afterwards pass a null window.
        const HWND window = window_.get();
        const PrivateClass* privateClass = class_;
        detachWindow();
        return CallWindowProcA(privateClass->baseProcedure, window, message, wParam, lParam);
    }
    case WM_PAINT: {
        // The control paints itself first. The label lies outside its window, so it is then drawn
        // on the parent's device context.
        const LRESULT result = callBase(message, wParam, lParam);
        paintLabel();
        return result;
    }
    case WM_KEYDOWN:
        if (handleCommonKey(wParam)) return 0;
        return callBase(message, wParam, lParam);
    case WM_NCHITTEST: {
        // A static window lets the mouse through to its parent; one with a
        // tooltip must see the mouse to show it.
        const LRESULT hit = callBase(message, wParam, lParam);
        return hit == HTTRANSPARENT && tooltip_ ? HTCLIENT : hit;
    }
    case WM_CHAR:
        // The characters of the keys handled on their way down.
        if (wParam == '\t' || wParam == '\r' || wParam == 0x1B) return 0;
        return callBase(message, wParam, lParam);
    default: return callBase(message, wParam, lParam);
    }
}

bool Component::handleCommonKey(WPARAM key) {
    if (key == VK_TAB) {
        // GetKeyState sets the top bit while the key is down, which makes the result negative.
        moveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (key == VK_RETURN || key == VK_ESCAPE) {
        SendMessageA(GetParent(window_.get()), WM_KEYDOWN, key, 0);
        return true;
    }
    return false;
}

void Component::notify(const Callback& callback, int code) {
    if (callback) {
        callback(*this, code);
        // Returns at once because the callback may have destroyed this component; no member may be
        // touched after it.
        return;
    }
    const HWND window = window_.get();
    // Only the low 16 bits of the code survive in the message: -1 arrives as 65535, whereas a
    // callback gets it as -1.
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id_, static_cast<WORD>(code)),
                 reinterpret_cast<LPARAM>(window));
}

std::string_view Component::caption() const { return captionPart(text_); }
std::string_view Component::tooltipText() const { return tooltipPart(text_); }

void Component::setText(const char* text) {
    text_ = text ? text : "";
    if (window_) {
        const std::string shown(caption());
        SendMessageA(window_.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    rebuildTooltip();
}

void Component::setId(std::uint16_t id) {
    id_ = id;
    if (window_) SetWindowLongPtrA(window_.get(), GWLP_ID, id);
}

void Component::setKeyboardStop(bool on) { setFlag(KeyboardStop, on); }

Component* Component::parent() const { return window_ ? componentOf(GetParent(window_.get())) : nullptr; }

HWND Component::topWindow() const {
    HWND window = window_.get();
    while (window) {
        const HWND up = GetParent(window);
        // GetParent returns the owner for an owned popup. IsChild tells an owner from a real
        // parent, so the climb ends at the popup itself.
        if (!up || !IsChild(up, window)) break;
        window = up;
    }
    return window;
}

// Whatever already hangs behind the added component comes along. Adding one that is in this chain
// would close a loop, and the walks over the chain would not end.
void Component::appendSibling(Component* component) {
    Component* last = this;
    while (last->next_) last = last->next_;
    last->next_ = component;
}

void Component::destroyChain(Component* first) {
    // The pointers are collected first, because a deleted component's link can no longer be read.
    // A null start deletes nothing.
    std::vector<Component*> chain;
    for (Component* c = first; c; c = c->next_) chain.push_back(c);
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) delete *at;
}

void Component::detachWindow() {
    if (window_) SetWindowLongPtrA(window_.get(), GWLP_USERDATA, 0);
    window_.release();
    tooltip_.release();
}

Component* Component::find(const char* text, bool prefixOnly, bool ignoreCase) {
    return textMatches(text_, text ? text : "", prefixOnly, ignoreCase) ? this : nullptr;
}

Rect Component::rectInParent() const {
    RECT outer = {};
    GetWindowRect(window_.get(), &outer);
    // Converts from screen coordinates (the null window) to the parent's client area, taking the
    // rectangle as two points.
    MapWindowPoints(nullptr, GetParent(window_.get()), reinterpret_cast<POINT*>(&outer), 2);
    return toRect(outer);
}

Size Component::captionExtent() const {
    const std::string_view shown = caption();
    if (shown.empty() || !window_) return {};
    const HWND parentWindow = GetParent(window_.get());
    WindowDC dc(parentWindow);
    SelectedObject font(dc.get(), componentFont(parentWindow));
    SIZE size = {};
    GetTextExtentPoint32A(dc.get(), shown.data(), static_cast<int>(shown.size()), &size);
    return {size.cx, size.cy};
}

Rect Component::growByLabel(const Rect& control) const {
    if (!sideLabelCode()) return control;
    return kalko::growByLabel(control, sideLabelCode(), captionExtent());
}

Rect Component::shrinkByLabel(const Rect& labelled) const {
    if (!sideLabelCode()) return labelled;
    return kalko::shrinkByLabel(labelled, sideLabelCode(), captionExtent(), rectInParent().size());
}

Size Component::naturalSize() {
    if (!window_) return {};
    return growByLabel(rectInParent()).size();
}

// Grows the control's present rectangle, moves it to the point and shrinks it again; the corner
// left over is where the control itself goes.
Point Component::labelledOrigin(Point point) const {
    if (!sideLabelCode() || !window_) return point;
    const Rect grown = growByLabel(rectInParent());
    return shrinkByLabel(grown.movedTo(point)).origin();
}

// The slot decides only the position; the size comes from the window as it stands, with the label
// added so that both are aligned as one block.
void Component::place(int left, int top, int right, int bottom) {
    if (!window_) return;
    const Rect grown = growByLabel(rectInParent());
    const Panel* owner = asPanel(parent());
    const bool vertical = owner && (owner->flags() & PanelVertical);
    const Point corner = slotPosition({left, top, right, bottom}, grown.size(), flags_, vertical);
    const Rect control = shrinkByLabel(grown.movedTo(corner));
    // FALSE suppresses repainting, so the caller has to redraw the parent after moving its
    // children.
    MoveWindow(window_.get(), control.left, control.top, control.width(), control.height(), FALSE);
    rebuildTooltip();
}

bool Component::paintLabel() {
    if (!sideLabelCode() || caption().empty() || !window_) return false;
    WindowDC dc(GetParent(window_.get()));
    return paintLabel(dc.get());
}

bool Component::paintLabel(HDC parentDC) {
    const std::string_view shown = caption();
    if (!sideLabelCode() || shown.empty() || !window_) return false;
    SelectedObject font(parentDC, componentFont(GetParent(window_.get())));
    const Size extent = captionExtent();
    const Point at = labelOrigin(rectInParent(), sideLabelCode(), extent);
    // With a transparent background the text does not fill its cell over the parent's face. The
    // old mode is put back because the device context belongs to the caller.
    const int mode = SetBkMode(parentDC, TRANSPARENT);
    TextOutA(parentDC, at.x, at.y, shown.data(), static_cast<int>(shown.size()));
    SetBkMode(parentDC, mode);
    return true;
}

void Component::rebuildTooltip() {
    // The old tooltip goes before the checks, so a text that has lost its tooltip part leaves none
    // behind.
    tooltip_.reset();
    const std::string_view tip = tooltipText();
    if (!window_ || tip.empty() || oldPlatform()) return;
    const HWND window = window_.get();
    tooltip_.reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                   toolkitInstance(), nullptr));
    if (!tooltip_) return;
    TOOLINFOA tool = {};
    // This size leaves out the structure's last, reserved field, which older common-controls
    // libraries do not accept.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // The tool is the whole window, named by its handle, and the tooltip subclasses it to see the
    // mouse without messages being relayed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    GetClientRect(window, &tool.rect);
    tool.hinst = toolkitInstance();
    // The tooltip is the tail of the text, so it ends where the text does.
    tool.lpszText = const_cast<char*>(tip.data());
    SendMessageA(tooltip_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void Component::moveFocus(bool backwards) {
    const Component* start = this;
    // A radio button's panel counts as one stop, so Tab leaves the group instead of visiting the
    // next button in it.
    if (kind() == RadioButtonKind && asPanel(parent())) start = parent();
    Component* stop = nullptr;
    // Each round searches one level and then continues from the panel around it. With a button A,
    // a panel of radio buttons and a button B in one outer panel, Tab from a radio button finds B.
    for (const Component* current = start; current && !stop;) {
        const Panel* owner = asPanel(current->parent());
        if (!owner) break;
        stop = backwards ? stopBefore(*owner, current) : stopAfter(current);
        current = owner;
    }
    if (!stop) {
        // Nothing is left in this direction, so the search wraps round: from the outermost panel's
        // first stop going forwards, or its last going backwards. The stop found may be this
        // component again.
        Component* outermost = const_cast<Component*>(start);
        while (Panel* up = asPanel(outermost->parent())) outermost = up;
        if (const Panel* panel = asPanel(outermost)) {
            stop = backwards ? lastStopAmong(children(*panel)) : firstStop(*panel);
        }
    }
    if (stop && stop->window()) SetFocus(stop->window());
}

}  // namespace kalko
