// The main window's title strip (menu panel, control panel and the painted
// strip between them) and the layout of its client area.
#include <string>

#include "app/commands/panel_commands_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "ui/placement_win32.h"
#include "ui/toolkit_win32.h"

namespace kalko {

namespace {

// Horizontal, stretching, one spacing unit between the buttons and around
// them, sunken edge.
constexpr std::uint32_t topPanelFlags = 0x7E8100;
// Square buttons that never keep the keyboard focus.
constexpr std::uint32_t topButtonFlags = NeverKeepsFocus;

// onTopPanelButton acts on the captions "M" and "R", and showMaximised passes these whole texts to
// find, so a new wording must keep both working.
constexpr const char* maximiseText = "M: Maximize the window";
constexpr const char* restoreText = "R: Restore the window";

// Taken from the live window, frame included. The rectangle starts at zero, so a failed call gives
// a size of 0 by 0.
Size outerSize(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The callback is empty because clicks on these buttons arrive through onControlCommand. The glyph
// may be null, as it is for the "B" and "?" buttons.
void addButton(Panel& panel, const char* text, const Shape::Glyph* glyph) {
    panel.add(std::make_unique<Button>(0, text, topButtonFlags, panel.window(), Callback{}, glyph));
}

}  // namespace

void MainWindow::createTopPanels() {
    menuPanel_ = std::make_unique<Panel>(ID_MENU_PANEL, nullptr, topPanelFlags, window());
    addButton(*menuPanel_, "O: Main menu", &Shape::menuGlyph);
    addButton(*menuPanel_, "B: Button Panels", nullptr);
    addButton(*menuPanel_, "?: Help", nullptr);
    // Called once all the buttons are in; parts() later measures the panel's actual window.
    menuPanel_->naturalSize();

    controlPanel_ = std::make_unique<Panel>(ID_CONTROL_PANEL, nullptr, topPanelFlags, window());
    addButton(*controlPanel_, "N: Minimize the window", &Shape::minimiseGlyph);
    // The panels are also built anew while the window is maximised, so the state is asked here.
    // Later changes go through showMaximised.
    if (IsZoomed(window())) {
        addButton(*controlPanel_, restoreText, &Shape::restoreGlyph);
    } else {
        addButton(*controlPanel_, maximiseText, &Shape::maximiseGlyph);
    }
    addButton(*controlPanel_, "C: Close the window", &Shape::closeGlyph);
    controlPanel_->naturalSize();
}

// Until createTopPanels runs again, minimumSize, layoutMainWindow, captionStrip and showMaximised
// find a null pointer and do nothing.
void MainWindow::destroyTopPanels() {
    menuPanel_.reset();
    controlPanel_.reset();
}

MainWindowParts MainWindow::parts() const {
    MainWindowParts parts;
    if (menuPanel_) parts.menuPanel = outerSize(menuPanel_->window());
    if (controlPanel_) parts.controlPanel = outerSize(controlPanel_->window());
    parts.lineHeight = workArea_ ? lineHeight(*workArea_) : 0;
    // Same order as openPanels_: layoutMainWindow matches the resulting positions to the panels by
    // index.
    for (const auto& panel : openPanels_) parts.openPanels.push_back(outerSize(panel->window()));
    parts.frame = frameSize();
    parts.largest = desktopWorkArea().size();
    return parts;
}

std::optional<MinimumSize> MainWindow::minimumSize() const {
    if (!menuPanel_ || !controlPanel_) return std::nullopt;
    return kalko::minimumSize(parts());
}

// Works in two steps: a window below its minimum is enlarged first, then the panels and the work
// area are placed in the client area that results. Without the top panels there is nothing to
// measure, and it returns.
void MainWindow::layoutMainWindow() {
    const std::optional<MinimumSize> minimum = minimumSize();
    if (!minimum) return;
    RECT outer;
    GetWindowRect(window(), &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // A maximised or minimised window keeps its size, however small.
    if (!enlarging_ && !IsZoomed(window()) && !IsIconic(window()) &&
        (width < minimum->outer.width || height < minimum->outer.height)) {
        // The move lays the window out again, and must not try to enlarge it
        // once more when the screen holds no more.
        enlarging_ = true;
        // Only the short side grows: with a minimum of 300 by 200, a window of 250 by 400 becomes
        // 300 by 400.
        SetWindowPos(window(), nullptr, 0, 0, std::max(width, minimum->outer.width),
                     std::max(height, minimum->outer.height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        enlarging_ = false;
    }
    // Read after the enlargement, since the earlier client size would no longer hold.
    RECT client;
    GetClientRect(window(), &client);
    const MainWindowParts now = parts();
    const bool hidden = settings_.readFlag(setting::HideButtons);
    const MainWindowLayout layout = layOutMainWindow(now, {client.right, client.bottom}, hidden);
    SetWindowPos(menuPanel_->window(), nullptr, layout.menuPanel.x, layout.menuPanel.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(controlPanel_->window(), nullptr, layout.controlPanel.x, layout.controlPanel.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (std::size_t i = 0; i < openPanels_.size(); ++i) {
        HWND panel = openPanels_[i]->window();
        // Hidden panels stay in openPanels_, so a later layout with the flag off places and shows
        // them again.
        if (hidden) {
            ShowWindow(panel, SW_HIDE);
            continue;
        }
        SetWindowPos(panel, nullptr, layout.openPanels[i].x, layout.openPanels[i].y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Shows the panel without activating it, so a layout does not take the activation from
        // another window.
        ShowWindow(panel, SW_SHOWNA);
    }
    if (workArea_) {
        const Rect& area = layout.workArea;
        MoveWindow(workArea_->window, area.left, area.top, area.width(), area.height(), TRUE);
    }
}

Rect MainWindow::captionStrip() const {
    if (!menuPanel_ || !controlPanel_) return {};
    RECT client;
    GetClientRect(window(), &client);
    return kalko::captionStrip(parts(), {client.right, client.bottom});
}

Size MainWindow::frameSize() const {
    // Asked before the window has its panels too (the largest size).
    const int dpi = windowDpi(window());
    return {systemMetric(SM_CXFRAME, dpi), systemMetric(SM_CYFRAME, dpi)};
}

void MainWindow::paintCaptionStrip(HDC dc) const {
    const Rect strip = captionStrip();
    if (strip.width() <= 0 || strip.height() <= 0) return;
    fillRect(dc, strip, GetSysColor(COLOR_BTNFACE));
    // A strip no wider than 30 scaled pixels gets the plain face colour and no logo.
    if (strip.left + scale()(30) >= strip.right) return;
    // The colour depends on which window is in front at this moment, so the strip must be
    // repainted when that changes.
    const Colour caption = GetSysColor(GetForegroundWindow() == window() ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The dark pass one pixel (at 96 DPI) down and right of the light one: embossed.
    const int shift = scale()(1);
    // Each pass gives up the shift on one side, so both stay inside the strip: with a shift of 1
    // and a strip from 100 to 200, the dark pass spans 101 to 200 and the light one 100 to 199.
    // The light pass comes second and covers the dark one where they overlap.
    drawGlyphRow(dc, Shape::logo, {strip.left + shift, strip.top + shift, strip.right, strip.bottom},
                 darkShade(caption));
    drawGlyphRow(dc, Shape::logo, {strip.left, strip.top, strip.right - shift, strip.bottom - shift},
                 lightShade(caption));
}

void MainWindow::showMaximised(bool maximised) {
    if (!controlPanel_) return;
    // Looks for the text of the state being left. If the button already shows the new state, that
    // text is not found and nothing changes.
    const char* from = maximised ? maximiseText : restoreText;
    Component* found = controlPanel_->find(from, true, true);
    // The kind is checked because the cast below is valid for a Button only.
    if (found == nullptr || found->kind() != ButtonKind) return;
    auto* button = static_cast<Button*>(found);
    button->setText(maximised ? restoreText : maximiseText);
    button->setGlyph(maximised ? &Shape::restoreGlyph : &Shape::maximiseGlyph);
}

// Closes the open panels, replaces the top panels and opens the same list again, so that every
// panel is built with the current button size and scale.
void MainWindow::rebuildPanels() {
    // Taken before the loop, because closing panels changes what is open; the same text reopens
    // them below.
    const std::string list = panelListText(*this);
    std::string::size_type start = 0;
    while (start < list.size()) {
        // The last line may lack a line break: find then gives npos, and min turns it into the end
        // of the list. Empty lines are skipped, so "A\n\nB" toggles A and B only.
        const std::string::size_type end = std::min(list.find('\n', start), list.size());
        if (end > start) togglePanel(*this, std::string_view(list).substr(start, end - start), 0, nullptr);
        start = end + 1;
    }
    destroyTopPanels();
    createTopPanels();
    openPanelsFromList(*this, list);
    layoutMainWindow();
    repaintBehind(window());
    redrawWindow(window());
}

void MainWindow::setButtonSize(int size) {
    // The qualified name calls the free function; a plain one would call this member again without
    // end. The size must be set before the rebuild, which creates the new buttons.
    kalko::setButtonSize(size);
    rebuildPanels();
}

void MainWindow::onDpiChanged(int dpi, const RECT& suggested) {
    // The scale comes first because the rebuild measures with it. The suggested rectangle comes
    // last, when the panels already have their new sizes and the minimum is worked out from them.
    setScale(Scale(dpi));
    rebuildPanels();
    SetWindowPos(window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::placeAtPosition(int code) { placeByCode(window(), static_cast<unsigned>(code), WorkAreaMode); }

void MainWindow::onTopPanelButton(const Panel& panel, const Component& button) {
    // A copy: maximising renames the very button that was clicked.
    const std::string caption(button.caption());
    if (panel.id() == ID_CONTROL_PANEL) {
        if (caption == "M") {
            ShowWindow(window(), SW_SHOWMAXIMIZED);
        } else if (caption == "N") {
            ShowWindow(window(), SW_SHOWMINIMIZED);
        } else if (caption == "R") {
            ShowWindow(window(), SW_SHOWNORMAL);
        } else if (caption == "C") {
            // The request goes through the window's own WM_CLOSE handling and returns when that is
            // done. Neither panel nor button is used afterwards.
            SendMessageA(window(), WM_CLOSE, 0, 0);
        }
        return;
    }
    if (panel.id() != ID_MENU_PANEL) return;
    HMENU menu = caption == "O" ? commandMenu() : caption == "B" ? buttonsMenu() : caption == "?" ? helpMenu() : nullptr;
    POINT cursor;
    GetCursorPos(&cursor);
    // Opens the menu 8 scaled pixels up and left of the cursor: at 96 DPI, a cursor at 100, 50
    // puts it at 92, 42.
    const int offset = scale()(8);
    popUpMenu(menu, {cursor.x - offset, cursor.y - offset});
}

void MainWindow::onControlCommand(WPARAM wParam, LPARAM lParam) {
    // As in WM_COMMAND, the high word carries the notification and lParam the control's window.
    // Other notifications, and windows that have no component, are ignored.
    const int code = HIWORD(wParam);
    if (code != NotifyPressed && code != NotifyClicked) return;
    HWND control = reinterpret_cast<HWND>(lParam);
    Component* clicked = componentOf(control);
    if (clicked == nullptr) return;
    // The first panel above the control with an id (a top panel) or a text
    // (a button panel, named by its category) takes the click.
    for (HWND above = GetParent(control); above && above != window(); above = GetParent(above)) {
        Component* holder = componentOf(above);
        // Plain windows and components of other kinds are passed over, and so is a panel with
        // neither id nor text; the walk ends at the main window.
        if (holder == nullptr || holder->kind() != PanelKind) continue;
        // The id is tested before the text, so a panel that has both counts as a top panel.
        if (holder->id() != 0) {
            onTopPanelButton(static_cast<Panel&>(*holder), *clicked);
            return;
        }
        if (!holder->text().empty()) {
            // A component other than a button gets no action, but its panel still ends the search.
            if (clicked->kind() == ButtonKind) handlePanelButton(*this, holder->text(), static_cast<Button&>(*clicked));
            return;
        }
    }
}

}  // namespace kalko
