/*
 * Holds the menus as constant row tables and expands them into MenuItem trees. itemsOf walks a
 * table, drops the rows whose condition the options do not meet, recurses into pop-ups and
 * replaces the category and format rows with generated items. CategoryMenuMaker walks the category
 * tree for the "&Buttons" pop-up and numbers the items as it makes them, so the order of its steps
 * decides the ids. A table refers to its pop-ups by span, so inner tables are defined before the
 * ones that use them.
 */
#include "app/commands/command_table.h"

#include <span>

#include "app/panels/catalogue_entries.h"
#include "catalogue/descriptions.h"
#include "numbers/output_formats.h"

namespace kalko {

namespace {

// One row of a menu table. Rows that depend on the quick launch folder or
// the tray icon say when they are shown; the two families have tables of
// their own.
enum class Shown : std::uint8_t { Always, QuickLaunch, Terminate };

// The kind decides which fields count: a command uses caption and id, a pop-up caption and popup,
// a format row only the id, as the first of a run. The spans do not own their rows; they view the
// constant tables below.
struct MenuRow {
    enum class Kind : std::uint8_t { Command, Separator, Popup, Categories, Formats };

    Kind kind;
    const char* caption;
    CommandId id;
    std::span<const MenuRow> popup;
    Shown shown;
};

constexpr MenuRow item(const char* caption, CommandId id, Shown shown = Shown::Always) {
    return {MenuRow::Kind::Command, caption, id, {}, shown};
}
constexpr MenuRow separator(Shown shown = Shown::Always) {
    return {MenuRow::Kind::Separator, nullptr, 0, {}, shown};
}
constexpr MenuRow popup(const char* caption, std::span<const MenuRow> rows) {
    return {MenuRow::Kind::Popup, caption, 0, rows, Shown::Always};
}
// The items generated from the category tree.
constexpr MenuRow categoryItems() { return {MenuRow::Kind::Categories, nullptr, 0, {}, Shown::Always}; }
// One item per output format, under the format's caption: format n has the id first + n.
constexpr MenuRow formatItems(CommandId first) { return {MenuRow::Kind::Formats, nullptr, first, {}, Shown::Always}; }

constexpr MenuRow fileMenu[] = {
    item("&Clear",                          cmd::Clear),
    item("Recalculate All\tF9",             cmd::RecalculateAll),
    item("Co&py Result\tCtrl+Shift+C",      cmd::CopyResult),
    separator(),
    item("Select &Default Work Area File",  cmd::SelectDefaultFile),
    item("&Read Default File",              cmd::ReadDefaultFile),
    item("&Save Default File",              cmd::SaveDefaultFile),
    separator(),
    item("Read Default at S&tartup",        cmd::ReadDefaultAtStartup),
    item("Save Default at E&xit",           cmd::SaveDefaultAtExit),
    separator(),
    item("Read &From File",                 cmd::ReadFromFile),
    item("Save &As File",                   cmd::SaveAsFile),
};

// When the parents are marked from the top level, the scan of this pop-up stops at the separator,
// so checked category items below it do not put a mark on "&Buttons" itself.
constexpr MenuRow buttonsMenu[] = {
    item("&Hide buttons",                   cmd::HideButtons),
    separator(),
    categoryItems(),
};

constexpr MenuRow modifyFormatsMenu[] = {
    formatItems(cmd::ModifyFormatFirst),
    separator(),
    item("Reset all formats to default values", cmd::ResetFormats),
};

// Both format rows list the same captions but start from different ids, so choosing a format and
// opening its dialog stay separate commands. The format ids lie in the radio group 784 to 799, and
// 833 and 913 onward fall outside it.
constexpr MenuRow outputFormatMenu[] = {
    formatItems(cmd::FormatAutomatic),
    separator(),
    popup("&Modify output formats",         modifyFormatsMenu),
};

// Shortcuts can be removed again on the NT family: on/off items.
constexpr MenuRow accessMethodsNt[] = {
    item("&Tray icon (status area)",        cmd::TrayIcon),
    item("&Desktop icon",                   cmd::DesktopIcon),
    item("&Start menu icon",                cmd::StartMenuIcon),
    item("&Windows startup icon",           cmd::StartupIcon),
    separator(),
    item("Create &Quick launch icon",       cmd::QuickLaunchIcon, Shown::QuickLaunch),
    item("&Hot key selection",              cmd::HotKeySelection),
    separator(),
    item("&On/off startup mode",            cmd::ToggleStartup),
};

// On the 9x family shortcuts are only created.
constexpr MenuRow accessMethods9x[] = {
    item("&Tray icon (status area)",        cmd::TrayIcon),
    separator(),
    item("Create &Desktop icon",            cmd::DesktopIcon),
    item("Create &Start menu icon",         cmd::StartMenuIcon),
    item("Create &Windows startup icon",    cmd::StartupIcon),
    item("Create &Quick launch icon",       cmd::QuickLaunchIcon, Shown::QuickLaunch),
    item("&Hot key selection",              cmd::HotKeySelection),
    separator(),
    item("&On/off startup mode",            cmd::ToggleStartup),
};

constexpr MenuRow buttonSizeMenu[] = {
    item("&Regular",                        cmd::SizeRegular),
    item("&Small",                          cmd::SizeSmall),
    item("S&maller",                        cmd::SizeSmaller),
    item("Sm&allest",                       cmd::SizeSmallest),
    item("&Big",                            cmd::SizeBig),
    item("B&igger",                         cmd::SizeBigger),
    item("Bi&ggest",                        cmd::SizeBiggest),
};

// The position ids share the radio group 1328 to 1343. ReturnToPosition is 1345, in the next group
// of 16, so checking a position leaves it alone although it sits in the same menu. The order of
// the rows is free, since the group is found by id and not by place.
constexpr MenuRow defaultPositionMenu[] = {
    item("&Return to default position now", cmd::ReturnToPosition),
    separator(),
    item("&Last closing position",          cmd::PositionLastClosing),
    item("&Bottom Left",                    cmd::PositionBottomLeft),
    item("B&ottom Center",                  cmd::PositionBottomCenter),
    item("Bottom Ri&ght",                   cmd::PositionBottomRight),
    item("&Middle Left",                    cmd::PositionMiddleLeft),
    item("M&iddle Center",                  cmd::PositionMiddleCenter),
    item("Mi&ddle Right",                   cmd::PositionMiddleRight),
    item("&Top Left",                       cmd::PositionTopLeft),
    item("To&p Center",                     cmd::PositionTopCenter),
    item("Top Rig&ht",                      cmd::PositionTopRight),
};

constexpr MenuRow windowMenu[] = {
    item("Always &Visible (top level)",     cmd::AlwaysVisible),
    popup("Default &Position",              defaultPositionMenu),
};

constexpr MenuRow preferencesMenuNt[] = {
    item("&Font",                           cmd::Font),
    separator(),
    popup("&Access Methods",                accessMethodsNt),
    popup("&Button Size",                   buttonSizeMenu),
    popup("&Window",                        windowMenu),
    separator(),
    item("&NumLock on at start",            cmd::NumLockOn),
    item("&Comma decimal mark",             cmd::CommaDecimalMark),
};

constexpr MenuRow preferencesMenu9x[] = {
    item("&Font",                           cmd::Font),
    separator(),
    popup("&Access Methods",                accessMethods9x),
    popup("&Button Size",                   buttonSizeMenu),
    popup("&Window",                        windowMenu),
    item("&Comma decimal mark",             cmd::CommaDecimalMark),
};

constexpr MenuRow helpMenu[] = {
    item("&Help\tF1",                       cmd::Help),
    item("&Tivra Online",                   cmd::Online),
    item("&About Kalko 2",                  cmd::About),
};

// Shared by both command menus and terminateItem, so the item has the same caption and id whether
// it is built with the menu or appended later.
constexpr MenuRow terminateRow = item("&Terminate\tAlt+T", cmd::Terminate, Shown::Terminate);

// The order of the pop-ups is relied on elsewhere: "&Buttons" must stay at position 1 and "&Help"
// at position 4, as buttonsMenuPosition and helpMenuPosition say. The same holds for the 9x table.
constexpr MenuRow commandMenuNt[] = {
    popup("&File\tAlt+F",                   fileMenu),
    popup("&Buttons\tAlt+B",                buttonsMenu),
    popup("&Output format\tAlt+O",          outputFormatMenu),
    popup("&Preferences\tAlt+P",            preferencesMenuNt),
    popup("&Help\tAlt+H",                   helpMenu),
    separator(),
    item("E&xit\tAlt+X",                    cmd::Exit),
    terminateRow,
};

constexpr MenuRow commandMenu9x[] = {
    popup("&File\tAlt+F",                   fileMenu),
    popup("&Buttons\tAlt+B",                buttonsMenu),
    popup("&Output format\tAlt+O",          outputFormatMenu),
    popup("&Preferences\tAlt+P",            preferencesMenu9x),
    popup("&Help\tAlt+H",                   helpMenu),
    separator(),
    item("E&xit\tAlt+X",                    cmd::Exit),
    terminateRow,
};

// The last row has id 0, which is none of the ids in command_ids.h.
constexpr MenuRow trayMenuRows[] = {
    item("Terminate Kalko 2",               cmd::Terminate),
    item("Remove tray icon",                cmd::RemoveTrayIcon),
    separator(),
    item("Close this menu",                 0),
};

bool isShown(Shown shown, const CommandMenuOptions& options) {
    switch (shown) {
    case Shown::Always: return true;
    case Shown::QuickLaunch: return options.quickLaunch;
    case Shown::Terminate: return options.terminate;
    }
    return false;
}

MenuItem commandItem(std::string caption, CommandId id, const Category* category = nullptr) {
    MenuItem made;
    made.caption = std::move(caption);
    made.id = id;
    made.category = category;
    return made;
}

MenuItem separatorItem() {
    MenuItem made;
    made.kind = MenuItem::Kind::Separator;
    return made;
}

MenuItem popupItem(std::string caption, MenuItems items, const Category* category = nullptr) {
    MenuItem made;
    made.kind = MenuItem::Kind::Popup;
    made.caption = std::move(caption);
    made.category = category;
    made.items = std::move(items);
    return made;
}

// Rows keep their table order, and a row that is not shown leaves no gap. The options are passed
// down into pop-ups, so a condition works at any depth.
MenuItems itemsOf(std::span<const MenuRow> rows, const CommandMenuOptions& options) {
    MenuItems items;
    for (const MenuRow& row : rows) {
        if (!isShown(row.shown, options)) continue;
        switch (row.kind) {
        case MenuRow::Kind::Command: items.push_back(commandItem(row.caption, row.id)); break;
        case MenuRow::Kind::Separator: items.push_back(separatorItem()); break;
        case MenuRow::Kind::Popup: items.push_back(popupItem(row.caption, itemsOf(row.popup, options))); break;
        case MenuRow::Kind::Categories:
            // Each such row starts a new numbering from cmd::FirstGenerated, so a menu with two of
            // them would contain duplicate ids.
            for (MenuItem& made : categoryMenuItems()) items.push_back(std::move(made));
            break;
        case MenuRow::Kind::Formats:
            // The id follows from the place in outputFormats, so that list must keep the order of
            // the format ids. With first 785, i = 2 gives 787, FormatFixedPoint; with first 913
            // the same format gets 915.
            for (std::size_t i = 0; i < outputFormats.size(); ++i)
                items.push_back(commandItem(outputFormats[i].caption, static_cast<CommandId>(row.id + i)));
            break;
        }
    }
    return items;
}

// Numbers the generated items in the order they are made.
class CategoryMenuMaker {
public:
    MenuItems topLevel() {
        MenuItems items;
        for (const Category* top = firstTopCategory(); top != nullptr; top = top->next) {
            if (top->firstChild != nullptr) {
                // A category with children becomes a pop-up, which takes no number; only items
                // that can be chosen use one up.
                items.push_back(popupItem(top->caption, children(*top), top));
            } else {
                items.push_back(commandItem(top->caption, nextId(), top));
            }
        }
        return items;
    }

private:
    // Counts on through the whole tree, so ids are unique within one maker. From 0xB000 there is
    // room for 12287 items before isGeneratedCommand stops accepting the ids.
    CommandId id_ = cmd::FirstGenerated;

    CommandId nextId() { return id_++; }

    // Handles the categories below a parent in sibling order, depth first. A child with children
    // of its own recurses, a keypad becomes a single item, and another leaf gets a pop-up with its
    // panel and entries. The hidden constants leaf is passed over and uses no number.
    MenuItems children(const Category& parent) {
        MenuItems items;
        for (const Category* child = parent.firstChild; child != nullptr; child = child->next) {
            if (child->firstChild != nullptr) {
                items.push_back(popupItem(child->caption, children(*child), child));
            } else if (child->parent == &categories::keypads) {
                // Choosing it toggles that keypad.
                items.push_back(commandItem(child->caption, nextId(), child));
            } else if (child != &categories::constantsHidden) {
                items.push_back(categoryPopup(*child));
            }
        }
        // The unit items have fixed ids and no category, so they do not shift the generated
        // numbering. The separator has to come first: markParents stops there, and a checked unit
        // therefore does not mark this pop-up as having something checked.
        if (&parent == &categories::functionsTrigonometricAndHyperbolic) {
            items.push_back(separatorItem());
            items.push_back(commandItem("Buttons add \"&deg\"", cmd::AddDeg));
            items.push_back(commandItem("Buttons add \"&grad\"", cmd::AddGrad));
            items.push_back(commandItem("Buttons add \"&rad\" (basic unit)", cmd::AddRad));
        }
        return items;
    }

    // The panel item is numbered before the entries. If the next free id is 0xB000 and the
    // category has three entries, the panel gets 0xB000, the entries 0xB001 to 0xB003, and the
    // next item made 0xB004.
    MenuItem categoryPopup(const Category& category) {
        MenuItems items;
        // This item must stay first: findByPath with firstOfPopup answers its id for a path that
        // ends at the category. As the only item above the separator, it alone decides whether
        // markParents checks the pop-up.
        items.push_back(commandItem(std::string("Show the \"") + category.caption + "\" button panel", nextId(),
                                    &category));
        items.push_back(separatorItem());
        // Each entry carries the category and not its own block as item data, so the entries of
        // one pop-up differ only in id and caption.
        for (const char* block : categoryEntries(category))
            items.push_back(commandItem(fullDescription(block), nextId(), &category));
        return popupItem(category.caption, std::move(items), &category);
    }
};

}  // namespace

MenuItems commandMenu(const CommandMenuOptions& options) {
    // Both tables are turned into spans before the choice, so they may differ in length.
    return itemsOf(options.ntFamily ? std::span<const MenuRow>(commandMenuNt) : std::span<const MenuRow>(commandMenu9x),
                   options);
}

MenuItem terminateItem() { return commandItem(terminateRow.caption, terminateRow.id); }

MenuItems categoryMenuItems() { return CategoryMenuMaker().topLevel(); }

// No tray row has a condition, so default options show them all.
MenuItems trayMenu() { return itemsOf(trayMenuRows, CommandMenuOptions{}); }

}  // namespace kalko
