// The settings by id, and the values that keep them between runs: one row per
// stored value with its setting id, its value name and its kind. The store
// reads and writes the values in the order of the rows. Names, kinds and
// sizes are what the settings of earlier runs hold and never change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalko {

// Setting ids. Ids 1 to 21 are the on/off flags, bit id - 1 of one word.
namespace setting {
enum Id : int {
    PositionLeft         = 1,
    PositionRight        = 2,
    PositionTop          = 3,
    PositionBottom       = 4,
    ReadDefaultAtStartup = 5,
    SaveDefaultAtExit    = 6,
    AlwaysVisible        = 7,
    HideButtons          = 8,
    AddDeg               = 9,
    AddGrad              = 10,
    AddRad               = 11,
    ClosedMinimised      = 12,
    ClosedMaximised      = 13,
    DesktopIcon          = 14,
    TrayIcon             = 15,
    QuickLaunchIcon      = 16,
    StartMenuIcon        = 17,
    StartupIcon          = 18,
    NumLockOn            = 19,
    ToggleStartup        = 20,
    CommaDecimalMark     = 21,
    ButtonSize           = 23,
    SelectedFormat       = 24,
    Hotkey               = 25,
    DefaultFile          = 27,
    ButtonPanels         = 29,
    WindowRect           = 31,
    SelectedPanels       = 32,
    NumericFormats       = 33,
    Font                 = 35,
};
}  // namespace setting

// Sizes of the fixed blocks: four 32-bit integers, seven format words, one
// LOGFONTA record.
constexpr std::size_t windowRectSize = 16;
constexpr std::size_t formatTableSize = 28;
constexpr std::size_t fontRecordSize = 60;

enum class SettingKind : std::uint8_t {
    Flags,  // REG_DWORD: the word of the on/off settings
    Word,   // REG_DWORD: a 32-bit number
    Fixed,  // REG_BINARY of exactly the row's size
    Block,  // REG_BINARY of any length, kept as it is
    Text,   // REG_SZ
};

// The rules of settings_rules.h as the rows apply them to a value read back:
// the value to take, mended where it can be, or none (false) to keep what
// memory holds.
using WordRule = std::optional<std::uint32_t> (*)(std::uint32_t stored);
using BlockRule = bool (*)(std::span<std::uint8_t> stored);
using TextRule = std::optional<std::string> (*)(std::string_view stored);

struct SettingRow {
    int id;              // for Flags, the first flag
    const char* name;    // the value's name
    SettingKind kind;
    std::size_t size;    // the bytes of a Fixed block, else 0
    // The rule of a Word, Fixed or Text value; the others take what is stored.
    WordRule wordRule;
    BlockRule blockRule;
    TextRule textRule;
};

extern const std::array<SettingRow, 10> settingRows;

}  // namespace kalko
