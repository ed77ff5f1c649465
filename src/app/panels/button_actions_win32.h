// What a click on a button of a button panel does to the work area: keypad
// keys type, edit or set the line's output base; catalogue buttons insert
// their entry with its template.
#pragma once

#include <string_view>

#include "app/work_area/work_area_win32.h"
#include "catalogue/category.h"
#include "ui/button_win32.h"

namespace kalko {

class SettingsStore;

// The action of a button of the panel named `panelText` (a category path),
// for its press (repeating buttons, and every repeat) or its click.
void handlePanelButton(WorkArea& workArea, const SettingsStore& settings, std::string_view panelText,
                       const Button& button);

// Inserts the entry `name` of `category` into the current line with its
// template; Control held down wraps the whole line instead.
void insertEntry(WorkArea& workArea, const SettingsStore& settings, const Category* category, std::string_view name);

}  // namespace kalko
