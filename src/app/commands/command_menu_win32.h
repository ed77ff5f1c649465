// The command menu and the tray menu as real pop-up menus, and the check-mark
// operations over them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/commands/command_table.h"
#include "app/commands/menu_rules.h"

namespace kalko {

class SettingsStore;

// Owns a menu and every pop-up inside it.
class MenuHandle {
public:
    MenuHandle() = default;
    explicit MenuHandle(HMENU menu) : menu_(menu) {}
    MenuHandle(const MenuHandle&) = delete;
    MenuHandle& operator=(const MenuHandle&) = delete;
    MenuHandle(MenuHandle&& other) noexcept : menu_(other.release()) {}
    MenuHandle& operator=(MenuHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~MenuHandle() { reset(); }

    HMENU get() const { return menu_; }
    HMENU release() {
        HMENU menu = menu_;
        menu_ = nullptr;
        return menu;
    }
    void reset(HMENU menu = nullptr) {
        if (menu_) DestroyMenu(menu_);
        menu_ = menu;
    }

private:
    HMENU menu_ = nullptr;
};

// A pop-up menu holding the items; a generated item carries its category
// as item data. None when the platform refuses a menu.
MenuHandle createMenu(const MenuItems& items);
void appendMenuItem(HMENU menu, const MenuItem& item);

// The real menus as menu_rules reads them.
struct PlatformMenuAccess {
    using Menu = HMENU;

    int count(HMENU menu) const;
    MenuEntry<HMENU> entry(HMENU menu, int position) const;
    std::string caption(HMENU menu, int position) const;
    void check(HMENU menu, int position, bool on);
    void checkRadio(HMENU menu, CommandId first, CommandId last, CommandId id);
};

bool isChecked(HMENU menu, CommandId id);
void setChecked(HMENU menu, CommandId id, bool on, bool radio);
bool markParents(HMENU menu, bool stopAtSeparator);
CommandId findByPath(HMENU menu, std::string_view path, bool firstOfPopup);
ItemTextAndData itemTextAndData(HMENU menu, CommandId id);

// Every check mark that the settings decide.
void syncChecks(HMENU menu, const SettingsStore& settings);

}  // namespace kalko
