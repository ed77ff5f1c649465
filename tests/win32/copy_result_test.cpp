/*
 * Runs the copy-result command and its Ctrl+Shift+C shortcut through the program's main window,
 * then checks the clipboard, the sheet and the selection. SetUp points the default sheet at a
 * temporary file and puts "before" on the clipboard, so that a command that copies nothing can be
 * told from one that does. The tests type by sending messages to the edit control, and
 * clipboardText reads the outcome back in both text formats.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/work_area/copy_result_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "win32/main_window_fixture.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

// A COLORREF has red in its low byte, so 0x0000FF is full red without green or blue.
constexpr COLORREF red = 0x0000FF;

// What the clipboard holds in one of its text formats, read back as another
// program reads it; "none" when it holds nothing of the kind.
std::string clipboardText(UINT format) {
    // A clipboard held open elsewhere gives a text of its own, so that this failure is not taken
    // for an empty clipboard.
    if (!OpenClipboard(nullptr)) return "not open";
    std::string text = "none";
    if (HANDLE data = GetClipboardData(format)) {
        if (format == CF_UNICODETEXT) {
            const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
            text.clear();
            // Characters beyond ASCII become '?', which no expected text contains, so a stray one
            // fails the comparison.
            for (const wchar_t* c = wide; *c; ++c) text += *c < 128 ? static_cast<char>(*c) : '?';
        } else {
            text = static_cast<const char*>(GlobalLock(data));
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void expectClipboard(const std::string& text) {
    EXPECT_EQ(clipboardText(CF_UNICODETEXT), text);
    EXPECT_EQ(clipboardText(CF_TEXT), text);
}

// The program's own window: the command from the menu, the shortcut from
// the work area, both ending in the real clipboard.
class CopyResult : public MainWindowFixture {
protected:
    HWND window = nullptr;
    HWND edit = nullptr;
    std::string defaultFile;

    void SetUp() override {
        // The sheet read at start and saved at exit is the test's own.
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        defaultFile = std::string(folder) + "kalko-copy-result-test.rtf";
        DeleteFileA(defaultFile.c_str());
        settings.writeString(setting::DefaultFile, defaultFile);
        window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        edit = mainWindow.workArea()->window;
        ASSERT_TRUE(putOnClipboard(window, "before"));
    }
    void TearDown() override {
        if (mainWindow.window()) DestroyWindow(mainWindow.window());
        DeleteFileA(defaultFile.c_str());
        MSG message;
        // A WM_QUIT left in the thread's queue would end the next message loop run on it, so each
        // one is taken out.
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    void type(const std::string& characters) {
        for (char c : characters) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    void enter() {
        // Sent messages skip TranslateMessage, so the character that a real Return key brings has
        // to be sent as well.
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
        SendMessageA(edit, WM_CHAR, '\r', 1);
    }
    void command() { SendMessageA(window, WM_COMMAND, cmd::CopyResult, 0); }
    // Ctrl+Shift+C as the work area reads the keyboard.
    void shortcut() {
        BYTE keys[256];
        GetKeyboardState(keys);
        // The high bit marks a key as down in the thread's keyboard table, where GetKeyState
        // looks. Both keys are released afterwards, or later keystrokes would arrive with Ctrl and
        // Shift held.
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        SendMessageA(edit, WM_KEYDOWN, 'C', 1);
        keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    std::string text() const { return workAreaText(edit); }
    void select(LONG from, LONG to) { SendMessageA(edit, EM_SETSEL, from, to); }
    CHARRANGE selection() const {
        CHARRANGE range = {};
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range;
    }
};

TEST_F(CopyResult, ALineWithItsResultIsCopiedAsItStands) {
    type("2^20");
    enter();
    ASSERT_EQ(text(), "2^20 = 1,048,576\n\n1,048,576");
    select(2, 2);
    command();
    expectClipboard("1048576");
    EXPECT_EQ(text(), "2^20 = 1,048,576\n\n1,048,576");
    EXPECT_EQ(selection().cpMax, 2);

    // The copy Enter left below reads as its own result.
    putOnClipboard(window, "before");
    // The first line takes positions 0 to 15 and the two breaks 16 and 17, so the copy starts at
    // 18 and ends at 27.
    select(27, 27);
    shortcut();
    expectClipboard("1048576");
    EXPECT_EQ(text(), "2^20 = 1,048,576\n\n1,048,576");
}

TEST_F(CopyResult, ALineWithoutAResultIsEvaluatedAsByEnterThenCopied) {
    settings.writeInt(setting::SelectedFormat, 3);  // Currency
    type("(1234.5; -2)*1000");
    shortcut();
    EXPECT_EQ(text(), "(1234.5; -2)*1000 = (1,234,500.00; -2,000.00)\n\n(1,234,500.00; -2,000.00)");
    EXPECT_EQ(selection().cpMax, static_cast<LONG>(text().size()));
    expectClipboard("(1234500.00; -2000.00)");
}

TEST_F(CopyResult, AnErrorCopiesNothingAndShowsItselfInRed) {
    type("1/0 = 4");
    select(1, 1);
    command();
    expectClipboard("before");
    EXPECT_EQ(text(), "1/0 = Error (division by zero)");
    EXPECT_EQ(selection().cpMin, 3);
    EXPECT_EQ(selection().cpMax, 3);
    // The error line is 30 characters long. EM_GETCHARFORMAT sets CFM_COLOR only when the whole
    // selection has one colour, so the expression has to be red too.
    select(0, 30);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    EXPECT_TRUE(format.dwMask & CFM_COLOR);
    EXPECT_EQ(format.crTextColor, red);
}

}  // namespace
}  // namespace kalko
