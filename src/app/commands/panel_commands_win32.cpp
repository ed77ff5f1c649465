// The main window's commands for the button panels of the "&Buttons" menu.
#include "app/commands/panel_commands_win32.h"

#include <algorithm>

#include "app/commands/command_menu_win32.h"
#include "app/panels/button_actions_win32.h"
#include "app/panels/button_panels_win32.h"
#include "app/window/main_window_win32.h"
#include "app/work_area/work_area_win32.h"
#include "expr/category_lookup.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// A category's pop-up under Constants, Functions and Units shows its panel
// through its first item; a keypad is an item of its own.
bool showsPanelThroughPopUp(const Category* category) {
    return isWithin(category, &categories::constants) || isWithin(category, &categories::functions) ||
           isWithin(category, &categories::units);
}

// The item that toggles the panel of a category: a keypad's own item, or the
// first item of a catalogue category's pop-up.
CommandId panelItem(HMENU buttons, const Category& category) {
    return findByPath(buttons, categoryPath(category), showsPanelThroughPopUp(&category));
}

// A window taller than the desktop's work area is made as high as that and
// moved fully inside it.
void clampHeight(HWND window) {
    const Rect area = desktopWorkArea();
    RECT outer;
    GetWindowRect(window, &outer);
    if (outer.bottom - outer.top <= area.bottom - area.top) return;
    MoveWindow(window, outer.left, outer.top, outer.right - outer.left, area.bottom - area.top, TRUE);
    keepInWorkArea(window, true);
}

}  // namespace

void togglePanel(MainWindow& mainWindow, std::string_view name, CommandId menuId, const Category* category) {
    HMENU buttons = mainWindow.buttonsMenu();
    if (!category && !name.empty()) {
        category = findCategory(name);
        if (category == &noCategory) category = nullptr;
    }
    if (!category && menuId != 0) category = itemTextAndData(buttons, menuId).category;
    if (!category) return;
    const std::string path = categoryPath(*category);
    if (name.empty()) name = path;
    if (menuId == 0) menuId = panelItem(buttons, *category);
    if (menuId == 0) return;

    const bool open = !isChecked(buttons, menuId);
    setChecked(buttons, menuId, open, false);
    auto& panels = mainWindow.openPanels();
    if (open) {
        if (auto panel = buildPanel(category, mainWindow.window())) panels.push_back(std::move(panel));
    } else {
        const auto found = std::find_if(panels.begin(), panels.end(),
                                        [&](const std::unique_ptr<Panel>& panel) { return panel->text() == name; });
        if (found != panels.end()) panels.erase(found);
        clampHeight(mainWindow.window());
    }
    mainWindow.layoutMainWindow();
    if (open && !IsZoomed(mainWindow.window()) && !IsIconic(mainWindow.window())) keepOnScreen(mainWindow.window(), true);
    RedrawWindow(mainWindow.window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    markParents(buttons, false);
}

void insertEntry(MainWindow& mainWindow, const Category* category, std::string_view name) {
    if (WorkArea* workArea = mainWindow.workArea()) insertEntry(*workArea, mainWindow.settings(), category, name);
}

void openPanelsFromList(MainWindow& mainWindow, std::string_view list) {
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('\n'), list.size());
        const std::string_view piece = list.substr(0, end);
        if (!piece.empty()) togglePanel(mainWindow, piece, 0, nullptr);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
}

std::string panelListText(const MainWindow& mainWindow) {
    std::string list;
    for (const auto& panel : mainWindow.openPanels()) {
        if (!list.empty()) list += '\n';
        list += panel->text();
    }
    return list;
}

void checkOpenPanels(MainWindow& mainWindow) {
    HMENU buttons = mainWindow.buttonsMenu();
    for (const auto& panel : mainWindow.openPanels()) {
        const Category* category = findCategory(panel->text());
        if (const CommandId item = panelItem(buttons, *category)) setChecked(buttons, item, true, false);
    }
    markParents(buttons, false);
}

void handlePanelButton(MainWindow& mainWindow, std::string_view panelText, Button& button) {
    if (WorkArea* workArea = mainWindow.workArea()) handlePanelButton(*workArea, mainWindow.settings(), panelText, button);
}

}  // namespace kalko
