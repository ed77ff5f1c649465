/*
 * Looks functions up by name through one index of sorted names, built on first use. It keeps the
 * order of functionTable, so a position found is the entry's index there, which the other queries
 * take.
 */
#include "expr/function_lookup.h"

#include <array>
#include <cstdint>
#include <span>

#include "base/scanner.h"
#include "catalogue/function_table.h"
#include "expr/names.h"
#include "expr/unit_lookup.h"

namespace kalko {

namespace {

const SortedNames& functions() {
    static const SortedNames names{std::span<const FunctionEntry>(functionTable)};
    return names;
}

}  // namespace

FunctionName resolveFunction(std::string_view text, int p) {
    const int n = nameLength(text, p);
    if (n == 0) return {};
    // An unknown name still answers its length with no index, so the parser can place its
    // UnknownName error just past the name.
    return {n, functions().find(NameKey(text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n))))};
}

bool unitMayTakeFunctionName(std::size_t index) {
    // A unit reading depends only on the name, case ignored, so it is
    // decided once for each function, when its name is first met.
    enum Taken : std::int8_t { Unknown, No, Yes };
    // Zero initialization must mean Unknown, so that enumerator stays first.
    static std::array<Taken, functionCount> taken{};
    if (taken[index] == Unknown)
        taken[index] = resolveUnit(NameKey(leadingName(functionTable[index].nameBlock))).found ? Yes : No;
    return taken[index] == Yes;
}

Arity functionArity(std::size_t index) {
    const std::uint8_t count = functionTable[index].argumentCount;
    return {minimumArguments(count), maximumArguments(count)};
}

std::optional<std::size_t> findFunction(std::string_view name) {
    return functions().find(NameKey(leadingName(name)));
}

const char* functionNameBlock(std::string_view name) {
    const std::optional<std::size_t> index = findFunction(name);
    return index ? functionTable[*index].nameBlock : nullptr;
}

const char* nextFunctionInCategory(const Category* category, std::string_view after) {
    const std::optional<std::size_t> previous = findFunction(after);
    // A caller walks a category by passing back each block it got; after the table's last entry
    // the loop starts at functionCount and null ends the walk.
    for (std::size_t i = previous ? *previous + 1 : 0; i < functionCount; ++i)
        if (functionTable[i].category == category) return functionTable[i].nameBlock;
    return nullptr;
}

}  // namespace kalko
