/*
 * Checks the rules for check marks, pop-up marks and lookups in the command menu, run over a plain
 * item tree instead of a native menu. The rules reach the tree through an access object and find
 * items by command id or by a dotted path of captions. Marks on pop-ups are derived from the items
 * inside them, so markParents has to run after setChecked for them to be current. The last test
 * feeds the marks computed from the settings through the same setChecked.
 */
#include "app/commands/menu_rules.h"

#include <gtest/gtest.h>

#include "app/commands/command_effects.h"

namespace kalko {
namespace {

// The whole command menu as the program builds it, over the plain tree.
class MenuRules : public ::testing::Test {
protected:
    MenuItems menu = commandMenu({});
    MenuItemsAccess access;
    // Points into menu, so menu must be declared before it and must not grow or be replaced while
    // a test runs.
    MenuItems* buttons = &menu[buttonsMenuPosition].items;

    bool checked(CommandId id) { return isChecked(access, &menu, id); }
    // Walks one caption per dotted part, matching it exactly and descending into the item found. A
    // path that leads nowhere answers false just like an unchecked item, so an expected false does
    // not prove that the item exists. The path needs at least one caption.
    bool popupChecked(std::string_view path) {
        MenuItems* items = buttons;
        MenuItem* found = nullptr;
        while (!path.empty()) {
            const std::size_t dot = path.find('.');
            found = nullptr;
            for (MenuItem& item : *items)
                if (item.caption == path.substr(0, dot)) found = &item;
            if (found == nullptr) return false;
            items = &found->items;
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        return found->checked;
    }
};

TEST_F(MenuRules, RadioGroupsHoldOneCheckAndMayEndWithNone) {
    setChecked(access, &menu, cmd::FormatScientific, true, true);
    setChecked(access, &menu, cmd::FormatRational, true, true);
    EXPECT_FALSE(checked(cmd::FormatScientific));
    EXPECT_TRUE(checked(cmd::FormatRational));
    EXPECT_FALSE(checked(cmd::ModifyFormatFirst + 5)) << "the same caption in another group and menu";

    // Switching off the checked item of a radio group checks no other item in its place.
    setChecked(access, &menu, cmd::FormatRational, false, true);
    for (CommandId id = cmd::FormatAutomatic; id <= cmd::FormatFractional; ++id) EXPECT_FALSE(checked(id));

    setChecked(access, &menu, cmd::ReadDefaultAtStartup, true, false);
    setChecked(access, &menu, cmd::SaveDefaultAtExit, true, false);
    EXPECT_TRUE(checked(cmd::ReadDefaultAtStartup)) << "plain checks are independent";
    EXPECT_FALSE(checked(0x1234)) << "no such item";
}

TEST_F(MenuRules, ParentsShowWhatIsCheckedAboveTheirFirstSeparator) {
    // With true as the last argument, the path of a pop-up answers with the id of the command
    // inside it that shows its panel. That command stands above the pop-up's first separator, so
    // its check carries up to Units.L and Units.
    const CommandId length = findByPath(access, buttons, "Units.L.Length", true);
    ASSERT_NE(length, 0);
    setChecked(access, &menu, length, true, false);
    markParents(access, buttons, false);
    EXPECT_TRUE(popupChecked("Units.L.Length"));
    EXPECT_TRUE(popupChecked("Units.L"));
    EXPECT_TRUE(popupChecked("Units"));
    EXPECT_FALSE(popupChecked("Constants"));

    // An entry below the separator of a category pop-up marks nothing.
    const CommandId entry = menu[buttonsMenuPosition].items[5].items[0].items[0].items[2].id;
    ASSERT_TRUE(isGeneratedCommand(entry));
    // In a category pop-up, item 0 shows the panel, item 1 is the separator and the entries start
    // at item 2. The Length mark is still set here, so Units itself stays marked and only its A
    // branch is asked about.
    setChecked(access, &menu, entry, true, false);
    setChecked(access, &menu, cmd::AddDeg, true, true);
    markParents(access, buttons, false);
    EXPECT_FALSE(popupChecked("Units.A"));
    EXPECT_FALSE(popupChecked("Functions")) << "the unit items stand below a separator";

    setChecked(access, &menu, length, false, false);
    // The same pass also takes marks away: with nothing checked above the separators, the whole
    // chain up to Units is cleared.
    markParents(access, buttons, false);
    EXPECT_FALSE(popupChecked("Units.L.Length"));
    EXPECT_FALSE(popupChecked("Units"));
}

TEST_F(MenuRules, FindByPathAndTheItemsTextAndData) {
    const CommandId basic = findByPath(access, buttons, "Keypads.Basic", true);
    EXPECT_EQ(basic, menu[buttonsMenuPosition].items[3].items[0].id);
    EXPECT_EQ(findByPath(access, buttons, "Keypads.Basic", false), basic) << "a leaf answers itself";

    const CommandId distribution = findByPath(access, buttons, "Functions.Statistics.Distribution", true);
    const ItemTextAndData shown = itemTextAndData(access, &menu, distribution);
    EXPECT_EQ(shown.caption, "Show the \"Distribution\" button panel");
    EXPECT_EQ(shown.category, &categories::functionsStatisticsDistribution);
    // With false, a pop-up gives 0, the same answer as for a path that is not found. A leaf such
    // as Keypads.Basic gives its own id either way.
    EXPECT_EQ(findByPath(access, buttons, "Functions.Statistics.Distribution", false), 0);

    EXPECT_EQ(findByPath(access, buttons, "Functions.statistics", true), 0) << "captions match exactly";
    EXPECT_EQ(findByPath(access, buttons, "Units.L.Nowhere", true), 0);
    EXPECT_EQ(findByPath(access, buttons, "", true), 0);
    EXPECT_EQ(findByPath(access, buttons, "Keypads.Basic.More", true), 0);

    const ItemTextAndData none = itemTextAndData(access, &menu, 0x4321);
    EXPECT_EQ(none.caption, "");
    EXPECT_EQ(none.category, nullptr);
    EXPECT_EQ(itemTextAndData(access, &menu, cmd::Exit).caption, "E&xit\tAlt+X");
}

TEST_F(MenuRules, CheckMarksFollowTheSettings) {
    SettingsStore settings;
    settings.writeFlag(setting::HideButtons, true);
    settings.writeFlag(setting::AddGrad, true);
    settings.writeInt(setting::SelectedFormat, 3);
    storePositionCode(settings, 15);
    settings.writeInt(setting::ButtonSize, 22);
    // The two default-file marks come out on though nothing was stored for them, so they are on by
    // default. Format 3 counts from Automatic as 0 and gives Currency. Position code 15 gives
    // Middle Center, whose id 1343 in the menu listing is 15 above Last closing position, 1328.
    for (const CheckMark& mark : checkMarks(settings)) setChecked(access, &menu, mark.id, mark.on, mark.radio);

    EXPECT_TRUE(checked(cmd::ReadDefaultAtStartup));
    EXPECT_TRUE(checked(cmd::SaveDefaultAtExit));
    EXPECT_TRUE(checked(cmd::HideButtons));
    EXPECT_FALSE(checked(cmd::AlwaysVisible));
    EXPECT_FALSE(checked(cmd::TrayIcon));
    EXPECT_TRUE(checked(cmd::AddGrad));
    EXPECT_FALSE(checked(cmd::AddDeg));
    EXPECT_TRUE(checked(cmd::FormatCurrency));
    EXPECT_FALSE(checked(cmd::FormatAutomatic));
    EXPECT_TRUE(checked(cmd::PositionMiddleCenter));
    EXPECT_FALSE(checked(cmd::PositionLastClosing));
    EXPECT_TRUE(checked(cmd::SizeBig)) << "a stored 22 shows the next size up";
    EXPECT_FALSE(checked(cmd::SizeRegular));
}

}  // namespace
}  // namespace kalko
