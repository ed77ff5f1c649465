/*
 * Builds real Win32 menus from the plain item trees and reads or marks them again through
 * PlatformMenuAccess. createMenu and appendMenuItem call each other, so a nested pop-up is
 * complete before it is attached to its parent. The HMENU overloads at the end hand a stateless
 * accessor to the templates of menu_rules.h, which do the searching. syncChecks takes the marks
 * that the settings call for and applies them one by one through setChecked.
 */
#include "app/commands/command_menu_win32.h"

#include "app/commands/command_effects.h"
#include "app/settings/settings_store.h"

namespace kalko {

void appendMenuItem(HMENU menu, const MenuItem& item) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    if (item.isSeparator()) {
        info.fMask = MIIM_FTYPE;
        info.fType = MFT_SEPARATOR;
    } else {
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_DATA | MIIM_STATE;
        info.fType = MFT_STRING;
        info.fState = item.checked ? MFS_CHECKED : MFS_UNCHECKED;
        info.wID = item.id;
        info.dwItemData = reinterpret_cast<ULONG_PTR>(item.category);
        info.dwTypeData = const_cast<char*>(item.caption.c_str());
        if (item.isPopup()) {
            MenuHandle popup = createMenu(item.items);
            // When the pop-up cannot be created the item is left out altogether, and the items
            // after it are still appended.
            if (!popup.get()) return;
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = popup.get();
            // A menu attached with MIIM_SUBMENU is destroyed together with its parent, so
            // ownership is given up only once the insert has succeeded. After a failed insert the
            // handle still owns the pop-up and destroys it on return.
            if (InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &info)) popup.release();
            return;
        }
    }
    InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &info);
}

MenuHandle createMenu(const MenuItems& items) {
    MenuHandle menu(CreatePopupMenu());
    if (!menu.get()) return menu;
    for (const MenuItem& item : items) appendMenuItem(menu.get(), item);
    return menu;
}

// GetMenuItemCount answers -1 on failure; the clamp makes such a menu look empty to the loops of
// menu_rules.h.
int PlatformMenuAccess::count(HMENU menu) const { return std::max(GetMenuItemCount(menu), 0); }

MenuEntry<HMENU> PlatformMenuAccess::entry(HMENU menu, int position) const {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_DATA;
    MenuEntry<HMENU> entry;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return entry;
    entry.separator = (info.fType & MFT_SEPARATOR) != 0;
    entry.popup = info.hSubMenu;
    entry.id = info.hSubMenu ? 0 : static_cast<CommandId>(info.wID);
    entry.checked = (info.fState & MFS_CHECKED) != 0;
    entry.category = reinterpret_cast<const Category*>(info.dwItemData);
    return entry;
}

std::string PlatformMenuAccess::caption(HMENU menu, int position) const {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return {};
    // The first call has no buffer and only reports the length, without the terminating null. For
    // "&Clear" that is 6, so the buffer gets 7 characters, and the second call sets cch back to 6
    // for the final resize.
    std::string text(info.cch + 1, '\0');
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) return {};
    text.resize(info.cch);
    return text;
}

void PlatformMenuAccess::check(HMENU menu, int position, bool on) {
    CheckMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION | (on ? MF_CHECKED : MF_UNCHECKED));
}

void PlatformMenuAccess::checkRadio(HMENU menu, CommandId first, CommandId last, CommandId id) {
    CheckMenuRadioItem(menu, first, last, id, MF_BYCOMMAND);
}

bool isChecked(HMENU menu, CommandId id) { return isChecked(PlatformMenuAccess{}, menu, id); }

void setChecked(HMENU menu, CommandId id, bool on, bool radio) {
    PlatformMenuAccess access;
    setChecked(access, menu, id, on, radio);
}

bool markParents(HMENU menu, bool stopAtSeparator) {
    PlatformMenuAccess access;
    return markParents(access, menu, stopAtSeparator);
}

CommandId findByPath(HMENU menu, std::string_view path, bool firstOfPopup) {
    return findByPath(PlatformMenuAccess{}, menu, path, firstOfPopup);
}

ItemTextAndData itemTextAndData(HMENU menu, CommandId id) { return itemTextAndData(PlatformMenuAccess{}, menu, id); }

void syncChecks(HMENU menu, const SettingsStore& settings) {
    for (const CheckMark& mark : checkMarks(settings)) setChecked(menu, mark.id, mark.on, mark.radio);
}

}  // namespace kalko
