// Texts composed from a name block for menus, buttons and tooltips.
//
// A name block is a run of NUL-terminated texts ended by an empty text: the
// entry's name, optionally followed by ": " and a description, then relation
// texts, each a kind letter ("s" see also, "m" main, "r" refers to) and the
// name of another entry.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalko {

// Characters of a first text before its first ": ", or all of it.
std::size_t namePartLength(std::string_view text);

std::string blockName(const char* block);
// After the first ": "; empty when there is none.
std::string blockDescription(const char* block);
// The first relation of the kind, without its letter; empty when none.
std::string blockRelation(const char* block, char kind);
// Whether any relation text starts with the kind letter.
bool hasRelation(const char* block, char kind);
// The first text, then its main entries and see-also entries in brackets:
// "abs: Absolute value or magnitude  [also: norm]", "meter  [m]".
std::string fullDescription(const char* block);

}  // namespace kalko
