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

const SortedNames<UnitEntry>& units() {
    static const SortedNames<UnitEntry> names(unitTable());
    return names;
}

const SortedNames<SpecialEntry>& specials() {
    static const SortedNames<SpecialEntry> names(specialTable());
    return names;
}

std::optional<Value> lookupExact(const NameKey& name) {
    if (const auto i = units().find(name)) return Value(unitTable()[*i].value, 0);
    if (const auto i = specials().find(name)) return specialTable()[*i].value();
    return std::nullopt;
}

// lookupUnitName of a name of letters and digits.
std::optional<Value> lookupName(const NameKey& key) {
    if (auto value = lookupExact(key)) return value;
    const std::string_view name = key.name();
    if (name.size() > 1 && (name.back() == 's' || name.back() == 'S'))
        return lookupExact(NameKey(name.substr(0, name.size() - 1)));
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
const char* nextInCategory(const SortedNames<Entry>& names, std::span<const Entry> table,
                           const Category* category, std::string_view after) {
    const auto previous = names.find(NameKey(leadingName(after)));
    for (std::size_t i = previous ? *previous + 1 : 0; i < table.size(); ++i)
        if (table[i].category == category && !hasRelation(table[i].nameBlock, 'm'))
            return table[i].nameBlock;
    return nullptr;
}

}  // namespace

std::optional<Value> lookupUnitName(std::string_view name) {
    if (auto value = lookupExact(NameKey(leadingName(name)))) return value;
    if (name.size() > 1 && (name.back() == 's' || name.back() == 'S'))
        return lookupExact(NameKey(leadingName(name.substr(0, name.size() - 1))));
    return std::nullopt;
}

UnitName resolveUnit(std::string_view text, int p) {
    const int n = nameLength(text, p);
    if (n == 0) return {};
    return resolveUnit(NameKey(text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n))));
}

UnitName resolveUnit(const NameKey& key) {
    const std::string_view name = key.name();
    const int n = static_cast<int>(name.size());
    if (const auto value = lookupName(key)) return {n, true, *value, 1};

    // A prefix longer than the name cannot be a prefix of it, nor one of
    // another first letter: those searches could only miss, so they are not made.
    if (!prefixMayStart(name[0])) return {};
    for (std::size_t k = 3; k <= 7 && k <= static_cast<std::size_t>(n); ++k) {
        const auto i = searchTable(name, unitTable(), k);
        if (!i || !isPrefix(unitTable()[*i])) continue;
        const Extended factor = unitTable()[*i].value;
        if (k == static_cast<std::size_t>(n)) return {n, true, Value(factor, 0), 1};
        // Only the first prefix found counts; the rest must be a unit.
        const auto value = lookupName(NameKey(name.substr(k)));
        if (!value) return {};
        return {n, true, *value, factor};
    }
    return {};
}

const Category* unitCategory(std::string_view name) {
    const NameKey key(leadingName(name));
    if (const auto i = units().find(key)) return unitTable()[*i].category;
    if (const auto i = specials().find(key)) return specialTable()[*i].category;
    return nullptr;
}

const char* nextUnitInCategory(const Category* category, std::string_view after) {
    if (category == &categories::constantsMathConstants || category == &categories::unitsTemperature)
        return nextInCategory(specials(), specialTable(), category, after);
    return nextInCategory(units(), unitTable(), category, after);
}

}  // namespace kalko
