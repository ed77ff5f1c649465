/*
 * Sends key and character messages to a work area inside a test parent window, then compares the
 * text, caret and colours that result. The fixture builds a new parent and work area for each of
 * its tests; the settings object is shared with the work area, so a value written later takes
 * effect on the next key. The parent's window procedure records what reaches it in one global log.
 * Paragraph breaks count as one character, in the control as in the strings read back, so string
 * offsets serve as caret positions. Format checks move the selection and put it back. A last test,
 * without the fixture, covers library loading.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "test_parent_window.h"
#include "ui/platform/system_library_win32.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

// A COLORREF has red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// order.
constexpr COLORREF black = 0x000000, red = 0x0000FF, blue = 0xFF0000;

// What the work area sent to its parent.
struct ParentLog {
    UINT message = 0;
    WPARAM wParam = 0;
};
// Global because a window procedure gets no fixture pointer. It keeps only the latest message, and
// message 0 means that none has come since the last reset.
ParentLog parentLog;

// The recorded messages end here with 0. Passing the Alt key messages on to DefWindowProcA could
// start menu handling in the middle of a test.
LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP) {
        parentLog = {message, wParam};
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND makeParent() { return makeTestParent("Work area test parent", parentProcedure, 0, 320, 240); }

// Holds Ctrl or Shift down in this thread's keyboard state, as the key
// handling reads it.
class HeldKey {
public:
    // The high bit, 0x80, marks a key as down. The key is up again when the object goes out of
    // scope, so the scope must enclose just the keys meant to be combined with it.
    explicit HeldKey(int key) : key_(key) { set(0x80); }
    ~HeldKey() { set(0); }

private:
    void set(BYTE state) {
        BYTE keys[256];
        // SetKeyboardState replaces all 256 entries, so the current ones are read first and one is
        // changed.
        GetKeyboardState(keys);
        keys[key_] = state;
        SetKeyboardState(keys);
    }
    int key_;
};

// A work area in a parent window, driven by the messages that typing sends.
class WorkAreaKeys : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND parent = nullptr;
    std::unique_ptr<WorkArea> workArea;
    HWND edit = nullptr;

    void SetUp() override {
        parent = makeParent();
        ASSERT_NE(parent, nullptr);
        workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
        ASSERT_NE(workArea, nullptr);
        edit = workArea->window;
        MoveWindow(edit, 0, 0, 320, 240, FALSE);
        // Cleared last, so messages from creating and sizing the control do not count as a test's
        // own.
        parentLog = {};
    }
    void TearDown() override {
        // The work area goes before its parent, since destroying the parent also destroys its
        // child windows.
        workArea.reset();
        DestroyWindow(parent);
    }

    // Sends what a message loop would deliver for one key press. Sent messages skip
    // TranslateMessage, so the character has to be given; with 0 there is no WM_CHAR. The top bits
    // in the WM_KEYUP value say that the key was down and is being released.
    void key(WPARAM code, WPARAM character = 0) {
        SendMessageA(edit, WM_KEYDOWN, code, 1);
        if (character) SendMessageA(edit, WM_CHAR, character, 1);
        SendMessageA(edit, WM_KEYUP, code, 0xC0000001);
    }
    void type(const std::string& characters) {
        // The cast keeps characters above 0x7F from being sign-extended into a huge WPARAM.
        for (char c : characters) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    void enter() { key(VK_RETURN, '\r'); }
    void escape() { key(VK_ESCAPE, 0x1B); }

    // The text with each paragraph break as "\n".
    std::string text() const { return workAreaText(edit); }
    // The text as the control holds it, each paragraph break as "\n".
    std::wstring wideText() const {
        GETTEXTEX request = {};
        // The size is in bytes and matches the 2048 wide characters of the buffer, terminator
        // included. Longer text would be cut.
        request.cb = 4096;
        request.flags = GT_DEFAULT;
        // Code page 1200 is UTF-16, so characters outside the ANSI code page survive.
        request.codepage = 1200;
        std::vector<wchar_t> buffer(2048);
        SendMessageA(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(buffer.data()));
        std::wstring result(buffer.data());
        for (wchar_t& c : result) {
            if (c == L'\r') c = L'\n';
        }
        return result;
    }
    CHARRANGE selection() const {
        CHARRANGE range = {};
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range;
    }
    void select(LONG from, LONG to) { SendMessageA(edit, EM_SETSEL, from, to); }
    void expectCaret(LONG at) const {
        const CHARRANGE range = selection();
        EXPECT_EQ(range.cpMin, at);
        EXPECT_EQ(range.cpMax, at);
    }
    // EM_GETCHARFORMAT can only report on a selection, so the range is selected for the moment and
    // the old selection restored. A caller can check formats without disturbing the caret.
    CHARFORMATA formatOf(LONG from, LONG to) {
        const CHARRANGE kept = selection();
        select(from, to);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        select(kept.cpMin, kept.cpMax);
        return format;
    }
    // Every character from `from` to `to` has the colour; typed text has the
    // automatic colour, which is black.
    void expectColour(LONG from, LONG to, COLORREF colour) {
        SCOPED_TRACE(testing::Message() << "characters " << from << " to " << to);
        const CHARFORMATA format = formatOf(from, to);
        // The control sets a mask bit only if the attribute is the same throughout the range, so
        // this catches a range of several colours.
        EXPECT_TRUE(format.dwMask & CFM_COLOR) << "mixed colours";
        // With the automatic colour, crTextColor says nothing, so it is not compared.
        if (colour == black && (format.dwEffects & CFE_AUTOCOLOR)) return;
        EXPECT_EQ(format.crTextColor, colour);
        EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
    }
};

TEST_F(WorkAreaKeys, EnterWritesTheResultBehindTheExpressionAndBelowIt) {
    type("2+3");
    enter();
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    // Three characters of expression, four of " = 5", two breaks and the copied 5 make 10, so the
    // caret stands behind the copy, ready to go on calculating.
    expectCaret(10);
    expectColour(0, 3, black);
    expectColour(3, 7, blue);
    expectColour(7, 10, black);
}

TEST_F(WorkAreaKeys, EnterOnLinesOfEveryKind) {
    struct Case {
        const char* typed;
        const char* sheet;
        LONG caret;
    };
    // A number that is already its own result gets only a new line, while "5.0" differs from 5 and
    // is evaluated. Outer spaces are dropped. After an error the caret stays in the line, at the
    // place of the error: behind the "+" of "2+", or at 3 for "1/0". In the '16 case it ends at 7
    // + 8 + 2 + 5 = 22.
    const Case cases[] = {
        {"5",             "5\n",                                2},
        {"5.0",           "5.0 = 5\n\n5",                       10},
        {"  7*6  ",       "7*6 = 42\n\n42",                     12},
        {"'16 255",       "'16 255 = 16'FF\n\n16'FF",           22},
        {"= 3",           "",                                   0},
        {"x=1",           "",                                   0},
        {"   ",           "",                                   0},
        {"",              "\n",                                 1},
        {"2+",            "2+ = Error (invalid format)",        2},
        {"1/0",           "1/0 = Error (division by zero)",     3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetWindowTextA(edit, "");
        type(c.typed);
        enter();
        EXPECT_EQ(text(), c.sheet);
        expectCaret(c.caret);
    }
}

// The error of acoth(1) has no place in the text: the caret goes to the end
// of the expression, not to the line above.
TEST_F(WorkAreaKeys, AnErrorWithoutAPlaceLeavesTheCaretAtTheExpressionsEnd) {
    type("1");
    enter();  // "1" stays alone, the caret goes to a new line
    type("acoth(1)");
    enter();
    EXPECT_EQ(text(), "1\nacoth(1) = Error (division by zero)");
    expectCaret(2 + 8);
}

TEST_F(WorkAreaKeys, AnErrorIsWrittenInRed) {
    type("1/0");
    enter();
    const std::string sheet = text();
    expectColour(0, static_cast<LONG>(sheet.size()), red);
}

TEST_F(WorkAreaKeys, AnOldResultIsReplacedAndTheLinesBelowKeepTheirOrder) {
    replaceRange(edit, "2+3 = 4\n9*9", 0x60000, 0, 0);
    // The caret is in the middle of the expression, and Enter must still take the whole line. Only
    // " = 4" is replaced, and the copy goes in above "9*9".
    select(2, 2);
    enter();
    EXPECT_EQ(text(), "2+3 = 5\n\n5\n9*9");
    expectCaret(10);
    expectColour(3, 7, blue);
}

TEST_F(WorkAreaKeys, APreviousLineIsEvaluatedWhereTheCaretIs) {
    type("1+1");
    // No WM_CHAR is sent here, so the evaluation must not depend on one.
    key(VK_RETURN, 0);  // evaluates: "1+1 = 2", "", "2"
    // Continues the copied 2, which makes the last line "2*3". Evaluating the first line again
    // puts a new blank line and copy above it and leaves it alone.
    type("*3");
    select(1, 1);
    enter();
    EXPECT_EQ(text(), "1+1 = 2\n\n2\n\n2*3");
}

TEST_F(WorkAreaKeys, AWrappedParagraphIsEvaluatedWhole) {
    MoveWindow(edit, 0, 0, 120, 240, FALSE);
    std::string sum = "1";
    for (int i = 1; i < 30; ++i) sum += "+1";
    type(sum);
    // EM_GETLINECOUNT counts the lines as displayed. If the text did not wrap, the test would
    // prove nothing about paragraphs.
    ASSERT_GT(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 2) << "the paragraph must wrap";
    select(30, 30);
    EXPECT_EQ(currentLine(*workArea).text, sum);
    enter();
    EXPECT_EQ(text(), sum + " = 30\n\n30");
}

TEST_F(WorkAreaKeys, CurrentLineIsTheParagraphOfTheSelectionsEnd) {
    replaceRange(edit, "first\nsecond line\n\nlast", 0x60000, 0, 0);
    struct Case {
        LONG from, to;
        const char* text;
        int start, end;
    };
    // The end position excludes the paragraph break, and a caret right before the break still
    // belongs to that line. The selection from 2 to 9 starts in "first" but ends in "second line",
    // which is the one reported. An empty line has equal start and end.
    const Case cases[] = {
        {0,  0,  "first",       0,  5},
        {5,  5,  "first",       0,  5},
        {2,  9,  "second line", 6,  17},
        {18, 18, "",            18, 18},
        {22, 22, "last",        19, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        select(c.from, c.to);
        const Line line = currentLine(*workArea);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.start, c.start);
        EXPECT_EQ(line.end, c.end);
    }
}

TEST_F(WorkAreaKeys, ResultsFollowTheSelectedFormat) {
    // Written after the work area was created, so the format has to be read from the settings when
    // Enter is pressed.
    settings.writeInt(setting::SelectedFormat, 1);  // Scientific
    type("1234");
    enter();
    EXPECT_EQ(text(), "1234 = " + std::string("1.234e+3") + "\n\n1.234e+3");
}

TEST_F(WorkAreaKeys, ControlEnterEvaluatesNothing) {
    type("2+3");
    {
        HeldKey control(VK_CONTROL);
        // Ctrl+Enter produces the character '\n' instead of '\r'. The control still breaks the
        // line there.
        key(VK_RETURN, '\n');
    }
    EXPECT_EQ(text().find('='), std::string::npos);
    EXPECT_EQ(text().substr(0, 4), "2+3\n");
}

// The result, the blank line and its copy are one edit: one Escape takes
// them away, Shift+Escape brings them back as Enter wrote them.
TEST_F(WorkAreaKeys, EscapeTakesTheResultAwayInOneStepAndShiftEscapeRedoes) {
    type("2+3");
    enter();
    escape();
    EXPECT_EQ(text(), "2+3");
    expectColour(0, 3, black);
    expectCaret(3);
    {
        HeldKey shift(VK_SHIFT);
        escape();
    }
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    expectColour(0, 3, black);
    expectColour(3, 7, blue);
    expectColour(7, 10, black);
    escape();
    escape();  // the expression as Enter rewrote it gives way to the typed one
    EXPECT_EQ(text(), "2+3");
    // The typed characters form one undo step, so this takes away all three at once.
    escape();
    EXPECT_EQ(text(), "");
}

// Enter makes the line its expression in black in one edit, and writes no
// more than it must: an expression that already stands so stays untouched.
// Escape takes the result away, then that one edit; Shift+Escape redoes both.
TEST_F(WorkAreaKeys, TheExpressionBecomesBlackInOneEdit) {
    constexpr TextAttributes redText = 0x260000;
    const struct {
        const char* line;
        TextAttributes attributes;
        const char* lineBefore;  // after the second Escape
        COLORREF colourBefore;
    } cases[] = {
        {"2+3",     0x060000, "",        black},  // nothing to undo but the line's own writing
        {"2+3",     redText,  "2+3",     red},
        {"2+3 = 4", 0x060000, "2+3 = 4", black},
        {"2+3 = 4", redText,  "2+3 = 4", red},
        {"2+3  ",   0x060000, "2+3  ",   black},
        {"2+3",     0x060400, "2+3",     black},  // bold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " in " << c.attributes);
        SetWindowTextA(edit, "");
        // Writing the line is itself an undoable edit. In the first case Enter has no need to
        // rewrite the expression, so the second Escape undoes this write and the sheet is empty.
        replaceRange(edit, c.line, c.attributes, 0, 0);
        enter();
        EXPECT_EQ(text(), "2+3 = 5\n\n5");
        expectCaret(10);
        expectColour(0, 3, black);
        expectColour(3, 7, blue);
        expectColour(7, 10, black);
        // The default format with plain effects, as every write of the work area.
        EXPECT_FALSE(formatOf(0, 3).dwEffects & CFE_BOLD);
        select(3, 7);
        EXPECT_TRUE(selectionHasFormat(edit, 0x0C0000));
        select(7, 10);
        EXPECT_TRUE(selectionHasFormat(edit, 0x040000));
        select(10, 10);
        // For "2+3 = 4" this leaves the rewritten "2+3", and the next Escape brings the old result
        // back. The two redos further down go through the same steps forwards.
        escape();
        EXPECT_EQ(text(), "2+3");
        expectColour(0, 3, black);
        escape();
        EXPECT_EQ(text(), c.lineBefore);
        // An empty sheet has no characters whose colour could be checked.
        if (*c.lineBefore) expectColour(0, static_cast<LONG>(std::strlen(c.lineBefore)), c.colourBefore);
        {
            HeldKey shift(VK_SHIFT);
            escape();
            escape();
        }
        EXPECT_EQ(text(), "2+3 = 5\n\n5");
        expectColour(0, 3, black);
        expectColour(3, 7, blue);
        expectColour(7, 10, black);
    }
}

// A sheet longer than the control takes by default still takes typing.
TEST_F(WorkAreaKeys, ALongSheetCanBeTypedInto) {
    std::string sheet;
    // Goes past 40000 characters, above the 32767 a rich edit control accepts by default. The
    // sheet ends in a break, so the typing starts on a line of its own.
    for (int i = 0; sheet.size() < 40000; ++i) sheet += std::to_string(i) + "+1 = " + std::to_string(i + 1) + "\n";
    replaceRange(edit, sheet, 0x60000, 0, 0);
    type("2+3");
    enter();
    EXPECT_EQ(text().substr(sheet.size()), "2+3 = 5\n\n5");
}

// The line is found however far it reaches on either side of the caret.
TEST_F(WorkAreaKeys, ALongLineAroundTheCaretIsEvaluatedWhole) {
    std::string sum = "1";
    for (int i = 1; i < 600; ++i) sum += "+1";
    replaceRange(edit, "7\n" + sum + "\n8", 0x60000, 0, 0);
    // The line has 600 ones and 599 plus signs, 1199 characters, and starts at 2 behind "7\n". The
    // caret therefore has about 600 characters on each side.
    select(2 + 600, 2 + 600);
    EXPECT_EQ(currentLine(*workArea).text, sum);
    enter();
    EXPECT_EQ(text(), "7\n" + sum + " = 600\n\n600\n8");
    // The 11 are " = 600" with six characters, two breaks and the three of the copy.
    expectCaret(2 + static_cast<LONG>(sum.size()) + 11);
}

TEST_F(WorkAreaKeys, EscapeBringsBackTheLineThatAnErrorReplaced) {
    type("1/0");
    enter();
    escape();
    EXPECT_EQ(text(), "1/0");
    expectColour(0, 3, black);
    const CHARRANGE after = selection();
    EXPECT_EQ(after.cpMin, after.cpMax) << "undo leaves no selection";
}

TEST_F(WorkAreaKeys, EnterWithEverythingSelectedEvaluatesTheLastLine) {
    type("2+3");
    // A selection up to -1 can include the closing paragraph mark that the control keeps behind
    // the text. The last line must be found from there as well.
    select(0, -1);
    enter();
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
}

// Characters pasted from elsewhere that the single-byte text cannot hold
// stay as they are; the error follows the expression and the caret goes to
// the first of them.
TEST_F(WorkAreaKeys, CharactersTheTextCannotHoldAreKept) {
    // The expected caret is the index of the first such character, so leading spaces count and
    // stay in the text, as the third case shows with 2. Spaces behind the expression are dropped.
    // The space in "\x2192 3" also ends the hex escape, which would otherwise swallow the 3.
    const struct {
        const wchar_t* pasted;
        const wchar_t* sheet;
        LONG caret;
    } cases[] = {
        {L"\x03C0+1", L"\x03C0+1 = Error (invalid format)", 0},
        {L"2\x2192 3", L"2\x2192 3 = Error (invalid format)", 1},
        {L"  \x03C0  = 4", L"  \x03C0 = Error (invalid format)", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caret);
        SetWindowTextA(edit, "");
        SETTEXTEX replace = {ST_SELECTION, 1200};
        SendMessageA(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&replace), reinterpret_cast<LPARAM>(c.pasted));
        enter();
        EXPECT_EQ(wideText(), c.sheet);
        expectCaret(c.caret);
        const LONG end = static_cast<LONG>(wideText().size());
        // "= Error (invalid format)" is 24 characters long, so the check starts at the equals
        // sign.
        expectColour(end - 24, end, red);
    }
    // Only in an old result, which Enter replaces anyway, they do no harm.
    SetWindowTextA(edit, "");
    SETTEXTEX replace = {ST_SELECTION, 1200};
    SendMessageA(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&replace), reinterpret_cast<LPARAM>(L"2+3 = \x03C0"));
    // The caret goes back into the expression, which consists of plain characters. The line
    // evaluates although its old result does not.
    select(1, 1);
    enter();
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
}

TEST_F(WorkAreaKeys, KeysForTheParent) {
    key(VK_F1);
    EXPECT_EQ(parentLog.message, static_cast<UINT>(WM_COMMAND));
    // The whole wParam equals the command id, so its high word, the notification code, is 0 as for
    // a menu command.
    EXPECT_EQ(parentLog.wParam, static_cast<WPARAM>(cmd::Help));

    // Cleared between the keys, so that an earlier message cannot satisfy the next check.
    parentLog = {};
    SendMessageA(edit, WM_SYSKEYDOWN, 'T', 0x20000001);
    EXPECT_EQ(parentLog.message, static_cast<UINT>(WM_SYSKEYDOWN));
    EXPECT_EQ(parentLog.wParam, static_cast<WPARAM>('T'));

    parentLog = {};
    SendMessageA(edit, WM_SYSKEYUP, VK_MENU, 0xC0000001);
    EXPECT_EQ(parentLog.message, static_cast<UINT>(WM_SYSKEYUP));
    EXPECT_EQ(parentLog.wParam, static_cast<WPARAM>(VK_MENU));
    EXPECT_EQ(text(), "");
}

TEST_F(WorkAreaKeys, APasteTakesTheWorkAreaFont) {
    LOGFONTA font = {};
    font.lfHeight = -20;
    std::strcpy(font.lfFaceName, "Tahoma");
    // The font is only stored, not applied to the control, so the paste has to bring it into the
    // text. The check covers the typed "12" as well as the pasted "34".
    settings.writeBinary(setting::Font, &font, sizeof font);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL copied = GlobalAlloc(GMEM_MOVEABLE, 3);
    std::memcpy(GlobalLock(copied), "34", 3);
    GlobalUnlock(copied);
    // After a successful call the system owns the memory, so the test does not free it.
    SetClipboardData(CF_TEXT, copied);
    CloseClipboard();
    type("12");
    {
        HeldKey control(VK_CONTROL);
        key('V');
    }
    // Runs whatever is waiting in this thread's queue, so that work posted during the paste is
    // done before the format is read.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    const LONG end = static_cast<LONG>(text().size());
    const CHARFORMATA format = formatOf(0, end);
    EXPECT_STREQ(format.szFaceName, "Tahoma");
    EXPECT_EQ(text(), "1234");
    // The font is no edit of the user's: the first Escape takes the paste away.
    escape();
    EXPECT_EQ(text(), "12");
}

TEST_F(WorkAreaKeys, InsertInLine) {
    struct Case {
        const char* line;
        LONG from, to;
        bool spaceBefore;
        const char* result;
        LONG newFrom, newTo;
    };
    // A space goes in only where the text before the caret needs one: behind a digit, but not
    // behind a space or "*", nor at the start of the line, even though the line above ends in a
    // digit. The selection is kept and moves along: 1 to 2 becomes 5 to 6 after the four
    // characters of " sin".
    const Case cases[] = {
        {"2x",   1, 1, true,  "2 sinx", 5, 5},
        {"x",    0, 0, true,  "sinx",   3, 3},
        {"2 x",  2, 2, true,  "2 sinx", 5, 5},
        {"2*x",  2, 2, true,  "2*sinx", 5, 5},
        {"2x",   1, 1, false, "2sinx",  4, 4},
        {"2x+1", 1, 2, true,  "2 sinx+1", 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetWindowTextA(edit, "");
        replaceRange(edit, std::string("1\n") + c.line, 0x60000, 0, 0);
        select(2 + c.from, 2 + c.to);
        insertInLine(*workArea, "sin", c.spaceBefore);
        EXPECT_EQ(text(), std::string("1\n") + c.result);
        const CHARRANGE range = selection();
        EXPECT_EQ(range.cpMin, 2 + c.newFrom);
        EXPECT_EQ(range.cpMax, 2 + c.newTo);
    }
}

TEST_F(WorkAreaKeys, InsertInLineKeepsTheColourAndCanBeUndone) {
    type("2x");
    enter();  // "2x = Error (...)" in red
    select(1, 1);
    insertInLine(*workArea, "sin", true);
    EXPECT_EQ(text().substr(0, 6), "2 sinx");
    expectColour(0, 6, red);
    // One undo takes back the space and the name together.
    undoEdit(*workArea);
    EXPECT_EQ(text().substr(0, 3), "2x ");
}

TEST_F(WorkAreaKeys, InsertInLineWithASelectionFromAnEarlierLine) {
    replaceRange(edit, "12\n34", 0x60000, 0, 0);
    // The selection ends in the second line but starts in the first. The text goes in at the start
    // of the second line, and nothing selected is replaced.
    select(1, 4);
    insertInLine(*workArea, "sin", true);
    EXPECT_EQ(text(), "12\nsin34");
}

TEST_F(WorkAreaKeys, RemoveFromLine) {
    struct Case {
        const char* line;
        int from, to;
        LONG caretFrom, caretTo;
        const char* result;
        LONG newFrom, newTo;
    };
    // The range counts from the start of the line, and an end beyond it, such as 99, is cut to the
    // line's length. An empty range changes nothing. Positions behind the removed part move back
    // by its length, and those inside it fall to its start: removing 1 to 3 turns a selection from
    // 2 to 6 into 1 to 4.
    const Case cases[] = {
        {"'16 255", 0, 4,  7, 7, "255",    3, 3},
        {"'16 255", 0, 99, 7, 7, "",       0, 0},
        {"'16 255", 4, 4,  7, 7, "'16 255", 7, 7},
        {"'16 255", 1, 3,  2, 6, "' 255",  1, 4},
        {"'16 255", 1, 3,  0, 1, "' 255",  0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        SetWindowTextA(edit, "");
        replaceRange(edit, std::string("x\n") + c.line, 0x60000, 0, 0);
        select(2 + c.caretFrom, 2 + c.caretTo);
        removeFromLine(*workArea, c.from, c.to);
        EXPECT_EQ(text(), std::string("x\n") + c.result);
        const CHARRANGE range = selection();
        EXPECT_EQ(range.cpMin, 2 + c.newFrom);
        EXPECT_EQ(range.cpMax, 2 + c.newTo);
    }
}

TEST_F(WorkAreaKeys, LineHeightFollowsTheFont) {
    const int frames = 2 * GetSystemMetrics(SM_CYFRAME);
    const int plain = lineHeight(*workArea);
    EXPECT_GT(plain, frames);
    LOGFONTA font = {};
    font.lfHeight = -40;
    std::strcpy(font.lfFaceName, "Tahoma");
    applyFont(edit, &font);
    // For this font the text line is exactly the 40 pixels asked for, and lineHeight adds a frame
    // above and below.
    EXPECT_EQ(lineHeight(*workArea), 40 + frames);
    type("2+3");
    enter();
    EXPECT_STREQ(formatOf(0, 10).szFaceName, "Tahoma");
}

// The result is written in the work area's font and size with plain effects,
// as the expression is, also where the font is italic.
TEST_F(WorkAreaKeys, TheResultTakesTheWorkAreaFont) {
    LOGFONTA font = {};
    font.lfHeight = -20;
    font.lfItalic = TRUE;
    std::strcpy(font.lfFaceName, "Tahoma");
    applyFont(edit, &font);
    CHARFORMATA standard = {};
    standard.cbSize = sizeof standard;
    // Reads the control's default format, which holds the size in twips, so the test needs no
    // conversion of its own from the 20 pixels.
    SendMessageA(edit, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&standard));
    type("2+3");
    enter();
    // The expression, the result behind it and the copy below are checked separately, so a failure
    // names the piece that is wrong.
    for (const auto& [from, to] : {std::pair{0, 3}, {3, 7}, {7, 10}}) {
        SCOPED_TRACE(testing::Message() << "characters " << from << " to " << to);
        const CHARFORMATA format = formatOf(from, to);
        EXPECT_STREQ(format.szFaceName, "Tahoma");
        EXPECT_EQ(format.yHeight, standard.yHeight);
        EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE), 0u);
    }
}

TEST(SystemLibraries, AreLoadedFromTheSystemFolder) {
    HMODULE module = loadSystemLibrary("riched20.dll");
    ASSERT_NE(module, nullptr);
    char path[MAX_PATH] = {}, system[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    // Compares only as many characters of the path as the system folder's name has, ignoring case,
    // since the two calls may spell the folder differently.
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path, lstrlenA(system), system, -1),
              CSTR_EQUAL)
        << path;
    // A library that cannot be found gives a null handle, which callers can test for.
    EXPECT_EQ(loadSystemLibrary("no-such-library.dll"), nullptr);
}

}  // namespace
}  // namespace kalko
