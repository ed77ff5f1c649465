// Stand-ins that change nothing, each to be replaced by the operation of the
// button panels and work area files.
#include "app/panel_operations_win32.h"

namespace kalko {

void clearWorkArea(MainWindow&) {}
void readDefaultFile(MainWindow&) {}
void saveDefaultFile(MainWindow&) {}
void chooseDefaultFile(MainWindow&) {}
void readFromFile(MainWindow&) {}
void saveToFile(MainWindow&) {}
void chooseFont(MainWindow&) {}
void togglePanel(MainWindow&, std::string_view, CommandId, const Category*) {}
void insertEntry(MainWindow&, const Category*, std::string_view) {}
void openPanelsFromList(MainWindow&, std::string_view) {}
std::string panelListText(const MainWindow&) { return {}; }

}  // namespace kalko
