#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_store.h"
#include "app/work_area/sheet_recalculation_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "base/scanner.h"
#include "test_parent_window.h"
#include "win32/program_process.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

constexpr COLORREF black = 0x000000, red = 0x0000FF, blue = 0xFF0000;

// The sheet on standard input of this build's kalko.exe, and what it writes.
std::string kalkoFilter(const std::string& sheet, const char* options) {
    const std::string program = buildTreeProgram("kalko.exe");
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE inputRead, inputWrite, outputRead, outputWrite;
    if (!CreatePipe(&inputRead, &inputWrite, &inherited, 0)) return "no pipe";
    if (!CreatePipe(&outputRead, &outputWrite, &inherited, 0)) return "no pipe";
    SetHandleInformation(inputWrite, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inputRead;
    startup.hStdOutput = outputWrite;
    startup.hStdError = outputWrite;
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + program + "\" " + options;
    const bool started = CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                        nullptr, nullptr, &startup, &process) != 0;
    CloseHandle(inputRead);
    CloseHandle(outputWrite);
    std::string output = started ? "" : "kalko.exe did not start";
    if (started) {
        // The sheets are small: the pipe takes the whole of one before
        // kalko answers.
        DWORD written = 0;
        WriteFile(inputWrite, sheet.data(), static_cast<DWORD>(sheet.size()), &written, nullptr);
    }
    CloseHandle(inputWrite);
    char buffer[4096];
    DWORD read = 0;
    while (started && ReadFile(outputRead, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        output.append(buffer, read);
    }
    CloseHandle(outputRead);
    if (started) {
        WaitForSingleObject(process.hProcess, 20000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    std::erase(output, '\r');  // a console program's text mode
    return output;
}

// A work area in a parent window.
class SheetRecalculation : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND parent = nullptr;
    std::unique_ptr<WorkArea> workArea;
    HWND edit = nullptr;

    void SetUp() override {
        parent = makeTestParent("Sheet recalculation test parent", DefWindowProcA, 0, 320, 240);
        ASSERT_NE(parent, nullptr);
        workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
        ASSERT_NE(workArea, nullptr);
        edit = workArea->window;
        MoveWindow(edit, 0, 0, 320, 240, FALSE);
    }
    void TearDown() override {
        workArea.reset();
        DestroyWindow(parent);
        swapDecimalMarks(false, false);
    }

    // The sheet as the user left it: black text, no undo step of its own.
    void write(const std::string& sheet) {
        SetWindowTextA(edit, "");
        replaceRange(edit, sheet, 0x40000, 0, 0);
        SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    }
    std::string text() const { return workAreaText(edit); }
    CHARRANGE selection() const {
        CHARRANGE range = {};
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range;
    }
    void select(LONG from, LONG to) { SendMessageA(edit, EM_SETSEL, from, to); }
    void expectColour(LONG from, LONG to, COLORREF colour) {
        SCOPED_TRACE(testing::Message() << "characters " << from << " to " << to);
        const CHARRANGE kept = selection();
        select(from, to);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        select(kept.cpMin, kept.cpMax);
        EXPECT_TRUE(format.dwMask & CFM_COLOR) << "mixed colours";
        EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
        EXPECT_EQ(format.crTextColor, colour);
    }
};

// Notes, old results right and wrong, errors, base prefixes, units, complex
// values, blank lines and lines of blanks, lines never evaluated, the copies
// of results that Enter leaves below them: the work area and the kalko
// command's recalculation make one sheet of them, in each format and with the
// decimal comma.
TEST_F(SheetRecalculation, GivesTheSheetThatTheCommandGives) {
    const std::string sheet =
        "Costs of the trip\n"
        "2+3 = 4\n"
        "2^10 = 1,024\n"
        "\n"
        "1,024\n"
        "1/3 =\n"
        "  7*6  \n"
        "'16 255 = 16'FF\n"
        "16'FF\n"
        "5 ft =\n"
        "100 kph -> mph = 60\n"
        "300 -> C =\n"
        "sqrt(-4) = 2\n"
        "(3; 4) * (1; -2) =\n"
        "2 3/4 =\n"
        "1/0 = Error (division by zero)\n"
        "2+ =\n"
        "   \n"
        "= 3\n"
        "x=1\n"
        "5\n"
        "1234.5678 = 1\n"
        "\n"
        "avg(1; 2; 3; 4) = 2.5";
    const struct {
        const char* options;
        int format;
    } cases[] = {
        {"--recalculate", 0},
        {"--recalculate --format scientific", 1},
        {"--recalculate --format rational", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        settings.writeInt(setting::SelectedFormat, c.format);
        write(sheet);
        recalculateAll(*workArea);
        EXPECT_EQ(text() + "\n", kalkoFilter(sheet + "\n", c.options));
    }
    settings.writeInt(setting::SelectedFormat, 0);
    const std::string comma = "1,5+1 = 3\n2,5*2 =\n1.000,5 =\navg(1,5; 2) = 0\n2,5*2\nnote";
    swapDecimalMarks(true, false);
    write(comma);
    recalculateAll(*workArea);
    EXPECT_EQ(text() + "\n", kalkoFilter(comma + "\n", "--recalculate --comma"));
}

// Each line in the colours Enter gives it, the whole sheet in one edit that
// Escape takes away and Shift+Escape brings back.
TEST_F(SheetRecalculation, WritesEnterColoursInOneUndoStep) {
    const std::string sheet = "2+3 = 4\nnote\n\n1/0 = 1\n7 = 8";
    write(sheet);
    recalculateAll(*workArea);
    const std::string expected = "2+3 = 5\nnote\n\n1/0 = Error (division by zero)\n7";
    ASSERT_EQ(text(), expected);
    expectColour(0, 3, black);
    expectColour(3, 7, blue);
    expectColour(8, 12, black);
    expectColour(14, 44, red);
    expectColour(45, 46, black);
    undoEdit(*workArea);
    EXPECT_EQ(text(), sheet);
    expectColour(0, static_cast<LONG>(sheet.size()), black);
    EXPECT_FALSE(SendMessageA(edit, EM_CANUNDO, 0, 0));
    redoEdit(*workArea);
    EXPECT_EQ(text(), expected);
    expectColour(3, 7, blue);
    expectColour(14, 44, red);
}

// Lines that stay as they are are not written again: a sheet that is up to
// date gets no edit at all, and Escape still undoes the edit before.
TEST_F(SheetRecalculation, ASheetThatIsUpToDateStaysUntouched) {
    write("2+3 = 5\n\n5\nnote = Error (unknown name)");
    recalculateAll(*workArea);
    EXPECT_EQ(text(), "2+3 = 5\n\n5\nnote = Error (unknown name)");
    EXPECT_FALSE(SendMessageA(edit, EM_CANUNDO, 0, 0));
    expectColour(0, 7, black);
}

// Characters that the single-byte text cannot hold stay as the user put
// them, and the error follows them, as at Enter.
TEST_F(SheetRecalculation, KeepsCharactersTheTextCannotHold) {
    SetWindowTextA(edit, "");
    SETTEXTEX replace = {ST_SELECTION, 1200};
    SendMessageA(edit, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&replace),
                 reinterpret_cast<LPARAM>(L"1+1 =\r  \x03C0+1 = 4\r2 = \x03C0"));
    recalculateAll(*workArea);
    wchar_t buffer[256] = {};
    GetWindowTextW(edit, buffer, 256);
    EXPECT_EQ(std::wstring(buffer), L"1+1 = 2\r\n  \x03C0+1 = Error (invalid format)\r\n2");
    expectColour(8, 38, red);
}

// The caret keeps its line and its column there, clamped to the line's new
// length; the first line in view stays the first.
TEST_F(SheetRecalculation, KeepsTheCaretInItsLineAndTheView) {
    const struct {
        const char* sheet;
        LONG caret;
        const char* recalculated;
        LONG after;
    } cases[] = {
        {"1+1 =\n2+2 =\n3+3 =",            13, "1+1 = 2\n2+2 = 4\n3+3 = 6", 17},  // line 3, column 1
        {"1+1 =\n2+2 = 5 and more\n3+3 =", 20, "1+1 = 2\n2+2 = 4\n3+3 = 6", 15},  // a line got shorter
        {"1+1 =\n2+2 =\n3+3 =",            0,  "1+1 = 2\n2+2 = 4\n3+3 = 6", 0},
        {"1+1 =\n2+2 =\n3+3 =",            15, "1+1 = 2\n2+2 = 4\n3+3 = 6", 19},  // the same column
        {"1+1\n2+2 =",                      1,  "1+1\n2+2 = 4",               1},  // a bare line stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        write(c.sheet);
        select(c.caret, c.caret);
        recalculateAll(*workArea);
        EXPECT_EQ(text(), c.recalculated);
        const CHARRANGE after = selection();
        EXPECT_EQ(after.cpMin, c.after);
        EXPECT_EQ(after.cpMax, c.after);
    }

    // A short sheet is rewritten in place, a long one in a control of its own.
    for (const int lines : {200, 3000}) {
        SCOPED_TRACE(testing::Message() << lines << " lines");
        std::string sheet;
        for (int i = 0; i < lines; ++i) sheet += std::to_string(i) + "+1 =\n";
        write(sheet);
        SendMessageA(edit, EM_LINESCROLL, 0, 100);
        const auto top = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
        ASSERT_GT(top, 50);
        const auto line = static_cast<LONG>(SendMessageA(edit, EM_LINEINDEX, top + 2, 0));
        select(line + 1, line + 1);
        SendMessageA(edit, EM_LINESCROLL, 0, top - SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
        recalculateAll(*workArea);
        edit = workArea->window;
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), top);
        const auto lineNow = static_cast<LONG>(SendMessageA(edit, EM_LINEINDEX, top + 2, 0));
        EXPECT_EQ(selection().cpMax, lineNow + 1);
        EXPECT_EQ(text().substr(0, 14), "0+1 = 1\n1+1 = ");
    }
}

// A long sheet that changes throughout is written anew whole, as the short
// one in place; one Escape brings back the sheet as it was.
TEST_F(SheetRecalculation, ALongSheetComesBackWithOneEscape) {
    std::string sheet, expected;
    for (int i = 0; i < 3000; ++i) {
        sheet += "1+" + std::to_string(i) + "-" + std::to_string(i) + " = 0\n\n0\n";
        expected += "1+" + std::to_string(i) + "-" + std::to_string(i) + " = 1\n\n0\n";
    }
    write(sheet + "note\n1/0 = 1");
    recalculateAll(*workArea);
    edit = workArea->window;
    EXPECT_EQ(text(), expected + "note\n1/0 = Error (division by zero)");
    expectColour(0, 5, black);
    expectColour(5, 9, blue);
    const LONG end = static_cast<LONG>(text().size());
    expectColour(end - 35, end - 31, black);
    expectColour(end - 30, end, red);
    SendMessageA(edit, WM_CHAR, 0x1B, 1);  // Escape
    edit = workArea->window;
    EXPECT_EQ(text(), sheet + "note\n1/0 = 1");
    expectColour(0, 7, black);
}

}  // namespace
}  // namespace kalko
