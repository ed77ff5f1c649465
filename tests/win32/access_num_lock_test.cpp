/*
 * Checks that applyNumLock turns Num Lock on when its setting asks for it and leaves it off
 * otherwise. The key presses are real input sent to a visible window, and the state is read after
 * that window's messages are pumped.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "app/settings/settings_store.h"
#include "app/window/num_lock_win32.h"

namespace kalko {
namespace {

// The key state of this thread follows the input once its messages are read.
bool numLockOn(HWND window) {
    MSG message;
    while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    // The low bit is the toggle state; the high bit tells whether the key is held down.
    return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

void pressNumLock() {
    keybd_event(VK_NUMLOCK, 0x45, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_NUMLOCK, 0x45, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

class NumLockTest : public ::testing::Test {
protected:
    HWND window = nullptr;
    SettingsStore settings;

    void SetUp() override {
        // The keys go to the window in front.
        window = CreateWindowExA(0, "STATIC", "num lock test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(window);
        SetFocus(window);
        // A press flips the state, so it is sent only when the key is on; pressing blindly would
        // switch it on half the time.
        if (numLockOn(window)) pressNumLock();
        ASSERT_FALSE(numLockOn(window));
    }
    void TearDown() override { DestroyWindow(window); }
};

TEST_F(NumLockTest, SwitchedOnWhenTheFlagIsOn) {
    applyNumLock(settings);
    EXPECT_FALSE(numLockOn(window)) << "the flag is off";

    settings.writeFlag(setting::NumLockOn, true);
    applyNumLock(settings);
    EXPECT_TRUE(numLockOn(window));
    // A second press here would switch the key off again, which is how a needless press would
    // show.
    applyNumLock(settings);
    EXPECT_TRUE(numLockOn(window)) << "already on: it is not pressed again";
}

}  // namespace
}  // namespace kalko
