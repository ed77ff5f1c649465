// The effect of every command id, in one place: settings and check marks
// here, the rest through the operations of the parts that own them.
#include <cstdint>
#include <cstring>

#include "app/access/shortcuts_win32.h"
#include "app/access/tray_icon_win32.h"
#include "app/commands/command_effects.h"
#include "app/commands/file_commands_win32.h"
#include "app/commands/panel_commands_win32.h"
#include "app/commands/format_commands_win32.h"
#include "app/commands/help_commands_win32.h"
#include "app/dialogs/hot_key_dialog_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/work_area/copy_result_win32.h"
#include "base/scanner.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Flips the flag behind a check-marked item, and its check mark with it.
bool toggleFlagItem(MainWindow& mainWindow, CommandId id) {
    const int flag = *flagOfItem(id);
    const bool on = !mainWindow.settings().readFlag(flag);
    mainWindow.settings().writeFlag(flag, on);
    setChecked(mainWindow.commandMenu(), id, on, false);
    return on;
}

// The desktop under the window is repainted, then the window goes to its
// default position, or back to where it was when the program last ended.
void returnToDefaultPosition(MainWindow& mainWindow) {
    HWND window = mainWindow.window();
    repaintBehind(window);
    const int code = positionCode(mainWindow.settings());
    if (code != 0) {
        mainWindow.placeAtPosition(code);
        return;
    }
    std::int32_t rect[4];
    std::memcpy(rect, mainWindow.settings().readBinary(setting::WindowRect).data(), sizeof rect);
    MoveWindow(window, rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], TRUE);
}

void keepAsAuxWindow(MainWindow& mainWindow, HWND window) {
    if (window) mainWindow.setAuxWindow(window);
}

// An item of the generated "&Buttons" menu: a keypad or a "Show the …
// button panel" item toggles its panel; an entry is inserted.
void dispatchGenerated(MainWindow& mainWindow, CommandId id) {
    const ItemTextAndData item = itemTextAndData(mainWindow.commandMenu(), id);
    if (item.category == nullptr) return;
    if (isWithin(item.category, &categories::keypads) || isPanelCaption(item.caption)) {
        togglePanel(mainWindow, {}, id, item.category);
    } else {
        insertEntry(mainWindow, item.category, entryNameOfCaption(item.caption));
    }
}

}  // namespace

void dispatchCommand(MainWindow& mainWindow, CommandId id) {
    SettingsStore& settings = mainWindow.settings();
    HMENU menu = mainWindow.commandMenu();
    HWND window = mainWindow.window();

    if (isGeneratedCommand(id)) {
        dispatchGenerated(mainWindow, id);
        return;
    }
    if (isFormatItem(id)) {
        selectFormatOfItem(settings, id);
        setChecked(menu, id, true, true);
        return;
    }
    if (id >= cmd::ModifyFormatFirst && id <= cmd::ModifyFormatLast) {
        keepAsAuxWindow(mainWindow, editFormat(mainWindow, id - cmd::ModifyFormatFirst));
        return;
    }
    if (const int size = buttonSizeOfItem(id)) {
        settings.writeInt(setting::ButtonSize, size);
        mainWindow.setButtonSize(size);
        setChecked(menu, id, true, true);
        return;
    }
    if (isPositionItem(id)) {
        storePositionCode(settings, id & 0xF);
        setChecked(menu, id, true, true);
        returnToDefaultPosition(mainWindow);
        return;
    }

    switch (id) {
    case cmd::Clear: clearWorkArea(mainWindow); break;
    case cmd::RecalculateAll: recalculateAll(mainWindow); break;
    case cmd::CopyResult:
        if (mainWindow.workArea()) copyResult(*mainWindow.workArea());
        break;
    case cmd::ReadDefaultFile: readDefaultFile(mainWindow); break;
    case cmd::SaveDefaultFile: saveDefaultFile(mainWindow); break;
    case cmd::SelectDefaultFile: selectDefaultFile(mainWindow); break;
    case cmd::ReadFromFile: readFromFile(mainWindow); break;
    case cmd::SaveAsFile: saveAsFile(mainWindow); break;
    case cmd::ReadDefaultAtStartup:
    case cmd::SaveDefaultAtExit:
    case cmd::NumLockOn:
    case cmd::ToggleStartup: toggleFlagItem(mainWindow, id); break;
    case cmd::ResetFormats: settings.resetFormats(); break;
    case cmd::Font: chooseFont(mainWindow); break;
    case cmd::AlwaysVisible:
        SetWindowPos(window, toggleFlagItem(mainWindow, id) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
        break;
    case cmd::ReturnToPosition: returnToDefaultPosition(mainWindow); break;
    case cmd::DesktopIcon:
    case cmd::StartMenuIcon:
    case cmd::StartupIcon:
    case cmd::QuickLaunchIcon: makeShortcut(mainWindow.shortcutContext(), id, ShortcutMode::Menu); break;
    case cmd::TrayIcon: toggleTrayIcon(window, menu, settings); break;
    case cmd::RemoveTrayIcon: removeTrayIcon(window, menu, settings); break;
    case cmd::HotKeySelection:
        if (mainWindow.workArea()) keepAsAuxWindow(mainWindow, openHotKeyDialog(mainWindow.workArea()->window, settings));
        break;
    case cmd::CommaDecimalMark:
        swapDecimalMarks(toggleFlagItem(mainWindow, id), false);
        mainWindow.rebuildPanels();
        break;
    case cmd::Help: showHelp(mainWindow); break;
    case cmd::Online: showOnlineHelp(mainWindow); break;
    case cmd::About: keepAsAuxWindow(mainWindow, openAboutBox(mainWindow)); break;
    case cmd::Exit: SendMessageA(window, WM_CLOSE, 0, 0); break;
    case cmd::Terminate: SendMessageA(window, WM_CLOSE, 0, 1); break;
    case cmd::HideButtons:
        toggleFlagItem(mainWindow, id);
        mainWindow.layoutMainWindow();
        redrawWindow(window);
        break;
    case cmd::AddDeg:
    case cmd::AddGrad:
    case cmd::AddRad: {
        const bool now = !isChecked(menu, id);
        setChecked(menu, id, now, true);
        chooseTrigUnit(settings, id, now);
        break;
    }
    default: break;
    }
}

}  // namespace kalko
