/*
 * Checks the category tree through its links: firstChild and next lead down and along, previous
 * leads back, and categoryParent leads up. Paths and containment are both worked out from these
 * links, so a node linked in the wrong place shows up in several tests. The root is a mere anchor
 * that does not appear in paths, as a parent or as a container.
 */
#include "catalogue/category.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalko {
namespace {

using namespace categories;

class CategoryTest : public ::testing::Test {};

std::vector<std::string> childCaptions(const Category& node) {
    std::vector<std::string> captions;
    // Follows the sibling links, so the captions come out in linked order and the comparisons
    // below check order as well as content.
    for (const Category* child = node.firstChild; child != nullptr; child = child->next)
        captions.push_back(child->caption);
    return captions;
}

TEST_F(CategoryTest, PathsJoinCaptionsBelowTheRoot) {
    EXPECT_EQ(categoryPath(unitsLength), "Units.L.Length");
    EXPECT_EQ(categoryPath(keypads), "Keypads");
    EXPECT_EQ(categoryPath(constantsPrefixMultipliersSiPrefixes), "Constants.Prefix Multipliers.SI Prefixes");
    // Levels are joined by dots, and a caption may hold a comma and blanks of its own. The single
    // letter is a level of the tree, not an abbreviation made for the path.
    EXPECT_EQ(categoryPath(unitsVolumeUs), "Units.V.Volume, US");
}

TEST_F(CategoryTest, IsWithinWalksUpToButNotIncludingTheRoot) {
    EXPECT_TRUE(isWithin(&constantsPrefixMultipliersSiPrefixes, &constantsPrefixMultipliers));
    EXPECT_TRUE(isWithin(&constantsPrefixMultipliersSiPrefixes, &constants));
    // A category counts as within itself.
    EXPECT_TRUE(isWithin(&unitsLength, &unitsLength));
    EXPECT_FALSE(isWithin(&unitsLength, &constants));
    EXPECT_FALSE(isWithin(&unitsLength, &rootCategory));
    EXPECT_FALSE(isWithin(&constants, &rootCategory));
}

TEST_F(CategoryTest, TopCategoriesAndFunctionGroupsInOrderWithTheirParents) {
    EXPECT_EQ(childCaptions(rootCategory), (std::vector<std::string>{"Constants", "Keypads", "Functions", "Units"}));
    EXPECT_EQ(childCaptions(functions),
              (std::vector<std::string>{"Bit-level", "Financial", "General Mathematics", "Statistics",
                                        "Trigonometric and Hyperbolic"}));
    EXPECT_EQ(firstTopCategory(), &constants);
    // A top category reports no parent instead of the root, so code that climbs can stop at null.
    EXPECT_EQ(categoryParent(constants), nullptr);
    EXPECT_EQ(categoryParent(unitsL), &units);
}

TEST_F(CategoryTest, LastChildrenAndPreviousLinks) {
    const Category* last = units.firstChild;
    while (last->next != nullptr) last = last->next;
    EXPECT_EQ(last, &unitsV);
    EXPECT_EQ(unitsVolumeUs.next, nullptr);
    EXPECT_EQ(unitsVolumeUs.previous, &unitsVolumeUk);
    EXPECT_EQ(constants.previous, nullptr);
}

TEST_F(CategoryTest, TreeHoldsAHundredAndSixCategories) {
    int count = 0;
    // A lambda cannot name itself, so it is handed in as its own first argument to recurse.
    auto walk = [&](auto&& self, const Category& node) -> void {
        for (const Category* child = node.firstChild; child != nullptr; child = child->next) {
            ++count;
            self(self, *child);
        }
    };
    walk(walk, rootCategory);
    // The root is not counted. Adding or removing a category means changing this number.
    EXPECT_EQ(count, 106);
}

}  // namespace
}  // namespace kalko
