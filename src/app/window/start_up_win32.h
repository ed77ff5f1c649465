// The program's entry: settings, single instance, the window, the message loop.
#pragma once

#include <windows.h>

namespace kalko {

// Returns the exit code: 2 when the window class cannot be registered, 1 or 3
// when an instance was running already (shown, or closed), else the value
// given to PostQuitMessage.
int run(HINSTANCE instance, int showCommand);

// Looks for a running instance, waiting up to `wait` ms for its window, and
// hands the start over to it: closes it when it is visible, not minimised and
// in toggle mode (answers 3), else shows it (answers 1). Answers 0 when none
// runs, and runningWithoutAnswer when one runs but shows no window or does
// not answer in time.
constexpr int runningWithoutAnswer = -1;
int deferToRunningInstance(DWORD wait = 0);

class MainWindow;

// Once the window is made: in tray mode it starts hidden in the tray;
// otherwise it shows as its style has it, and NumLock follows its rule.
void showAtStartUp(MainWindow& mainWindow);

}  // namespace kalko
