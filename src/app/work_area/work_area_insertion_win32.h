// Text from buttons and menu items put into the current line of the work
// area, with the spacing and caret rules of composeLine.
#pragma once

#include <string_view>

#include "app/work_area/work_area_win32.h"

namespace kalko {

// Puts `before` in front of the selection and `after` behind it, within the
// current line. With wrapLine the whole expression of the line (its old
// result dropped, its base directive kept in front) is the selection. The
// caret ends where composeLine puts it. A wrong base in the directive raises
// "wrong numeric base".
void insertIntoLine(WorkArea& workArea, std::string_view before, std::string_view after, bool wrapLine);

}  // namespace kalko
