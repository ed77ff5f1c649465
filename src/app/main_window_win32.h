// The one top-level window of the program.
#pragma once

#include <windows.h>

#include <memory>

#include "app/system_library_win32.h"
#include "app/work_area_win32.h"

namespace kalko {

class SettingsStore;

constexpr const char* mainWindowClass = "Kalko 2 by Tivra";  // also the window's title

// Asked by a second start of the program: 1 when starting again is to close
// this one (the flag ToggleStartup), else 0.
constexpr UINT MSG_QUERY_TOGGLE_MODE = WM_USER + 264;

class MainWindow {
public:
    explicit MainWindow(SettingsStore& settings);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The class of every main window; false when it cannot be registered.
    static bool registerClass(HINSTANCE instance);

    // Makes the window at the rectangle of the setting "Window Rect", with the
    // styles that the settings and the show command ask for; none on failure.
    HWND create(HINSTANCE instance, int showCommand);

    HWND window() const { return window_; }
    WorkArea* workArea() const { return workArea_.get(); }
    // The rectangle of the window while neither minimised nor maximised.
    const RECT& normalRect() const { return normalRect_; }

    void layoutMainWindow();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onCreate();
    void onClose(LPARAM lParam);
    void onDestroy();
    void onWindowPosChanged();

    SettingsStore& settings_;
    HWND window_ = nullptr;                // destroyed by the window's own close
    std::unique_ptr<WorkArea> workArea_;   // owned; created and destroyed with the window
    RECT normalRect_ = {};
};

// Styles of the main window: the base style with maximised, minimised and
// visible as the settings and the show command ask for.
DWORD mainWindowStyle(const SettingsStore& settings, int showCommand);
DWORD mainWindowExtendedStyle(const SettingsStore& settings);

// Shows (restored when minimised, enabled, in front) or hides a main window.
void showMainWindow(HWND window, bool show);

}  // namespace kalko
