// Check marks and searches over a menu tree, written once for any menu that
// an accessor can read: the plain item tree here and the real menus of the
// platform. An accessor A provides
//   using Menu = ...;                              a menu, null when none
//   int count(Menu) const;
//   MenuEntry entry(Menu, int position) const;     without the caption
//   std::string caption(Menu, int position) const;
//   void check(Menu, int position, bool on);
//   void checkRadio(Menu, CommandId first, CommandId last, CommandId id);
// where checkRadio checks the item with that id (by command) in that one
// menu and clears the others of the range there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "catalogue/category.h"

namespace kalko {

template <class Menu>
struct MenuEntry {
    CommandId id = 0;
    bool separator = false;
    Menu popup{};  // the pop-up's menu, null for other items
    bool checked = false;
    const Category* category = nullptr;  // item data
};

// Calls visit(menu, position) for every item with the id, searching each
// menu from the last item to the first and going into pop-ups as they come;
// stops when visit answers false. Answers false when stopped.
template <class Access, class Visit>
bool forEachItemWithId(const Access& access, typename Access::Menu menu, CommandId id, Visit&& visit) {
    for (int position = access.count(menu) - 1; position >= 0; --position) {
        const auto entry = access.entry(menu, position);
        if (entry.popup) {
            if (!forEachItemWithId(access, entry.popup, id, visit)) return false;
        } else if (!entry.separator && entry.id == id) {
            if (!visit(menu, position)) return false;
        }
    }
    return true;
}

template <class Access>
bool isChecked(const Access& access, typename Access::Menu menu, CommandId id) {
    bool checked = false;
    forEachItemWithId(access, menu, id, [&](typename Access::Menu holder, int position) {
        checked = access.entry(holder, position).checked;
        return false;
    });
    return checked;
}

// Every item with the id: on and radio checks it within its radio group in
// the menu that holds it; otherwise it is checked or cleared alone, so a
// radio group can end with nothing checked.
template <class Access>
void setChecked(Access& access, typename Access::Menu menu, CommandId id, bool on, bool radio) {
    forEachItemWithId(access, menu, id, [&](typename Access::Menu holder, int position) {
        if (on && radio) {
            access.checkRadio(holder, radioGroupFirst(id), radioGroupLast(id), id);
        } else {
            access.check(holder, position, on);
        }
        return true;
    });
}

// A pop-up item is checked exactly when something inside it is; inside a
// pop-up the scan stops at its first separator. Answers whether any item
// scanned in the menu is checked.
template <class Access>
bool markParents(Access& access, typename Access::Menu menu, bool stopAtSeparator) {
    bool any = false;
    const int count = access.count(menu);
    for (int position = 0; position < count; ++position) {
        const auto entry = access.entry(menu, position);
        if (entry.separator) {
            if (stopAtSeparator) break;
            continue;
        }
        bool checked = entry.checked;
        if (entry.popup) {
            checked = markParents(access, entry.popup, true);
            access.check(menu, position, checked);
        }
        any = any || checked;
    }
    return any;
}

// Follows a dotted path of exact captions; answers the leaf item's id, the
// id of the first item of a pop-up the path ends at when firstOfPopup, or 0.
template <class Access>
CommandId findByPath(const Access& access, typename Access::Menu menu, std::string_view path, bool firstOfPopup) {
    if (path.empty()) return 0;
    for (;;) {
        const std::size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        int found = -1;
        const int count = access.count(menu);
        for (int position = 0; position < count && found < 0; ++position) {
            if (!access.entry(menu, position).separator && access.caption(menu, position) == name) found = position;
        }
        if (found < 0) return 0;
        const auto entry = access.entry(menu, found);
        if (dot == std::string_view::npos) {
            if (!entry.popup) return entry.id;
            if (!firstOfPopup || access.count(entry.popup) == 0) return 0;
            return access.entry(entry.popup, 0).id;
        }
        if (!entry.popup) return 0;
        menu = entry.popup;
        path.remove_prefix(dot + 1);
    }
}

struct ItemTextAndData {
    std::string caption;
    const Category* category = nullptr;
};

// The first item with the id as the search meets it; empty when none.
template <class Access>
ItemTextAndData itemTextAndData(const Access& access, typename Access::Menu menu, CommandId id) {
    ItemTextAndData found;
    forEachItemWithId(access, menu, id, [&](typename Access::Menu holder, int position) {
        found.caption = access.caption(holder, position);
        found.category = access.entry(holder, position).category;
        return false;
    });
    return found;
}

// The plain item tree as a menu.
struct MenuItemsAccess {
    using Menu = MenuItems*;

    int count(Menu menu) const { return static_cast<int>(menu->size()); }
    MenuEntry<Menu> entry(Menu menu, int position) const {
        MenuItem& item = (*menu)[position];
        return {item.id, item.isSeparator(), item.isPopup() ? &item.items : nullptr, item.checked, item.category};
    }
    std::string caption(Menu menu, int position) const { return (*menu)[position].caption; }
    void check(Menu menu, int position, bool on) { (*menu)[position].checked = on; }
    void checkRadio(Menu menu, CommandId first, CommandId last, CommandId id) {
        for (MenuItem& item : *menu)
            if (!item.isSeparator() && !item.isPopup() && item.id >= first && item.id <= last) item.checked = item.id == id;
    }
};

}  // namespace kalko
