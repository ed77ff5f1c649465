// Reading and setting window rectangles, sizing, aligning by position code,
// keeping a window in the desktop work area, and forced repaints.
//
// Coordinate modes (the reference is a second window given with the mode):
//   0 the screen; 1 the desktop work area, whose top-left corner is (0, 0);
//   2 the reference's outer top-left corner; 3 the reference's client area.
// Size kinds: 0 the screen, 1 the desktop work area, 2 the window's outer
// size, 3 its client size.
//
//   placeByCode(dialog, 15, 3, workAreaWindow);   // centred on its client area
//   keepInWorkArea(dialog, false);
#pragma once

#include <windows.h>

#include <optional>

#include "ui/colours.h"
#include "ui/geometry.h"
#include "ui/placement.h"

namespace kalko {

enum CoordinateMode { ScreenMode = 0, WorkAreaMode = 1, OuterMode = 2, ClientMode = 3 };
enum SizeKind { ScreenSize = 0, WorkAreaSize = 1, OuterSize = 2, ClientSize = 3 };

// In screen coordinates.
Rect desktopWorkArea();
// The rectangle of all monitors together.
Rect virtualScreen();

// The outer rectangle in the mode; none when the window (or, for modes 2 and
// 3, the reference) is not a window.
std::optional<Rect> windowRect(HWND window, int mode, HWND reference = nullptr);
std::optional<Point> windowOrigin(HWND window, int mode, HWND reference = nullptr);
Size windowSize(HWND window, int kind);

// Moves the window (without repainting) to the rectangle given in the mode.
bool setWindowRect(HWND window, const Rect& rect, int mode, HWND reference = nullptr);
// Kind 2 the outer size, kind 3 the client size; the outer top-left corner stays.
bool setWindowSize(HWND window, int width, int height, int kind);
bool moveWindowTo(HWND window, int x, int y, int mode, HWND reference = nullptr);
// Aligns the window inside the rectangle of the mode (screen, work area,
// reference's outer size at (0, 0), reference's client area); code 0 does nothing.
bool placeByCode(HWND window, unsigned code, int mode, HWND reference = nullptr);
void keepInWorkArea(HWND window, bool repaint);
// Leaves a window that lies on the screens as it is; one that sticks out of
// them is cut down to the desktop work area's size and moved into it.
void keepOnScreen(HWND window, bool repaint);

Point clientOffset(HWND window);
Size frameSize(HWND window);

void redrawWindow(HWND window);
void repaintBehind(HWND window);
void fillRect(HDC dc, const Rect& rect, Colour colour);

// The hit test of a window that its uncovered client area drags, as its
// caption would: WM_NCHITTEST answered with HTCAPTION where the default
// answer is HTCLIENT.
LRESULT dragByClientArea(HWND window, WPARAM wParam, LPARAM lParam);

// Puts the visible windows that the window owns back above it, in the order
// they had: an owned window stays above its owner.
void keepOwnedWindowsAbove(HWND owner);

}  // namespace kalko
