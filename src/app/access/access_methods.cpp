#include "app/access/access_methods.h"

#include "app/settings/settings_store.h"

namespace kalko {

namespace {

// Mouse messages as the tray icon reports them.
constexpr unsigned leftButtonDown = 0x0201;
constexpr unsigned leftButtonDoubleClick = 0x0203;
constexpr unsigned rightButtonDown = 0x0204;

}  // namespace

const ShortcutCommand shortcutCommands[4] = {
    {cmd::DesktopIcon,     folder::DesktopDirectory, setting::DesktopIcon},
    {cmd::StartMenuIcon,   folder::StartMenu,        setting::StartMenuIcon},
    {cmd::StartupIcon,     folder::Startup,          setting::StartupIcon},
    {cmd::QuickLaunchIcon, folder::AppData,          setting::QuickLaunchIcon},
};

const ShortcutCommand* findShortcutCommand(int commandId) {
    for (const ShortcutCommand& entry : shortcutCommands) {
        if (entry.commandId == commandId) return &entry;
    }
    return nullptr;
}

std::string_view workingDirectoryOf(std::string_view programPath) {
    const auto slash = programPath.find_last_of('\\');
    return slash == std::string_view::npos ? std::string_view() : programPath.substr(0, slash + 1);
}

bool shortcutWanted(ShortcutMode mode, bool flag) { return mode == ShortcutMode::HotKeyChange || !flag; }

std::optional<bool> shortcutFlagAfter(bool wanted, bool succeeded) {
    if (succeeded) return wanted;
    if (!wanted) return false;
    return std::nullopt;
}

TrayAction trayAction(unsigned iconId, unsigned mouseMessage, bool windowShowing) {
    if (iconId != trayIconId) return TrayAction::None;
    switch (mouseMessage) {
    case leftButtonDown: return windowShowing ? TrayAction::Hide : TrayAction::Show;
    case leftButtonDoubleClick: return TrayAction::Show;
    case rightButtonDown: return TrayAction::PopUpMenu;
    default: return TrayAction::None;
    }
}

}  // namespace kalko
