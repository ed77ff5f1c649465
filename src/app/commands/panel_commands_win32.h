// What the main window asks of the button panels: the panels of the
// "&Buttons" menu and the entries it inserts.
#pragma once

#include <string>
#include <string_view>

#include "app/commands/command_ids.h"
#include "catalogue/category.h"

namespace kalko {

class Button;
class MainWindow;

// Opens or closes the panel of a category; any of the three may be missing.
void togglePanel(MainWindow& mainWindow, std::string_view name, CommandId menuId, const Category* category);
// A catalogue entry inserted into the current line with its template.
void insertEntry(MainWindow& mainWindow, const Category* category, std::string_view name);

// A click on a button of a button panel (named by its category path).
void handlePanelButton(MainWindow& mainWindow, std::string_view panelText, Button& button);

// The stored list of panels (category paths joined by line feeds).
void openPanelsFromList(MainWindow& mainWindow, std::string_view list);
std::string panelListText(const MainWindow& mainWindow);
// Checks the menu items of the open panels and the pop-ups above them, in a
// command menu made anew.
void checkOpenPanels(MainWindow& mainWindow);

}  // namespace kalko
