#include "expr/function_lookup.h"

#include <span>

#include "base/scanner.h"
#include "catalogue/function_table.h"
#include "expr/names.h"

namespace kalko {

namespace {

const SortedNames<FunctionEntry>& functions() {
    static const SortedNames<FunctionEntry> names{std::span<const FunctionEntry>(functionTable)};
    return names;
}

}  // namespace

FunctionName resolveFunction(std::string_view text, int p) {
    const int n = nameLength(text, p);
    if (n == 0) return {};
    return resolveFunction(NameKey(text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(n))));
}

FunctionName resolveFunction(const NameKey& name) {
    return {static_cast<int>(name.name().size()), functions().find(name)};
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
    for (std::size_t i = previous ? *previous + 1 : 0; i < functionCount; ++i)
        if (functionTable[i].category == category) return functionTable[i].nameBlock;
    return nullptr;
}

}  // namespace kalko
