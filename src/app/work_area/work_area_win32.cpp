#include "app/work_area/work_area_win32.h"

#include <richedit.h>

#include <algorithm>
#include <string_view>
#include <cstdlib>
#include <limits>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "ui/platform/special_case_win32.h"
#include "app/work_area/text_attributes.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "base/char_classes.h"
#include "base/errors.h"
#include "expr/line_rules.h"
#include "numbers/output_formats.h"
#include "ui/platform/handles_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {

namespace {

constexpr const wchar_t* workAreaClass = L"Kalko 2 Work Area";

constexpr TextAttributes blackText = textAttribute::Undoable | textAttribute::SetColour;
constexpr TextAttributes blueText = blackText | textAttribute::Blue;
constexpr TextAttributes redText = blackText | textAttribute::Red;

WNDPROC richEditProcedure = nullptr;  // the control's own procedure

bool keyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

int textLength(HWND window) {
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    return static_cast<int>(SendMessageA(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

CHARRANGE selection(HWND window) {
    CHARRANGE range = {};
    SendMessageA(window, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

void select(HWND window, LONG from, LONG to) {
    CHARRANGE range = {from, to};
    SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

std::wstring textRange(HWND window, int from, int to) {
    if (to <= from) return L"";
    std::vector<wchar_t> buffer(static_cast<std::size_t>(to - from) + 1);
    TEXTRANGEW range = {{from, to}, buffer.data()};
    const LRESULT copied = SendMessageW(window, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    return std::wstring(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

// Writes a text at a position as an undoable edit of its own.
void writeAt(HWND window, int position, std::string_view text, TextAttributes attributes) {
    SendMessageA(window, EM_STOPGROUPTYPING, 0, 0);
    replaceRange(window, text, attributes, position, 0);
}

void refreshFont(const WorkArea& workArea) {
    const CHARRANGE kept = selection(workArea.window);
    const LOGFONTA font = storedFont(*workArea.settings);
    applyFont(workArea.window, &font);
    select(workArea.window, kept.cpMin, kept.cpMax);
}

bool canUndo(HWND window) { return SendMessageW(window, EM_CANUNDO, 0, 0) != 0; }

LRESULT handleKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WorkArea* workArea = workAreaOf(window);
    if (workArea) {
        switch (message) {
        case WM_KEYDOWN:
            if (wParam == 'Z' && keyDown(VK_CONTROL) && workArea->setAside && !canUndo(window)) {
                undoEdit(*workArea);
                return 0;
            }
            if (wParam == VK_F1) {
                SendMessageA(GetParent(window), WM_COMMAND, cmd::Help, 0);
                return 0;
            }
            if (wParam == VK_F9) {
                SendMessageA(GetParent(window), WM_COMMAND, cmd::RecalculateAll, 0);
                return 0;
            }
            if (wParam == 'C' && keyDown(VK_CONTROL) && keyDown(VK_SHIFT)) {
                SendMessageA(GetParent(window), WM_COMMAND, cmd::CopyResult, 0);
                return 0;
            }
            if (wParam == VK_RETURN && !keyDown(VK_CONTROL)) {
                evaluateLine(*workArea);
                return 0;
            }
            if ((wParam == 'V' && keyDown(VK_CONTROL)) || (wParam == VK_INSERT && keyDown(VK_SHIFT))) {
                PostMessageA(window, MSG_REFRESH_FONT, 0, 0);
            }
            break;
        case WM_CHAR:
            // Enter was handled on its key-down: its character must not break the line.
            if (wParam == '\r' && !keyDown(VK_CONTROL)) return 0;
            if (wParam == VK_ESCAPE) {
                if (keyDown(VK_SHIFT)) {
                    redoEdit(*workArea);
                } else {
                    undoEdit(*workArea);
                }
                return 0;
            }
            break;
        case WM_SYSKEYDOWN:
            if (wParam >= 'A' && wParam <= 'Z') {
                SendMessageA(GetParent(window), WM_SYSKEYDOWN, wParam, lParam);
                return 0;
            }
            break;
        case WM_SYSKEYUP:
            if (wParam == VK_MENU) {
                SendMessageA(GetParent(window), WM_SYSKEYUP, wParam, lParam);
                return 0;
            }
            break;
        case MSG_REFRESH_FONT:
            refreshFont(*workArea);
            return 0;
        default: break;
        }
    }
    return CallWindowProcW(richEditProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK keyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guardMessage(window, [&] { return handleKey(window, message, wParam, lParam); });
}

// The class is registered wide, and its messages reach the control's wide
// procedure unconverted, so that typed characters outside the code page
// stay as they are.
bool registerWorkAreaClass(HINSTANCE instance) {
    WNDCLASSEXW existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, workAreaClass, &existing)) return true;
    if (!loadSystemLibrary("riched20.dll")) return false;
    WNDCLASSEXW base = {};
    base.cbSize = sizeof base;
    if (!GetClassInfoExW(nullptr, L"RichEdit20W", &base)) return false;
    richEditProcedure = base.lpfnWndProc;
    base.lpfnWndProc = keyProcedure;
    base.hInstance = instance;
    base.lpszClassName = workAreaClass;
    return RegisterClassExW(&base) != 0;
}

HWND makeControl(HWND parent, HINSTANCE instance, DWORD visible, const RECT& place) {
    HWND window = CreateWindowExW(
        WS_EX_CLIENTEDGE, workAreaClass, L"",
        WS_CHILD | visible | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, place.left, place.top,
        place.right - place.left, place.bottom - place.top, parent, nullptr, instance, nullptr);
    if (!window) return nullptr;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
    SendMessageW(window, EM_FMTLINES, FALSE, 0);
    // By default the control refuses keys once it holds 32,767 characters,
    // a sheet of a few thousand lines; what Enter and files write goes past
    // that, and the sheet could then not be typed into any more.
    SendMessageW(window, EM_EXLIMITTEXT, 0, std::numeric_limits<LONG>::max());
    return window;
}

}  // namespace

WorkArea* workAreaOf(HWND window) {
    return reinterpret_cast<WorkArea*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

WorkArea::~WorkArea() {
    if (window) DestroyWindow(window);
    if (setAside) DestroyWindow(setAside);
}

NumberFormat resultFormat(const SettingsStore& settings) {
    return selectedWord(settings.formatTable(), static_cast<std::uint32_t>(settings.readInt(setting::SelectedFormat)));
}

std::unique_ptr<WorkArea> createWorkArea(HWND parent, HINSTANCE instance, const SettingsStore& settings) {
    if (!registerWorkAreaClass(instance)) return nullptr;
    HWND window = makeControl(parent, instance, WS_VISIBLE, RECT{});
    if (!window) return nullptr;
    auto workArea = std::make_unique<WorkArea>();
    workArea->window = window;
    workArea->settings = &settings;
    workArea->defaultFileSetting = settings.readString(setting::DefaultFile);
    workArea->defaultFilePath = fullPathOf(workArea->defaultFileSetting);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(workArea.get()));
    return workArea;
}

HWND makeSpareControl(const WorkArea& workArea) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(workArea.window, GWLP_HINSTANCE));
    // Made in the place of the work area: the control lays out what it reads
    // for its width, and at no width it would make a line of every character.
    RECT place;
    GetWindowRect(workArea.window, &place);
    MapWindowPoints(nullptr, GetParent(workArea.window), reinterpret_cast<POINT*>(&place), 2);
    HWND spare = makeControl(GetParent(workArea.window), instance, 0, place);
    if (!spare) return nullptr;
    const LOGFONTA font = storedFont(*workArea.settings);
    applyFont(spare, &font);
    // Setting the font is recorded as an edit: undo in a cleared sheet must
    // find nothing of its own and bring the old one back.
    SendMessageW(spare, EM_EMPTYUNDOBUFFER, 0, 0);
    return spare;
}

void adoptControl(WorkArea& workArea, HWND spare, bool keepForUndo) {
    HWND old = workArea.window;
    RECT place;
    GetWindowRect(old, &place);
    MapWindowPoints(nullptr, GetParent(old), reinterpret_cast<POINT*>(&place), 2);
    const bool focused = GetFocus() == old;
    SetWindowLongPtrW(old, GWLP_USERDATA, 0);
    SetWindowPos(spare, old, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetWindowLongPtrW(spare, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&workArea));
    workArea.window = spare;
    if (focused) SetFocus(spare);
    ShowWindow(old, SW_HIDE);
    HWND earlier = workArea.setAside == spare ? nullptr : workArea.setAside;
    workArea.setAside = nullptr;
    if (earlier) DestroyWindow(earlier);
    if (keepForUndo) {
        workArea.setAside = old;
    } else {
        DestroyWindow(old);
    }
}

namespace {

// The characters from start to end as the control holds them.
std::wstring charactersOf(HWND window, int from, int to) {
    std::wstring characters = wideTextRange(window, from, to);
    if (!characters.empty() || to <= from) return characters;
    return textRange(window, from, to);
}

bool isParagraphBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The characters that the selection holds, in UTF-16; reading them costs the
// control no search, since it starts from the selection it holds.
std::wstring selectedCharacters(HWND window, int count) {
    std::wstring characters(static_cast<std::size_t>(count) + 1, L'\0');
    GETTEXTEX request = {};
    request.cb = static_cast<DWORD>(characters.size() * sizeof(wchar_t));
    request.flags = GT_SELECTION;
    request.codepage = 1200;  // UTF-16
    const LRESULT copied = SendMessageA(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                        reinterpret_cast<LPARAM>(characters.data()));
    characters.resize(static_cast<std::size_t>(std::clamp(static_cast<int>(copied), 0, count)));
    return characters;
}

// The paragraph around the end of the selection, found in pieces of the text
// that `read`(from, to) gives, which grow until a paragraph break or an end of
// the text turns up on either side. The first piece starts just before the
// display line of the caret, whose start the control knows without a search:
// one piece finds a whole ordinary line. (Every offset given to the control
// costs it a walk over its paragraphs from the top of the text; its line
// messages also count display lines from the top.)
template <typename Read>
Line findLine(HWND window, Read read) {
    const int length = textLength(window);
    // A selection of everything ends one past the text, where no line is.
    const int caret = std::min(static_cast<int>(selection(window).cpMax), length);
    const int row = static_cast<int>(SendMessageA(window, EM_LINEINDEX, static_cast<WPARAM>(-1), 0));
    int from = row >= 0 && row <= caret ? std::max(0, row - 1) : std::max(0, caret - 256);
    int to = std::min(length, caret + 256);

    Line found;
    std::wstring before, after;
    bool startFound = false, endFound = false;
    for (int size = 256; !startFound || !endFound; size *= 2) {
        const std::wstring piece = read(from, to);
        const std::wstring_view head = std::wstring_view(piece).substr(0, static_cast<std::size_t>(caret - from));
        const std::wstring_view tail = std::wstring_view(piece).substr(head.size());
        if (!startFound) {
            const auto brk = std::find_if(head.rbegin(), head.rend(), isParagraphBreak);
            if (brk != head.rend() || from == 0) {
                before = head.substr(head.size() - static_cast<std::size_t>(brk - head.rbegin()));
                found.start = caret - static_cast<int>(before.size());
                startFound = true;
            } else {
                from = std::max(0, from - size);
            }
        }
        if (!endFound) {
            const auto brk = std::find_if(tail.begin(), tail.end(), isParagraphBreak);
            if (brk != tail.end() || to == length) {
                after = tail.substr(0, static_cast<std::size_t>(brk - tail.begin()));
                endFound = true;
            } else {
                to = std::min(length, to + size);
            }
        }
    }
    found.characters = before + after;
    found.end = found.start + static_cast<int>(found.characters.size());
    found.firstForeign = firstForeignCharacter(found.characters);
    found.text = singleByteText(found.characters, found.firstForeign);
    return found;
}

// The current line for Enter, read through the selection: the selection is
// left over the last piece read, which ends at the line's end when the line
// is the last one, so that the caret gets there without a search. (Nothing
// is painted before Enter is done, so the selection is never seen.)
Line lineToEvaluate(HWND window) {
    return findLine(window, [window](int from, int to) {
        SendMessageA(window, EM_SETSEL, from, to);
        return selectedCharacters(window, to - from);
    });
}

// Whether the characters from start to end already stand as `attributes`
// writes them. The selection that the line was read through usually covers
// them and the paragraph break before them, which has the format of what
// was written before it: if all of it has the format, so have they.
bool standsAs(HWND window, int start, int end, TextAttributes attributes) {
    const CHARRANGE current = selection(window);
    const bool covered = current.cpMax == end && (current.cpMin == start || current.cpMin == start - 1);
    if (covered && selectionHasFormat(window, attributes)) return true;
    if (covered && current.cpMin == start) return false;
    select(window, start, end);
    return selectionHasFormat(window, attributes);
}

// The line becomes the expression, black, in one edit; answers where the
// expression ends. What already stands as it should is not written again: a
// paragraph that starts with the expression keeps it, and only the old result
// behind it goes, or only its format changes, or nothing at all.
int writeExpression(HWND window, const Line& line, const std::string& expression, TextAttributes attributes) {
    const int end = line.start + static_cast<int>(expression.size());
    if (!line.text.starts_with(expression)) {
        replaceRange(window, expression, attributes, line.start, line.end);
        return end;
    }
    const bool formatted = standsAs(window, line.start, end, attributes);
    if (end < line.end) {
        if (formatted) {
            replaceRange(window, "", attributes, end, line.end);
        } else {
            replaceRange(window, expression, attributes, line.start, line.end);
        }
    } else if (!formatted) {
        formatRange(window, attributes, line.start, end);
    }
    return end;
}

}  // namespace

Line currentLine(const WorkArea& workArea) {
    HWND window = workArea.window;
    return findLine(window, [window](int from, int to) { return charactersOf(window, from, to); });
}

void evaluateLine(WorkArea& workArea) {
    HWND window = workArea.window;
    const Line line = lineToEvaluate(window);
    // Whatever was typed before is an edit of its own.
    SendMessageA(window, EM_STOPGROUPTYPING, 0, 0);
    const int expressionEnd = static_cast<int>(kalko::expressionEnd(line.text));
    if (line.firstForeign >= 0 && line.firstForeign < expressionEnd) {
        // Rewriting the line would change such characters: they stay as the
        // user put them, and the error follows them.
        const int at = line.start + expressionEnd;
        replaceRange(window, errorTail(InvalidFormat), redText, at, at == line.end ? 0 : line.end);
        setCaret(window, line.start + line.firstForeign, 0);
        return;
    }
    const LineAnswer answer = answerLine(line.text, resultFormat(*workArea.settings));
    switch (answer.action) {
    case LineAction::NewLine: writeAt(window, line.end, "\n", blackText); break;
    case LineAction::Empty: replaceRange(window, "", blackText, line.start, line.end); break;
    case LineAction::Bare:
        if (line.text == answer.expression && standsAs(window, line.start, line.end, blackText)) {
            writeAt(window, line.end, "\n", blackText);
        } else {
            replaceRange(window, answer.expression + "\n", blackText, line.start, line.end);
        }
        break;
    case LineAction::Result: {
        const int at = writeExpression(window, line, answer.expression, blackText);
        // The result, the blank line and its copy in one edit, which one
        // Escape takes away: the control lays a changed paragraph out anew,
        // in a time that grows with the square of its length.
        RichTextPiece piece;
        appendText(piece, resultSeparator() + answer.result, blueText);
        appendText(piece, "\n\n" + answer.result, blackText);
        replaceRange(window, piece, at, at);
        break;
    }
    case LineAction::Error:
        replaceRange(window, answer.errorText, redText, line.start, line.end);
        setCaret(window, line.start + answer.caret, 0);
        break;
    }
}

void insertInLine(WorkArea& workArea, std::string_view text, bool spaceBefore) {
    HWND window = workArea.window;
    const Line line = currentLine(workArea);
    const CHARRANGE range = selection(window);
    const int a = static_cast<int>(std::min(range.cpMin, range.cpMax));
    const int b = static_cast<int>(std::max(range.cpMin, range.cpMax));
    // A selection that begins in an earlier paragraph inserts at this line's start.
    const int offset = std::max(a, line.start) - line.start;
    std::wstring inserted = wideText(text);
    if (spaceBefore && offset > 0 && isLetterOrDigit(line.text[static_cast<std::size_t>(offset - 1)])) {
        inserted.insert(0, L" ");
    }
    std::wstring updated = line.characters;
    updated.insert(static_cast<std::size_t>(offset), inserted);
    replaceRange(window, updated, textAttribute::Undoable, line.start, line.end);
    const int moved = static_cast<int>(inserted.size());
    select(window, a + moved, b + moved);
}

void removeFromLine(WorkArea& workArea, int from, int to) {
    HWND window = workArea.window;
    const Line line = currentLine(workArea);
    to = std::min(to, static_cast<int>(line.text.size()));
    if (from >= to) return;
    const int n = to - from;
    const CHARRANGE range = selection(window);
    std::wstring updated = line.characters;
    updated.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(n));
    replaceRange(window, updated, textAttribute::Undoable, line.start, line.end);
    auto adjust = [&](LONG position) -> LONG {
        if (position >= line.start + to) return position - n;
        if (position > line.start + from) return line.start + from;
        return position;
    };
    select(window, adjust(range.cpMin), adjust(range.cpMax));
}

void undoEdit(WorkArea& workArea) {
    if (workArea.setAside && !canUndo(workArea.window)) {
        adoptControl(workArea, workArea.setAside, false);
        return;
    }
    SendMessageA(workArea.window, EM_UNDO, 0, 0);
    const LONG caret = selection(workArea.window).cpMax;
    select(workArea.window, caret, caret);
}

void redoEdit(WorkArea& workArea) {
    SendMessageA(workArea.window, EM_REDO, 0, 0);
    const LONG caret = selection(workArea.window).cpMax;
    select(workArea.window, caret, caret);
}

int lineHeight(const WorkArea& workArea) {
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(workArea.window, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    const WindowDC context(workArea.window);
    // The height keeps the sign of the font record it came from.
    const int pixels = MulDiv(std::abs(format.yHeight), GetDeviceCaps(context.get(), LOGPIXELSY), 1440);
    return pixels + 2 * GetSystemMetrics(SM_CYFRAME);
}

}  // namespace kalko
