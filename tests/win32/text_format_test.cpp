/*
 * Checks how replaceRange, setCaret and applyFont change a rich edit control's text, character
 * formats and undo list. The fixture gives each test a new, empty control, so positions and the
 * undo state are known at the start. A test writes first, then reads the text back as window text
 * and the format by selecting a range and asking the control for it. Reading a format therefore
 * moves the selection, and a caret has to be checked before any colour is.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "ui/platform/system_library_win32.h"

namespace kalko {
namespace {

// A COLORREF holds blue, green and red from its high byte to its low one, so pure red is 0x0000FF.
constexpr COLORREF black = 0x000000, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;

// A fresh work area control for each test.
class TextFormat : public ::testing::Test {
protected:
    HWND edit = nullptr;

    // Loading the library registers the rich edit window classes, so it has to come before the
    // control is created. A failed ASSERT here keeps the test body from running on a null handle.
    void SetUp() override {
        ASSERT_NE(loadSystemLibrary("riched20.dll"), nullptr);
        edit = CreateWindowExA(0, workAreaBaseClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(edit, nullptr);
    }
    void TearDown() override { DestroyWindow(edit); }

    // A paragraph break comes out as CR LF here but takes one position in the control, so offsets
    // into this string and positions given to formatOf part ways after the first break.
    std::string text() const {
        char buffer[256] = {};
        GetWindowTextA(edit, buffer, sizeof buffer);
        return buffer;
    }
    // The control sets in dwMask the bits of the attributes that are the same over the whole
    // range. A value whose bit is missing describes only part of it.
    CHARFORMATA formatOf(int start, int end) const {
        SendMessageA(edit, EM_SETSEL, start, end);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    CHARFORMATA defaultFormat() const {
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    // The colour of the characters from start to end, which must all have it.
    void expectColour(int start, int end, COLORREF colour) const {
        CHARFORMATA format = formatOf(start, end);
        EXPECT_TRUE(format.dwMask & CFM_COLOR) << "mixed colours";
        // With automatic colour the control draws in the system's text colour, and crTextColor
        // would mean nothing.
        EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
        EXPECT_EQ(format.crTextColor, colour);
    }
};

// On top of 0x040000, the bits 0x080000, 0x100000 and 0x200000 add blue, green and red. 0x060000
// has none of them and gives black; 0x3E0000 has all three and gives white.
TEST_F(TextFormat, WritesEachRangeInItsColour) {
    const struct {
        TextAttributes attributes;
        COLORREF colour;
    } cases[] = {
        {0x260000, red}, {0x060000, black}, {0x0E0000, blue}, {0x160000, green}, {0x3E0000, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        SetWindowTextA(edit, "");
        // The result is the number of characters written. An end of 0 makes the start an insertion
        // point, as the next call shows by adding at 3 without deleting anything.
        EXPECT_EQ(replaceRange(edit, "2+3", 0x040000, 0, 0), 3);
        EXPECT_EQ(replaceRange(edit, " = 5", c.attributes, 3, 0), 4);
        EXPECT_EQ(text(), "2+3 = 5");
        expectColour(0, 3, black);
        expectColour(3, 7, c.colour);
    }
}

TEST_F(TextFormat, ReplacesARangeInsideOtherText) {
    replaceRange(edit, "12 + 34", 0x060000, 0, 0);
    // Replaces the one character from 3 to 4, the plus sign, so "Error" then stands at 3 to 8 and
    // " 34" at 8 to 11.
    EXPECT_EQ(replaceRange(edit, "Error", 0x260000, 3, 4), 5);
    EXPECT_EQ(text(), "12 Error 34");
    expectColour(0, 3, black);
    expectColour(3, 8, red);
    expectColour(8, 11, black);
}

TEST_F(TextFormat, WithoutTheColourBitTheColourStays) {
    replaceRange(edit, "red text", 0x260000, 0, 0);
    // 0x20000 lacks the colour bit 0x40000, so the new letters take over the red of those they
    // replace.
    replaceRange(edit, "RED", 0x20000, 0, 3);
    EXPECT_EQ(text(), "RED text");
    expectColour(0, 8, red);
}

TEST_F(TextFormat, EffectsAreSetOrClearedByTheAttributes) {
    const struct {
        TextAttributes attributes;
        DWORD effects;
    } cases[] = {
        {0x0000, 0},
        {0x0400, CFE_BOLD},
        {0x0800, CFE_ITALIC},
        {0x1000, CFE_UNDERLINE},
        {0x2000, CFE_STRIKEOUT},
        {0x10000, CFE_PROTECTED},
        {0x1C00, CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE},
    };
    constexpr DWORD effects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        SetWindowTextA(edit, "");
        replaceRange(edit, "plain", 0, 0, 0);
        // Text that was bold and struck out before does not pass it on.
        CHARFORMATA loud = {};
        loud.cbSize = sizeof loud;
        loud.dwMask = CFM_BOLD | CFM_STRIKEOUT;
        loud.dwEffects = CFE_BOLD | CFE_STRIKEOUT;
        SendMessageA(edit, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&loud));
        // Replaces the "a" of "plain", whose neighbours are all bold and struck out by now.
        replaceRange(edit, "x", c.attributes, 2, 3);
        CHARFORMATA format = formatOf(2, 3);
        // The mask leaves out effects that are not under test, such as automatic colour.
        EXPECT_EQ(format.dwEffects & effects, c.effects);
        EXPECT_EQ(format.yOffset, 0);
        EXPECT_EQ(format.yHeight, defaultFormat().yHeight);
    }
}

TEST_F(TextFormat, SubscriptAndSuperscriptAreHalfAsHighAndMovedByAThird) {
    const LONG height = defaultFormat().yHeight;
    ASSERT_GT(height, 0);
    replaceRange(edit, "x2", 0, 0, 0);
    // "x2" becomes "x12" and then "x123", so the second insertion point has to count the character
    // added by the first.
    replaceRange(edit, "1", 0x4000, 1, 0);
    replaceRange(edit, "3", 0x8000, 3, 0);
    EXPECT_EQ(text(), "x123");
    CHARFORMATA low = formatOf(1, 2), high = formatOf(3, 4), plain = formatOf(2, 3);
    // Both divisions drop the remainder: a default height of 200 gives an offset of 66 and a
    // height of 100.
    EXPECT_EQ(low.yOffset, -(height / 3));
    EXPECT_EQ(low.yHeight, height / 2);
    EXPECT_EQ(high.yOffset, height / 3);
    EXPECT_EQ(high.yHeight, height / 2);
    EXPECT_EQ(plain.yOffset, 0);
    EXPECT_EQ(plain.yHeight, height);
}

TEST_F(TextFormat, AWriteAtThePointIsOneUndoStep) {
    replaceRange(edit, "2+3", 0x40000, 0, 0);
    // A write into an empty control leaves nothing to undo, so the undo below can take back only
    // the second write.
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), FALSE);
    replaceRange(edit, " = 5", 0xE0000, 3, 0);
    ASSERT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), TRUE);
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(text(), "2+3");
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), FALSE);
}

// A replaced range is one undo step: the old text comes back in its old
// colour, and redo writes the new text in its new colour again.
TEST_F(TextFormat, AReplacedRangeIsOneUndoStep) {
    replaceRange(edit, "2+3", 0x40000, 0, 0);
    replaceRange(edit, "7*8", 0x260000, 0, 3);
    EXPECT_EQ(text(), "7*8");
    expectColour(0, 3, red);
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(text(), "2+3");
    expectColour(0, 3, black);
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), FALSE);
    SendMessageA(edit, EM_REDO, 0, 0);
    EXPECT_EQ(text(), "7*8");
    expectColour(0, 3, red);
}

// A rich-text piece over a range: every character as it was given, braces,
// backslashes, tabs and those beyond the code page included, each run in its
// colour with plain effects, in one undo step.
TEST_F(TextFormat, APieceReplacesARangeInOneUndoStep) {
    // A line feed counts as one position: "old line" stands at 6 to 14 and the whole text ends at
    // 19.
    replaceRange(edit, "first\nold line\nlast", 0x260400, 0, 0);  // red, bold
    RichTextPiece piece;
    // The last character lies beyond U+FFFF and takes two UTF-16 units, so this run is 12
    // positions long.
    piece.append(u"{a}\\b\tc \u03C0 \U0001D70B", 0x040000);
    piece.append(u" = 5", 0x0C0000);
    piece.append(u"\n\n5", 0x040000);
    ASSERT_TRUE(replaceRange(edit, piece, 6, 14));
    const std::wstring line = L"{a}\\b\tc \x03C0 \xD835\xDF0B";
    wchar_t buffer[256] = {};
    GetWindowTextW(edit, buffer, 256);
    EXPECT_EQ(std::wstring(buffer), L"first\r\n" + line + L" = 5\r\n\r\n5\r\nlast");
    // With a line of 12 units this is 18: blue runs from 18 to 22, and the two breaks and the "5"
    // from 22 to 25, where the caret must stand.
    const int at = 6 + static_cast<int>(line.size());
    DWORD caret = 0;
    SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    EXPECT_EQ(static_cast<int>(caret), at + 7);
    expectColour(6, at, black);
    expectColour(at, at + 4, blue);
    expectColour(at + 4, at + 7, black);
    const CHARFORMATA format = formatOf(6, at + 7);
    EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT), 0u);
    EXPECT_EQ(format.yHeight, defaultFormat().yHeight);
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(text(), "first\r\nold line\r\nlast");
    expectColour(0, 19, red);
    SendMessageA(edit, EM_REDO, 0, 0);
    expectColour(at, at + 4, blue);
    expectColour(at + 4, at + 7, black);
}

TEST_F(TextFormat, AnEmptyTextOnlyDeletes) {
    replaceRange(edit, "12345", 0, 0, 0);
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), FALSE);
    // An empty text at a point changes nothing and must not leave an empty undo step either.
    EXPECT_EQ(replaceRange(edit, "", 0x20000, 2, 0), 0);
    EXPECT_EQ(text(), "12345");
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), FALSE);
    // From 1 to 3 is "23", so "145" is left.
    EXPECT_EQ(replaceRange(edit, "", 0x20000, 1, 3), 0);
    EXPECT_EQ(text(), "145");
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(text(), "12345");
}

TEST_F(TextFormat, ALineFeedBecomesAParagraphBreak) {
    replaceRange(edit, "1+1 = 2\n\n2", 0xE0000, 0, 0);
    // The two line feeds make three lines, the middle one empty.
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 3);
}

TEST_F(TextFormat, SetCaretSelectsARangeOrAPoint) {
    replaceRange(edit, "123456", 0, 0, 0);
    // As in replaceRange, an end of 0 stands for a point: {2, 0} puts the caret at 2 and does not
    // select backwards.
    const struct {
        int start, end, selStart, selEnd;
    } cases[] = {{2, 0, 2, 2}, {1, 4, 1, 4}, {0, 6, 0, 6}};
    for (const auto& c : cases) {
        setCaret(edit, c.start, c.end);
        DWORD from = 0, to = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        EXPECT_EQ(static_cast<int>(from), c.selStart);
        EXPECT_EQ(static_cast<int>(to), c.selEnd);
    }
}

TEST_F(TextFormat, AppliesTheChosenFontButNotItsWeight) {
    replaceRange(edit, "1+1 = 2", 0, 0, 0);
    // A record of height 0 is no font chosen: the default one, whatever its face.
    LOGFONTA font = {};
    font.lfHeight = 0;
    std::strcpy(font.lfFaceName, "Arial");
    applyFont(edit, &font);
    EXPECT_STRNE(formatOf(0, 7).szFaceName, "Arial");

    font.lfHeight = 24;
    font.lfWeight = FW_BOLD;
    font.lfItalic = TRUE;
    applyFont(edit, &font);
    CHARFORMATA format = formatOf(0, 7);
    EXPECT_STREQ(format.szFaceName, "Arial");
    // There are 1440 twips to an inch, so 24 pixels at 96 to the inch are 360 twips, which is 18
    // points.
    EXPECT_EQ(format.yHeight, MulDiv(1440, 24, 96)) << "a record's height is at 96 DPI on every display";
    EXPECT_TRUE(format.dwEffects & CFE_ITALIC);
    EXPECT_FALSE(format.dwEffects & CFE_BOLD);
}

}  // namespace
}  // namespace kalko
