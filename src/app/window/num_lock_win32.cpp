/*
 * Turns NumLock on through simulated key input when the settings ask for it.
 */
#include "app/window/num_lock_win32.h"

#include <windows.h>

#include "app/settings/settings_store.h"

namespace kalko {

namespace {

constexpr BYTE numLockScanCode = 0x45;

}  // namespace

void applyNumLock(const SettingsStore& settings) {
    if (!settings.readFlag(setting::NumLockOn)) return;
    BYTE keys[256];
    // The low bit is the toggle state; pressing while it is set would switch NumLock off.
    if (!GetKeyboardState(keys) || (keys[VK_NUMLOCK] & 1)) return;
    keybd_event(VK_NUMLOCK, numLockScanCode, KEYEVENTF_EXTENDEDKEY, 0);
    keybd_event(VK_NUMLOCK, numLockScanCode, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP, 0);
}

}  // namespace kalko
