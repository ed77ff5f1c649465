// What the commands do to the settings, and the check marks that mirror the
// settings in the command menu: plain rules, applied by the dispatcher.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"

namespace kalko {

// The items whose check mark is a flag, as the menu shows them.
struct FlagItem {
    CommandId id;
    int flag;  // a setting id of the flags
};

inline constexpr FlagItem flagItems[] = {
    {cmd::ReadDefaultAtStartup, setting::ReadDefaultAtStartup},
    {cmd::SaveDefaultAtExit,    setting::SaveDefaultAtExit},
    {cmd::HideButtons,          setting::HideButtons},
    {cmd::AlwaysVisible,        setting::AlwaysVisible},
    {cmd::DesktopIcon,          setting::DesktopIcon},
    {cmd::TrayIcon,             setting::TrayIcon},
    {cmd::QuickLaunchIcon,      setting::QuickLaunchIcon},
    {cmd::StartMenuIcon,        setting::StartMenuIcon},
    {cmd::StartupIcon,          setting::StartupIcon},
    {cmd::NumLockOn,            setting::NumLockOn},
    {cmd::ToggleStartup,        setting::ToggleStartup},
    {cmd::CommaDecimalMark,     setting::CommaDecimalMark},
};

// The flag behind an item of flagItems; none for other ids.
std::optional<int> flagOfItem(CommandId id);

// Button sizes in pixels, by their item, in the order of the sizes.
struct ButtonSizeItem {
    CommandId id;
    int size;
};

inline constexpr ButtonSizeItem buttonSizeItems[] = {
    {cmd::SizeSmallest, 12},
    {cmd::SizeSmaller,  15},
    {cmd::SizeSmall,    18},
    {cmd::SizeRegular,  20},
    {cmd::SizeBig,      24},
    {cmd::SizeBigger,   30},
    {cmd::SizeBiggest,  40},
};

// The size an item chooses; 0 for other ids.
int buttonSizeOfItem(CommandId id);
// The item that shows a stored size: the first size at least as big, the
// biggest when none is (a stored 22 shows "&Big", 24).
CommandId buttonSizeItemFor(int size);

// The default position code (bits PositionLeft 1, PositionRight 2,
// PositionTop 4, PositionBottom 8) in the four flags.
int positionCode(const SettingsStore& settings);
void storePositionCode(SettingsStore& settings, int code);
constexpr bool isPositionItem(unsigned id) {
    return id == cmd::PositionLastClosing || (id >= cmd::PositionTopLeft && id <= cmd::PositionMiddleCenter &&
                                              id != 1336 && id != 1340);
}
constexpr CommandId positionItemFor(int code) { return static_cast<CommandId>(cmd::PositionLastClosing + code); }

constexpr bool isFormatItem(unsigned id) { return id >= cmd::FormatAutomatic && id <= cmd::FormatFractional; }
void selectFormatOfItem(SettingsStore& settings, CommandId id);

// "Buttons add" units: the flags of all three are cleared, and the item's
// own flag is set when the item is checked after the toggle.
void chooseTrigUnit(SettingsStore& settings, CommandId id, bool checkedNow);

// One check mark to set: on or off, alone or within its radio group.
struct CheckMark {
    CommandId id;
    bool on;
    bool radio;
};

// Every check mark that the settings decide, in the order they are set.
std::vector<CheckMark> checkMarks(const SettingsStore& settings);

// Generated items: whether the caption is one that shows a button panel
// ("Show the "…" button panel"), and the entry name of any other caption:
// the text before its description or its notes.
bool isPanelCaption(std::string_view caption);
std::string_view entryNameOfCaption(std::string_view caption);

}  // namespace kalko
