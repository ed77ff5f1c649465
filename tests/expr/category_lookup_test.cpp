#include "expr/category_lookup.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

class CategoryLookup : public testing::Test {
protected:
    static void SetUpTestSuite() { buildCategoryTree(); }
};

TEST_F(CategoryLookup, FollowsThePathExactly) {
    using namespace categories;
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

}  // namespace
}  // namespace kalko
