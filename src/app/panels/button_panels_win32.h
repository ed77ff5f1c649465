// Button panels: the keypads and catalogue boards as toolkit panels, each
// named by the path of its category.
#pragma once

#include <windows.h>

#include <memory>

#include "catalogue/category.h"
#include "ui/panel_win32.h"

namespace kalko {

// Vertical, one spacing unit between rows and around them, sunken edge,
// caption never drawn.
constexpr std::uint32_t buttonPanelFlags = 0xFB0100;
// Horizontal, one spacing unit between buttons.
constexpr std::uint32_t rowPanelFlags = 0x48000;

// The panel of a category, child of `parent` at its natural size; none for
// no category, the category Hidden and a category under Keypads that is not
// one of the seven keypads. A board that needs more than twenty rows throws
// TooManyRows.
std::unique_ptr<Panel> buildPanel(const Category* category, HWND parent);

}  // namespace kalko
