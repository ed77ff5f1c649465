#include "app/window/start_up_win32.h"

#include <objbase.h>

#include <cstdint>

#include "app/settings/registry_storage_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/window/num_lock_win32.h"
#include "base/scanner.h"
#include "ui/platform/handles_win32.h"
#include "ui/platform/special_case_win32.h"

namespace kalko {

namespace {

// The exit code when the main window cannot be made.
constexpr int noWindow = 4;

// How long a second start waits for the first one's window to stand (its
// start-up reads the default file), and for it to answer a message.
constexpr DWORD windowWait = 10000;
constexpr UINT answerWait = 5000;

HWND waitForWindow(DWORD wait) {
    for (DWORD waited = 0;; waited += 50) {
        if (HWND window = FindWindowA(mainWindowClass, nullptr)) return window;
        if (waited >= wait) return nullptr;
        Sleep(50);
    }
}

// A message to the running instance that gives up when it does not answer in
// time, so that a busy or frozen first start cannot hold the second for ever.
bool askRunning(HWND running, UINT message, LRESULT& answer) {
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutA(running, message, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, answerWait,
                                              &result) != 0;
    answer = static_cast<LRESULT>(result);
    return answered;
}

void keepWindowRect(SettingsStore& settings, const RECT& rect) {
    if (rect.top == static_cast<LONG>(CW_USEDEFAULT)) return;
    const std::int32_t values[4] = {rect.left, rect.top, rect.right, rect.bottom};
    settings.writeBinary(setting::WindowRect, values, sizeof values);
}

}  // namespace

int deferToRunningInstance(DWORD wait) {
    HWND running = waitForWindow(wait);
    if (!running) return wait == 0 ? 0 : runningWithoutAnswer;
    LRESULT toggle = 0;
    if (!askRunning(running, MSG_QUERY_TOGGLE_MODE, toggle)) return runningWithoutAnswer;
    if (!IsIconic(running) && IsWindowVisible(running) && toggle != 0) {
        askRunning(running, WM_CLOSE, toggle);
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
    // The first start owns the mutex for its lifetime: two starts at the same
    // instant cannot both find no window and both run.
    const KernelHandle instanceMutex(CreateMutexA(nullptr, FALSE, instanceMutexName.data()));
    // A second start waits for the first one's window; without the mutex,
    // only a window tells of another instance.
    const bool second = instanceMutex && GetLastError() == ERROR_ALREADY_EXISTS;
    if (const int deferred = deferToRunningInstance(second ? windowWait : 0)) {
        if (deferred != runningWithoutAnswer) return deferred;
        MessageBoxA(nullptr, "Kalko 2 is running already but does not answer.", mainWindowClass,
                    MB_OK | MB_ICONWARNING);
        return 1;
    }
    CoInitialize(nullptr);

    SettingsStore settings;
    settings.resetDefaults();
    RegistryStorage registry(kalkoIdentity);
    settings.load(registry);
    swapDecimalMarks(settings.readFlag(setting::CommaDecimalMark), false);

    int exitCode = noWindow;
    MainWindow mainWindow(settings);
    if (mainWindow.create(instance, showCommand)) {
        showAtStartUp(mainWindow);
        MSG message = {};
        // Wide, so that a typed character outside the code page reaches the
        // work area as it is.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            try {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            } catch (...) {
                reportSpecialCase(mainWindow.window());
            }
        }
        keepWindowRect(settings, mainWindow.normalRect());
        settings.save(registry);
        exitCode = static_cast<int>(message.wParam);
    }
    CoUninitialize();
    return exitCode;
}

}  // namespace kalko
