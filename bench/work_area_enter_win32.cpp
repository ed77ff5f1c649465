// Enter on the last line of a long work area against Enter in a short one,
// in the real control (run under Wine: build-win/bench/work_area_enter_bench.exe).
// Prints the median time of one Enter for each size and their ratio, and the
// time of "Recalculate All" over a sheet of 10,000 lines; with arguments, also
// the time of Enter on one paragraph of that many characters.
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_store.h"
#include "app/work_area/sheet_recalculation_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "expr/engine.h"

namespace {

using namespace kalko;

constexpr int presses = 101;

double seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int textLength(HWND edit) {
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    return static_cast<int>(SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

// A work area of `lines` evaluated lines, on which Enter is pressed on a last
// line «2+3» again and again.
class Sheet {
public:
    Sheet(HWND parent, const SettingsStore& settings, int lines)
        : workArea_(createWorkArea(parent, GetModuleHandleA(nullptr), settings)) {
        MoveWindow(workArea_->window, 0, 0, 600, 400, FALSE);
        std::string sheet;
        for (int i = 0; i < lines; ++i) sheet += std::to_string(i) + "+1 = " + std::to_string(i + 1) + "\n";
        replaceRange(workArea_->window, sheet, 0x60000, 0, 0);
    }
    void press() {
        HWND edit = workArea_->window;
        replaceRange(edit, "2+3", 0x60000, textLength(edit), 0);
        LARGE_INTEGER from, to;
        QueryPerformanceCounter(&from);
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
        QueryPerformanceCounter(&to);
        times_.push_back(seconds(from, to));
        replaceRange(edit, "\n", 0x60000, textLength(edit), 0);
    }
    double median() {
        std::nth_element(times_.begin(), times_.begin() + static_cast<std::ptrdiff_t>(times_.size() / 2), times_.end());
        return times_[times_.size() / 2];
    }

private:
    std::unique_ptr<WorkArea> workArea_;
    std::vector<double> times_;
};

// Seconds of one Enter on a single paragraph «1+1+...+1» of `characters`,
// and of one character typed at the end of that paragraph afterwards: the
// least that any change of the paragraph costs the control.
struct LongLine {
    double enter = 0;
    double typed = 0;
};

LongLine longLineEnter(HWND parent, const SettingsStore& settings, int characters) {
    auto workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
    HWND edit = workArea->window;
    MoveWindow(edit, 0, 0, 600, 400, FALSE);
    std::string sum = "1";
    while (static_cast<int>(sum.size()) < characters) sum += "+1";
    replaceRange(edit, sum, 0x60000, 0, 0);
    LongLine line;
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    QueryPerformanceCounter(&to);
    line.enter = seconds(from, to);
    setCaret(edit, static_cast<int>(sum.size()), 0);
    QueryPerformanceCounter(&from);
    SendMessageA(edit, WM_CHAR, ' ', 1);
    QueryPerformanceCounter(&to);
    line.typed = seconds(from, to);
    return line;
}

// Seconds of "Recalculate All" over a sheet of `lines` lines as Enter leaves
// them (a line, a blank line and the copy of its result): the first time,
// when every evaluated line gets a new result; a second time, when none
// changes; and after one line in the middle was typed into.
struct Recalculation {
    double changed = 0;
    double unchanged = 0;
    double oneChanged = 0;
};

Recalculation recalculateSheet(HWND parent, const SettingsStore& settings, int lines) {
    auto workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
    HWND edit = workArea->window;
    MoveWindow(edit, 0, 0, 600, 400, FALSE);
    std::string sheet;
    for (int i = 0; i < lines; i += 3) {
        sheet += std::to_string(i) + "*3/7 = 0\n\n" + std::to_string(i) + (i + 3 < lines ? "\n" : "");
    }
    replaceRange(edit, sheet, 0x60000, 0, 0);
    Recalculation times;
    for (double* time : {&times.changed, &times.unchanged, &times.oneChanged}) {
        if (time == &times.oneChanged) {
            edit = workArea->window;  // a sheet rewritten whole has a control of its own
            // An evaluated line: the first of its group of three.
            const auto middle = static_cast<int>(SendMessageA(edit, EM_LINEINDEX, lines / 2 / 3 * 3, 0));
            replaceRange(edit, "1+", 0x60000, middle, 0);
        }
        LARGE_INTEGER from, to;
        QueryPerformanceCounter(&from);
        recalculateAll(*workArea);
        QueryPerformanceCounter(&to);
        *time = seconds(from, to);
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    initEngine();
    SettingsStore settings;
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    double small = 0, large = 0;
    {
        // The two sizes take turns, so that whatever else the machine does
        // falls on both alike.
        Sheet shortSheet(parent, settings, 10), longSheet(parent, settings, 10000);
        for (int i = 0; i < presses; ++i) {
            shortSheet.press();
            longSheet.press();
        }
        small = shortSheet.median();
        large = longSheet.median();
    }
    std::printf("Enter, 10 lines:     %9.3f ms\n", small * 1e3);
    std::printf("Enter, 10000 lines:  %9.3f ms\n", large * 1e3);
    std::printf("ratio:               %9.1f\n", large / small);
    const Recalculation recalculation = recalculateSheet(parent, settings, 10000);
    std::printf("Recalculate All, 10000 lines: %.3f s; again, nothing to change: %.3f s; one line changed: %.3f s\n",
                recalculation.changed, recalculation.unchanged, recalculation.oneChanged);
    // Every change of a long paragraph costs the control a new layout of all
    // of it, in a time that grows with the square of its length (its
    // bidirectional analysis looks back over every digit): given sizes only,
    // on request.
    for (int i = 1; i < argc; ++i) {
        const int characters = std::atoi(argv[i]);
        const LongLine line = longLineEnter(parent, settings, characters);
        std::printf("Enter on one line of %5d characters: %8.3f s (a character typed into it: %.3f s)\n",
                    characters, line.enter, line.typed);
    }
    DestroyWindow(parent);
    return 0;
}
