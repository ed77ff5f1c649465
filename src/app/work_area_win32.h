// The work area: the rich-text control in which expressions are typed, with
// its own key handling (Enter evaluates the line under the caret).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

namespace kalko {

class SettingsStore;

constexpr const char* workAreaBaseClass = "RichEdit20A";  // from riched20.dll

// Posted to the control after a paste, so that the pasted text takes the
// work-area font once it is in place.
constexpr UINT MSG_REFRESH_FONT = WM_USER + 258;  // 1282

// The Help command that F1 sends to the parent window.
constexpr WORD CMD_HELP = 2592;

// The record attached to the control's window as its user data.
struct WorkArea {
    HWND window = nullptr;                    // the control; owned, destroyed with the record
    const SettingsStore* settings = nullptr;  // result format and font; not owned

    WorkArea() = default;
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;
    ~WorkArea();
};

// A paragraph of the work area: its text and where it lies, the paragraph
// break not included.
struct Line {
    std::string text;
    int start = 0;
    int end = 0;
    // Offset of the first character that the single-byte text cannot hold
    // (pasted from elsewhere), or -1 when every one fits.
    int firstForeign = -1;
};

// Registers the derived class once and creates the control as a visible child
// of `parent`; answers none when the library or a class is missing.
std::unique_ptr<WorkArea> createWorkArea(HWND parent, HINSTANCE instance, const SettingsStore& settings);

Line currentLine(const WorkArea& workArea);
void evaluateLine(WorkArea& workArea);
void insertInLine(WorkArea& workArea, std::string_view text, bool spaceBefore);
void removeFromLine(WorkArea& workArea, int from, int to);
void undoEdit(WorkArea& workArea);
void redoEdit(WorkArea& workArea);
// One line of the current font plus the sizing frame above and below.
int lineHeight(const WorkArea& workArea);

}  // namespace kalko
