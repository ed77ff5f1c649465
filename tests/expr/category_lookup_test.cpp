/*
 * Checks that findCategory() turns a dotted path of captions into the matching category node,
 * first with chosen paths and then as the inverse of categoryPath() over the node array.
 */
#include "expr/category_lookup.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

class CategoryLookup : public testing::Test {};

TEST_F(CategoryLookup, FollowsThePathExactly) {
    using namespace categories;
    // Misses answer the node noCategory, not null. Case, blanks and each level count, so
    // "Units.Length" fails for want of the L between.
    const struct {
        const char* path;
        const Category* node;
    } cases[] = {
        {"Units.L.Length", &unitsLength},
        {"Units", &units},
        {"Keypads.Basic", &keypadsBasic},
        {"Functions.Bit-level.Basic", &functionsBitLevelBasic},
        {"Constants.Prefix Multipliers.SI Prefixes", &constantsPrefixMultipliersSiPrefixes},
        {"Units.V.Volume, US", &unitsVolumeUs},
        {"units.L.Length", &noCategory},
        {"Units.", &noCategory},
        {"Units..L", &noCategory},
        {".Units", &noCategory},
        {"", &noCategory},
        {"Units.L.Length.More", &noCategory},
        {"Units.Length", &noCategory},
        {"Units.L.Length ", &noCategory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(findCategory(c.path), c.node);
    }
}

// Every node's path leads back to that node: captions are unique among
// siblings, and the links the compiler made agree with the parents.
TEST_F(CategoryLookup, EveryPathFindsItsOwnNode) {
    for (int i = 1; i < categoryIndex::count; ++i) {
        const Category& node = categoryNodes[i];
        SCOPED_TRACE(categoryPath(node));
        EXPECT_EQ(findCategory(categoryPath(node)), &node);
        if (node.next) {
            EXPECT_EQ(node.next->previous, &node);
        }
        // A node without a previous sibling must be its parent's first child, which ties the start
        // of each sibling chain to the tree.
        EXPECT_EQ(node.previous ? node.previous->next : node.parent->firstChild, &node);
    }
}

}  // namespace
}  // namespace kalko
