/*
 * Reads packed name blocks by pointer steps and builds display strings from them. The first text
 * is split at its first ": ", while the relation texts after it go one by one to a callback that
 * returns false to stop the walk. Each walk relies on the empty text that ends the block.
 */
#include "catalogue/descriptions.h"

#include <cstring>

namespace kalko {

namespace {

// The walk steps over the first text without testing it, so a block needs a nonempty name.
const char* nextText(const char* text) { return text + std::strlen(text) + 1; }

// The relation texts of a block, from the second text to the end mark.
template <class Visit>
void forEachRelation(const char* block, Visit visit) {
    for (const char* text = nextText(block); *text != '\0'; text = nextText(text))
        if (!visit(text)) return;
}

}  // namespace

std::size_t namePartLength(std::string_view text) {
    const std::size_t colon = text.find(": ");
    return colon == std::string_view::npos ? text.size() : colon;
}

std::string blockName(const char* block) {
    const std::string_view first(block);
    return std::string(first.substr(0, namePartLength(first)));
}

std::string blockDescription(const char* block) {
    const std::string_view first(block);
    const std::size_t length = namePartLength(first);
    // The 2 skips colon and space: "add: Add 2 values" has length 3, so its description starts at
    // index 5.
    return length == first.size() ? std::string() : std::string(first.substr(length + 2));
}

std::string blockRelation(const char* block, char kind) {
    std::string relation;
    forEachRelation(block, [&](const char* text) {
        if (text[0] != kind) return true;
        relation = text + 1;
        return false;
    });
    return relation;
}

bool hasRelation(const char* block, char kind) {
    bool found = false;
    forEachRelation(block, [&](const char* text) {
        // Each visit overwrites found, but a match ends the walk, so no later text can reset it.
        found = text[0] == kind;
        return !found;
    });
    return found;
}

std::string fullDescription(const char* block) {
    std::string mains;
    std::string seeAlso;
    forEachRelation(block, [&](const char* text) {
        // Other kinds, such as "r", match neither list and are left out.
        std::string* list = text[0] == 'm' ? &mains : text[0] == 's' ? &seeAlso : nullptr;
        if (list != nullptr) {
            if (!list->empty()) *list += ", ";
            *list += text + 1;
        }
        return true;
    });
    std::string result(block);
    if (mains.empty() && seeAlso.empty()) return result;
    result += "  [";
    result += mains;
    if (!mains.empty() && !seeAlso.empty()) result += ", ";
    if (!seeAlso.empty()) result += "also: " + seeAlso;
    result += "]";
    return result;
}

}  // namespace kalko
