#include "expr/unit_lookup.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/scanner.h"
#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "expr/function_lookup.h"
#include "expr/names.h"

namespace kalko {

namespace {

const SortedNames& units() {
    static const SortedNames names(unitTable());
    return names;
}

const SortedNames& specials() {
    static const SortedNames names(specialTable());
    return names;
}

// In the order of the tables merged below.
enum class NameTable : std::uint8_t { Unit, Special, Function };

struct NamePlace {
    NameTable table;
    std::size_t index;
};

// The names of the unit, special and function tables, which share none, in
// one order: one search tells which table holds a name.
struct CatalogueNames {
    std::vector<NamePlace> places;
    SortedNames names;
};

const CatalogueNames& catalogueNames() {
    static const CatalogueNames all = [] {
        // Each table is sorted already: taking the least of their next names
        // in turn sorts the whole.
        const auto block = [](std::size_t table, std::size_t i) {
            if (table == 0) return unitTable()[i].nameBlock;
            return table == 1 ? specialTable()[i].nameBlock : functionTable[i].nameBlock;
        };
        const std::array<std::size_t, 3> sizes = {unitTable().size(), specialTable().size(), functionCount};
        std::array<std::size_t, 3> next{};
        std::vector<NamePlace> places;
        std::vector<const char*> names;
        places.reserve(sizes[0] + sizes[1] + sizes[2]);
        names.reserve(places.capacity());
        for (;;) {
            std::size_t least = sizes.size();
            for (std::size_t t = 0; t < sizes.size(); ++t) {
                if (next[t] == sizes[t]) continue;
                if (least == sizes.size() || compareNames(block(t, next[t]), block(least, next[least])) < 0)
                    least = t;
            }
            if (least == sizes.size()) break;
            names.push_back(block(least, next[least]));
            places.push_back({static_cast<NameTable>(least), next[least]++});
        }
        return CatalogueNames{std::move(places), SortedNames(std::move(names))};
    }();
    return all;
}

std::optional<NamePlace> findName(const NameKey& name) {
    const CatalogueNames& all = catalogueNames();
    if (const auto i = all.names.find(name)) return all.places[*i];
    return std::nullopt;
}

std::optional<Value> unitValue(std::optional<NamePlace> place) {
    if (!place || place->table == NameTable::Function) return std::nullopt;
    if (place->table == NameTable::Unit) return Value(unitTable()[place->index].value, 0);
    return specialTable()[place->index].value();
}

// The unit table first, then the special table.
std::optional<Value> lookupExact(const NameKey& name) { return unitValue(findName(name)); }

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
const char* nextInCategory(const SortedNames& names, std::span<const Entry> table,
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

NameReading readName(const NameKey& name) {
    const int n = static_cast<int>(name.name().size());
    const std::optional<NamePlace> place = findName(name);
    if (const auto value = unitValue(place)) return {{n, true, *value, 1}, {}};
    const bool function = place && place->table == NameTable::Function;
    if (function && !unitMayTakeFunctionName(place->index)) return {{}, {n, place->index}};
    // Not a name of the tables, or a function's that a plural or a prefix may take.
    return {resolveUnit(name), {n, function ? std::optional(place->index) : std::nullopt}};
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
