// The work area: the rich-text control in which expressions are typed, with
// its own key handling (Enter evaluates the line under the caret).
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/window/private_messages_win32.h"
#include "numbers/number_format.h"

namespace kalko {

class SettingsStore;

// The wide class, so that the work area holds every character typed into it.
constexpr const char* workAreaBaseClass = "RichEdit20W";  // from riched20.dll

// The record attached to the control's window as its user data.
struct WorkArea {
    HWND window = nullptr;                    // the control; owned, destroyed with the record
    const SettingsStore* settings = nullptr;  // result format and font; not owned
    // A cleared sheet's control, hidden, which undo brings back; owned.
    HWND setAside = nullptr;
    // The setting "Default File" as it stood when the work area was made,
    // and the full path that it named then: a dialog that changes the
    // current folder does not move the default file.
    std::string defaultFileSetting;
    std::string defaultFilePath;
    // A default file that was there but could not be read: the exit save
    // does not replace what the user never saw.
    std::string unreadDefaultFile;
    bool exitSaveDone = false;  // saved at exit, or the user chose to close without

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
    // Offset of the first character that the single-byte text cannot hold,
    // or -1 when every one fits.
    int firstForeign = -1;
    // The line as the control holds it: edits that rewrite the line keep
    // the characters that `text` shows as "?".
    std::wstring characters;
};

// Registers the derived class once and creates the control as a visible child
// of `parent`; answers none when the library or a class is missing.
std::unique_ptr<WorkArea> createWorkArea(HWND parent, HINSTANCE instance, const SettingsStore& settings);

// The record of a work area control; none for another window.
WorkArea* workAreaOf(HWND window);

// A new, hidden control of the work area's kind beside the current one, for
// content that replaces the whole sheet; none when it cannot be made.
HWND makeSpareControl(const WorkArea& workArea);
// The spare control becomes the work area, in the place of the current one,
// which is destroyed, or kept hidden for undo when `keepForUndo` is set.
void adoptControl(WorkArea& workArea, HWND spare, bool keepForUndo);

// The format word that results are written in: the selected output format's.
NumberFormat resultFormat(const SettingsStore& settings);

Line currentLine(const WorkArea& workArea);
void evaluateLine(WorkArea& workArea);
void insertInLine(WorkArea& workArea, std::string_view text, bool spaceBefore);
void removeFromLine(WorkArea& workArea, int from, int to);
// The control's undo; where it has none, the sheet that the last Clear set
// aside comes back.
void undoEdit(WorkArea& workArea);
void redoEdit(WorkArea& workArea);
// One line of the current font plus the sizing frame above and below.
int lineHeight(const WorkArea& workArea);

}  // namespace kalko
