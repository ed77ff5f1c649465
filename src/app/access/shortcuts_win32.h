// Shell shortcuts to the program, each carrying the user's hot key: on the
// desktop, in the start menu, in the start-up folder and in the quick launch
// folder. COM must be initialised on the calling thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/access/access_methods.h"

namespace kalko {

class SettingsStore;

// What a shortcut command works on. Nothing here is owned.
struct ShortcutContext {
    SettingsStore& settings;  // the flags and the hot key
    HMENU commandMenu;        // check marks follow the flags; none to leave menus alone
    HWND owner;               // owner of the 9x family's message box (the work area)
    bool ntFamily;            // shortcuts can be removed again, so the commands toggle
};

// A special folder (a CSIDL value) as a path, or none when the shell has none.
std::optional<std::wstring> specialFolderPath(int csidl);

// The quick launch folder, when it exists as a directory.
std::optional<std::wstring> quickLaunchFolder();

// The shortcut file of a shortcut command: its folder and "\Kalko 2.lnk".
std::optional<std::wstring> shortcutPath(int commandId);

// Writes the shortcut file: this program as target, the description, the hot
// key when it is not 0, the program's folder as working directory. True only
// when every step succeeded.
bool createShortcut(const std::wstring& linkPath, WORD hotKey);

// Deletes every shortcut file in the folder whose target is this program,
// whatever its name. True when at least one was deleted.
bool removeShortcuts(const std::wstring& folder);

// A shortcut command from the menu or from a hot key change. Answers 1 when
// the folder cannot be found or the id is not a shortcut command, else 0.
int makeShortcut(const ShortcutContext& context, int commandId, ShortcutMode mode);

// After the hot key changed: makes again every shortcut whose flag is on.
void recreateShortcuts(const ShortcutContext& context);

}  // namespace kalko
