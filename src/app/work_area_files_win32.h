// The work area's content as a whole: cleared, replaced, read from and saved
// to files (rich text or plain text by the file's name), through the
// standard dialogs; and the user's choice of font.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace kalko {

class SettingsStore;

// Rich text (SF_RTF) when the name ends with ".rtf" in any case, else SF_TEXT.
UINT streamFormatOf(const std::string& path);

// Command "&Font": the font dialog over the setting "Font"; on OK the choice
// is stored and applied. Answers whether it was chosen.
bool chooseFont(HWND workArea, SettingsStore& settings);

void clearWorkArea(HWND workArea);

// The whole content from a zero-terminated rich text in memory.
bool replaceAllText(HWND workArea, const char* text);

// The whole content from a file; a file that cannot be opened or read
// leaves the content as it was.
bool readFileInto(HWND workArea, const std::string& path, UINT format);

// The whole content into a file. The old file is replaced only once the new
// content is completely written, so a failed save leaves it as it was.
bool writeFileFrom(HWND workArea, const std::string& path, UINT format);

// Writes a file through a temporary file in the same folder, which replaces
// the target only when `write` succeeded; otherwise it is removed and the
// target stays untouched.
using FileWriter = std::function<bool(HANDLE file)>;
bool saveThroughTemporaryFile(const std::string& path, const FileWriter& write);

// The setting "Default File", read (then the font refreshed) or saved.
bool readDefaultFile(HWND workArea, const SettingsStore& settings);
bool saveDefaultFile(HWND workArea, const SettingsStore& settings);

// The dialog commands "Read &From File", "Save &As File" and
// "Select &Default Work Area File", owned by the main window.
void readFromFile(HWND owner, HWND workArea, const SettingsStore& settings);
void saveAsFile(HWND owner, HWND workArea, const SettingsStore& settings);
void selectDefaultFile(HWND owner, SettingsStore& settings);

// The box that reports a failed file dialog (any code but 0, which is a
// cancel and shows nothing).
void reportDialogError(HWND owner, DWORD code);

}  // namespace kalko
