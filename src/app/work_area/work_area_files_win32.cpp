#include "app/work_area/work_area_files_win32.h"

#include <commdlg.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/settings/settings_store.h"
#include "app/work_area/work_area_files.h"
#include "app/work_area/work_area_format_win32.h"
#include "app/work_area/work_area_win32.h"

namespace kalko {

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
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// Why the last system call failed.
FileResult failedNow() {
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return {FileProblem::NotFound};
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE: return {FileProblem::FolderNotFound};
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return {FileProblem::AccessDenied};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return {FileProblem::InUse};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return {FileProblem::DiskFull};
    default: return {FileProblem::Other, static_cast<std::uint32_t>(error)};
    }
}

// UTF-16 characters in memory, in pieces that keep a CR with its LF.
struct MemoryCharacters {
    std::u16string_view text;
    std::size_t at = 0;
};

DWORD CALLBACK readFromCharacters(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* source = reinterpret_cast<MemoryCharacters*>(cookie);
    const std::size_t most = static_cast<std::size_t>(std::max(size, 0L)) / sizeof(char16_t);
    const std::size_t n = most == 0 ? 0 : streamPieceLength(source->text, source->at, most);
    std::memcpy(buffer, source->text.data() + source->at, n * sizeof(char16_t));
    source->at += n;
    *done = static_cast<LONG>(n * sizeof(char16_t));
    return 0;
}

DWORD CALLBACK appendToBytes(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer),
                                                  static_cast<std::size_t>(std::max(size, 0L)));
    *done = size;
    return 0;
}

// A zero-terminated text handed to the control piece by piece.
struct MemoryText {
    const char* text;
    std::size_t position;
};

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
    SendMessageW(workArea, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
}

std::string streamOut(HWND workArea, UINT format) {
    std::string bytes;
    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&bytes), 0, appendToBytes};
    SendMessageW(workArea, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));
    return bytes;
}

// A whole regular file, of at most `limit` bytes. A device or a pipe could
// give bytes without end, or wait for them: neither is read.
FileResult readWholeFile(const std::string& path, std::uint64_t limit, std::string& bytes) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return failedNow();
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return {FileProblem::NotAFile};
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return failedNow();
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return {FileProblem::NotAFile};
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file.get(), &size)) return failedNow();
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) return {FileProblem::TooLarge};
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    // The size is read on, in case the file is not what it said.
    std::vector<char> buffer(1 << 16);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) return failedNow();
        if (read == 0) return {};
        if (bytes.size() + read > limit) return {FileProblem::TooLarge};
        bytes.append(buffer.data(), read);
    }
}

// The characters of a plain text file.
std::u16string plainTextCharacters(std::string_view bytes) {
    if (textEncodingOf(bytes) != TextEncoding::Ansi) return utf16FromUtf8(bytes);
    std::u16string text(bytes.size(), u'\0');
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                      reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(n, 0)));
    return text;
}

// The bytes of a plain text file: the code page when every character fits.
std::string plainTextBytes(std::u16string_view text) {
    if (text.empty()) return "";
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    BOOL lost = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0, nullptr, &lost);
    if (n <= 0 || lost) return utf8WithMarkFrom(text);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), n, nullptr, nullptr);
    return bytes;
}

int textLength(HWND workArea) {
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
    return static_cast<int>(SendMessageW(workArea, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0));
}

// Above this many characters the control's own deletion of everything takes
// long: its time grows with the square of the paragraphs it removes (a
// second for some 6,000 lines, minutes for 50,000).
constexpr int quickToDelete = 32768;

constexpr const char* programCaption = "Kalko 2";

void refreshFont(HWND workArea) { SendMessageW(workArea, MSG_REFRESH_FONT, 1, 0); }

// The file dialog's structure for one command; the name buffer starts with
// the setting "Default File".
struct FileDialog {
    OPENFILENAMEA dialog = {};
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
        // The dialog leaves the current folder alone: files named relative to
        // it are not moved.
        dialog.Flags = fileDialogFlags | OFN_NOCHANGEDIR;
        dialog.lpstrDefExt = "rtf";
    }
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
};

// A dialog that gave no name: a cancel does nothing, anything else is shown.
void dialogFailed(HWND owner) { reportDialogError(owner, CommDlgExtendedError()); }

}  // namespace

UINT streamFormatOf(const std::string& path) { return isRichTextName(path) ? SF_RTF : SF_TEXT; }

bool chooseFont(HWND workArea, SettingsStore& settings) {
    // Without a chosen font the dialog starts on the one the text shows.
    LOGFONTA font = storedFont(settings);
    if (font.lfHeight == 0) font = currentFont(workArea);
    font = forFontDialog(font);

    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = workArea;
    dialog.lpLogFont = &font;
    dialog.Flags = fontDialogFlags;
    if (!ChooseFontA(&dialog)) return false;
    font = fromFontDialog(font);
    settings.writeBinary(setting::Font, &font, sizeof font);
    applyFont(workArea, &font);
    return true;
}

void clearWorkArea(HWND window) {
    // A large sheet goes aside whole, with its control, rather than be deleted.
    WorkArea* workArea = workAreaOf(window);
    if (workArea && textLength(window) > quickToDelete) {
        if (HWND spare = makeSpareControl(*workArea)) {
            adoptControl(*workArea, spare, true);
            return;
        }
    }
    SendMessageW(window, EM_SETSEL, 0, -1);
    SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
    SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

bool replaceAllText(HWND workArea, const char* text) {
    MemoryText source = {text, 0};
    const bool ok = streamIn(workArea, SF_RTF, reinterpret_cast<DWORD_PTR>(&source), readFromMemory);
    SendMessageW(workArea, EM_SCROLLCARET, 0, 0);
    return ok;
}

FileResult readFileInto(WorkArea& workArea, const std::string& path, UINT format) {
    std::string bytes;
    const bool richText = format == SF_RTF;
    if (const FileResult read = readWholeFile(path, largestFileOf(richText), bytes); !read.ok()) return read;
    if (richText && !looksLikeRichText(bytes)) return {FileProblem::NotRichText};
    if (richText && richTextDepth(bytes) > deepestRichText) return {FileProblem::TooDeep};
    const SheetSize file = sheetSizeOf(bytes, richText);
    if (!fitsBeside(file, {})) return {FileProblem::TooLarge};
    // The display lines are at least the paragraphs.
    const SheetSize sheet = {static_cast<std::uint64_t>(textLength(workArea.window)),
                             static_cast<std::uint64_t>(SendMessageW(workArea.window, EM_GETLINECOUNT, 0, 0))};
    if (!fitsBeside(file, sheet)) return {FileProblem::NoRoomBeside};
    // The content goes into a control of its own, which takes the work
    // area's place only once it holds all of it; the control would otherwise
    // drop the old content before it knows whether it can read the new, and
    // it drops a large content slowly.
    // A sheet that a Clear set aside goes now, not beside the new one.
    if (workArea.setAside) {
        DestroyWindow(workArea.setAside);
        workArea.setAside = nullptr;
    }
    HWND spare = makeSpareControl(workArea);
    if (!spare) return failedNow();
    bool read = false;
    if (richText) {
        MemoryBytes source = {bytes};
        read = streamIn(spare, SF_RTF, reinterpret_cast<DWORD_PTR>(&source), readFromBytes);
    } else {
        const std::u16string characters = plainTextCharacters(bytes);
        MemoryCharacters source = {characters};
        read = streamIn(spare, SF_TEXT | SF_UNICODE, reinterpret_cast<DWORD_PTR>(&source), readFromCharacters);
    }
    if (!read) {
        DestroyWindow(spare);
        return {FileProblem::Unreadable};
    }
    SendMessageW(spare, EM_EMPTYUNDOBUFFER, 0, 0);
    adoptControl(workArea, spare, false);
    return {};
}

FileResult saveThroughTemporaryFile(const std::string& path, const FileWriter& write) {
    // A read-only file is not written over, as opening it for writing would refuse.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return {FileProblem::NotAFile};
        if (attributes & FILE_ATTRIBUTE_READONLY) return {FileProblem::ReadOnly};
    }
    const std::string temporary = temporaryFileOf(path);
    FileResult result;
    {
        FileHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid() || !write(file.get()) || !FlushFileBuffers(file.get()) || !file.close())
            result = failedNow();
    }
    if (result.ok() &&
        !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        result = failedNow();
    if (!result.ok()) DeleteFileA(temporary.c_str());
    return result;
}

FileResult writeFileFrom(HWND workArea, const std::string& path, UINT format) {
    std::string content;
    if (format == SF_RTF) {
        content = documentOf(streamOut(workArea, SF_RTF));
    } else {
        const std::string wide = streamOut(workArea, SF_TEXT | SF_UNICODE);
        content = plainTextBytes(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()),
                                                     wide.size() / sizeof(char16_t)));
    }
    return saveThroughTemporaryFile(path, [&](HANDLE file) {
        DWORD written = 0;
        return WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
               written == content.size();
    });
}

std::string fullPathOf(const std::string& path) {
    char full[MAX_PATH];
    if (path.empty()) return path;
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

std::string defaultFilePath(const WorkArea& workArea, const SettingsStore& settings) {
    const std::string& setting = settings.readString(setting::DefaultFile);
    return setting == workArea.defaultFileSetting ? workArea.defaultFilePath : fullPathOf(setting);
}

// An empty setting names no default file: nothing is read or saved.
FileResult readDefaultFile(WorkArea& workArea, const SettingsStore& settings) {
    const std::string path = defaultFilePath(workArea, settings);
    if (path.empty()) return {FileProblem::NotFound};
    const FileResult result = readFileInto(workArea, path, streamFormatOf(path));
    if (result.ok()) refreshFont(workArea.window);
    const bool missing = result.problem == FileProblem::NotFound || result.problem == FileProblem::FolderNotFound;
    workArea.unreadDefaultFile = result.ok() || missing ? "" : path;
    return result;
}

FileResult saveDefaultFile(WorkArea& workArea, const SettingsStore& settings) {
    const std::string path = defaultFilePath(workArea, settings);
    if (path.empty()) return {};
    const FileResult result = writeFileFrom(workArea.window, path, streamFormatOf(path));
    if (result.ok() && path == workArea.unreadDefaultFile) workArea.unreadDefaultFile.clear();
    return result;
}

void readFromFile(HWND owner, WorkArea& workArea, const SettingsStore& settings) {
    FileDialog file(owner, settings, "Retrieving the Work Area Content");
    if (!GetOpenFileNameA(&file.dialog)) return dialogFailed(owner);
    const FileResult result = readFileInto(workArea, file.name, streamFormatOf(file.name));
    if (result.ok()) refreshFont(workArea.window);
    reportFileResult(owner, FileAction::Read, file.name, result);
}

void saveAsFile(HWND owner, WorkArea& workArea, const SettingsStore& settings) {
    FileDialog file(owner, settings, "Saving the Work Area Content");
    if (!GetSaveFileNameA(&file.dialog)) return dialogFailed(owner);
    reportFileResult(owner, FileAction::Save, file.name, writeFileFrom(workArea.window, file.name, streamFormatOf(file.name)));
}

void selectDefaultFile(HWND owner, SettingsStore& settings) {
    FileDialog file(owner, settings, "Select the Default Work Area File");
    if (!GetSaveFileNameA(&file.dialog)) return dialogFailed(owner);
    settings.writeString(setting::DefaultFile, file.name);
}

void reportDialogError(HWND owner, DWORD code) {
    if (code == 0) return;
    char caption[32];
    std::snprintf(caption, sizeof caption, "Error #%d", static_cast<int>(code));
    MessageBoxA(owner, "File selection error, no action taken.", caption, MB_ICONERROR);
}

void reportFileResult(HWND owner, FileAction action, const std::string& path, FileResult result) {
    if (result.ok()) return;
    MessageBoxA(owner, fileFailureMessage(action, path, result).c_str(), programCaption, MB_OK | MB_ICONERROR);
}

bool saveAtExit(HWND owner, WorkArea& workArea, const SettingsStore& settings, bool canGoBack) {
    if (workArea.exitSaveDone) return true;
    const std::string path = defaultFilePath(workArea, settings);
    const bool unread = !path.empty() && path == workArea.unreadDefaultFile;
    const FileResult result = unread ? FileResult{FileProblem::Unread} : saveDefaultFile(workArea, settings);
    if (!result.ok()) {
        if (!canGoBack) {
            reportFileResult(owner, FileAction::Save, path, result);
        } else if (MessageBoxA(owner, exitSaveQuestion(path, result).c_str(), programCaption,
                               MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            return false;
        }
    }
    workArea.exitSaveDone = true;
    return true;
}

}  // namespace kalko
