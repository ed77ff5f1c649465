#include "ui/platform/system_library_win32.h"

#include <string>

namespace kalko {

HMODULE loadSystemLibrary(const char* name) {
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::string full(path, length);
    full += '\\';
    full += name;
    return LoadLibraryA(full.c_str());
}

}  // namespace kalko
