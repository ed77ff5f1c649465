// Reading, clearing and saving a large sheet in the real control (run under
// Wine: build-win/bench/work_area_files_bench.exe [size in KB ...]).
// Prints for each size the seconds of each step; with "--control", what the
// control itself takes instead, with none of our code around it. Memory is
// measured from outside, one size per run (the process's largest resident
// size: /usr/bin/time -f %M); "--read" stops after the first read, to see
// what one sheet costs.
#include <windows.h>
#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_store.h"
#include "app/work_area/work_area_files_win32.h"
#include "app/work_area/work_area_win32.h"
#include "expr/engine.h"

namespace {

using namespace kalko;

// Seconds on the performance counter. The starting point is arbitrary, so only the difference of
// two calls means anything, as `timed` uses it.
double now() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A sheet of evaluated lines, as Enter leaves them, of about `bytes` bytes.
std::string sheetOf(std::size_t bytes) {
    // The size is tested before each line is added, so the sheet ends on a whole line and may pass
    // `bytes` by part of one: for 20 bytes, two lines of 9 make 18, and a third brings it to 27.
    std::string sheet;
    for (int i = 0; sheet.size() < bytes; ++i) {
        sheet += std::to_string(i) + "+1 = " + std::to_string(i + 1) + "\r\n";
    }
    return sheet;
}

// Replaces whatever an earlier size or run left under that name. The file is opened without
// sharing, so it has to be closed here before a step can read it.
void putFile(const std::string& path, const std::string& content) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// The two overloads let `timed` take steps that answer with a plain bool as well as those that
// answer with a FileResult.
bool succeeded(bool ok) { return ok; }
bool succeeded(FileResult result) { return result.ok(); }

template <typename Step>
void timed(const char* name, Step step) {
    const double from = now();
    // The step runs to its end before the line is formatted, so printing is not part of its time.
    const bool ok = succeeded(step());
    std::printf("  %-34s %8.2f s%s\n", name, now() - from, ok ? "" : "  (failed)");
    // Shows each result at once, even when output goes to a pipe and the next step takes long.
    std::fflush(stdout);
}

// The cookie of `fromText`: the text is borrowed and must outlive the stream-in, and `at` is the
// next byte to hand over.
struct StreamText {
    const std::string* text;
    std::size_t at;
};

// The control calls this until it gets no bytes. Ten bytes asked for in fours go out as 4, 4, 2
// and then 0, which ends the stream; the return value 0 means no error.
DWORD CALLBACK fromText(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* source = reinterpret_cast<StreamText*>(cookie);
    const std::size_t n = std::min(static_cast<std::size_t>(size), source->text->size() - source->at);
    std::memcpy(buffer, source->text->data() + source->at, n);
    source->at += n;
    *done = static_cast<LONG>(n);
    return 0;
}

// Claims every byte as written, so that the control produces its whole output and no disk time is
// counted.
DWORD CALLBACK toNothing(DWORD_PTR, LPBYTE, LONG size, LONG* done) {
    *done = size;
    return 0;
}

HWND emptyControl(HWND parent) {
    HWND edit = CreateWindowExW(0, L"RichEdit20W", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, 0, 0,
                                600, 400, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    // A rich edit control otherwise limits entered text to 32,767 characters.
    SendMessageW(edit, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    return edit;
}

// The control alone: a plain "RichEdit20W" and its own messages.
void controlAlone(HWND parent, const std::string& sheet) {
    std::printf(" the control alone:\n");
    HWND edit = emptyControl(parent);
    timed("stream in (text)", [&] {
        StreamText source = {&sheet, 0};
        EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, fromText};
        SendMessageW(edit, EM_STREAMIN, SF_TEXT, reinterpret_cast<LPARAM>(&stream));
        // The control reports a failed stream here; the field starts at 0.
        return stream.dwError == 0;
    });
    timed("stream out (rich text)", [&] {
        EDITSTREAM stream = {0, 0, toNothing};
        SendMessageW(edit, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
        return stream.dwError == 0;
    });
    timed("select all, replace by nothing", [&] {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        // TRUE makes the replacement undoable, so the time includes what the control does to keep
        // the removed text.
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
        return true;
    });
    timed("destroy the control", [&] { return DestroyWindow(edit) != 0; });
}

}  // namespace

int main(int argc, char** argv) {
    initEngine();
    // Registers the class "RichEdit20W", without which `emptyControl` could not create its window.
    LoadLibraryA("riched20.dll");
    SettingsStore settings;
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    bool control = false;
    bool readOnly = false;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--control") == 0) {
            control = true;
        } else if (std::strcmp(argv[i], "--read") == 0) {
            readOnly = true;
        } else {
            sizes.push_back(std::atoi(argv[i]));
        }
    }
    if (sizes.empty()) sizes = {200, 1024};
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string text = std::string(temp) + "kalko bench sheet.txt";
    const std::string rich = std::string(temp) + "kalko bench sheet.rtf";
    const std::string small = std::string(temp) + "kalko bench small.txt";
    putFile(small, "2+3 = 5\r\n");
    for (const int kilobytes : sizes) {
        const std::string sheet = sheetOf(static_cast<std::size_t>(kilobytes) * 1024);
        putFile(text, sheet);
        std::printf("%d KB, %zu lines:\n", kilobytes, sheet.size() / 16);
        if (control) {
            controlAlone(parent, sheet);
        } else {
            // Each size gets a fresh work area, destroyed at the end of the pass, also when
            // `readOnly` leaves it early.
            auto workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
            MoveWindow(workArea->window, 0, 0, 600, 400, FALSE);
            timed("read (text)", [&] { return readFileInto(*workArea, text, SF_TEXT); });
            if (readOnly) continue;
            timed("save (rich text)", [&] { return writeFileFrom(workArea->window, rich, SF_RTF); });
            // Overwrites the generated sheet, so "read (text) once more" below reads what the work
            // area saved.
            timed("save (text)", [&] { return writeFileFrom(workArea->window, text, SF_TEXT); });
            timed("clear", [&] { clearWorkArea(workArea->window); return FileResult{}; });
            timed("undo the clear", [&] { undoEdit(*workArea); return FileResult{}; });
            // Reads over the full sheet that the undo is to bring back; the last step reads the
            // same file after a clear, for comparison.
            timed("read (rich text)", [&] { return readFileInto(*workArea, rich, SF_RTF); });
            timed("read a small file over it", [&] { return readFileInto(*workArea, small, SF_TEXT); });
            timed("read (text) once more", [&] { return readFileInto(*workArea, text, SF_TEXT); });
            timed("clear", [&] { clearWorkArea(workArea->window); return FileResult{}; });
            timed("read (rich text) after a clear", [&] { return readFileInto(*workArea, rich, SF_RTF); });
        }
    }
    DeleteFileA(text.c_str());
    DeleteFileA(rich.c_str());
    DeleteFileA(small.c_str());
    DestroyWindow(parent);
    return 0;
}
