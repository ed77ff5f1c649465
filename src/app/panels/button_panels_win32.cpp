/*
 * Builds the windows of a button panel as a column of row panels that hold the buttons. A keypad's
 * rows come ready from keypadRows, while a board has to create its buttons first, measure them and
 * plan the rows from their widths. In both cases naturalSize comes last, when the rows are in
 * place.
 */
#include "app/panels/button_panels_win32.h"

#include <string>
#include <vector>

#include "app/panels/catalogue_board.h"
#include "app/panels/catalogue_entries.h"
#include "app/panels/keypads.h"
#include "app/panels/row_plan.h"
#include "ui/button_win32.h"
#include "ui/metrics.h"

namespace kalko {

// Key flags go to the Button constructor unchanged, so both sets must use the same bits.
static_assert(keyFlag::Repeating == ButtonRepeats);
static_assert(keyFlag::InvertedText == ButtonInvertedText);

namespace {

// handlePanelButton finds the category again from the panel's text, so that text must stay the
// category path.
std::unique_ptr<Panel> emptyPanel(const Category& category, HWND parent) {
    const std::string path = categoryPath(category);
    return std::make_unique<Panel>(0, path.c_str(), buttonPanelFlags, parent);
}

std::unique_ptr<Panel> buildKeypad(const Category& category, const KeypadRows& rows, HWND parent) {
    auto panel = emptyPanel(category, parent);
    for (const std::vector<KeySpec>& keys : rows) {
        Panel* row = panel->add(std::make_unique<Panel>(0, nullptr, rowPanelFlags, panel->window()));
        for (const KeySpec& key : keys) {
            row->add(std::make_unique<Button>(0, key.text.c_str(), key.flags, row->window(), Callback{}, key.glyph,
                                              static_cast<std::uint8_t>(key.widthUnits), key.face, key.textColour));
        }
    }
    panel->naturalSize();
    return panel;
}

std::unique_ptr<Panel> buildBoard(const Category& category, HWND parent) {
    auto panel = emptyPanel(category, parent);
    const Colour face = boardFace(&category);

    // The buttons fit their captions first; the rows are planned from their widths.
    std::vector<std::unique_ptr<Button>> buttons;
    std::vector<int> units;
    for (const char* block : categoryEntries(category)) {
        const std::string text = boardButtonText(block);
        buttons.push_back(std::make_unique<Button>(0, text.c_str(), 0, panel->window(), Callback{}, nullptr,
                                                   FitCaption, face, noColour));
        units.push_back(buttons.back()->widthUnits());
    }
    // With widths 3, 3 and 1 the buttons take 5, 5 and 3 units; the third would make 13, so it
    // starts a new row, and balancing then moves the second down for sums of 5 and 8.
    const RowPlan plan = planRows(units);
    // Asking for a free width really resizes the button, which may be left at a trial width; the
    // loop below sets the final one.
    padRows(plan, units, [&](std::size_t button, int widthUnits) {
        buttons[button]->setWidthUnits(widthUnits);
        return buttons[button]->freeWidth();
    });

    for (const std::vector<std::size_t>& slots : plan) {
        Panel* row = panel->add(std::make_unique<Panel>(0, nullptr, rowPanelFlags, panel->window()));
        for (const std::size_t button : slots) {
            buttons[button]->setWidthUnits(units[button]);
            // The window changes its parent before the move empties the pointer, so an index may
            // appear only once in the plan.
            SetParent(buttons[button]->window(), row->window());
            row->add(std::move(buttons[button]));
        }
    }
    panel->naturalSize();
    return panel;
}

}  // namespace

std::unique_ptr<Panel> buildPanel(const Category* category, HWND parent) {
    if (!category || category == &noCategory || category == &categories::constantsHidden) return nullptr;
    if (isWithin(category, &categories::keypads)) {
        const auto rows = keypadRows(category);
        return rows ? buildKeypad(*category, *rows, parent) : nullptr;
    }
    return buildBoard(*category, parent);
}

}  // namespace kalko
