/*
 * Reads, converts and sets window rectangles through the Windows API, leaving the alignment
 * arithmetic to the plain functions of placement.h. Reading goes from screen coordinates to those
 * of the mode by subtracting the mode's origin; setting goes the other way and ends in the
 * coordinates MoveWindow expects, the parent's client area for a child window and the screen for
 * others. Sizing, moving and aligning are built on that pair, so they share its checks and its
 * handling of children. The remaining functions force repaints, fill rectangles, answer hit tests
 * and restore the stacking of owned windows.
 */
#include "ui/placement_win32.h"

#include <vector>

#include "ui/platform/handles_win32.h"

namespace kalko {

namespace {

bool isChild(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0; }

// The window that `window`'s position is given in: its parent for a child, the screen otherwise.
HWND positionedIn(HWND window) { return isChild(window) ? GetParent(window) : nullptr; }

// A null handle stands for the screen on either side, which is why positionedIn() can return null
// for a window that is not a child.
void mapRect(HWND from, HWND to, Rect& rect) {
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(from, to, corners, 2);
    rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool needsReference(int mode) { return mode == OuterMode || mode == ClientMode; }

// The screen position of the mode's (0, 0).
std::optional<Point> modeOrigin(int mode, HWND reference) {
    switch (mode) {
    case ScreenMode: return Point{};
    case WorkAreaMode: return desktopWorkArea().origin();
    case OuterMode: {
        RECT outer;
        if (!GetWindowRect(reference, &outer)) return std::nullopt;
        return Point{outer.left, outer.top};
    }
    case ClientMode: {
        POINT corner = {0, 0};
        if (!ClientToScreen(reference, &corner)) return std::nullopt;
        return Point{corner.x, corner.y};
    }
    default: return std::nullopt;
    }
}

}  // namespace

Rect desktopWorkArea() {
    RECT area = {};
    // This setting describes the primary monitor. If the query fails, that monitor's full size is
    // used instead.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return toRect(area);
}

Rect virtualScreen() {
    // The left and top can be negative, when a monitor lies left of or above the primary one, so
    // the right and bottom edges are sums and not the plain width and height.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0) return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return {left, top, left + width, top + height};
}

std::optional<Rect> windowRect(HWND window, int mode, HWND reference) {
    if (!IsWindow(window) || (needsReference(mode) && !IsWindow(reference))) return std::nullopt;
    RECT outer;
    GetWindowRect(window, &outer);
    const std::optional<Point> origin = modeOrigin(mode, reference);
    if (!origin) return std::nullopt;
    // Subtracting the origin makes the rectangle relative to the mode: a left edge at 300 on the
    // screen becomes 200 for a reference that starts at 100.
    return toRect(outer).movedBy(-origin->x, -origin->y);
}

std::optional<Point> windowOrigin(HWND window, int mode, HWND reference) {
    const std::optional<Rect> rect = windowRect(window, mode, reference);
    if (!rect) return std::nullopt;
    return rect->origin();
}

Size windowSize(HWND window, int kind) {
    switch (kind) {
    case ScreenSize: return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    case WorkAreaSize: return desktopWorkArea().size();
    case OuterSize: {
        RECT outer = {};
        GetWindowRect(window, &outer);
        return toRect(outer).size();
    }
    default: {
        RECT client = {};
        GetClientRect(window, &client);
        return toRect(client).size();
    }
    }
}

bool setWindowRect(HWND window, const Rect& rect, int mode, HWND reference) {
    if (!IsWindow(window) || (needsReference(mode) && !IsWindow(reference))) return false;
    Rect target = rect;
    const HWND container = positionedIn(window);
    switch (mode) {
    case ScreenMode: mapRect(nullptr, container, target); break;
    case WorkAreaMode: {
        const Point corner = desktopWorkArea().origin();
        target = target.movedBy(corner.x, corner.y);
        mapRect(nullptr, container, target);
        break;
    }
    case OuterMode: {
        // The rectangle counts from the reference's outer corner, while mapRect() starts from its
        // client area, so the distance between the two is taken off first. With an offset of (8,
        // 31), the point (20, 40) becomes (12, 9) in the client area.
        const Point offset = clientOffset(reference);
        target = target.movedBy(-offset.x, -offset.y);
        mapRect(reference, container, target);
        break;
    }
    case ClientMode: mapRect(reference, container, target); break;
    default: return false;
    }
    return MoveWindow(window, target.left, target.top, target.width(), target.height(), FALSE) != 0;
}

bool setWindowSize(HWND window, int width, int height, int kind) {
    const std::optional<Rect> outer = windowRect(window, ScreenMode);
    if (!outer) return false;
    // Any other kind is taken as an outer size. MoveWindow works with outer sizes, so a client
    // size has the frame added.
    if (kind == ClientSize) {
        const Size frame = frameSize(window);
        width += frame.width;
        height += frame.height;
    }
    // Passing through screen coordinates keeps the corner in place for a child as well, because
    // setWindowRect() maps it back into the parent.
    return setWindowRect(window, {outer->left, outer->top, outer->left + width, outer->top + height}, ScreenMode);
}

bool moveWindowTo(HWND window, int x, int y, int mode, HWND reference) {
    const std::optional<Rect> outer = windowRect(window, ScreenMode);
    if (!outer) return false;
    return setWindowRect(window, outer->movedTo({x, y}), mode, reference);
}

bool placeByCode(HWND window, unsigned code, int mode, HWND reference) {
    // Succeeds before the handles are looked at, so a code without position bits returns true
    // whatever the window is.
    if ((code & 0xF) == 0) return true;
    if (!IsWindow(window) || (needsReference(mode) && !IsWindow(reference))) return false;
    Rect frame;
    switch (mode) {
    case ScreenMode: frame = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; break;
    case WorkAreaMode: {
        const Size area = desktopWorkArea().size();
        frame = {0, 0, area.width, area.height};
        break;
    }
    case OuterMode: {
        const Size outer = windowSize(reference, OuterSize);
        frame = {0, 0, outer.width, outer.height};
        break;
    }
    case ClientMode: {
        RECT client;
        GetClientRect(reference, &client);
        frame = toRect(client);
        break;
    }
    default: return false;
    }
    // Read in the same mode as the frame above, since alignByCode() needs both in one coordinate
    // system and keeps the current edge on an axis without bits.
    const std::optional<Rect> current = windowRect(window, mode, reference);
    if (!current) return false;
    return setWindowRect(window, alignByCode(*current, frame, code), mode, reference);
}

void keepInWorkArea(HWND window, bool repaint) {
    const std::optional<Rect> outer = windowRect(window, ScreenMode);
    if (!outer) return;
    Rect kept = keepInside(*outer, desktopWorkArea());
    // A window that already fits is left alone, which spares it a move and a repaint.
    if (kept == *outer) return;
    mapRect(nullptr, positionedIn(window), kept);
    MoveWindow(window, kept.left, kept.top, kept.width(), kept.height(), repaint);
}

void keepOnScreen(HWND window, bool repaint) {
    const std::optional<Rect> outer = windowRect(window, ScreenMode);
    // Tested against all monitors together but moved into the primary work area, so a window
    // wholly on a second monitor stays there. keepInWorkArea() would pull it back.
    if (!outer || liesWithin(*outer, virtualScreen())) return;
    Rect kept = fitInside(*outer, desktopWorkArea());
    mapRect(nullptr, positionedIn(window), kept);
    MoveWindow(window, kept.left, kept.top, kept.width(), kept.height(), repaint);
}

Point clientOffset(HWND window) {
    RECT outer = {};
    GetWindowRect(window, &outer);
    // An empty window has no client corner to measure, so the offset is worked out from the frame
    // its styles call for.
    if (IsRectEmpty(&outer)) return clientOffsetFromFrame(frameSize(window));
    POINT corner = {0, 0};
    ClientToScreen(window, &corner);
    return {corner.x - outer.left, corner.y - outer.top};
}

Size frameSize(HWND window) {
    RECT rect = {0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    // The child test comes first because a child window keeps its control id where other windows
    // keep a menu handle, and it has no menu bar.
    const bool menu = !(style & WS_CHILD) && GetMenu(window) != nullptr;
    // Growing an empty rectangle leaves just the borders, caption and menu, so its size is what
    // the frame adds to a client area.
    AdjustWindowRectEx(&rect, style, menu, extended);
    return toRect(rect).size();
}

void redrawWindow(HWND window) {
    RECT outer;
    if (!GetWindowRect(window, &outer)) return;
    // WM_NCPAINT takes its update region in screen coordinates, as GetWindowRect gives them. The
    // region is owned here and must outlive the call below.
    GdiObject<HRGN> region(CreateRectRgnIndirect(&outer));
    SendMessageA(window, WM_NCPAINT, reinterpret_cast<WPARAM>(region.get()), 0);
    // Has to precede the WM_PAINT message, because BeginPaint clips drawing to the invalid area.
    InvalidateRect(window, nullptr, TRUE);
    SendMessageA(window, WM_PAINT, 0, 0);
}

void repaintBehind(HWND window) {
    RECT outer;
    if (!GetWindowRect(window, &outer)) return;
    const HWND desktop = GetDesktopWindow();
    InvalidateRect(desktop, &outer, TRUE);
    // Top-level windows are children of the desktop, so RDW_ALLCHILDREN reaches whatever lies
    // under the rectangle, frames included.
    RedrawWindow(desktop, &outer, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
}

void fillRect(HDC dc, const Rect& rect, Colour colour) {
    const RECT area = toRECT(rect);
    const COLORREF previous = SetBkColor(dc, colour);
    // An opaque text call with no characters fills the rectangle with the background colour and
    // needs no brush. The device context gets its earlier background colour back afterwards.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, "", 0, nullptr);
    SetBkColor(dc, previous);
}

LRESULT dragByClientArea(HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT hit = DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
    // Other answers pass through, so borders and buttons keep their usual behaviour.
    return hit == HTCLIENT ? HTCAPTION : hit;
}

namespace {

struct OwnedWindows {
    HWND owner;
    std::vector<HWND> found;  // top to bottom
};

BOOL CALLBACK collectOwned(HWND window, LPARAM list) {
    auto& owned = *reinterpret_cast<OwnedWindows*>(list);
    // Takes direct ownership into account, not windows owned by an owned window.
    if (window != owned.owner && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owned.owner)
        owned.found.push_back(window);
    // TRUE keeps the enumeration going; FALSE would end it at this window.
    return TRUE;
}

}  // namespace

void keepOwnedWindowsAbove(HWND owner) {
    OwnedWindows owned = {owner, {}};
    // EnumWindows visits top-level windows from the top of the stacking order down, which gives
    // the list its order.
    EnumWindows(collectOwned, reinterpret_cast<LPARAM>(&owned));
    // The lowest first: each one raised goes above those raised before it.
    for (auto window = owned.found.rbegin(); window != owned.found.rend(); ++window) {
        // If A lay above B, B is raised first and A after it, so A ends on top again. The flags
        // leave position, size, activation and the owner's own place in the order unchanged.
        SetWindowPos(*window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}

}  // namespace kalko
