/*
 * Works out the main window's geometry by plain arithmetic on the sizes it is given. The layout
 * takes its column width from the minimum-size calculation, so both agree on the space the panels
 * need.
 */
#include "app/window/main_window_layout.h"

#include <algorithm>

namespace kalko {

MinimumSize minimumSize(const MainWindowParts& parts) {
    int widest = 0;
    int total = 0;
    for (const Size& panel : parts.openPanels) {
        widest = std::max(widest, panel.width);
        total += panel.height;
    }
    MinimumSize minimum;
    minimum.columnWidth = widest;
    if (widest != 0) {
        // The frame counts one pixel less per side, as in onGetMinMaxInfo: 100 of panels, 40 of
        // control panel and a frame of 4 give 146.
        minimum.outer = {widest + parts.controlPanel.width + 2 * parts.frame.width - 2,
                         total + parts.menuPanel.height + 2 * parts.frame.height - 2};
    } else {
        const int line = parts.lineHeight != 0 ? parts.lineHeight : parts.menuPanel.height;
        minimum.outer = {parts.controlPanel.width + parts.menuPanel.width + 2 * parts.frame.width,
                         line + parts.menuPanel.height + 2 * parts.frame.height};
    }
    // The limit comes last, over either branch; openStoredPanels clears it to learn the uncapped
    // height.
    if (parts.largest.width > 0) minimum.outer.width = std::min(minimum.outer.width, parts.largest.width);
    if (parts.largest.height > 0) minimum.outer.height = std::min(minimum.outer.height, parts.largest.height);
    return minimum;
}

MainWindowLayout layOutMainWindow(const MainWindowParts& parts, Size client, bool hideButtons) {
    MainWindowLayout layout;
    layout.menuPanel = {0, 0};
    layout.controlPanel = {client.width - parts.controlPanel.width, 0};
    int y = parts.menuPanel.height;
    if (!hideButtons) {
        for (const Size& panel : parts.openPanels) {
            layout.openPanels.push_back({0, y});
            y += panel.height;
        }
    }
    // Hidden panels still give a column width, so hideButtons must be tested as well.
    const int column = minimumSize(parts).columnWidth;
    const int left = !hideButtons && column != 0 ? column : 0;
    layout.workArea = {left, parts.menuPanel.height, client.width, client.height};
    return layout;
}

Rect captionStrip(const MainWindowParts& parts, Size client) {
    Rect strip = {parts.menuPanel.width, 0, client.width - parts.controlPanel.width, parts.menuPanel.height};
    // With a client 200 wide, a control panel of 120 and a menu panel of 90, right is 80 and left
    // 90: empty.
    if (strip.right <= strip.left || strip.bottom <= strip.top) return {};
    return strip;
}

}  // namespace kalko
