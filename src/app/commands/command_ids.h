// Command ids of the command menu, the menu panel and the tray menu. A
// command reaches the main window as WM_COMMAND with its id in the low word.
#pragma once

#include <cstdint>

namespace kalko {

using CommandId = std::uint16_t;

namespace cmd {
enum : CommandId {
    Clear                = 288,
    RecalculateAll       = 289,
    CopyResult           = 290,
    ReadDefaultFile      = 320,
    SaveDefaultFile      = 321,
    ReadDefaultAtStartup = 322,
    SaveDefaultAtExit    = 323,
    SelectDefaultFile    = 324,
    ReadFromFile         = 352,
    SaveAsFile           = 353,

    // Output formats: a radio group; the item of format n is FormatFirst + n.
    FormatAutomatic      = 785,
    FormatScientific     = 786,
    FormatFixedPoint     = 787,
    FormatCurrency       = 788,
    FormatInteger        = 789,
    FormatRational       = 790,
    FormatFractional     = 791,
    ResetFormats         = 833,
    // "Modify output formats": the dialog for format n is ModifyFormatFirst + n.
    ModifyFormatFirst    = 913,
    ModifyFormatLast     = 919,

    // Button sizes: a radio group.
    SizeSmallest         = 1285,
    SizeSmaller          = 1286,
    SizeSmall            = 1287,
    SizeRegular          = 1288,
    SizeBig              = 1289,
    SizeBigger           = 1290,
    SizeBiggest          = 1291,

    Font                 = 1297,
    AlwaysVisible        = 1313,

    // Default positions: a radio group; the low four bits are the position code.
    PositionLastClosing  = 1328,
    PositionTopLeft      = 1333,
    PositionTopRight     = 1334,
    PositionTopCenter    = 1335,
    PositionBottomLeft   = 1337,
    PositionBottomRight  = 1338,
    PositionBottomCenter = 1339,
    PositionMiddleLeft   = 1341,
    PositionMiddleRight  = 1342,
    PositionMiddleCenter = 1343,
    ReturnToPosition     = 1345,

    DesktopIcon          = 1377,
    QuickLaunchIcon      = 1378,
    TrayIcon             = 1379,
    StartMenuIcon        = 1380,
    StartupIcon          = 1393,
    HotKeySelection      = 1394,
    NumLockOn            = 1409,
    ToggleStartup        = 1410,
    CommaDecimalMark     = 1411,

    Help                 = 2592,
    Online               = 2608,
    About                = 2656,

    RemoveTrayIcon       = 3841,
    Exit                 = 32753,
    Terminate            = 32754,
    HideButtons          = 32784,

    // "Buttons add" units: a radio group that may end with none checked.
    AddDeg               = 32817,
    AddGrad              = 32818,
    AddRad               = 32819,

    // Items of the generated "&Buttons" menu are numbered from here on.
    FirstGenerated       = 0xB000,
    // Ids in this range are taken as generated items.
    GeneratedLow         = 0xA001,
    GeneratedHigh        = 0xDFFE,
};
}  // namespace cmd

constexpr bool isGeneratedCommand(unsigned id) { return id >= cmd::GeneratedLow && id <= cmd::GeneratedHigh; }

// A radio group is the 16 ids that share all but the lowest four bits.
constexpr CommandId radioGroupFirst(unsigned id) { return static_cast<CommandId>(id & 0xFFF0); }
constexpr CommandId radioGroupLast(unsigned id) { return static_cast<CommandId>(id | 0x000F); }

}  // namespace kalko
