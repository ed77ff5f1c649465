/*
 * Carries the program from entry to exit code. run registers the window class, gives way to an
 * instance that is already running, loads the settings, makes the window and pumps messages. After
 * the loop it stores the window's place and saves the settings.
 */
#include "app/start_up_win32.h"

#include <objbase.h>

#include <cstdint>

#include "app/num_lock_win32.h"
#include "app/main_window_win32.h"
#include "app/registry_storage_win32.h"
#include "app/settings_store.h"
#include "app/special_case_win32.h"
#include "base/scanner.h"

namespace kalko {

namespace {

// The exit code when the main window cannot be made.
constexpr int noWindow = 4;

// Four 32-bit values make the 16 bytes of the WindowRect block. A top still at CW_USEDEFAULT is no
// real position, so the stored rectangle is kept.
void keepWindowRect(SettingsStore& settings, const RECT& rect) {
    if (rect.top == static_cast<LONG>(CW_USEDEFAULT)) return;
    const std::int32_t values[4] = {rect.left, rect.top, rect.right, rect.bottom};
    settings.writeBinary(setting::WindowRect, values, sizeof values);
}

}  // namespace

int deferToRunningInstance() {
    HWND running = FindWindowA(mainWindowClass, nullptr);
    if (!running) return 0;
    // The toggle question is sent only to a window that the user can see; a hidden or minimised
    // one is shown instead.
    if (!IsIconic(running) && IsWindowVisible(running) && SendMessageA(running, MSG_QUERY_TOGGLE_MODE, 0, 0) != 0) {
        SendMessageA(running, WM_CLOSE, 0, 0);
        return 3;
    }
    showMainWindow(running, true);
    return 1;
}

void showAtStartUp(MainWindow& mainWindow) {
    SettingsStore& settings = mainWindow.settings();
    if (settings.readFlag(setting::TrayIcon)) {
        mainWindow.show(false);
        return;
    }
    // Made hidden for the tray, whose icon could not be added after all:
    // nothing else would reach the window.
    if (!IsWindowVisible(mainWindow.window())) ShowWindow(mainWindow.window(), SW_SHOW);
    applyNumLock(settings);
}

int run(HINSTANCE instance, int showCommand) {
    if (!MainWindow::registerClass(instance)) return 2;
    if (const int deferred = deferToRunningInstance()) return deferred;
    CoInitialize(nullptr);

    SettingsStore settings;
    settings.resetDefaults();
    RegistryStorage registry(kalkoIdentity);
    settings.load(registry);
    // Done before the window is made, so that it starts with the user's decimal mark.
    swapDecimalMarks(settings.readFlag(setting::CommaDecimalMark), false);

    int exitCode = noWindow;
    MainWindow mainWindow(settings);
    if (mainWindow.create(instance, showCommand)) {
        showAtStartUp(mainWindow);
        MSG message = {};
        // GetMessageA answers 0 for WM_QUIT and -1 for an error; both end the loop.
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            try {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            } catch (...) {
                reportSpecialCase(mainWindow.window());
            }
        }
        keepWindowRect(settings, mainWindow.normalRect());
        // Reached only when the window was made, so a failed start returns noWindow and leaves the
        // stored settings alone.
        settings.save(registry);
        exitCode = static_cast<int>(message.wParam);
    }
    CoUninitialize();
    return exitCode;
}

}  // namespace kalko
