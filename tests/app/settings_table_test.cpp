/*
 * Pins settingRows row by row to a list written out by hand, so that moving, renaming or resizing
 * a row fails here. Position, id, name, kind and size are compared with the list, while the three
 * rule pointers are checked against the row's own kind.
 */
#include "app/settings/settings_table.h"

#include <gtest/gtest.h>

#include <set>

namespace kalko {
namespace {

// The values as earlier runs stored them, in the order they are read.
TEST(SettingsTable, RowsAreTheValuesThatEarlierRunsStored) {
    const struct {
        int id;
        const char* name;
        SettingKind kind;
        std::size_t size;
    } stored[] = {
        {setting::PositionLeft,   "Flags",           SettingKind::Flags, 0},
        {setting::ButtonSize,     "Button Size",     SettingKind::Word,  0},
        {setting::SelectedFormat, "Selected format", SettingKind::Word,  0},
        {setting::Hotkey,         "Hotkey",          SettingKind::Word,  0},
        {setting::WindowRect,     "Window Rect",     SettingKind::Fixed, 16},
        {setting::SelectedPanels, "Selected Panels", SettingKind::Block, 0},
        {setting::NumericFormats, "Numeric formats", SettingKind::Fixed, 28},
        {setting::Font,           "Font",            SettingKind::Fixed, 60},
        {setting::DefaultFile,    "Default File",    SettingKind::Text,  0},
        {setting::ButtonPanels,   "Button Panels",   SettingKind::Text,  0},
    };
    // The loop indexes stored by the positions of settingRows, so a longer table would read past
    // the array's end; the assertion stops the test before that.
    ASSERT_EQ(settingRows.size(), std::size(stored));
    std::set<int> ids;
    for (std::size_t i = 0; i < settingRows.size(); ++i) {
        const SettingRow& row = settingRows[i];
        SCOPED_TRACE(stored[i].name);
        EXPECT_EQ(row.id, stored[i].id);
        EXPECT_STREQ(row.name, stored[i].name);
        EXPECT_EQ(row.kind, stored[i].kind);
        EXPECT_EQ(row.size, stored[i].size);
        // insert gives false for an id that is already in the set, so a second row with the same
        // id fails here.
        EXPECT_TRUE(ids.insert(row.id).second);
        // A rule for each value that can be damaged, of the row's kind only.
        EXPECT_EQ(row.wordRule != nullptr, row.kind == SettingKind::Word);
        // Flags and Block match none of the three comparisons, so rows of those kinds must leave
        // all three pointers null.
        EXPECT_EQ(row.blockRule != nullptr, row.kind == SettingKind::Fixed);
        EXPECT_EQ(row.textRule != nullptr, row.kind == SettingKind::Text);
    }
}

}  // namespace
}  // namespace kalko
