/*
 * Streams the whole content of a rich edit control to and from files, and runs the font and file
 * dialogs around that. A dialog command fills a FileDialog from the settings, and the name that
 * comes back decides through streamFormatOf whether rich or plain text is streamed. Reading goes
 * through streamIn, which drives a callback that delivers the bytes piece by piece; saving goes
 * through saveThroughTemporaryFile, which moves the finished file into place at the end. Nothing
 * is kept here between calls: the lasting state is in the control, the settings and the files.
 */
#include "app/work_area_files_win32.h"

#include <commdlg.h>
#include <richedit.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/settings_store.h"
#include "app/work_area_files.h"
#include "app/work_area_format_win32.h"
#include "app/work_area_win32.h"

namespace kalko {

// chooseFont stores a LOGFONTA byte for byte, so the structure must have exactly the size of the
// stored record.
static_assert(sizeof(LOGFONTA) == fontRecordSize);

namespace {

constexpr DWORD fontDialogFlags =
    CF_SCREENFONTS | CF_PRINTERFONTS | CF_INITTOLOGFONTSTRUCT | CF_FORCEFONTEXIST | CF_NOVERTFONTS;
static_assert(fontDialogFlags == 0x01010043);

constexpr DWORD fileDialogFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN | OFN_LONGNAMES;
static_assert(fileDialogFlags == 0x208804);

// The dialog structure without the later extension, so that every version
// of the dialog accepts it.
constexpr DWORD fileDialogSize = 76;

// Pairs of caption and pattern, each part ended by a zero. The literal's own terminator adds the
// second zero that ends the list.
constexpr char fileFilter[] =
    "Rich Text Files\0*.rtf\0"
    "Text Files\0*.txt\0"
    "Both Rich and Plain Text Files\0*.rtf;*.txt\0"
    "All Files\0*.*\0";

// An open file handle, closed when it goes.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now; false when the system could not finish the file.
    bool close() {
        const bool closed = CloseHandle(handle_) != 0;
        // The handle is forgotten even when closing fails, so the destructor does not close it a
        // second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The cookie is the file handle itself. At the end of the file ReadFile succeeds with 0 bytes, and
// that count ends the stream; a non-zero answer stops it as an error.
DWORD CALLBACK readFromFileHandle(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    DWORD read = 0;
    const BOOL ok = ReadFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(size), &read, nullptr);
    *done = static_cast<LONG>(read);
    return ok ? 0 : 1;
}

DWORD CALLBACK writeToFileHandle(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    DWORD written = 0;
    const BOOL ok = WriteFile(reinterpret_cast<HANDLE>(cookie), buffer, static_cast<DWORD>(size), &written, nullptr);
    *done = static_cast<LONG>(written);
    // A short write is a failure too, say 1000 of 4096 bytes on a full disk, so that a cut-off
    // file does not replace the old one.
    return ok && written == static_cast<DWORD>(size) ? 0 : 1;
}

// A zero-terminated text handed to the control piece by piece.
struct MemoryText {
    const char* text;
    std::size_t position;
};

// Called repeatedly until it delivers nothing, with `position` carried over between calls. A text
// of 10 characters and a buffer of 4 give 4, 4, 2 and then 0; the closing zero is not copied.
DWORD CALLBACK readFromMemory(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* source = reinterpret_cast<MemoryText*>(cookie);
    LONG copied = 0;
    while (copied < size && source->text[source->position] != '\0') {
        buffer[copied++] = static_cast<BYTE>(source->text[source->position++]);
    }
    *done = copied;
    return 0;
}

bool streamIn(HWND workArea, UINT format, DWORD_PTR cookie, EDITSTREAMCALLBACK callback) {
    EDITSTREAM stream = {cookie, 0, callback};
    // The message returns only when the stream has ended, so the structure and what the cookie
    // points to may live on the caller's stack.
    SendMessageA(workArea, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
}

void refreshFont(HWND workArea) { SendMessageA(workArea, MSG_REFRESH_FONT, 1, 0); }

// The file dialog's structure for one command; the name buffer starts with
// the setting "Default File".
struct FileDialog {
    OPENFILENAMEA dialog = {};
    // `dialog.lpstrFile` points into this array, so the object cannot be copied and must outlive
    // the dialog call.
    char name[MAX_PATH] = {};

    FileDialog(HWND owner, const SettingsStore& settings, const char* title) {
        std::snprintf(name, sizeof name, "%s", settings.readString(setting::DefaultFile).c_str());
        dialog.lStructSize = fileDialogSize;
        dialog.hwndOwner = owner;
        dialog.lpstrFilter = fileFilter;
        dialog.nFilterIndex = 1;
        dialog.lpstrFile = name;
        dialog.nMaxFile = sizeof name;
        dialog.lpstrTitle = title;
        dialog.Flags = fileDialogFlags;
        // Added to a name typed without an extension: with the rich text filter, "sheet" becomes
        // "sheet.rtf" and is then streamed as rich text.
        dialog.lpstrDefExt = "rtf";
    }
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
};

// A dialog that gave no name: a cancel does nothing, anything else is shown.
void dialogFailed(HWND owner) { reportDialogError(owner, CommDlgExtendedError()); }

}  // namespace

// Reading and saving both ask here, so a file is read back in the format its name had it saved in.
UINT streamFormatOf(const std::string& path) { return isRichTextName(path) ? SF_RTF : SF_TEXT; }

bool chooseFont(HWND workArea, SettingsStore& settings) {
    // Without a chosen font the dialog starts on the one the text shows.
    LOGFONTA font = storedFont(settings);
    if (font.lfHeight == 0) font = currentFont(workArea);

    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = workArea;
    // The dialog takes its starting font from this record and writes the choice back into it.
    dialog.lpLogFont = &font;
    dialog.Flags = fontDialogFlags;
    if (!ChooseFontA(&dialog)) return false;
    settings.writeBinary(setting::Font, &font, sizeof font);
    applyFont(workArea, &font);
    return true;
}

void clearWorkArea(HWND workArea) {
    SendMessageA(workArea, EM_SETSEL, 0, -1);
    // TRUE lets the control's undo bring the cleared text back.
    SendMessageA(workArea, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
    SendMessageA(workArea, EM_SCROLLCARET, 0, 0);
}

bool replaceAllText(HWND workArea, const char* text) {
    MemoryText source = {text, 0};
    const bool ok = streamIn(workArea, SF_RTF, reinterpret_cast<DWORD_PTR>(&source), readFromMemory);
    SendMessageA(workArea, EM_SCROLLCARET, 0, 0);
    return ok;
}

bool readFileInto(HWND workArea, const std::string& path, UINT format) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    // The control has not been touched yet, so a missing file leaves its content alone.
    if (!file.valid()) return false;
    return streamIn(workArea, format, reinterpret_cast<DWORD_PTR>(file.get()), readFromFileHandle);
}

bool saveThroughTemporaryFile(const std::string& path, const FileWriter& write) {
    // A read-only file is not written over, as opening it for writing would refuse.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A target that does not exist yet has no attributes and passes.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    char temporary[MAX_PATH];
    // With 0 as its number the call also creates the empty file, so a later failure has to delete
    // it. It lies in the target's folder because the move below does not copy between volumes.
    if (!GetTempFileNameA(folderOf(path).c_str(), "klk", 0, temporary)) return false;
    bool written = false;
    {
        // The block ends before the move: this handle does not share deletion, so the file could
        // not be renamed while open.
        FileHandle file(CreateFileA(temporary, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        // The steps stop at the first failure, and closing counts as one of them. After an earlier
        // failure the destructor closes the handle.
        written = file.valid() && write(file.get()) && FlushFileBuffers(file.get()) && file.close();
    }
    if (written && MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileA(temporary);
    return false;
}

bool writeFileFrom(HWND workArea, const std::string& path, UINT format) {
    return saveThroughTemporaryFile(path, [&](HANDLE file) {
        EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(file), 0, writeToFileHandle};
        SendMessageA(workArea, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));
        return stream.dwError == 0;
    });
}

bool readDefaultFile(HWND workArea, const SettingsStore& settings) {
    const std::string& path = settings.readString(setting::DefaultFile);
    // A missing default file is no error and changes nothing.
    if (!readFileInto(workArea, path, streamFormatOf(path))) return false;
    refreshFont(workArea);
    return true;
}

bool saveDefaultFile(HWND workArea, const SettingsStore& settings) {
    const std::string& path = settings.readString(setting::DefaultFile);
    return writeFileFrom(workArea, path, streamFormatOf(path));
}

void readFromFile(HWND owner, HWND workArea, const SettingsStore& settings) {
    FileDialog file(owner, settings, "Retrieving the Work Area Content");
    if (!GetOpenFileNameA(&file.dialog)) return dialogFailed(owner);
    // The name alone decides the format, whatever filter was selected.
    if (readFileInto(workArea, file.name, streamFormatOf(file.name))) refreshFont(workArea);
}

void saveAsFile(HWND owner, HWND workArea, const SettingsStore& settings) {
    FileDialog file(owner, settings, "Saving the Work Area Content");
    if (!GetSaveFileNameA(&file.dialog)) return dialogFailed(owner);
    writeFileFrom(workArea, file.name, streamFormatOf(file.name));
}

// A save dialog, so that a file which does not exist yet can be named. Only the name is stored; no
// file is read or written here.
void selectDefaultFile(HWND owner, SettingsStore& settings) {
    FileDialog file(owner, settings, "Select the Default Work Area File");
    if (!GetSaveFileNameA(&file.dialog)) return dialogFailed(owner);
    settings.writeString(setting::DefaultFile, file.name);
}

void reportDialogError(HWND owner, DWORD code) {
    if (code == 0) return;
    char caption[32];
    // The code is shown in decimal: 0x3002 reads "Error #12290".
    std::snprintf(caption, sizeof caption, "Error #%d", static_cast<int>(code));
    MessageBoxA(owner, "File selection error, no action taken.", caption, MB_ICONERROR);
}

}  // namespace kalko
