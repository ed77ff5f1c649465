/*
 * Registers the component classes one after another; an exception from one leaves those after it
 * unregistered here.
 */
#include "ui/toolkit_win32.h"

namespace kalko {

void registerToolkitClasses() {
    Panel::registerClass();
    Label::registerClass();
    Button::registerClass();
    CheckBox::registerClass();
    RadioButton::registerClass();
    Selector::registerClass();
    TextArea::registerClass();
    BitMapImage::registerClass();
    HotKeyField::registerClass();
}

}  // namespace kalko
