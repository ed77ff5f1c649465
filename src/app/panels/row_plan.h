// The rows of a catalogue board, planned as plain data before any window of
// a row exists: buttons in catalogue order, balanced between neighbouring
// rows, then widened until every row is full.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace kalko {

// A row holds at most six buttons and twelve units, a button counting its
// width units plus 2, so six square buttons fill a row.
constexpr int maxRowButtons = 6;
constexpr int maxRowUnits = 12;
constexpr int maxPanelRows = 20;

// Starting a 21st row. The message loop reports it; the panel is not built.
class TooManyRows : public std::runtime_error {
public:
    TooManyRows() : std::runtime_error("Too many rows in a panel.") {}
};

// Per row, the indices of its buttons in slot order.
using RowPlan = std::vector<std::vector<std::size_t>>;

// The units a button takes in a row.
constexpr int rowUnits(int widthUnits) { return widthUnits + 2; }

// Places buttons of the given width units in order, starting a new row when
// a row has six buttons or the next one would pass twelve units, then
// balances the rows. Throws TooManyRows.
RowPlan planRows(std::span<const int> widthUnits);

// Moves the last button of a row to the front of the next one while that
// makes the two rows' sums closer (or keeps them as close and the lower row
// has fewer buttons), from the last row up, until a pass moves nothing.
void balanceRows(RowPlan& plan, std::span<const int> widthUnits);

// Free width of a button at the given width units: what is left of its face
// beside the caption, in pixels.
using FreeWidth = std::function<int(std::size_t button, int widthUnits)>;

// Widens buttons by one unit at a time until each row sums to twelve units,
// always the button of the row with the least free width (the leftmost of
// equals).
void padRows(const RowPlan& plan, std::vector<int>& widthUnits, const FreeWidth& freeWidth);

}  // namespace kalko
