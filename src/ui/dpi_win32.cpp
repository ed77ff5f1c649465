#include "ui/dpi_win32.h"

#include "ui/platform/handles_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using MetricsForDpi = int(WINAPI*)(int, UINT);

// Loaded once and kept for the run.
HMODULE user32() {
    static const HMODULE library = loadSystemLibrary("user32.dll");
    return library;
}

// Looked up by name: the program also runs on systems whose user32 lacks them.
template <typename Function>
Function user32Function(const char* name) {
    const HMODULE library = user32();
    return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

}  // namespace

int screenDpi() {
    // The system's DPI is the process's from its start on: read once.
    static const int dpi = [] {
        const WindowDC screen(nullptr);
        const int read = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
        return read > 0 ? read : 96;
    }();
    return dpi;
}

int windowDpi(HWND window) {
    static const auto forWindow = user32Function<DpiForWindow>("GetDpiForWindow");
    const int dpi = forWindow && window ? static_cast<int>(forWindow(window)) : 0;
    return dpi > 0 ? dpi : screenDpi();
}

int systemMetric(int index, int dpi) {
    static const auto forDpi = user32Function<MetricsForDpi>("GetSystemMetricsForDpi");
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace kalko
