// Where the parts of the main window go: the two top panels, the column of
// button panels and the work area; and the smallest window that shows them.
#pragma once

#include <optional>
#include <vector>

#include "ui/geometry.h"

namespace kalko {

// What the arithmetic needs of the window, in pixels.
struct MainWindowParts {
    Size menuPanel;                // outer sizes of the two top panels
    Size controlPanel;
    int lineHeight = 0;            // one line of the work area, or 0 without one
    std::vector<Size> openPanels;  // outer sizes, top to bottom, hidden ones included
    Size frame;                    // SM_CXFRAME, SM_CYFRAME
    Size largest;                  // the desktop work area's size, or 0 for no limit
};

struct MinimumSize {
    Size outer;           // the smallest outer window size
    int columnWidth = 0;  // the width of the panel column, 0 without panels
};

// The panels count even while hidden. Without a work area the menu panel's
// height stands for one line. The minimum never exceeds the largest size, so
// that many panels or a large font cannot push the window off the desktop;
// what does not fit is cut off at the bottom.
MinimumSize minimumSize(const MainWindowParts& parts);

struct MainWindowLayout {
    Point menuPanel;
    Point controlPanel;
    std::vector<Point> openPanels;  // empty when the panels are hidden
    Rect workArea;
};

// Everything in client coordinates of a client area `client` large.
MainWindowLayout layOutMainWindow(const MainWindowParts& parts, Size client, bool hideButtons);

// The strip between the two top panels; empty when they meet.
Rect captionStrip(const MainWindowParts& parts, Size client);

}  // namespace kalko
