// NumLock switched on whenever the window is shown, for users who type
// numbers on the keypad.
#pragma once

namespace kalko {

class SettingsStore;

// When the flag NumLockOn is on and NumLock is off, presses NumLock once.
void applyNumLock(const SettingsStore& settings);

}  // namespace kalko
