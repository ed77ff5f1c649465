// The main window's commands for the work area's files and font, and for the
// button panels of the "&Buttons" menu.
#include "app/panel_operations_win32.h"

#include <algorithm>

#include "app/command_menu_win32.h"
#include "app/main_window_win32.h"
#include "app/panels/button_actions_win32.h"
#include "app/panels/button_panels_win32.h"
#include "app/work_area_files_win32.h"
#include "expr/category_lookup.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Null while there is no work area, for which the callers below do nothing.
HWND workAreaWindow(const MainWindow& mainWindow) {
    return mainWindow.workArea() ? mainWindow.workArea()->window : nullptr;
}

// A category's pop-up under Constants, Functions and Units shows its panel
// through its first item; a keypad is an item of its own.
bool showsPanelThroughPopUp(const Category* category) {
    return isWithin(category, &categories::constants) || isWithin(category, &categories::functions) ||
           isWithin(category, &categories::units);
}

// The item that toggles the panel of a category: a keypad's own item, or the
// first item of a catalogue category's pop-up.
CommandId panelItem(HMENU buttons, const Category& category) {
    // Answers 0 when the menu has no such item; callers test for it.
    return findByPath(buttons, categoryPath(category), showsPanelThroughPopUp(&category));
}

// A window taller than the desktop's work area is made as high as that and
// moved fully inside it.
void clampHeight(HWND window) {
    const Rect area = desktopWorkArea();
    RECT outer;
    GetWindowRect(window, &outer);
    // A window that fits is left where it is, even if part of it lies outside the desktop area.
    if (outer.bottom - outer.top <= area.bottom - area.top) return;
    MoveWindow(window, outer.left, outer.top, outer.right - outer.left, area.bottom - area.top, TRUE);
    keepInWorkArea(window, true);
}

}  // namespace

void clearWorkArea(MainWindow& mainWindow) {
    // The argument's type picks the overload: this calls the one for a window handle, not itself.
    if (HWND workArea = workAreaWindow(mainWindow)) clearWorkArea(workArea);
}

void readDefaultFile(MainWindow& mainWindow) {
    WorkArea* workArea = mainWindow.workArea();
    if (!workArea) return;
    // A default file that is not there yet is no error; the save tells when
    // it cannot be made.
    const FileResult result = readDefaultFile(*workArea, mainWindow.settings());
    if (result.problem == FileProblem::NotFound || result.problem == FileProblem::FolderNotFound) return;
    // Every other result is handed on, success included.
    reportFileResult(mainWindow.window(), FileAction::Read, defaultFilePath(*workArea, mainWindow.settings()), result);
}

void saveDefaultFile(MainWindow& mainWindow) {
    WorkArea* workArea = mainWindow.workArea();
    if (!workArea) return;
    // The save runs while the arguments are evaluated, in no fixed order with defaultFilePath, so
    // neither may rely on the other having run.
    reportFileResult(mainWindow.window(), FileAction::Save, defaultFilePath(*workArea, mainWindow.settings()),
                     saveDefaultFile(*workArea, mainWindow.settings()));
}

// Without a work area there is nothing to save and the answer is true; otherwise it is that of the
// work area's own saveAtExit.
bool saveAtExit(MainWindow& mainWindow, bool canGoBack) {
    WorkArea* workArea = mainWindow.workArea();
    return !workArea || saveAtExit(mainWindow.window(), *workArea, mainWindow.settings(), canGoBack);
}

// Needs only the settings, so it works without a work area too.
void chooseDefaultFile(MainWindow& mainWindow) { selectDefaultFile(mainWindow.window(), mainWindow.settings()); }

void readFromFile(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) readFromFile(mainWindow.window(), *workArea, mainWindow.settings());
}

void saveToFile(MainWindow& mainWindow) {
    if (WorkArea* workArea = mainWindow.workArea()) saveAsFile(mainWindow.window(), *workArea, mainWindow.settings());
}

void chooseFont(MainWindow& mainWindow) {
    if (HWND workArea = workAreaWindow(mainWindow)) chooseFont(workArea, mainWindow.settings());
}

// The category comes from the argument, else from the name, else from the menu item's data; if
// none gives one, nothing happens. The item's check mark is the record of whether the panel is
// open, so it must agree with the list of open panels before the call.
void togglePanel(MainWindow& mainWindow, std::string_view name, CommandId menuId, const Category* category) {
    HMENU buttons = mainWindow.buttonsMenu();
    if (!category && !name.empty()) {
        category = findCategory(name);
        // noCategory stands for a name that was not found; turned into null, it lets the menu item
        // be tried next.
        if (category == &noCategory) category = nullptr;
    }
    if (!category && menuId != 0) category = itemTextAndData(buttons, menuId).category;
    if (!category) return;
    const std::string path = categoryPath(*category);
    // The view points into the local path, which lives until the function returns.
    if (name.empty()) name = path;
    if (menuId == 0) menuId = panelItem(buttons, *category);
    if (menuId == 0) return;

    // An unchecked item means the panel is closed, so this call opens it. The new state is marked
    // before the list changes.
    const bool open = !isChecked(buttons, menuId);
    setChecked(buttons, menuId, open, false);
    auto& panels = mainWindow.openPanels();
    if (open) {
        if (auto panel = buildPanel(category, mainWindow.window())) panels.push_back(std::move(panel));
    } else {
        // A panel is found by its text, so a name passed in must match that text exactly to close
        // it.
        const auto found = std::find_if(panels.begin(), panels.end(),
                                        [&](const std::unique_ptr<Panel>& panel) { return panel->text() == name; });
        // The list owns its panels, so erasing the entry destroys the panel.
        if (found != panels.end()) panels.erase(found);
        clampHeight(mainWindow.window());
    }
    // Follows the change to the list, so that the work area is laid out for the panels now open.
    mainWindow.layoutMainWindow();
    // A maximised or minimised window has its place from the system and is not moved.
    if (open && !IsZoomed(mainWindow.window()) && !IsIconic(mainWindow.window())) keepOnScreen(mainWindow.window(), true);
    RedrawWindow(mainWindow.window(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    markParents(buttons, false);
}

void insertEntry(MainWindow& mainWindow, const Category* category, std::string_view name) {
    if (WorkArea* workArea = mainWindow.workArea()) insertEntry(*workArea, mainWindow.settings(), category, name);
}

// Each name is toggled, not just opened, so the panels should be closed beforehand, and a name
// listed twice would open and close again. Empty pieces are skipped, and names without a category
// change nothing.
void openPanelsFromList(MainWindow& mainWindow, std::string_view list) {
    while (!list.empty()) {
        const std::size_t end = std::min(list.find('\n'), list.size());
        const std::string_view piece = list.substr(0, end);
        if (!piece.empty()) togglePanel(mainWindow, piece, 0, nullptr);
        // For "A\nB", end is 1 and two characters go, leaving "B"; for that last piece the limit
        // keeps the count within the text.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
}

// Writes the form openPanelsFromList reads: texts in opening order with a line break between them
// and none at the end. No open panels gives an empty text.
std::string panelListText(const MainWindow& mainWindow) {
    std::string list;
    for (const auto& panel : mainWindow.openPanels()) {
        if (!list.empty()) list += '\n';
        list += panel->text();
    }
    return list;
}

// Sets the marks without toggling, so no panel is built or closed. It suits a menu that was made
// anew while panels stayed open.
void checkOpenPanels(MainWindow& mainWindow) {
    HMENU buttons = mainWindow.buttonsMenu();
    for (const auto& panel : mainWindow.openPanels()) {
        const Category* category = findCategory(panel->text());
        // A panel without an item in this menu is passed over.
        if (const CommandId item = panelItem(buttons, *category)) setChecked(buttons, item, true, false);
    }
    // Once is enough, after all items have their marks.
    markParents(buttons, false);
}

void handlePanelButton(MainWindow& mainWindow, std::string_view panelText, Button& button) {
    if (WorkArea* workArea = mainWindow.workArea()) handlePanelButton(*workArea, mainWindow.settings(), panelText, button);
}

}  // namespace kalko
