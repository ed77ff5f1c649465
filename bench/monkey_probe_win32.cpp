// The eyes of bench/monkey inside Wine: one look at the running program per
// start, answered as one line on standard output.
//   monkey_probe look        "none", or: answers (1 or 0, within five seconds),
//                            visible, special-case boxes open, window rectangle
//   monkey_probe dismiss     closes every "Special case" box
//   monkey_probe terminate   ends the program as "Terminate" does, tray or not
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "app/window/program_name.h"

namespace {

constexpr const char* mainWindowClass = kalko::programName;
constexpr const char* specialCaseTitle = "Special case";

struct Boxes {
    int count = 0;
    bool close = false;
};

BOOL CALLBACK countBox(HWND window, LPARAM state) {
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    if (std::strcmp(title, specialCaseTitle) != 0 || !IsWindowVisible(window)) return TRUE;
    auto* boxes = reinterpret_cast<Boxes*>(state);
    ++boxes->count;
    if (boxes->close) PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

int specialCases(bool close) {
    Boxes boxes{0, close};
    EnumWindows(countBox, reinterpret_cast<LPARAM>(&boxes));
    return boxes.count;
}

}  // namespace

int main(int argc, char** argv) {
    const char* command = argc > 1 ? argv[1] : "look";
    HWND window = FindWindowA(mainWindowClass, nullptr);
    if (std::strcmp(command, "dismiss") == 0) {
        std::printf("%d\n", specialCases(true));
        return 0;
    }
    if (!window) {
        std::puts("none");
        return 0;
    }
    if (std::strcmp(command, "terminate") == 0) {
        PostMessageA(window, WM_CLOSE, 0, 1);
        std::puts("posted");
        return 0;
    }
    DWORD_PTR result = 0;
    const bool answers = SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    RECT outer = {};
    GetWindowRect(window, &outer);
    std::printf("%d %d %d %ld %ld %ld %ld\n", answers ? 1 : 0, IsWindowVisible(window) ? 1 : 0, specialCases(false),
                outer.left, outer.top, outer.right, outer.bottom);
    return 0;
}
