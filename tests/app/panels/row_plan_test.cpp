#include "app/panels/row_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalko {
namespace {

struct PlanCase {
    const char* what;
    std::vector<int> units;
    RowPlan rows;
};

TEST(RowPlan, PlacesAndBalancesRows) {
    const PlanCase cases[] = {
        // Planned as 6 and 1, balanced to 3 and 4: the last move is made on
        // equal imbalance because the lower row has fewer buttons.
        {"seven square buttons", {0, 0, 0, 0, 0, 0, 0}, {{0, 1, 2}, {3, 4, 5, 6}}},
        {"six fill a row", {0, 0, 0, 0, 0, 0}, {{0, 1, 2, 3, 4, 5}}},
        {"an 11-unit caption sits alone", {0, 11, 0}, {{0}, {1}, {2}}},
        {"a wide button closes its row", {4, 4, 4, 0}, {{0, 1}, {2, 3}}},
        {"a wide button pulls squares down", {0, 0, 0, 0, 0, 0, 4}, {{0, 1, 2, 3}, {4, 5, 6}}},
        {"units decide before the count", {10, 0}, {{0}, {1}}},
        {"nothing to place", {}, {}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(planRows(c.units), c.rows);
    }
}

TEST(RowPlan, TwentyRowsAtMost) {
    EXPECT_EQ(planRows(std::vector<int>(120, 0)).size(), 20u);
    EXPECT_EQ(planRows(std::vector<int>(20, 10)).size(), 20u);
    try {
        planRows(std::vector<int>(121, 0));
        FAIL() << "a 21st row was started";
    } catch (const TooManyRows& e) {
        EXPECT_STREQ(e.what(), "Too many rows in a panel.");
    }
    EXPECT_THROW(planRows(std::vector<int>(21, 11)), TooManyRows);
}

// The free width of a button of the toolkit's geometry at button size 20 and
// spacing 2: its width less bevel, caption and one pixel.
FreeWidth freeWidthOf(std::vector<int> captions) {
    return [captions](std::size_t button, int units) {
        const int width = ((units + 2) * 20 + units * 2) / 2;
        return width - 2 - captions[button] - 1;
    };
}

int sumOf(const std::vector<std::size_t>& row, const std::vector<int>& units) {
    int sum = 0;
    for (const std::size_t button : row) sum += rowUnits(units[button]);
    return sum;
}

TEST(RowPlan, PadsEveryRowToTwelveUnits) {
    std::vector<int> units(7, 0);
    const RowPlan plan = planRows(units);
    padRows(plan, units, freeWidthOf(std::vector<int>(7, 6)));
    // Equal captions widen in turn from the left.
    EXPECT_EQ(units, (std::vector<int>{2, 2, 2, 1, 1, 1, 1}));
    for (const auto& row : plan) EXPECT_EQ(sumOf(row, units), maxRowUnits);
}

TEST(RowPlan, PadsTheButtonWithTheLeastFreeWidth) {
    std::vector<int> units = {0, 0};
    const RowPlan plan = planRows(units);
    ASSERT_EQ(plan.size(), 1u);
    // Free widths 10u - 3 and 11u - 28: the long caption takes the first units.
    padRows(plan, units, [](std::size_t button, int u) { return button == 0 ? 10 * u - 3 : 11 * u - 28; });
    EXPECT_EQ(units, (std::vector<int>{3, 5}));
}

TEST(RowPlan, FullAndOverfullRowsAreLeftAlone) {
    std::vector<int> units = {11, 4, 4};
    const RowPlan plan = planRows(units);
    padRows(plan, units, freeWidthOf({90, 30, 30}));
    EXPECT_EQ(units, (std::vector<int>{11, 4, 4}));
}

}  // namespace
}  // namespace kalko
