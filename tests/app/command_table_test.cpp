/*
 * Checks the menus as data, before any window exists: the fixed command menu with its variants,
 * the tray menu and the generated "&Buttons" tree. The fixed menus are turned into text by listing
 * and compared whole, so a changed caption, number, order or nesting shows up as a text
 * difference. The generated tree is too large for that, so the ButtonsMenu tests look up single
 * branches with itemAt or walk all items and check rules that must hold for them.
 */
#include "app/commands/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/commands/command_effects.h"
#include "app/commands/menu_rules.h"
#include "app/menu_listing.h"
#include "catalogue/descriptions.h"
#include "expr/function_lookup.h"
#include "expr/unit_lookup.h"

namespace kalko {
namespace {

// Writes one line per item, indented two blanks per level: "-" for a separator, "caption >" for a
// popup and "caption = id" for a command. It calls itself for the contents of a popup.
std::string listing(const MenuItems& items, int depth = 0) {
    std::string text;
    for (const MenuItem& item : items) {
        text.append(2 * depth, ' ');
        if (item.isSeparator()) {
            text += "-\n";
            continue;
        }
        std::string caption = item.caption;
        // A tab becomes a visible backslash and t, so expected texts can hold it. The replacement
        // contains no tab, so searching again from the same position moves on.
        for (std::size_t tab = caption.find('\t'); tab != std::string::npos; tab = caption.find('\t', tab))
            caption.replace(tab, 1, "\\t");
        if (item.isPopup()) {
            text += caption + " >\n";
            // A popup that belongs to a category prints only its own line, which keeps the
            // generated entries out of the listings of the fixed menus.
            if (item.category == nullptr) text += listing(item.items, depth + 1);
        } else {
            text += caption + " = " + std::to_string(item.id) + "\n";
        }
    }
    return text;
}

// Searches one level only and wants the full caption, with ampersand, tab and key. The result
// points into the given items, so the menu must stay alive while it is used; the tests therefore
// keep their menus in local variables.
const MenuItem* popupNamed(const MenuItems& items, const std::string& caption) {
    for (const MenuItem& item : items)
        if (item.isPopup() && item.caption == caption) return &item;
    return nullptr;
}

TEST(CommandMenu, ReadsAsTheTableOnTheNtFamily) {
    EXPECT_EQ(listing(commandMenu({})), test::commandMenuListingNt);
}

TEST(CommandMenu, VariantsForTheFamilyTheQuickLaunchFolderAndTheTrayIcon) {
    // The 9x family, with a quick launch folder and with the tray icon's extra ending: the last
    // item is Terminate here, and Exit in the menu built without that option below.
    const MenuItems nine = commandMenu({.ntFamily = false, .quickLaunch = true, .terminate = true});
    const MenuItem* preferences = popupNamed(nine, "&Preferences\tAlt+P");
    ASSERT_NE(preferences, nullptr);
    // The two submenus that do not vary are listed from the menu itself at depth 1, so this text
    // pins only their place among the other items.
    EXPECT_EQ(listing(preferences->items),
              "&Font = 1297\n"
              "-\n"
              "&Access Methods >\n"
              "  &Tray icon (status area) = 1379\n"
              "  -\n"
              "  Create &Desktop icon = 1377\n"
              "  Create &Start menu icon = 1380\n"
              "  Create &Windows startup icon = 1393\n"
              "  Create &Quick launch icon = 1378\n"
              "  &Hot key selection = 1394\n"
              "  -\n"
              "  &On/off startup mode = 1410\n"
              "&Button Size >\n" + listing(popupNamed(preferences->items, "&Button Size")->items, 1) +
              "&Window >\n" + listing(popupNamed(preferences->items, "&Window")->items, 1) +
              "&Comma decimal mark = 1411\n")
        << "no NumLock item on the 9x family";
    EXPECT_EQ(nine.back().caption, "&Terminate\tAlt+T");
    EXPECT_EQ(nine.back().id, cmd::Terminate);

    const MenuItems nt = commandMenu({.ntFamily = true, .quickLaunch = true});
    const MenuItem* access = popupNamed(popupNamed(nt, "&Preferences\tAlt+P")->items, "&Access Methods");
    // On the NT family the first three shortcut captions lack "Create" and the quick launch item
    // stands in a group of its own, while the numbers are the same as above.
    EXPECT_EQ(listing(access->items),
              "&Tray icon (status area) = 1379\n"
              "&Desktop icon = 1377\n"
              "&Start menu icon = 1380\n"
              "&Windows startup icon = 1393\n"
              "-\n"
              "Create &Quick launch icon = 1378\n"
              "&Hot key selection = 1394\n"
              "-\n"
              "&On/off startup mode = 1410\n");
    EXPECT_EQ(nt.back().id, cmd::Exit);
    EXPECT_EQ(terminateItem().caption, "&Terminate\tAlt+T");
    // The position constants are indexes into the top level, so an item inserted before these
    // popups must change them too.
    EXPECT_EQ(nt[buttonsMenuPosition].caption, "&Buttons\tAlt+B");
    EXPECT_EQ(nt[helpMenuPosition].caption, "&Help\tAlt+H");
}

TEST(CommandMenu, TrayMenu) {
    EXPECT_EQ(listing(trayMenu()),
              "Terminate Kalko 2 = 32754\n"
              "Remove tray icon = 3841\n"
              "-\n"
              "Close this menu = 0\n");
}

// The generated "&Buttons" items, walked as a whole.
class ButtonsMenu : public ::testing::Test {
protected:
    // Built anew for each test; the pointers that itemAt returns point into it and last as long as
    // the fixture.
    MenuItems items = categoryMenuItems();
    MenuItemsAccess access;

    // Follows captions separated by dots from the top level down: "Units.L.Length" finds Units,
    // then L among its items, then Length among those. An unknown step or an empty path gives
    // null. A caption with a dot in it cannot be reached, and of equal captions on one level the
    // last one counts.
    const MenuItem* itemAt(std::string_view path) {
        const MenuItems* menu = &items;
        const MenuItem* found = nullptr;
        while (!path.empty()) {
            const std::size_t dot = path.find('.');
            found = nullptr;
            for (const MenuItem& item : *menu)
                if (item.caption == path.substr(0, dot)) found = &item;
            if (found == nullptr) return nullptr;
            menu = &found->items;
            path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        }
        return found;
    }
};

TEST_F(ButtonsMenu, FollowsTheCategoryTree) {
    ASSERT_EQ(items.size(), 4u);
    const char* tops[] = {"Constants", "Keypads", "Functions", "Units"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].caption, tops[i]);
        EXPECT_TRUE(items[i].isPopup());
    }
    // Keypads are plain items, numbered on from the items of Constants.
    const CommandId basic = items[1].items[0].id;
    // The numbers are given relative to the first keypad, so the test holds however many items
    // Constants produces; only the unbroken run of seven is fixed.
    EXPECT_EQ(listing(items[1].items),
              "Basic = " + std::to_string(basic) + "\n"
              "Editing = " + std::to_string(basic + 1) + "\n"
              "Hexadecimal = " + std::to_string(basic + 2) + "\n"
              "Numeric Bases = " + std::to_string(basic + 3) + "\n"
              "Octal = " + std::to_string(basic + 4) + "\n"
              "Punctuation = " + std::to_string(basic + 5) + "\n"
              "Thirty-six digits = " + std::to_string(basic + 6) + "\n");
    // Numbering starts at the panel item of the first category: popups take no number, and the
    // panel item comes before the entries.
    EXPECT_EQ(items[0].items[0].items[0].id, cmd::FirstGenerated);
    EXPECT_EQ(items[0].items[0].items[0].caption, "Show the \"Atomic Units\" button panel");
    for (const MenuItem& item : items[0].items) EXPECT_NE(item.caption, "Hidden") << "Hidden is left out";

    const MenuItem* length = itemAt("Units.L.Length");
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(length->isPopup());
    EXPECT_EQ(length->items[0].caption, "Show the \"Length\" button panel");
    // Panel and entry items carry the address of their category, so identity is compared here, not
    // a name.
    EXPECT_EQ(length->items[0].category, &categories::unitsLength);
    EXPECT_TRUE(length->items[1].isSeparator());
    EXPECT_EQ(length->items[2].category, &categories::unitsLength);
}

// Gathers the numbers depth first, in menu order, and expects them to run on without a gap from
// the first one. Items with fixed numbers, such as the trigonometric units from 32817, lie below
// the generated range and are passed over.
TEST_F(ButtonsMenu, IdsRiseByOneInTheOrderTheItemsAreMade) {
    std::vector<CommandId> ids;
    // A lambda cannot name itself in its own body, so it receives itself as the first parameter in
    // order to recurse.
    auto collect = [&](auto& self, const MenuItems& menu) -> void {
        for (const MenuItem& item : menu) {
            if (item.isPopup()) {
                self(self, item.items);
            } else if (!item.isSeparator() && item.id >= cmd::FirstGenerated) {
                ids.push_back(item.id);
                EXPECT_NE(item.category, nullptr) << item.caption;
            }
        }
    };
    collect(collect, items);
    ASSERT_FALSE(ids.empty());
    // Stops at the first wrong number, since one gap would shift all the numbers after it and
    // report each of them.
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], cmd::FirstGenerated + i);
    EXPECT_LE(ids.back(), cmd::GeneratedHigh);
}

TEST_F(ButtonsMenu, TrigonometricUnitsAfterTheirCategories) {
    const MenuItem* trig = itemAt("Functions.Trigonometric and Hyperbolic");
    ASSERT_NE(trig, nullptr);
    const MenuItems& rows = trig->items;
    // Guards the n - 4 below: n is unsigned and would wrap around with fewer than four rows.
    ASSERT_GE(rows.size(), 4u);
    const std::size_t n = rows.size();
    EXPECT_TRUE(rows[n - 4].isSeparator());
    // Copies just the last three rows, so the check does not depend on how many subcategories come
    // before them.
    EXPECT_EQ(listing(MenuItems(rows.end() - 3, rows.end())),
              "Buttons add \"&deg\" = 32817\n"
              "Buttons add \"&grad\" = 32818\n"
              "Buttons add \"&rad\" (basic unit) = 32819\n");
    EXPECT_EQ(rows[0].caption, "Trigonometric");
}

TEST_F(ButtonsMenu, EntriesLeaveOutAliasesAndShowWhatAReferringEntryRefersTo) {
    const MenuItem* exponentials = itemAt("Functions.General Mathematics.Exponentials");
    ASSERT_NE(exponentials, nullptr);
    // Holds bare names, so that "log" and "log10" are compared whole and the text of a description
    // cannot match by chance.
    std::set<std::string> names;
    for (const MenuItem& item : exponentials->items) names.insert(std::string(entryNameOfCaption(item.caption)));
    EXPECT_TRUE(names.count("log"));
    EXPECT_FALSE(names.count("log10")) << "an alias";
    EXPECT_FALSE(names.count("log2")) << "an alias";

    const MenuItem* atomic = itemAt("Constants.Atomic Units");
    ASSERT_NE(atomic, nullptr);
    bool referred = false;
    for (const MenuItem& item : atomic->items) {
        // The referring name must not occur anywhere in a caption, not even in the notes; the
        // entry it refers to takes its place.
        EXPECT_EQ(item.caption.find("auECurr01"), std::string::npos);
        if (item.caption.starts_with("auECurr: ")) referred = true;
    }
    EXPECT_TRUE(referred) << "the entry that auECurr01 refers to";

    const MenuItem* abs = nullptr;
    // Looks for the start only, so that a wrong description or note fails in the comparison of the
    // full caption below, which shows the text that was found.
    for (const MenuItem& item : itemAt("Functions.General Mathematics.Arithmetic")->items)
        if (item.caption.starts_with("abs")) abs = &item;
    ASSERT_NE(abs, nullptr);
    EXPECT_EQ(abs->caption, "abs: Absolute value or magnitude  [also: norm]");
}

// Walks the whole tree and looks up the name in each entry caption as a function or as a unit, so
// the menu cannot offer a name that neither lookup knows.
TEST_F(ButtonsMenu, EveryEntryItemNamesAnEntryThatCanBeInserted) {
    int entries = 0;
    auto walk = [&](auto& self, const MenuItems& menu) -> void {
        for (const MenuItem& item : menu) {
            if (item.isPopup()) {
                self(self, item.items);
                continue;
            }
            // What remains are the entries: separators and items with fixed numbers are not
            // generated commands, panel items are known by their caption, and keypad items open a
            // keypad instead of naming an entry.
            if (!isGeneratedCommand(item.id) || isPanelCaption(item.caption) ||
                isWithin(item.category, &categories::keypads)) {
                continue;
            }
            ++entries;
            const std::string name(entryNameOfCaption(item.caption));
            SCOPED_TRACE(item.caption);
            // A blank would mean that part of the description or the notes was left in the name.
            EXPECT_EQ(name.find(' '), std::string::npos);
            EXPECT_TRUE(findFunction(name).has_value() || lookupUnitName(name).has_value());
        }
    };
    walk(walk, items);
    // Without a lower bound the test would also pass if the walk found no entries at all.
    EXPECT_GT(entries, 500);
}

}  // namespace
}  // namespace kalko
