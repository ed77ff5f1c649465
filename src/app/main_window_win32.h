// The one top-level window of the program and its entry point.
#pragma once

#include <windows.h>

namespace kalko {

constexpr const char* mainWindowClass = "Kalko 2 by Tivra";
constexpr const char* workAreaBaseClass = "RichEdit20A";  // from riched20.dll

// Full path of a library in the system folder, so that no copy in the
// current folder can stand in for it.
HMODULE loadSystemLibrary(const char* name);

// The program: registers the class, makes the window, runs the message loop.
// Returns the exit code.
int run(HINSTANCE instance, int showCommand);

// One turn of the message loop's last resort: an exception that escapes the
// handling of one message is shown and the loop goes on.
void reportSpecialCase(HWND owner);

}  // namespace kalko
