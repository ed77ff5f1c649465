#include "ui/platform/special_case_win32.h"

namespace kalko {

void reportSpecialCase(HWND owner) {
    MessageBoxA(owner, "A special case could not be handled.", "Special case", MB_OK);
}

}  // namespace kalko
