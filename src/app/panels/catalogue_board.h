// How a catalogue board shows the entries of its category (categoryEntries):
// the text of each button and the face colour of the category's group.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/category.h"

namespace kalko {

// The face colour (COLORREF, 0x00BBGGRR) of the buttons of a board.
std::uint32_t boardFace(const Category* category);

// The button text of an entry from its name block: the full description,
// whose notes become the tooltip when the entry has no description
// ("meter  [m]" gives "meter: [m]").
std::string boardButtonText(const char* nameBlock);

}  // namespace kalko
