// The rules of the access methods that need no platform: which command makes
// which shortcut, what a shortcut command does to its flag, what a click on
// the tray icon asks for.
#pragma once

#include <optional>
#include <string_view>

#include "app/commands/command_ids.h"
#include "app/window/program_name.h"

namespace kalko {

// The shell's numbers of the folders that hold shortcuts (CSIDL values).
namespace folder {
constexpr int Startup          = 0x07;
constexpr int StartMenu        = 0x0B;
constexpr int DesktopDirectory = 0x10;
constexpr int AppData          = 0x1A;
}  // namespace folder

// The quick launch folder lies below the application data folder.
constexpr const char* quickLaunchSubfolder = "\\Microsoft\\Internet Explorer\\Quick Launch";
constexpr const char* shortcutFileName = "\\Kalko 2.lnk";
constexpr const char* shortcutDescription = programName;

struct ShortcutCommand {
    int commandId;
    int folder;  // a CSIDL value; the quick launch folder is below AppData
    int flag;    // the setting that records the shortcut
};

// The four shortcut commands, in the order in which a new hot key re-creates
// them; none for any other id.
const ShortcutCommand* findShortcutCommand(int commandId);
extern const ShortcutCommand shortcutCommands[4];

// The shortcut's working directory: the program's path cut after its last
// backslash (empty when there is none).
std::string_view workingDirectoryOf(std::string_view programPath);

// Where a shortcut command comes from: the menu toggles, a new hot key makes.
enum class ShortcutMode { Menu = 0, HotKeyChange = 1 };

// On the NT family: whether the command makes (true) or removes (false) its
// shortcut, given the flag as it stands.
bool shortcutWanted(ShortcutMode mode, bool flag);

// The flag after the attempt: the wanted state when it succeeded, off after a
// failed removal, unchanged (none) after a failed creation.
std::optional<bool> shortcutFlagAfter(bool wanted, bool succeeded);

// What a mouse message from the tray icon asks of the main window.
enum class TrayAction { None, Show, Hide, PopUpMenu };

constexpr int trayIconId = 401;

TrayAction trayAction(unsigned iconId, unsigned mouseMessage, bool windowShowing);

}  // namespace kalko
