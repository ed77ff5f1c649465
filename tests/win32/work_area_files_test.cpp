/*
 * Checks reading, saving and clearing the work area against real files, both through the functions
 * themselves and through the dialogs and the main window. The fixture gives each test a work area
 * under a hidden parent, its own settings and an empty folder, which is deleted afterwards with
 * what is in it. Modal dialogs and message boxes would block the test, so a ModalAnswer has to
 * exist before the call that opens one; its timer runs inside the modal loop and presses the
 * buttons. Tests that make a main window also have to unregister its class and take its quit
 * message out of the queue.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"
#include "test_parent_window.h"

namespace kalko {
namespace {

HWND makeParent() { return makeTestParent("Work area files test parent", DefWindowProcA, 0, 320, 240); }

// Binary mode keeps CR LF as it is in the file. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void putFile(const std::string& path, const std::string& content) {
    // The stream is a temporary, so the file is written out and closed when this statement ends
    // and can be opened by the code under test.
    std::ofstream(path, std::ios::binary) << content;
}

// The names in a folder, "." and ".." left out.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // Names come in the order of the file system, so a test that expects more than one has to sort
    // them. A folder that is not there gives an empty list.
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

// Answers every modal window of this thread (a dialog or a message box) from
// a thread timer, which the modal loop dispatches: records the last one's
// title and text, then lets `act` press its buttons.
class ModalAnswer {
public:
    using Act = std::function<void(HWND dialog)>;

    // The timer belongs to no window, so its procedure is called when any message loop of this
    // thread dispatches it. The procedure gets no pointer of ours and finds the object through
    // current_, which allows one ModalAnswer at a time.
    explicit ModalAnswer(Act act) : act_(std::move(act)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, tick);
    }
    // The timer may still have a message waiting, and tick returns at once when it finds current_
    // null.
    ~ModalAnswer() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Title and message are overwritten by each new dialog, so after a series they describe the
    // last one, while answered counts them all.
    std::string title;
    std::string message;  // the static text of a message box
    int answered = 0;

private:
    // "#32770" is the window class Windows gives to dialogs, which covers both message boxes and
    // the file and font dialogs. Returning FALSE ends the search at the first visible one.
    static BOOL CALLBACK findDialog(HWND window, LPARAM found) {
        char className[16] = {};
        GetClassNameA(window, className, sizeof className);
        if (std::strcmp(className, "#32770") == 0 && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalAnswer* self = current_;
        if (!self) return;
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&dialog));
        // The timer goes on ticking while a dialog is closing, and last_ keeps the same one from
        // being answered and counted twice.
        if (!dialog || dialog == self->last_) return;
        // Set before the action runs, so that a tick arriving during the action does not start it
        // again.
        self->last_ = dialog;
        char text[256] = {};
        GetWindowTextA(dialog, text, sizeof text);
        self->title = text;
        char message[256] = {};
        // The text of a message box, under either of its usual ids.
        if (!GetDlgItemTextA(dialog, 0xFFFF, message, sizeof message))
            GetDlgItemTextA(dialog, 100, message, sizeof message);
        self->message = message;
        ++self->answered;
        self->act_(dialog);
    }

    Act act_;
    UINT_PTR timer_ = 0;
    HWND last_ = nullptr;
    static inline ModalAnswer* current_ = nullptr;
};

// Posts the press instead of sending it, so the timer procedure has returned by the time the
// dialog acts on it and closes.
void press(HWND dialog, int button) { PostMessageA(dialog, WM_COMMAND, button, 0); }

// Types a name into a file dialog and confirms it.
ModalAnswer::Act chooseName(const std::string& name) {
    // The name is captured by value, because the action is called later from the timer, when the
    // caller's string may be gone.
    return [name](HWND dialog) {
        // Setting the text of an item that a dialog does not have merely fails, so both forms can
        // be tried without asking which one is there.
        SetDlgItemTextA(dialog, 0x480, name.c_str());  // the name field
        SetDlgItemTextA(dialog, 0x47C, name.c_str());  // or its combo box form
        press(dialog, IDOK);
    };
}

// The control's text in UTF-16, with each paragraph break as "\n".
std::wstring wideTextOf(HWND edit) {
    // 1200 is the code page number of UTF-16, used for the length and for the text so that both
    // count the same units.
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
    const auto count = SendMessageW(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    // One unit more than the text leaves room for the closing null, which the resize below cuts
    // off again.
    std::wstring buffer(static_cast<std::size_t>(count) + 1, L'\0');
    // The size is in bytes: a text of 5 units has a buffer of 6 and is announced as 12.
    GETTEXTEX request = {static_cast<DWORD>(buffer.size() * sizeof(wchar_t)), GT_DEFAULT, 1200, nullptr, nullptr};
    const auto copied = SendMessageW(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                     reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(copied));
    // Without GT_USECRLF the control gives a lone CR for each paragraph break, so one character
    // for one is enough.
    for (wchar_t& c : buffer)
        if (c == L'\r') c = L'\n';
    return buffer;
}

// The same in the code page.
std::string textOf(HWND edit) {
    const std::wstring wide = wideTextOf(edit);
    std::string text(wide.size(), '?');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                        static_cast<int>(text.size()), nullptr, nullptr);
    return text;
}

// The work area is made with a reference to the settings and a parent window, so both have to be
// there before it and outlast it.
class WorkAreaFiles : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND parent = nullptr;
    std::unique_ptr<WorkArea> workArea;
    std::string folder;

    // A read, or the clear of a large sheet, gives the work area a new control.
    HWND edit() const { return workArea->window; }

    void SetUp() override {
        parent = makeParent();
        ASSERT_NE(parent, nullptr);
        workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
        ASSERT_NE(workArea, nullptr);
        char temp[MAX_PATH];
        GetTempPathA(sizeof temp, temp);
        // The process number and the test's name keep runs at the same time, and the tests of one
        // run, out of each other's files.
        folder = std::string(temp) + "kalko files " + std::to_string(GetCurrentProcessId()) + " " +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override {
        // The work area is let go while its parent window still exists.
        workArea.reset();
        DestroyWindow(parent);
        for (const std::string& name : namesIn(folder)) {
            // A read-only file cannot be deleted, and one test makes such a file. A file left over
            // would also keep the folder from being removed.
            SetFileAttributesA(inFolder(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(inFolder(name).c_str());
        }
        RemoveDirectoryA(folder.c_str());
    }

    std::string inFolder(const std::string& name) const { return folder + "\\" + name; }

    std::string text() const { return textOf(edit()); }
    // Selects the range in order to ask for its format, so the selection is changed afterwards.
    COLORREF colourAt(LONG from, LONG to) {
        SendMessageA(edit(), EM_SETSEL, from, to);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(edit(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format.crTextColor;
    }
    // Needs an empty sheet, as the positions are fixed: "2+3" at 0 to 3, a blue " = 5" at 3 to 7
    // and two breaks with "5" after it. The text is then "2+3 = 5\n\n5", and the blue can be
    // looked for at 4 to 7.
    void writeSheet() {
        replaceRange(edit(), "2+3", 0x60000, 0, 0);
        replaceRange(edit(), " = 5", 0x60000 | textAttribute::Blue, 3, 0);
        replaceRange(edit(), "\n\n5", 0x60000, 7, 0);
    }
};

TEST_F(WorkAreaFiles, RichTextKeepsTheColoursAndPlainTextTheCharacters) {
    writeSheet();
    const std::string rich = inFolder("sheet.rtf");
    const std::string plain = inFolder("sheet.txt");
    ASSERT_TRUE(writeFileFrom(edit(), rich, SF_RTF).ok());
    ASSERT_TRUE(writeFileFrom(edit(), plain, SF_TEXT).ok());
    // A search backwards from position 0 can match only at the start, so this says that the file
    // begins with the RTF header.
    EXPECT_EQ(contentOf(rich).rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(contentOf(plain), "2+3 = 5\r\n\r\n5");

    // The sheet is emptied first, so that what is found afterwards can have come only from the
    // file.
    clearWorkArea(edit());
    ASSERT_TRUE(readFileInto(*workArea, rich, SF_RTF).ok());
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    EXPECT_EQ(colourAt(4, 7), RGB(0, 0, 255));

    clearWorkArea(edit());
    ASSERT_TRUE(readFileInto(*workArea, plain, SF_TEXT).ok());
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
}

TEST_F(WorkAreaFiles, TheNameDecidesTheFormat) {
    // The case of the extension does not count, and only the last extension does: ".rtf.bak" is
    // plain text.
    EXPECT_EQ(streamFormatOf("notes.RTF"), static_cast<UINT>(SF_RTF));
    EXPECT_EQ(streamFormatOf("notes.rtf.bak"), static_cast<UINT>(SF_TEXT));

    writeSheet();
    // The same sheet is saved under both names, and no format is passed: the name in the settings
    // is all that differs.
    settings.writeString(setting::DefaultFile, inFolder("notes.RTF"));
    ASSERT_TRUE(saveDefaultFile(*workArea, settings).ok());
    settings.writeString(setting::DefaultFile, inFolder("notes.rtf.bak"));
    ASSERT_TRUE(saveDefaultFile(*workArea, settings).ok());
    EXPECT_EQ(contentOf(inFolder("notes.RTF")).rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(contentOf(inFolder("notes.rtf.bak")), "2+3 = 5\r\n\r\n5");

    clearWorkArea(edit());
    settings.writeString(setting::DefaultFile, inFolder("notes.RTF"));
    ASSERT_TRUE(readDefaultFile(*workArea, settings).ok());
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    // Read as plain text, rich text shows its markup.
    putFile(inFolder("markup.rtf.bak"), contentOf(inFolder("notes.RTF")));
    settings.writeString(setting::DefaultFile, inFolder("markup.rtf.bak"));
    ASSERT_TRUE(readDefaultFile(*workArea, settings).ok());
    EXPECT_EQ(text().rfind("{\\rtf", 0), 0u);
}

TEST_F(WorkAreaFiles, AMissingDefaultFileChangesNothing) {
    writeSheet();
    settings.writeString(setting::DefaultFile, inFolder("WorkArea.rtf"));
    // The read fails before the sheet is touched, so text and colour are both as they were.
    EXPECT_FALSE(readDefaultFile(*workArea, settings).ok());
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    EXPECT_EQ(colourAt(4, 7), RGB(0, 0, 255));
}

TEST_F(WorkAreaFiles, TheDefaultFileIsWhereTheProgramStarted) {
    char kept[MAX_PATH];
    GetCurrentDirectoryA(sizeof kept, kept);
    // The default name is relative, and the folder it counts from is the current one when the work
    // area is made. The folder is therefore changed first and a second work area made in it.
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    EXPECT_EQ(settings.readString(setting::DefaultFile), ".\\WorkArea.rtf");
    workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
    // A dialog or anything else that moves the current folder moves it not.
    SetCurrentDirectoryA(kept);
    writeSheet();
    EXPECT_TRUE(saveDefaultFile(*workArea, settings).ok());
    clearWorkArea(edit());
    EXPECT_TRUE(readDefaultFile(*workArea, settings).ok());
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    // The file went to the folder of the start although the current folder was another by then.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"WorkArea.rtf"});
    EXPECT_EQ(defaultFilePath(*workArea, settings), inFolder("WorkArea.rtf"));
    // The full path is worked out apart from the setting, which keeps its relative form.
    EXPECT_EQ(settings.readString(setting::DefaultFile), ".\\WorkArea.rtf");
}

TEST_F(WorkAreaFiles, ASaveThatFailsHalfWayLeavesThePreviousFile) {
    const std::string target = inFolder("keep.rtf");
    putFile(target, "the previous sheet");
    // Stands in for a disk that fills up: some bytes get into the temporary file, then the
    // callback fails. The reason travels in the thread's last error, so it is set right before the
    // return, after the write that could change it.
    const FileResult saved = saveThroughTemporaryFile(target, [](HANDLE file) {
        DWORD written = 0;
        WriteFile(file, "half of a new", 13, &written, nullptr);
        SetLastError(ERROR_DISK_FULL);
        return false;
    });
    EXPECT_EQ(saved.problem, FileProblem::DiskFull);
    EXPECT_EQ(contentOf(target), "the previous sheet");
    // The target is the one file left, so the half-written temporary one has been removed.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"keep.rtf"});

    // The same through the control's stream: it succeeds, and replaces.
    writeSheet();
    ASSERT_TRUE(writeFileFrom(edit(), target, SF_TEXT).ok());
    EXPECT_EQ(contentOf(target), "2+3 = 5\r\n\r\n5");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"keep.rtf"});
}

// A save cut short by a kill leaves its temporary file beside the target: the
// next save of the target writes the same one and so removes it, and leaves
// the files of others alone.
TEST_F(WorkAreaFiles, TheNextSaveRemovesTheTemporaryFileOfOneCutShort) {
    const std::string target = inFolder("WorkArea.rtf");
    putFile(target, "the previous sheet");
    // The temporary name depends on the target alone, which is how a later save finds the leftover
    // of an earlier one.
    putFile(temporaryFileOf(target), "half of a new");
    putFile(inFolder("klk1A2B.tmp"), "another program's");
    writeSheet();
    ASSERT_TRUE(writeFileFrom(edit(), target, SF_TEXT).ok());
    EXPECT_EQ(contentOf(target), "2+3 = 5\r\n\r\n5");
    std::vector<std::string> names = namesIn(folder);
    // Sorting compares bytes, so the capital "W" comes before the small "k".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"WorkArea.rtf", "klk1A2B.tmp"}));
    EXPECT_EQ(contentOf(inFolder("klk1A2B.tmp")), "another program's");
}

TEST_F(WorkAreaFiles, ASaveThatCannotReplaceTheTargetLeavesIt) {
    const std::string target = inFolder("locked.txt");
    putFile(target, "the previous sheet");
    // TearDown takes this attribute off again before it deletes the file.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
    writeSheet();
    EXPECT_EQ(writeFileFrom(edit(), target, SF_TEXT).problem, FileProblem::ReadOnly);
    EXPECT_EQ(contentOf(target), "the previous sheet");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"locked.txt"});

    // A folder that is not there: nothing is written anywhere.
    EXPECT_EQ(writeFileFrom(edit(), inFolder("gone\\sheet.rtf"), SF_RTF).problem, FileProblem::FolderNotFound);
    // The failed save into the missing folder has not fallen back to another place in this one.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"locked.txt"});

    // The dialog's save says so, naming the file.
    ModalAnswer answer([&](HWND dialog) {
        // One action serves both windows and tells them apart by the title: the file dialog is
        // given the name, and the message box that follows is closed with OK.
        char title[128] = {};
        GetWindowTextA(dialog, title, sizeof title);
        if (std::string(title) == "Saving the Work Area Content") return chooseName(target)(dialog);
        press(dialog, IDOK);
    });
    saveAsFile(parent, *workArea, settings);
    // Two windows: the file dialog and the error message.
    EXPECT_EQ(answer.answered, 2);
    EXPECT_EQ(answer.title, "Kalko 2");
    EXPECT_EQ(answer.message, "Cannot save " + target + ": the file is read-only.");
    EXPECT_EQ(contentOf(target), "the previous sheet");
}

TEST_F(WorkAreaFiles, ReplaceAllTextStreamsRichTextFromMemory) {
    writeSheet();
    // "\par" ends the first paragraph, and the text comes back as "one\ntwo". The empty string
    // below is taken as an empty sheet and not as broken rich text.
    EXPECT_TRUE(replaceAllText(edit(), "{\\rtf1 one\\par two}"));
    EXPECT_EQ(text(), "one\ntwo");
    EXPECT_TRUE(replaceAllText(edit(), ""));
    EXPECT_EQ(text(), "");
}

TEST_F(WorkAreaFiles, ClearingCanBeUndone) {
    writeSheet();
    clearWorkArea(edit());
    EXPECT_EQ(text(), "");
    SendMessageA(edit(), EM_UNDO, 0, 0);
    EXPECT_EQ(text(), "2+3 = 5\n\n5");

    // A large sheet is set aside whole, and undo brings it back.
    std::string sheet;
    // Lines such as "0+1 = 1" are added until there are at least 50000 bytes, enough for the clear
    // to take its other way, which gives the work area a new control.
    for (int i = 0; sheet.size() < 50000; ++i) sheet += std::to_string(i) + "+1 = " + std::to_string(i + 1) + "\r\n";
    putFile(inFolder("large.txt"), sheet);
    ASSERT_TRUE(readFileInto(*workArea, inFolder("large.txt"), SF_TEXT).ok());
    // An edit after the read makes the sheet differ from the file, so undo cannot pass by simply
    // reading the file again.
    replaceRange(edit(), "7*6", 0x60000, 0, 0);
    const std::string large = text();
    clearWorkArea(edit());
    EXPECT_EQ(text(), "");
    // The style bit is checked, as IsWindowVisible would also depend on the hidden parent.
    EXPECT_TRUE(GetWindowLongW(edit(), GWL_STYLE) & WS_VISIBLE);
    // The new control has no undo list that knows of the old sheet, so bringing it back is the
    // work of undoEdit and not of EM_UNDO.
    EXPECT_FALSE(SendMessageW(edit(), EM_CANUNDO, 0, 0));
    // Text typed after the clear comes off first. Only when the control itself has nothing left to
    // undo does the next undoEdit bring back the sheet.
    replaceRange(edit(), "typed", 0x60000, 0, 0);
    undoEdit(*workArea);  // the typing first
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(SendMessageW(edit(), EM_CANUNDO, 0, 0));
    undoEdit(*workArea);
    // Compared inside EXPECT_TRUE, so that a failure does not print two texts of 50000 characters.
    EXPECT_TRUE(text() == large);
}

TEST_F(WorkAreaFiles, AFileThatCannotBeReadLeavesTheSheetAndSaysWhy) {
    writeSheet();
    putFile(inFolder("garbage.rtf"), "garbage, not rich text");
    // Well within the size in bytes, but a million paragraphs take the
    // control beyond the program's memory.
    std::string emptyLines;
    // A million line ends are 2,000,000 bytes.
    for (int i = 0; i < 1'000'000; ++i) emptyLines += "\r\n";
    putFile(inFolder("lines.txt"), emptyLines);
    // The file has to exist already, as it is opened below with OPEN_EXISTING.
    putFile(inFolder("big.txt"), "");
    {
        // A file larger than the limit, without writing its bytes.
        HANDLE big = CreateFileA(inFolder("big.txt").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        LARGE_INTEGER size;
        size.QuadPart = static_cast<LONGLONG>(largestSheetFile) + 1;
        // Moving the end of the file to one byte past the limit gives it that length with nothing
        // written.
        SetFilePointerEx(big, size, nullptr, FILE_BEGIN);
        SetEndOfFile(big);
        CloseHandle(big);
    }
    struct Case {
        std::string path;
        UINT format;
        FileProblem problem;
    };
    // A missing file and a missing folder are told apart, and a folder given as the file is a case
    // of its own. Each case runs on the same sheet, so a failed read that damaged it would also
    // show in the cases after it.
    const Case cases[] = {
        {inFolder("garbage.rtf"), SF_RTF, FileProblem::NotRichText},
        {inFolder("big.txt"), SF_TEXT, FileProblem::TooLarge},
        {inFolder("lines.txt"), SF_TEXT, FileProblem::TooLarge},
        {inFolder("missing.txt"), SF_TEXT, FileProblem::NotFound},
        {inFolder("gone\\missing.txt"), SF_TEXT, FileProblem::FolderNotFound},
        {folder, SF_TEXT, FileProblem::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(readFileInto(*workArea, c.path, c.format).problem, c.problem);
        EXPECT_EQ(text(), "2+3 = 5\n\n5");
        EXPECT_EQ(colourAt(4, 7), RGB(0, 0, 255));
    }
    // A device gives bytes without end: it is not read. (Wine shows the
    // system's own devices as a drive.)
    if (GetFileAttributesA("Z:\\dev\\zero") != INVALID_FILE_ATTRIBUTES) {
        const FileProblem problem = readFileInto(*workArea, "Z:\\dev\\zero", SF_TEXT).problem;
        // Either answer will do, since how the device presents itself depends on the system; what
        // counts is that the read comes to an end.
        EXPECT_TRUE(problem == FileProblem::NotAFile || problem == FileProblem::TooLarge);
        EXPECT_EQ(text(), "2+3 = 5\n\n5");
    }
    // The dialog's read says so, naming the file.
    ModalAnswer answer([&](HWND dialog) {
        char title[128] = {};
        GetWindowTextA(dialog, title, sizeof title);
        if (std::string(title) == "Retrieving the Work Area Content") return chooseName(inFolder("garbage.rtf"))(dialog);
        press(dialog, IDOK);
    });
    readFromFile(parent, *workArea, settings);
    // The file dialog and then the message with the reason.
    EXPECT_EQ(answer.answered, 2);
    EXPECT_EQ(answer.message, "Cannot read " + inFolder("garbage.rtf") + ": it is not rich text.");
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
}

TEST_F(WorkAreaFiles, PlainTextComesInExactlyAsInTheFile) {
    // Lines of every length put a CR LF across each boundary of the
    // control's reading pieces sooner or later.
    std::string content;
    // Line lengths go from 0 to 96 and start again, 4850 bytes a round with the line ends, so a
    // line end falls at ever new offsets over more than eight rounds.
    for (int i = 0; content.size() < 40000; ++i) content += std::string(static_cast<std::size_t>(i % 97), 'x') + "\r\n";
    content += "4095";
    std::string expected = content;
    // The search goes on from the place just changed, where a lone line feed now stands and cannot
    // match again.
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
        expected.replace(at, 2, "\n");
    putFile(inFolder("lines.txt"), content);
    ASSERT_TRUE(readFileInto(*workArea, inFolder("lines.txt"), SF_TEXT).ok());
    EXPECT_EQ(text(), expected);
    ASSERT_TRUE(writeFileFrom(edit(), inFolder("lines.txt"), SF_TEXT).ok());
    // Writing gives back the same bytes, with CR LF for each break and none added after the last
    // line.
    EXPECT_EQ(contentOf(inFolder("lines.txt")), content);
}

TEST_F(WorkAreaFiles, EveryCharacterSurvives) {
    // Typed, as the keyboard gives it to the wide control.
    SendMessageW(edit(), WM_CHAR, 0x4E2D, 1);
    SendMessageW(edit(), WM_CHAR, 0x6587, 1);
    SendMessageW(edit(), WM_CHAR, ' ', 1);
    SendMessageW(edit(), WM_CHAR, '1', 1);
    const std::wstring typed = L"\x4E2D\x6587 1";
    EXPECT_EQ(wideTextOf(edit()), typed);

    // Plain text: UTF-8 with its mark when the code page cannot hold them.
    ASSERT_TRUE(writeFileFrom(edit(), inFolder("notes.txt"), SF_TEXT).ok());
    // The first three bytes are the UTF-8 mark, followed by three bytes for each of the two
    // characters and then the plain " 1".
    EXPECT_EQ(contentOf(inFolder("notes.txt")), "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87 1");
    ASSERT_TRUE(writeFileFrom(edit(), inFolder("notes.rtf"), SF_RTF).ok());
    // Rich text holds exactly the document: nothing behind its last brace.
    const std::string rich = contentOf(inFolder("notes.rtf"));
    ASSERT_FALSE(rich.empty());
    EXPECT_EQ(rich.find('\0'), std::string::npos);
    // Taking everything from the last character that is not a line end must give the brace alone,
    // so no line end follows it either.
    EXPECT_EQ(rich.substr(rich.find_last_not_of("\r\n")), "}");
    for (const char* name : {"notes.txt", "notes.rtf"}) {
        SCOPED_TRACE(name);
        clearWorkArea(edit());
        // The same typed text has to come back from both files, each read in the format that its
        // name gives.
        ASSERT_TRUE(readFileInto(*workArea, inFolder(name), streamFormatOf(name)).ok());
        EXPECT_EQ(wideTextOf(edit()), typed);
    }
    // UTF-8 without a mark is read as UTF-8; bytes that are not UTF-8 in
    // the code page, and a text that fits it is written in it.
    putFile(inFolder("plain.txt"), "caf\xC3\xA9");
    ASSERT_TRUE(readFileInto(*workArea, inFolder("plain.txt"), SF_TEXT).ok());
    // The bytes C3 A9 are one character in UTF-8, U+00E9.
    EXPECT_EQ(wideTextOf(edit()), L"caf\xE9");
    putFile(inFolder("plain.txt"), "caf\xE9");
    ASSERT_TRUE(readFileInto(*workArea, inFolder("plain.txt"), SF_TEXT).ok());
    wchar_t expected[8] = {};
    // A lone E9 is not valid UTF-8. What it means depends on the system's code page, so the
    // expected text is asked for here.
    MultiByteToWideChar(CP_ACP, 0, "caf\xE9", 4, expected, 8);
    EXPECT_EQ(wideTextOf(edit()), expected);
    ASSERT_TRUE(writeFileFrom(edit(), inFolder("plain.txt"), SF_TEXT).ok());
    EXPECT_EQ(contentOf(inFolder("plain.txt")), "caf\xE9");
}

// Returning 1 asks for the next font and 0 ends the listing, so the first match is kept. Faces
// beginning with "@" are the turned variants for vertical writing and are passed over.
int CALLBACK firstTrueType(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM found) {
    if (!(type & TRUETYPE_FONTTYPE) || font->lfFaceName[0] == '@') return 1;
    *reinterpret_cast<std::string*>(found) = font->lfFaceName;
    return 0;
}

// A scalable face the system has, which the font dialog offers in bold.
std::string someTrueTypeFace() {
    std::string face;
    HDC screen = GetDC(nullptr);
    LOGFONTA all = {};
    // DEFAULT_CHARSET with no face name lists the fonts of all families. With no TrueType font
    // among them the result stays empty, which the caller has to check.
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(screen, &all, firstTrueType, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

TEST_F(WorkAreaFiles, TheFontDialogStoresTheChoiceAndTextIsNeverBold) {
    const std::string face = someTrueTypeFace();
    ASSERT_FALSE(face.empty());
    LOGFONTA bold = {};
    bold.lfHeight = 16;
    bold.lfWeight = FW_BOLD;
    std::strcpy(bold.lfFaceName, face.c_str());
    // The dialog opens on the stored font, so pressing OK without touching anything confirms a
    // bold one.
    settings.writeBinary(setting::Font, &bold, sizeof bold);
    writeSheet();
    {
        ModalAnswer answer([](HWND dialog) { press(dialog, IDOK); });
        EXPECT_TRUE(chooseFont(edit(), settings));
        EXPECT_EQ(answer.answered, 1);
    }
    LOGFONTA stored;
    std::memcpy(&stored, settings.readBinary(setting::Font).data(), sizeof stored);
    EXPECT_EQ(stored.lfFaceName, face);
    // The stored record keeps the bold weight while the text below does not get it: the weight is
    // dropped when the font is applied, not when it is stored.
    EXPECT_GE(stored.lfWeight, FW_BOLD);

    SendMessageA(edit(), EM_SETSEL, 0, -1);
    CHARFORMATA format = {};
    format.cbSize = sizeof format;
    SendMessageA(edit(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    EXPECT_EQ(format.szFaceName, face);
    // The mask bit says that the whole text agrees on its weight; without it the next check would
    // cover only part of the text.
    EXPECT_TRUE(format.dwMask & CFM_BOLD);
    EXPECT_FALSE(format.dwEffects & CFE_BOLD);
}

TEST_F(WorkAreaFiles, CancellingTheFontDialogChangesNothing) {
    ModalAnswer answer([](HWND dialog) { press(dialog, IDCANCEL); });
    EXPECT_FALSE(chooseFont(edit(), settings));
    EXPECT_EQ(answer.answered, 1);
    LOGFONTA stored;
    std::memcpy(&stored, settings.readBinary(setting::Font).data(), sizeof stored);
    // Height 0 is the record of no font chosen, the state before the dialog was opened.
    EXPECT_EQ(stored.lfHeight, 0);
}

TEST_F(WorkAreaFiles, TheThreeDialogCommands) {
    writeSheet();
    const std::string chosen = inFolder("chosen.rtf");
    {
        // Each dialog has its own ModalAnswer in a block, so the timer of one has ended before the
        // next starts.
        ModalAnswer answer(chooseName(chosen));
        saveAsFile(parent, *workArea, settings);
        EXPECT_EQ(answer.title, "Saving the Work Area Content");
    }
    EXPECT_EQ(contentOf(chosen).rfind("{\\rtf", 0), 0u);

    clearWorkArea(edit());
    {
        ModalAnswer answer(chooseName(chosen));
        readFromFile(parent, *workArea, settings);
        EXPECT_EQ(answer.title, "Retrieving the Work Area Content");
    }
    EXPECT_EQ(text(), "2+3 = 5\n\n5");

    {
        ModalAnswer answer(chooseName(chosen));
        selectDefaultFile(parent, settings);
        EXPECT_EQ(answer.title, "Select the Default Work Area File");
    }
    EXPECT_EQ(settings.readString(setting::DefaultFile), chosen);
    // Choosing the default file stores its name and leaves the folder as it was.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"chosen.rtf"});
}

TEST_F(WorkAreaFiles, ACancelledDialogDoesNothingAndShowsNothing) {
    writeSheet();
    ModalAnswer answer([](HWND dialog) { press(dialog, IDCANCEL); });
    saveAsFile(parent, *workArea, settings);
    readFromFile(parent, *workArea, settings);
    selectDefaultFile(parent, settings);
    // One object answers all three calls in turn, so a message box after a cancelled dialog would
    // raise the count.
    EXPECT_EQ(answer.answered, 3);  // the three dialogs, and no error box
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    EXPECT_EQ(settings.readString(setting::DefaultFile), ".\\WorkArea.rtf");
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST_F(WorkAreaFiles, ADialogErrorIsShownWithItsCode) {
    ModalAnswer answer([](HWND box) { press(box, IDOK); });
    // A code of 0 is what a dialog leaves behind when the user cancels it, so no message box may
    // appear.
    reportDialogError(parent, 0);
    EXPECT_EQ(answer.answered, 0);
    reportDialogError(parent, 12290);
    EXPECT_EQ(answer.title, "Error #12290");
    EXPECT_EQ(answer.message, "File selection error, no action taken.");
}

TEST_F(WorkAreaFiles, TheMainWindowReadsTheDefaultFileAtStartAndSavesItAtExit) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    const std::string sheet = inFolder("WorkArea.rtf");
    writeSheet();
    // The fixture's own work area writes the file that the main window is to find when it starts.
    ASSERT_TRUE(writeFileFrom(edit(), sheet, SF_RTF).ok());
    SettingsStore stored;
    stored.writeString(setting::DefaultFile, sheet);
    {
        MainWindow mainWindow(stored);
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        HWND area = mainWindow.workArea()->window;
        EXPECT_EQ(textOf(area), "2+3 = 5\n\n5");
        dispatchCommand(mainWindow, cmd::Clear);
        // Asked for again, because clearing may have given the work area a new control and the old
        // handle would then be dead.
        area = mainWindow.workArea()->window;
        EXPECT_EQ(textOf(area), "");
        SetWindowTextA(area, "7*6");
        // Destroying the window is what saves the sheet, so the file is looked at after this.
        DestroyWindow(window);
    }
    EXPECT_EQ(contentOf(sheet).find("2+3"), std::string::npos);
    EXPECT_NE(contentOf(sheet).find("7*6"), std::string::npos);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"WorkArea.rtf"});
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    MSG message;
    // The closed main window leaves a quit message in this thread's queue. The filter takes out
    // that message alone.
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// The width of each control of this thread as it is told to read content.
class StreamInWidths {
public:
    // The hook procedure gets no pointer of ours and goes through current_, so that is set before
    // the hook is, and one object can exist at a time.
    StreamInWidths() {
        current_ = this;
        hook_ = SetWindowsHookExA(WH_CALLWNDPROC, seen, nullptr, GetCurrentThreadId());
    }
    ~StreamInWidths() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    StreamInWidths(const StreamInWidths&) = delete;
    StreamInWidths& operator=(const StreamInWidths&) = delete;

    std::vector<LONG> widths;

private:
    // This kind of hook sees a sent message before the window does, so the width noted is the one
    // the control has when the reading begins, not one it is given later.
    static LRESULT CALLBACK seen(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->message == EM_STREAMIN && current_) {
            RECT client = {};
            GetClientRect(call->hwnd, &client);
            current_->widths.push_back(client.right);
        }
        // Passed on in every case, as other hooks may be waiting for the call.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_ = nullptr;
    static inline StreamInWidths* current_ = nullptr;
};

// At no width the control lays a sheet out a character to a line, in a time
// that grows with the square of its lines: the default file is read at start
// only once the work area has its size.
TEST_F(WorkAreaFiles, TheDefaultFileIsReadAtStartIntoAControlOfTheWorkAreasWidth) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    putFile(inFolder("WorkArea.rtf"), "{\\rtf1 2+3 = 5\\par 7*6 = 42}");
    SettingsStore stored;
    stored.writeString(setting::DefaultFile, inFolder("WorkArea.rtf"));
    // Nothing is to be saved when the window goes; the test is about the start alone.
    stored.writeFlag(setting::SaveDefaultAtExit, false);
    {
        StreamInWidths streams;
        MainWindow mainWindow(stored);
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(textOf(mainWindow.workArea()->window), "2+3 = 5\n7*6 = 42");
        RECT client = {};
        GetClientRect(mainWindow.workArea()->window, &client);
        // One read and no more: a first read into a narrow control followed by a second one would
        // also fail here.
        ASSERT_EQ(streams.widths.size(), 1u);
        EXPECT_GT(streams.widths[0], 0);
        // The width during the read equals the final one, so the text has not had to be laid out
        // again for another width.
        EXPECT_EQ(streams.widths[0], client.right);
        DestroyWindow(window);
    }
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

TEST_F(WorkAreaFiles, ASheetThatCannotBeSavedAtExitIsNotLostUnasked) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    SettingsStore stored;
    const std::string sheet = inFolder("gone\\WorkArea.rtf");
    stored.writeString(setting::DefaultFile, sheet);
    {
        MainWindow mainWindow(stored);
        // No ModalAnswer is at work here, so the missing default file must not bring up a message
        // at the start: nobody would close it.
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        SetWindowTextA(mainWindow.workArea()->window, "7*6");
        {
            // "No" keeps the window open with its text, and the ASSERT below stops the test if it
            // closed after all.
            ModalAnswer answer([](HWND box) { press(box, IDNO); });
            SendMessageA(window, WM_CLOSE, 0, 0);
            EXPECT_EQ(answer.answered, 1);
            EXPECT_EQ(answer.message.rfind("Cannot save " + sheet + ": the folder does not exist.", 0), 0u);
        }
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(textOf(mainWindow.workArea()->window), "7*6");
        {
            ModalAnswer answer([](HWND box) { press(box, IDYES); });
            SendMessageA(window, WM_CLOSE, 0, 0);
            EXPECT_EQ(answer.answered, 1);  // asked once, not again as the window goes
        }
        EXPECT_FALSE(IsWindow(window));
    }
    EXPECT_TRUE(namesIn(folder).empty());
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

TEST_F(WorkAreaFiles, ADefaultFileThatCannotBeReadAtStartIsShown) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    putFile(inFolder("WorkArea.rtf"), "garbage, not rich text");
    SettingsStore stored;
    stored.writeString(setting::DefaultFile, inFolder("WorkArea.rtf"));
    stored.writeFlag(setting::SaveDefaultAtExit, false);
    {
        // Made before the window, because the message box opens inside create, which returns only
        // after it is closed.
        ModalAnswer answer([](HWND box) { press(box, IDOK); });
        MainWindow mainWindow(stored);
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(answer.message, "Cannot read " + inFolder("WorkArea.rtf") + ": it is not rich text.");
        DestroyWindow(window);
    }
    EXPECT_EQ(contentOf(inFolder("WorkArea.rtf")), "garbage, not rich text");
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// A default file that is there but cannot be read is kept at exit: the sheet
// never held what it holds.
TEST_F(WorkAreaFiles, ADefaultFileThatCouldNotBeReadIsNotSavedOver) {
    ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr)));
    const std::string sheet = inFolder("WorkArea.rtf");
    // The opening group and deepestRichText more make one level too many. One closing brace more
    // than in the inner run keeps the groups balanced, so depth is the only reason to refuse it.
    const std::string deep = "{\\rtf1 " + std::string(deepestRichText, '{') + std::string(deepestRichText + 1, '}');
    // The two contents fail in different ways, the first for not being rich text and the second
    // for its depth, and both must protect the file.
    for (const std::string& content : {std::string("2+3 = 5\r\nplain text from an editor\r\n"), deep}) {
        SCOPED_TRACE(content);
        putFile(sheet, content);
        SettingsStore stored;
        stored.writeString(setting::DefaultFile, sheet);
        MainWindow mainWindow(stored);
        HWND window = nullptr;
        {
            ModalAnswer answer([](HWND box) { press(box, IDOK); });
            window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(answer.message.rfind("Cannot read " + sheet + ": ", 0), 0u);
        }
        // The sheet now has content of its own, so a save at exit would have something to put in
        // place of the file.
        SetWindowTextA(mainWindow.workArea()->window, "7*6");
        {
            // "Yes" lets the window close without saving, and the file must still hold its old
            // content.
            ModalAnswer answer([](HWND box) { press(box, IDYES); });
            SendMessageA(window, WM_CLOSE, 0, 0);
            EXPECT_EQ(answer.answered, 1);
            EXPECT_EQ(answer.message.rfind("Cannot save " + sheet +
                                               ": it could not be read, and saving would replace what it holds.",
                                           0),
                      0u);
        }
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(contentOf(sheet), content);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"WorkArea.rtf"});
        // The window's quit would end the next message box at once.
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    // Saved on the user's command, the file is the sheet's again.
    {
        // The file still holds the deeply nested text of the last pass, so this start fails to
        // read it as well.
        SettingsStore stored;
        stored.writeString(setting::DefaultFile, sheet);
        stored.writeFlag(setting::SaveDefaultAtExit, false);
        ModalAnswer answer([](HWND box) { press(box, IDOK); });
        MainWindow mainWindow(stored);
        HWND window = mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
        ASSERT_NE(window, nullptr);
        SetWindowTextA(mainWindow.workArea()->window, "7*6");
        dispatchCommand(mainWindow, cmd::SaveDefaultFile);
        // The work area remembers the path it could not read, and a save on command clears it. The
        // save at exit that follows then goes through without a question.
        EXPECT_TRUE(mainWindow.workArea()->unreadDefaultFile.empty());
        EXPECT_TRUE(saveAtExit(window, *mainWindow.workArea(), stored, true));
        DestroyWindow(window);
        EXPECT_EQ(answer.answered, 1);  // the read's message alone
    }
    EXPECT_NE(contentOf(sheet).find("7*6"), std::string::npos);
    UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr));
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// The control ends the program on groups nested deeper than it keeps track
// of: such a file is refused before it sees it.
TEST_F(WorkAreaFiles, ADeeplyNestedFileIsRefused) {
    writeSheet();
    // The outer group counts as the first level, so depth - 1 more are put inside it: a depth of 3
    // gives "{\rtf1\ansi {{x}}}".
    const auto nested = [](std::size_t depth) {
        return "{\\rtf1\\ansi " + std::string(depth - 1, '{') + "x" + std::string(depth - 1, '}') + "}";
    };
    putFile(inFolder("deepest.rtf"), nested(deepestRichText));
    putFile(inFolder("deeper.rtf"), nested(deepestRichText + 1));
    putFile(inFolder("deep.txt"), nested(200));
    // The refused file comes first, while the sheet still has its known text to compare with; the
    // next read replaces it.
    EXPECT_EQ(readFileInto(*workArea, inFolder("deeper.rtf"), SF_RTF).problem, FileProblem::TooDeep);
    EXPECT_EQ(text(), "2+3 = 5\n\n5");
    // Exactly the limit is still accepted, which pins the border between the two depths.
    ASSERT_TRUE(readFileInto(*workArea, inFolder("deepest.rtf"), SF_RTF).ok());
    EXPECT_EQ(text(), "x");
    // Plain text is no rich text, however many braces it holds.
    ASSERT_TRUE(readFileInto(*workArea, inFolder("deep.txt"), SF_TEXT).ok());
    EXPECT_EQ(text(), nested(200));
}

}  // namespace
}  // namespace kalko
