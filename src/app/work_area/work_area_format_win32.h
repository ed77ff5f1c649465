// Writing into the work area, a RichEdit 2.0 control, in a chosen format.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "app/work_area/rich_text_piece.h"
#include "app/work_area/text_attributes.h"

namespace kalko {

class SettingsStore;

// Font records here (the setting "Font" among them) give heights in pixels
// at 96 DPI, as the stored one always has: a record means the same point
// size on every display.

// The record of the setting "Font", copied out of its block; all zero (no
// font chosen) when the block is not exactly one record.
LOGFONTA storedFont(const SettingsStore& settings);

// A record as the font dialog takes it, at the screen's DPI, and back.
LOGFONTA forFontDialog(LOGFONTA record);
LOGFONTA fromFontDialog(LOGFONTA chosen);

// Gives all text the font of the record (the setting "Font"); a missing
// record or one of height 0 (no font chosen) gives it the default font.
void applyFont(HWND workArea, const LOGFONTA* font);

// The font of the work area while none is chosen: a fixed-pitch face of 10
// points. Height 0 where the system has no
// scalable fixed-pitch face: the control then keeps its stock fixed font.
LOGFONTA defaultFont(HWND workArea);

// The work area's current font as a record, for the font dialog to start on.
LOGFONTA currentFont(HWND workArea);

// Replaces the characters from start to end (an end of 0 means the insertion
// point at start) by text in the format the attributes make of the default
// one. An empty text only deletes the range, and only when end is not 0.
// Answers the length of the text written.
int replaceRange(HWND workArea, std::string_view text, TextAttributes attributes, int start, int end);
// The same with the characters as the control holds them.
int replaceRange(HWND workArea, std::wstring_view text, TextAttributes attributes, int start, int end);

// Appends a text of the code page to the piece.
void appendText(RichTextPiece& piece, std::string_view text, TextAttributes colour);

// Replaces the characters from start to end (an insertion point when they
// meet) by the piece as one undoable edit, and leaves the caret after it. The
// piece's characters take their font from the default format at an insertion
// point, and from the first replaced character otherwise, which has it too:
// the work area's font is given to all text. Answers whether the control read
// the whole piece.
bool replaceRange(HWND workArea, const RichTextPiece& piece, int start, int end);

// Bytes in memory handed to the control piece by piece (EM_STREAMIN); the
// cookie is a MemoryBytes.
struct MemoryBytes {
    std::string_view bytes;
    std::size_t at = 0;
};
DWORD CALLBACK readFromBytes(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done);

// A text of the code page, as the control's characters.
std::wstring wideText(std::string_view text);

// Offset of the first character that the single-byte code page of the
// control's text cannot hold, or -1.
int firstForeignCharacter(std::wstring_view characters);

// The single-byte text of characters the work area holds; each one the code
// page cannot hold becomes one "?", so that offsets stay as they are.
std::string singleByteText(std::wstring_view characters, int firstForeign);

// The characters from start to end as the control holds them, in UTF-16:
// also those that the single-byte text cannot hold. Empty where the control
// cannot give them.
std::wstring wideTextRange(HWND workArea, int start, int end);

// Selects start to end; an end of 0 means start.
void setCaret(HWND workArea, int start, int end);

// Puts an empty selection at `at`. Collapsing a selection that already ends
// there costs the control nothing; any other offset costs it a walk from the
// top of the text to find the place.
void placeCaret(HWND workArea, int at);

// Whether every selected character already has the format that the
// attributes make of the default one (the undo attribute aside).
bool selectionHasFormat(HWND workArea, TextAttributes attributes);

// Gives the characters from start to end the format of the attributes, as an
// undoable edit of its own, and leaves the caret at end.
void formatRange(HWND workArea, TextAttributes attributes, int start, int end);

}  // namespace kalko
