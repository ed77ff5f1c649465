// The one top-level window of the program: the title strip with its two
// small panels, the column of button panels and the work area.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/access/shortcuts_win32.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_menu_win32.h"
#include "app/window/main_window_layout.h"
#include "app/window/private_messages_win32.h"
#include "app/window/program_name.h"
#include "app/work_area/work_area_win32.h"
#include "ui/panel_win32.h"
#include "ui/platform/top_level_window_win32.h"

namespace kalko {

class SettingsStore;

constexpr const char* mainWindowClass = programName;  // also the window's title

// The two panels of the title strip.
constexpr std::uint16_t ID_MENU_PANEL = 0x9011;
constexpr std::uint16_t ID_CONTROL_PANEL = 0x9012;

class MainWindow : public TopLevelWindow {
public:
    explicit MainWindow(SettingsStore& settings);
    ~MainWindow() override;

    // The class of every main window; false when it cannot be registered.
    static bool registerClass(HINSTANCE instance);

    // Makes the window at the rectangle of the setting "Window Rect", with the
    // styles that the settings and the show command ask for; none on failure.
    HWND create(HINSTANCE instance, int showCommand);

    SettingsStore& settings() const { return settings_; }
    WorkArea* workArea() const { return workArea_.get(); }
    // The rectangle of the window while neither minimised nor maximised.
    const RECT& normalRect() const { return normalRect_; }

    // The command menu (five pop-ups and the exit commands), its "&Buttons"
    // pop-up, and the tray icon's menu.
    HMENU commandMenu() const { return commandMenu_.get(); }
    HMENU buttonsMenu() const;
    HMENU helpMenu() const;
    HMENU trayMenu() const { return trayMenu_.get(); }
    // Builds the command menu anew (without "&Terminate\tAlt+T") and sets its
    // check marks from the settings.
    void rebuildCommandMenu();
    // Pops a menu up at a point of the screen; its command is dispatched.
    void popUpMenu(HMENU menu, POINT screen, UINT alignment = 0);

    // The window opened last among the About box, the hot key dialog and the
    // output format dialog; it takes the focus while it exists. Not owned.
    HWND auxWindow() const { return auxWindow_; }
    void setAuxWindow(HWND window) { auxWindow_ = window; }
    // Destroys the auxiliary window and gives the focus to the work area.
    void closeAuxWindow();

    // What the shortcut commands work on.
    ShortcutContext shortcutContext() const;

    // The panels of the title strip, and the open button panels top to
    // bottom; all owned by the main window.
    Panel* menuPanel() const { return menuPanel_.get(); }
    Panel* controlPanel() const { return controlPanel_.get(); }
    std::vector<std::unique_ptr<Panel>>& openPanels() { return openPanels_; }
    const std::vector<std::unique_ptr<Panel>>& openPanels() const { return openPanels_; }

    // Shows (restored, enabled, in front) or hides the window.
    void show(bool visible);
    // The smallest outer size that shows everything, and the panel column's
    // width; none without the top panels.
    std::optional<MinimumSize> minimumSize() const;
    // Places the top panels, the open button panels and the work area, after
    // enlarging the window to its minimum size where it is smaller.
    void layoutMainWindow();
    // The strip between the top panels with the embossed logo.
    void paintCaptionStrip(HDC dc) const;
    // Closes and reopens every open button panel and the two top panels.
    void rebuildPanels();
    // The toolkit's button size, then the panels anew in that size.
    void setButtonSize(int size);
    // Aligns the window in the desktop work area by a position code.
    void placeAtPosition(int code);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onCreate();
    void onClose(LPARAM lParam);
    void onDestroy();
    void onWindowPosChanged();
    void onGetMinMaxInfo(MINMAXINFO& info);
    // Moved to a display of another DPI: the panels anew at its scale, the
    // window at the rectangle the system suggests.
    void onDpiChanged(int dpi, const RECT& suggested);
    // SM_CXFRAME and SM_CYFRAME at the window's DPI.
    Size frameSize() const;
    void popUpCommandMenu();
    void onControlCommand(WPARAM wParam, LPARAM lParam);
    void onTopPanelButton(const Panel& panel, const Component& button);
    void createTopPanels();
    void openStoredPanels();
    void destroyTopPanels();
    void showMaximised(bool maximised);
    MainWindowParts parts() const;
    Rect captionStrip() const;

    SettingsStore& settings_;
    std::unique_ptr<WorkArea> workArea_;   // owned; created and destroyed with the window
    std::unique_ptr<Panel> menuPanel_;     // owned
    std::unique_ptr<Panel> controlPanel_;  // owned
    std::vector<std::unique_ptr<Panel>> openPanels_;  // owned
    MenuHandle commandMenu_;               // owned
    MenuHandle trayMenu_;                  // owned
    HWND auxWindow_ = nullptr;             // not owned: it destroys itself, or closeAuxWindow does
    RECT normalRect_ = {};
    bool enlarging_ = false;               // layoutMainWindow is growing the window
};

// Styles of the main window: the base style with maximised, minimised and
// visible as the settings and the show command ask for.
DWORD mainWindowStyle(const SettingsStore& settings, int showCommand);
DWORD mainWindowExtendedStyle(const SettingsStore& settings);

// Shows (restored when minimised, enabled, in front) or hides a main window,
// this process's or another's.
void showMainWindow(HWND window, bool show);

// The effect of a command of the command menu, the menu panel or the tray menu.
void dispatchCommand(MainWindow& mainWindow, CommandId id);

}  // namespace kalko
