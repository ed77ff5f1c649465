// The work area's content as a whole: cleared, replaced, read from and saved
// to files (rich text or plain text by the file's name), through the
// standard dialogs; and the user's choice of font.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "app/work_area/work_area_files.h"

namespace kalko {

class SettingsStore;
struct WorkArea;

// Rich text (SF_RTF) when the name ends with ".rtf" in any case, else SF_TEXT.
UINT streamFormatOf(const std::string& path);

// Command "&Font": the font dialog over the setting "Font"; on OK the choice
// is stored and applied. Answers whether it was chosen.
bool chooseFont(HWND workArea, SettingsStore& settings);

// Empties the work area so that undo brings the content back.
void clearWorkArea(HWND workArea);

// The whole content from a zero-terminated rich text in memory.
bool replaceAllText(HWND workArea, const char* text);

// The whole content from a file: only a regular file no larger than
// `largestSheetFile`, nor than fits beside the sheet it replaces, read
// completely before the work area changes. A file
// that cannot be read, or whose content the control cannot take, leaves the
// work area as it was. Plain text is read as its encoding has it.
FileResult readFileInto(WorkArea& workArea, const std::string& path, UINT format);

// The whole content into a file: rich text, or plain text in the code page
// when every character fits it and as UTF-8 otherwise. The old file is
// replaced only once the new content is completely written, so a failed save
// leaves it as it was.
FileResult writeFileFrom(HWND workArea, const std::string& path, UINT format);

// Writes a file through a temporary file in the same folder, which replaces
// the target only when `write` succeeded; otherwise it is removed and the
// target stays untouched.
using FileWriter = std::function<bool(HANDLE file)>;
FileResult saveThroughTemporaryFile(const std::string& path, const FileWriter& write);

// The full path that a path names from the current folder.
std::string fullPathOf(const std::string& path);

// The default file: the setting "Default File" as the work area resolved it
// when it was made, or the full path of a setting chosen since.
std::string defaultFilePath(const WorkArea& workArea, const SettingsStore& settings);

// The default file read (then the font refreshed) or saved; nothing shown.
FileResult readDefaultFile(WorkArea& workArea, const SettingsStore& settings);
FileResult saveDefaultFile(WorkArea& workArea, const SettingsStore& settings);

// The dialog commands "Read &From File", "Save &As File" and
// "Select &Default Work Area File", owned by the main window; a file that
// cannot be read or saved is reported.
void readFromFile(HWND owner, WorkArea& workArea, const SettingsStore& settings);
void saveAsFile(HWND owner, WorkArea& workArea, const SettingsStore& settings);
void selectDefaultFile(HWND owner, SettingsStore& settings);

// The box that reports a failed file dialog (any code but 0, which is a
// cancel and shows nothing).
void reportDialogError(HWND owner, DWORD code);

// The box that reports a file that could not be read or saved; nothing when
// the result is a success.
void reportFileResult(HWND owner, FileAction action, const std::string& path, FileResult result);

// The exit save: true when the program may close (saved, or the user chose
// to close without saving); false when the user chose to go back to the
// sheet. Without `canGoBack` a failure is only reported. Done once.
bool saveAtExit(HWND owner, WorkArea& workArea, const SettingsStore& settings, bool canGoBack);

}  // namespace kalko
