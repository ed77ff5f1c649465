#include "ui/toolkit_win32.h"

namespace kalko {

void registerToolkitClasses() {
    Panel::registerClass();
    Label::registerClass();
    Button::registerClass();
}

}  // namespace kalko
