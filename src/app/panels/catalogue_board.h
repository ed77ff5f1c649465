// What a catalogue board shows: one button per entry of a category, in
// catalogue order, in the face colour of the category's group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/category.h"

namespace kalko {

// The face colour (COLORREF, 0x00BBGGRR) of the buttons of a board.
std::uint32_t boardFace(const Category* category);

// The button text of an entry from its name block: the full description,
// whose notes become the tooltip when the entry has no description
// ("meter  [m]" gives "meter: [m]").
std::string boardButtonText(const char* nameBlock);

// The name blocks of the entries a board shows, in catalogue order:
// functions for categories under Functions, units and constants for the
// rest. Aliases are left out; an entry that stands for another in this
// category shows that other entry.
std::vector<const char*> boardEntries(const Category* category);

}  // namespace kalko
