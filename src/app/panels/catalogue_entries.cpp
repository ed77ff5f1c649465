#include "app/panels/catalogue_entries.h"

#include <string>

#include "catalogue/descriptions.h"
#include "catalogue/name_compare.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "expr/function_lookup.h"
#include "expr/unit_lookup.h"

namespace kalko {

namespace {

// The unit or constant of exactly that name, unit table first; null when none.
const char* unitBlock(const std::string& name) {
    for (const UnitEntry& entry : unitTable())
        if (compareNames(entry.nameBlock, name.c_str()) == 0) return entry.nameBlock;
    for (const SpecialEntry& entry : specialTable())
        if (compareNames(entry.nameBlock, name.c_str()) == 0) return entry.nameBlock;
    return nullptr;
}

}  // namespace

std::vector<const char*> categoryEntries(const Category& category) {
    std::vector<const char*> entries;
    const bool functions = isWithin(&category, &categories::functions);
    std::string after;
    for (;;) {
        const char* block = functions ? nextFunctionInCategory(&category, after)
                                      : nextUnitInCategory(&category, after);
        if (block == nullptr) break;
        // The walk goes on after this entry even when it stands for another.
        after = blockName(block);
        if (hasRelation(block, 'm')) continue;
        if (hasRelation(block, 'r')) {
            block = unitBlock(blockRelation(block, 'r'));
            if (block == nullptr) continue;
        }
        entries.push_back(block);
    }
    return entries;
}

}  // namespace kalko
