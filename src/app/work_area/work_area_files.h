// The rules of work area files as plain data: which names are rich text,
// how plain text is encoded, how much a sheet may hold, and what a failed
// read or save tells the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalko {

// A name that ends with ".rtf", in any case, is rich text; any other plain.
bool isRichTextName(std::string_view path);

// The file that a save writes before it replaces the target: beside it and
// named after it, so that the next save of the target reuses, and so
// removes, one that a save cut short left behind.
std::string temporaryFileOf(std::string_view path);

// The largest file that is read into the work area. The control needs some
// 300 bytes of memory for each byte of a sheet of short lines (1.6 GB for
// 5 MB) and reads about 0.7 MB a second: a larger sheet would not fit in the
// program's 2 GB, and would hold the window for long.
constexpr std::uint64_t largestSheetFile = 6u << 20;
// Rich text holds its markup besides the text: a sheet of Enter's lines
// takes about one and a half times its text.
std::uint64_t largestFileOf(bool richText);
// What a sheet takes in the control, which holds some 215 bytes for each
// character and 1,700 for each paragraph (measured under Wine: 1.6 GB for
// 5 MB of Enter's lines, 1.7 GB for a million empty lines). Near 1.9 GB the
// program runs out of memory and the control comes up empty without a word,
// so a sheet of short lines is refused below the size limit above.
struct SheetSize {
    std::uint64_t characters = 0;
    std::uint64_t paragraphs = 0;
};
constexpr std::uint64_t largestSheetMemory = 1'750'000'000;
std::uint64_t controlMemoryOf(SheetSize size);
// The characters and paragraphs that a file brings: plain text byte for
// byte, each line break a paragraph; rich text about half its bytes, each
// "\par" a paragraph.
SheetSize sheetSizeOf(std::string_view bytes, bool richText);
// A file is read beside the sheet it replaces, which goes only once the new
// one is in: together they stay within the same limit.
bool fitsBeside(SheetSize file, SheetSize sheet);

// Whether the bytes start as rich text does: the control reads nothing else
// as rich text.
bool looksLikeRichText(std::string_view bytes);

// The deepest nesting of groups in rich text, the outermost counted as 1.
// Braces after a backslash are text. The data of "\binN" is taken both as
// skipped and as text and the deeper count answered, so that no reading of
// it hides a group from the check.
std::size_t richTextDepth(std::string_view bytes);

// The deepest rich text that is read into the work area: the control ends
// the program on a file nested deeper than it keeps track of.
constexpr std::size_t deepestRichText = 32;

// How the bytes of a plain text file are read: as UTF-8 when they start with
// its byte-order mark or are valid UTF-8, else in the ANSI code page.
enum class TextEncoding { Ansi, Utf8, Utf8WithMark };
TextEncoding textEncodingOf(std::string_view bytes);

bool isValidUtf8(std::string_view bytes);
// Valid UTF-8 (any byte-order mark removed first) as UTF-16.
std::u16string utf16FromUtf8(std::string_view bytes);
// UTF-16 as UTF-8 with its byte-order mark in front; an unpaired surrogate
// becomes U+FFFD.
std::string utf8WithMarkFrom(std::u16string_view text);

// How many of the characters from `at` on go to the control in one piece of
// at most `most`: never a CR without the LF behind it, nor half of a
// surrogate pair, for the control would read the halves apart.
std::size_t streamPieceLength(std::u16string_view text, std::size_t at, std::size_t most);

// The rich text that the control streamed out, without the zero bytes that it
// puts behind the document.
std::string_view documentOf(std::string_view streamed);

// Why a file could not be read or saved.
enum class FileProblem {
    None,
    NotFound,
    FolderNotFound,
    AccessDenied,
    ReadOnly,
    InUse,
    DiskFull,
    NotAFile,
    TooLarge,
    TooDeep,
    NoRoomBeside,  // too large to be read beside the sheet the work area holds
    NotRichText,
    Unreadable,  // the control could not read what the file holds
    Unread,      // a save would replace a file that could not be read
    Other,       // a system error, by its code
};

struct FileResult {
    FileProblem problem = FileProblem::None;
    std::uint32_t code = 0;  // the system's error code, for Other

    bool ok() const { return problem == FileProblem::None; }
};

enum class FileAction { Read, Save };

// "Cannot save C:\x\WorkArea.rtf: access denied."
std::string fileFailureMessage(FileAction action, std::string_view path, FileResult failure);

// The question when the sheet cannot be saved at exit.
std::string exitSaveQuestion(std::string_view path, FileResult failure);

}  // namespace kalko
