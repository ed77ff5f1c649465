#include "ui/platform/platform_family_win32.h"

#include <windows.h>

namespace kalko {

bool isNtFamily() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) return false;
    return version.dwPlatformId != VER_PLATFORM_WIN32s && version.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS;
}

}  // namespace kalko
