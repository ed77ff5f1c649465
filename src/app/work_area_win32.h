// The work area: the rich-text control in which expressions are typed, with
// its own key handling (Enter evaluates the line under the caret).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "numbers/number_format.h"

namespace kalko {

// Posted to the control after a paste, so that the pasted text takes the
// work-area font once it is in place.
constexpr UINT MSG_REFRESH_FONT = WM_USER + 300;

// The Help command that F1 sends to the parent window.
constexpr WORD CMD_HELP = 2592;

// What the work area needs of its owner, asked at the moment it is needed.
struct WorkAreaHost {
    NumberFormat (*resultFormat)() = nullptr;  // the selected output format's word
    const LOGFONTA* (*font)() = nullptr;       // the work-area font, or none
};

// The record attached to the control's window; the main window owns it.
struct WorkArea {
    HWND window = nullptr;  // the control; a child of the main window, destroyed with it
    WorkAreaHost host;
};

struct Line {
    std::string text;
    int start = 0;
    int end = 0;
};

// Registers the derived class once and creates the control as a child of
// `parent`; answers false (and creates nothing) when the library or a class
// is missing.
bool createWorkArea(WorkArea& workArea, HWND parent, HINSTANCE instance);

Line currentLine(const WorkArea& workArea);
void evaluateLine(WorkArea& workArea);
void insertInLine(WorkArea& workArea, std::string_view text, bool spaceBefore);
void removeFromLine(WorkArea& workArea, int from, int to);
void undoEdit(WorkArea& workArea);
void redoEdit(WorkArea& workArea);
int lineHeight(const WorkArea& workArea);

}  // namespace kalko
