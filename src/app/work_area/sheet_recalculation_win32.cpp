#include "app/work_area/sheet_recalculation_win32.h"

#include <richedit.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/work_area/rich_text_piece.h"
#include "app/work_area/sheet_recalculation.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "base/errors.h"
#include "expr/line_rules.h"

namespace kalko {

namespace {

constexpr TextAttributes black = textAttribute::SetColour;
constexpr TextAttributes red = textAttribute::SetColour | textAttribute::Red;

// The control's own replacement of many lines takes long in a long sheet: its
// time grows with the lines replaced times the lines of the sheet (some 0.4 s
// for 100 lines of a sheet of 10,000, as long as the whole sheet takes to be
// written anew). Above this product the sheet is written anew into a control
// of its own.
constexpr std::size_t quickToRewrite = 1'000'000;

// The whole text as the control holds it, in UTF-16, each paragraph break
// one character.
std::wstring wholeText(HWND window) {
    GETTEXTLENGTHEX length = {GTL_NUMCHARS | GTL_PRECISE, 1200};
    const auto count = static_cast<int>(SendMessageW(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
    std::wstring text(static_cast<std::size_t>(std::max(count, 0)) + 1, L'\0');
    GETTEXTEX request = {};
    request.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    request.flags = GT_DEFAULT;
    request.codepage = 1200;
    const auto copied = static_cast<int>(
        SendMessageW(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, std::max(count, 0))));
    return text;
}

std::vector<std::wstring_view> paragraphsOf(std::wstring_view text) {
    std::vector<std::wstring_view> paragraphs;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            paragraphs.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    paragraphs.push_back(text.substr(from));
    return paragraphs;
}

// A line as the recalculation writes it: its characters, and the length and
// colour of each run of them.
struct WrittenLine {
    std::wstring characters;
    std::vector<std::pair<std::size_t, TextAttributes>> runs;

    void add(std::wstring_view text, TextAttributes colour) {
        characters += text;
        runs.emplace_back(text.size(), colour);
    }
};

WrittenLine recalculated(std::wstring_view characters, NumberFormat format, LineAnswer& answer) {
    WrittenLine line;
    const int foreign = firstForeignCharacter(characters);
    const std::string text = singleByteText(characters, foreign);
    if (!holdsOldResult(text)) {
        // A note, a line never evaluated, the copy of a result: as it is.
        line.add(characters, black);
        return line;
    }
    const std::size_t end = expressionEnd(text);
    if (foreign >= 0 && static_cast<std::size_t>(foreign) < end) {
        // As at Enter: such characters stay as the user put them, and the
        // error follows them.
        line.add(std::wstring(characters.substr(0, end)) + wideText(errorTail(InvalidFormat)), red);
        return line;
    }
    answerLine(text, format, answer);
    for (const LineRun& run : recalculatedLine(answer)) line.add(wideText(run.text), run.colour);
    return line;
}

void append(RichTextPiece& piece, std::wstring_view characters, TextAttributes colour) {
    piece.append(std::u16string_view(reinterpret_cast<const char16_t*>(characters.data()), characters.size()), colour);
}

// One piece of the lines from `first` to `last`.
RichTextPiece pieceOf(const std::vector<WrittenLine>& lines, std::size_t first, std::size_t last) {
    RichTextPiece piece;
    for (std::size_t i = first; i <= last; ++i) {
        if (i > first) piece.append(u"\n", black);
        std::size_t at = 0;
        for (const auto& [length, colour] : lines[i].runs) {
            append(piece, std::wstring_view(lines[i].characters).substr(at, length), colour);
            at += length;
        }
    }
    return piece;
}

// Offset of paragraph `index` when the paragraphs have the lengths `length`(i).
template <typename Length>
int offsetOf(std::size_t index, Length length) {
    int offset = 0;
    for (std::size_t i = 0; i < index; ++i) offset += static_cast<int>(length(i)) + 1;
    return offset;
}

}  // namespace

void recalculateAll(WorkArea& workArea) {
    HWND window = workArea.window;
    const std::wstring text = wholeText(window);
    const std::vector<std::wstring_view> lines = paragraphsOf(text);
    const NumberFormat format = resultFormat(*workArea.settings);
    LineAnswer answer;  // its texts keep their storage from line to line
    std::vector<WrittenLine> written;
    written.reserve(lines.size());
    std::size_t first = lines.size(), last = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        written.push_back(recalculated(lines[i], format, answer));
        if (written.back().characters == lines[i]) continue;
        first = std::min(first, i);
        last = i;
    }
    if (first == lines.size()) return;

    // Where the caret stands: its paragraph and its column there.
    CHARRANGE kept = {};
    SendMessageW(window, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&kept));
    std::size_t caretLine = 0;
    int column = std::clamp(static_cast<int>(kept.cpMax), 0, static_cast<int>(text.size()));
    while (caretLine + 1 < lines.size() && column > static_cast<int>(lines[caretLine].size())) {
        column -= static_cast<int>(lines[caretLine].size()) + 1;
        ++caretLine;
    }
    const auto topLine = static_cast<int>(SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0));

    SendMessageW(window, EM_STOPGROUPTYPING, 0, 0);
    if ((last - first + 1) * lines.size() > quickToRewrite) {
        // The whole sheet anew in a control of its own, which takes the
        // place of the old one; undo brings the old one back, as after Clear.
        // A sheet set aside before goes first, as when a file is read: not
        // three large sheets at once in the program's memory.
        if (workArea.setAside) {
            DestroyWindow(workArea.setAside);
            workArea.setAside = nullptr;
        }
        HWND spare = makeSpareControl(workArea);
        if (!spare) return;
        if (!replaceRange(spare, pieceOf(written, 0, lines.size() - 1), 0, 0)) {
            DestroyWindow(spare);
            return;
        }
        SendMessageW(spare, EM_EMPTYUNDOBUFFER, 0, 0);
        adoptControl(workArea, spare, true);
        window = spare;
    } else {
        const int start = offsetOf(first, [&](std::size_t i) { return lines[i].size(); });
        const int end = start + offsetOf(last - first, [&](std::size_t i) { return lines[first + i].size(); }) +
                        static_cast<int>(lines[last].size());
        replaceRange(window, pieceOf(written, first, last), start, end);
    }

    const int caret = offsetOf(caretLine, [&](std::size_t i) { return written[i].characters.size(); }) +
                      std::min(column, static_cast<int>(written[caretLine].characters.size()));
    setCaret(window, caret, 0);
    const auto nowTop = static_cast<int>(SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0));
    if (nowTop != topLine) SendMessageW(window, EM_LINESCROLL, 0, topLine - nowTop);
}

}  // namespace kalko
