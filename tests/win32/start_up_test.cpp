/*
 * Starts the real program as a process of its own and watches it from outside: registry values go
 * in before the start, the window is found by its class, WM_CLOSE ends the run, and the exit code
 * and the registry are read afterwards. Key and window class are shared with any other instance of
 * the same user, so the fixture empties the key around each test and insists that no such window
 * exists. The exit codes expected are 0 for a run that was closed, 1 for a start that gave way to
 * a running instance and 3 for one that closed it in toggle mode.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "win32/program_process.h"

namespace kalko {
namespace {

// Lies inside the tree that the fixture deletes before and after each test.
constexpr const char* keyPath = "Software\\Tivra\\Kalko\\2.0";

// The running program's window, waited for.
HWND programWindow() {
    // Up to 200 looks 50 ms apart, about ten seconds, then null. A window that exists but is still
    // hidden does not count.
    for (int i = 0; i < 200; ++i) {
        HWND window = FindWindowA(mainWindowClass, nullptr);
        if (window && IsWindowVisible(window)) return window;
        Sleep(50);
    }
    return nullptr;
}

// Creates the key if it is missing, as it is after SetUp. A failed ASSERT leaves only this helper;
// the test itself runs on.
void putValue(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

// Gives the raw bytes whatever the value's type, so a stored string keeps its terminating zero. A
// missing key, a missing value and one longer than 256 bytes all come back as "".
std::string getValue(const char* name) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return "";
    char data[256];
    DWORD size = sizeof data;
    std::string value;
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size) == ERROR_SUCCESS) {
        value.assign(data, size);
    }
    RegCloseKey(key);
    return value;
}

// The explicit size keeps zero bytes: a DWORD of 0 becomes four characters, not an empty string,
// and so differs from a missing value.
std::string bytesOf(const void* data, std::size_t size) { return std::string(static_cast<const char*>(data), size); }

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
        // A program started beside a running one would hand over to it, and the test would watch
        // the wrong window.
        ASSERT_EQ(FindWindowA(mainWindowClass, nullptr), nullptr) << "an instance is running already";
    }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra"); }
};

TEST_F(StartUp, SettingsSurviveARunAndTheWindowRectangleIsKept) {
    // Flag ids count from 1, so id n is bit n - 1.
    const DWORD flags = 0x30 | 0x80000000 | (1u << (setting::AddDeg - 1));  // with a bit that no id names
    putValue("Flags", REG_DWORD, &flags, 4);
    const std::int32_t rect[4] = {10, 20, 410, 320};
    putValue("Window Rect", REG_BINARY, rect, sizeof rect);
    LOGFONTA font = {};
    font.lfHeight = -18;
    std::strcpy(font.lfFaceName, "Tahoma");
    putValue("Font", REG_BINARY, &font, sizeof font);

    Program program;
    ASSERT_TRUE(program.started());
    HWND window = programWindow();
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 10);
    EXPECT_EQ(outer.top, 20);
    EXPECT_EQ(outer.right, 410);
    EXPECT_EQ(outer.bottom, 320);
    EXPECT_EQ(getValue("Selected format"), "") << "nothing is written while the program runs";

    SetWindowPos(window, nullptr, 30, 40, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    PostMessageA(window, WM_CLOSE, 0, 0);
    // The exit code is asked for before the registry is read, because the values checked below are
    // written when the run ends.
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_EQ(getValue("Flags"), bytesOf(&flags, 4));
    // Stored as left, top, right, bottom: 30 + 300 = 330 and 40 + 200 = 240.
    const std::int32_t moved[4] = {30, 40, 330, 240};
    EXPECT_EQ(getValue("Window Rect"), bytesOf(moved, sizeof moved));
    EXPECT_EQ(getValue("Font"), bytesOf(&font, sizeof font));
    EXPECT_EQ(getValue("Default File"), std::string(".\\WorkArea.rtf") + '\0');
    const DWORD selected = 0;
    EXPECT_EQ(getValue("Selected format"), bytesOf(&selected, 4));
    EXPECT_EQ(getValue("Numeric formats").size(), 28u);
}

TEST_F(StartUp, ASecondStartShowsTheFirstOrInToggleModeClosesIt) {
    Program first;
    ASSERT_TRUE(first.started());
    ASSERT_NE(programWindow(), nullptr);
    Program second;
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.exitCode(), 1);
    HWND window = FindWindowA(mainWindowClass, nullptr);
    ASSERT_NE(window, nullptr) << "the first runs on";
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.exitCode(), 0);

    // Set between the runs, when no instance is left, so that the next start finds it.
    const DWORD toggle = 0x30 | (1u << (setting::ToggleStartup - 1));
    putValue("Flags", REG_DWORD, &toggle, 4);
    Program toggled;
    ASSERT_TRUE(toggled.started());
    ASSERT_NE(programWindow(), nullptr);
    Program again;
    ASSERT_TRUE(again.started());
    // The test posts no WM_CLOSE this time: it is the second start that ends the first, which
    // still exits with 0 like any closed run.
    EXPECT_EQ(again.exitCode(), 3);
    EXPECT_EQ(toggled.exitCode(), 0) << "the running one was closed";
}

// Started at the same instant, one runs and the other hands over to it,
// however the two starts interleave.
TEST_F(StartUp, TwoStartsAtTheSameInstantMakeOneInstance) {
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Both processes are created before either is resumed, so that the time it takes to create
        // one does not decide the race.
        Program one(true);
        Program other(true);
        ASSERT_TRUE(one.started() && other.started());
        one.resume();
        other.resume();
        const HANDLE both[] = {one.process(), other.process()};
        // Returns when the first of the two ends, which must be the one that handed over, as the
        // other runs until it gets WM_CLOSE. The difference is its index in `both`; a timeout
        // gives a number far above 1 and fails the check below.
        const DWORD ended = WaitForMultipleObjects(2, both, FALSE, 20000) - WAIT_OBJECT_0;
        ASSERT_LT(ended, 2u) << "neither start handed over";
        Program& handedOver = ended == 0 ? one : other;
        Program& running = ended == 0 ? other : one;
        EXPECT_EQ(handedOver.exitCode(), 1);
        HWND window = programWindow();
        ASSERT_NE(window, nullptr);
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(running.exitCode(), 0);
    }
}

// A running instance that has stopped answering: its window stands, but its
// thread takes no messages until `wake` is set.
DWORD WINAPI frozenInstance(void* wake) {
    HWND window = CreateWindowExA(0, mainWindowClass, mainWindowClass, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    WaitForSingleObject(wake, INFINITE);
    // A window can be destroyed only by the thread that made it, so the test sets `wake` and
    // leaves this to the thread.
    DestroyWindow(window);
    return 0;
}

// The dialog that says so, closed as a user would once it shows.
bool closeBoxSaying(const char* text) {
    // Waits up to 400 times 50 ms, about twenty seconds, since the second start first gives the
    // frozen instance time to answer. The box is closed even if its text is wrong; otherwise the
    // program would never exit.
    for (int i = 0; i < 400; ++i) {
        HWND box = FindWindowA("#32770", mainWindowClass);
        if (box) {
            char shown[200] = "";
            GetDlgItemTextA(box, 0xFFFF, shown, sizeof shown);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            return std::strcmp(shown, text) == 0;
        }
        Sleep(50);
    }
    return false;
}

TEST_F(StartUp, AFrozenInstanceHoldsASecondStartOnlyForAWhile) {
    WNDCLASSA frozenClass = {};
    frozenClass.lpfnWndProc = DefWindowProcA;
    frozenClass.hInstance = GetModuleHandleA(nullptr);
    frozenClass.lpszClassName = mainWindowClass;
    // The class belongs to the test's process, but FindWindow matches class names across
    // processes, so the program takes the window for a running instance.
    ASSERT_NE(RegisterClassA(&frozenClass), 0);
    const HANDLE wake = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HANDLE thread = CreateThread(nullptr, 0, frozenInstance, wake, 0, nullptr);
    while (!FindWindowA(mainWindowClass, nullptr)) Sleep(10);
    Program second;
    ASSERT_TRUE(second.started());
    EXPECT_TRUE(closeBoxSaying("Kalko 2 is running already but does not answer."));
    EXPECT_EQ(second.exitCode(), 1);
    // The thread must have ended, and its window with it, before the class can be unregistered.
    SetEvent(wake);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    CloseHandle(wake);
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
}

// SetUp has removed every stored value, so the rectangle seen here is the program's own default.
TEST_F(StartUp, WithoutSettingsTheWindowOpensAtTheDefaultRectangle) {
    Program program;
    ASSERT_TRUE(program.started());
    HWND window = programWindow();
    ASSERT_NE(window, nullptr);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 0);
    EXPECT_EQ(outer.top, 0);
    EXPECT_EQ(outer.right, 400);
    EXPECT_EQ(outer.bottom, 300);
    EXPECT_FALSE(IsZoomed(window));
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0);
}

// The normal rectangle and the maximised state are kept apart: the first run moves the window and
// then maximises it, and the second must open maximised yet still know where to restore to.
TEST_F(StartUp, ClosedMaximisedItOpensMaximisedOverTheWorkArea) {
    const std::int32_t rect[4] = {10, 20, 410, 320};
    putValue("Window Rect", REG_BINARY, rect, sizeof rect);
    {
        Program program;
        ASSERT_TRUE(program.started());
        HWND window = programWindow();
        ASSERT_NE(window, nullptr);
        SetWindowPos(window, nullptr, 40, 50, 420, 310, SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(window, SW_MAXIMIZE);
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.exitCode(), 0);
    }
    // 40 + 420 = 460 and 50 + 310 = 360: the rectangle from before maximising, not the one on
    // screen at the close.
    const std::int32_t normal[4] = {40, 50, 460, 360};
    EXPECT_EQ(getValue("Window Rect"), bytesOf(normal, sizeof normal)) << "the last normal rectangle";

    Program again;
    ASSERT_TRUE(again.started());
    HWND window = programWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsZoomed(window));
    RECT area, outer;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    GetWindowRect(window, &outer);
    // The maximised window reaches past the work area by the frame's width less one pixel on every
    // side. With a frame of 4 and a work area from 0 to 1024 it spans -3 to 1027.
    const int fx = GetSystemMetrics(SM_CXFRAME) - 1;
    const int fy = GetSystemMetrics(SM_CYFRAME) - 1;
    EXPECT_EQ(outer.left, area.left - fx);
    EXPECT_EQ(outer.top, area.top - fy);
    EXPECT_EQ(outer.right, area.right + fx);
    EXPECT_EQ(outer.bottom, area.bottom + fy);

    ShowWindow(window, SW_RESTORE);
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, 40) << "restores to the stored rectangle";
    EXPECT_EQ(outer.right, 460);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(again.exitCode(), 0);
    // Opening maximised, restoring and closing leaves the stored rectangle as it was, so it does
    // not drift from run to run.
    EXPECT_EQ(getValue("Window Rect"), bytesOf(normal, sizeof normal));
}

}  // namespace
}  // namespace kalko
