/*
 * Splits a sequence of buttons into rows, evens out neighbouring rows and widens buttons until the
 * rows are full. planRows fills greedily and hands its result to balanceRows; padRows comes last,
 * because it raises the widths that the other two measure. The plan holds only indices, so the
 * same width list, in the same order, must go with it throughout.
 */
#include "app/panels/row_plan.h"

#include <cstdlib>

namespace kalko {

namespace {

int rowSum(const std::vector<std::size_t>& row, std::span<const int> widthUnits) {
    int sum = 0;
    for (const std::size_t button : row) sum += rowUnits(widthUnits[button]);
    return sum;
}

}  // namespace

RowPlan planRows(std::span<const int> widthUnits) {
    RowPlan plan;
    int sum = 0;
    for (std::size_t button = 0; button < widthUnits.size(); ++button) {
        const int units = rowUnits(widthUnits[button]);
        // The empty test must come first, as back() needs a row. Seven square buttons fill one row
        // with six and put the last in a second.
        if (plan.empty() || static_cast<int>(plan.back().size()) == maxRowButtons || sum + units > maxRowUnits) {
            if (static_cast<int>(plan.size()) == maxPanelRows) throw TooManyRows();
            plan.emplace_back();
            sum = 0;
        }
        plan.back().push_back(button);
        sum += units;
    }
    balanceRows(plan, widthUnits);
    return plan;
}

// Seven square buttons go from 6 and 1 to 3 and 4; the last move is a tie in the sums (8 and 6
// units become 6 and 8), decided by the button count. Buttons only move down, so the passes end.
void balanceRows(RowPlan& plan, std::span<const int> widthUnits) {
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t r = plan.size(); r-- > 1;) {
            std::vector<std::size_t>& row = plan[r];
            std::vector<std::size_t>& above = plan[r - 1];
            // back() below needs a button.
            if (above.empty()) continue;
            const int wcur = rowSum(row, widthUnits);
            const int wprev = rowSum(above, widthUnits);
            const int u = rowUnits(widthUnits[above.back()]);
            const int before = std::abs(wcur - wprev);
            const int after = std::abs((wcur + u) - (wprev - u));
            if (after < before || (after == before && row.size() < above.size())) {
                row.insert(row.begin(), above.back());
                above.pop_back();
                moved = true;
            }
        }
    }
}

void padRows(const RowPlan& plan, std::vector<int>& widthUnits, const FreeWidth& freeWidth) {
    for (const std::vector<std::size_t>& row : plan) {
        if (row.empty()) continue;
        for (int sum = rowSum(row, widthUnits); sum < maxRowUnits; ++sum) {
            std::size_t narrowest = row.front();
            // Measured again for each added unit, since the last widening may have changed which
            // button is tightest.
            int least = freeWidth(narrowest, widthUnits[narrowest]);
            for (const std::size_t button : row) {
                const int free = freeWidth(button, widthUnits[button]);
                if (free < least) {
                    least = free;
                    narrowest = button;
                }
            }
            ++widthUnits[narrowest];
        }
    }
}

}  // namespace kalko
