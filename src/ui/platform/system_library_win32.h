// System libraries, loaded by full path from the system folder so that no
// copy in the current folder can stand in for one.
#pragma once

#include <windows.h>

namespace kalko {

// Answers none when the library is not there.
HMODULE loadSystemLibrary(const char* name);

}  // namespace kalko
