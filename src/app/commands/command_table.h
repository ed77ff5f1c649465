// The command menu, the tray menu and the generated "&Buttons" menu as plain
// data: a tree of items that the platform edge turns into real menus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "catalogue/category.h"

namespace kalko {

struct MenuItem {
    enum class Kind : std::uint8_t { Command, Separator, Popup };

    Kind kind = Kind::Command;
    std::string caption;
    CommandId id = 0;                    // 0 for separators and pop-ups
    const Category* category = nullptr;  // item data of generated items; a static node, not owned
    bool checked = false;
    std::vector<MenuItem> items;         // the items of a pop-up

    bool isSeparator() const { return kind == Kind::Separator; }
    bool isPopup() const { return kind == Kind::Popup; }
};

using MenuItems = std::vector<MenuItem>;

// What the command menu depends on besides its table.
struct CommandMenuOptions {
    bool ntFamily = true;         // shortcuts as on/off items, and the NumLock item
    bool quickLaunch = false;     // the quick launch folder exists
    bool terminate = false;       // the tray icon is on: "&Terminate\tAlt+T" at the end
};

// The five top-level pop-ups, a separator and the exit command (and the
// terminate command when asked for); the "&Buttons" pop-up holds the items
// generated from the category tree.
MenuItems commandMenu(const CommandMenuOptions& options);

// "&Terminate\tAlt+T", appended to the command menu when the tray icon is added.
MenuItem terminateItem();

// The items of the category tree for the "&Buttons" menu, numbered from
// cmd::FirstGenerated in the order they are made.
MenuItems categoryMenuItems();

MenuItems trayMenu();

// Positions of the pop-ups in the command menu's top level.
constexpr int buttonsMenuPosition = 1;
constexpr int helpMenuPosition = 4;

}  // namespace kalko
