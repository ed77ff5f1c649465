#include "expr/unit_lookup.h"

#include <array>
#include <span>

#include "base/scanner.h"
#include "catalogue/descriptions.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "expr/names.h"

namespace kalko {

namespace {

std::optional<Value> lookupExact(std::string_view name) {
    if (const auto i = searchTable(name, unitTable(), 0)) return Value(unitTable()[*i].value, 0);
    if (const auto i = searchTable(name, specialTable(), 0)) return specialTable()[*i].value();
    return std::nullopt;
}

bool isPrefix(const UnitEntry& entry) {
    return isWithin(entry.category, &categories::constantsPrefixMultipliers);
}

// Whether a name that begins with c may begin with a prefix: the search finds
// a prefix only where its name and the query agree from the first letter on,
// case ignored. Most function names (sqrt, ln, sin, round) begin with none.
bool prefixMayStart(char c) {
    static const std::array<bool, 256> firstLetters = [] {
        std::array<bool, 256> letters{};
        for (const UnitEntry& entry : unitTable()) {
            if (!isPrefix(entry)) continue;
            const char first = entry.nameBlock[0];
            if (!isNameChar(first)) letters.fill(true);  // an empty name begins every name
            letters[static_cast<unsigned char>(toLowerLetter(first))] = true;
        }
        return letters;
    }();
    return firstLetters[static_cast<unsigned char>(toLowerLetter(c))];
}

template <class Entry>
const char* nextInCategory(std::span<const Entry> table, const Category* category,
                           std::string_view after) {
    const auto previous = searchTable(after, table, 0);
    for (std::size_t i = previous ? *previous + 1 : 0; i < table.size(); ++i)
        if (table[i].category == category && !hasRelation(table[i].nameBlock, 'm'))
            return table[i].nameBlock;
    return nullptr;
}

}  // namespace

std::optional<Value> lookupUnitName(std::string_view name) {
    if (auto value = lookupExact(name)) return value;
    if (name.size() > 1 && (name.back() == 's' || name.back() == 'S'))
        return lookupExact(name.substr(0, name.size() - 1));
    return std::nullopt;
}

UnitName resolveUnit(std::string_view text, int p) {
    const int n = nameLength(text, p);
    if (n == 0) return {};
    const std::string_view name = text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n));
    if (const auto value = lookupUnitName(name)) return {n, true, *value, 1};

    // A prefix longer than the name cannot be a prefix of it, nor one of
    // another first letter: those searches could only miss, so they are not made.
    if (!prefixMayStart(name[0])) return {};
    for (std::size_t k = 3; k <= 7 && k <= static_cast<std::size_t>(n); ++k) {
        const auto i = searchTable(name, unitTable(), k);
        if (!i || !isPrefix(unitTable()[*i])) continue;
        const Extended factor = unitTable()[*i].value;
        if (k == static_cast<std::size_t>(n)) return {n, true, Value(factor, 0), 1};
        // Only the first prefix found counts; the rest must be a unit.
        const auto value = lookupUnitName(name.substr(k));
        if (!value) return {};
        return {n, true, *value, factor};
    }
    return {};
}

const Category* unitCategory(std::string_view name) {
    if (const auto i = searchTable(name, unitTable(), 0)) return unitTable()[*i].category;
    if (const auto i = searchTable(name, specialTable(), 0)) return specialTable()[*i].category;
    return nullptr;
}

const char* nextUnitInCategory(const Category* category, std::string_view after) {
    if (category == &categories::constantsMathConstants || category == &categories::unitsTemperature)
        return nextInCategory(specialTable(), category, after);
    return nextInCategory(unitTable(), category, after);
}

}  // namespace kalko
