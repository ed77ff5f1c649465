/*
 * Works out, from names, bytes and counts alone, whether a file fits the work area, how its text
 * is encoded and what a failure tells the user. Nothing is kept between calls. sheetSizeOf gives
 * the counts that controlMemoryOf turns into an estimate and fitsBeside holds against the limits.
 * Detection and conversion of UTF-8 both rest on sequenceLength, so they agree on what is valid. A
 * FileResult becomes a sentence through reasonOf.
 */
#include "app/work_area/work_area_files.h"

#include <algorithm>

namespace kalko {

bool isRichTextName(std::string_view path) {
    constexpr std::string_view extension = ".rtf";
    // A shorter path would make the subtraction below wrap around and substr throw.
    if (path.size() < extension.size()) return false;
    const std::string_view end = path.substr(path.size() - extension.size());
    for (std::size_t i = 0; i < extension.size(); ++i) {
        char c = end[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i]) return false;
    }
    return true;
}

// Twice the plain limit matches sheetSizeOf, which takes half the bytes of rich text as
// characters: 12 MB of it count as 6 MB of text.
std::uint64_t largestFileOf(bool richText) { return richText ? 2 * largestSheetFile : largestSheetFile; }

std::uint64_t controlMemoryOf(SheetSize size) { return 215 * size.characters + 1700 * size.paragraphs; }

SheetSize sheetSizeOf(std::string_view bytes, bool richText) {
    SheetSize size;
    if (!richText) {
        size.characters = bytes.size();
        // Only the LF of a CR LF pair is counted: "a\r\nb\rc" is 6 characters and 2 paragraphs.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // CR LF, LF and a CR alone each end a paragraph.
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
                ++size.paragraphs;
        }
        return size;
    }
    size.characters = bytes.size() / 2;
    // The search goes on behind each match: in "\par\pard" the first is followed by a backslash
    // and counts, the second by a letter and does not.
    constexpr std::string_view par = "\\par";
    for (std::size_t at = bytes.find(par); at != std::string_view::npos; at = bytes.find(par, at + par.size())) {
        const std::size_t after = at + par.size();
        const bool word = after < bytes.size() && ((bytes[after] >= 'a' && bytes[after] <= 'z') ||
                                                   (bytes[after] >= 'A' && bytes[after] <= 'Z'));
        if (!word) ++size.paragraphs;  // not \pard or another longer word
    }
    return size;
}

// Both limits are needed: a million bare LFs are only 1,000,000 characters, but come to
// 1,915,000,000 bytes in the control and are refused even beside an empty sheet.
bool fitsBeside(SheetSize file, SheetSize sheet) {
    return file.characters + sheet.characters <= largestSheetFile &&
           controlMemoryOf(file) + controlMemoryOf(sheet) <= largestSheetMemory;
}

// The name no longer ends with ".rtf", so isRichTextName has to be asked about the target, not
// about this file.
std::string temporaryFileOf(std::string_view path) { return std::string(path) + ".klk.tmp"; }

bool looksLikeRichText(std::string_view bytes) {
    return bytes.starts_with("{\\rtf") || bytes.starts_with("{\\urtf");
}

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Counts braces in one pass, stepping over each control word with its number. With skipBinary the
// data behind "\binN" is jumped over, else it is scanned like the rest.
std::size_t depthOf(std::string_view bytes, bool skipBinary) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const char c = bytes[at++];
        if (c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}') {
            // A closing brace too many is ignored; the unsigned depth would otherwise wrap to a
            // huge value.
            if (depth > 0) --depth;
        } else if (c == '\\' && at < bytes.size()) {
            if (!isLetter(bytes[at])) {
                ++at;  // a control symbol: \{, \} and \\ are text
                continue;
            }
            const std::size_t word = at;
            while (at < bytes.size() && isLetter(bytes[at])) ++at;
            const bool binary = bytes.substr(word, at - word) == "bin";
            std::uint64_t count = 0;
            if (at < bytes.size() && bytes[at] == '-') ++at;
            while (at < bytes.size() && isDigit(bytes[at])) {
                // Capped at each digit so that a long number cannot overflow; a count as large as
                // the input reaches its end in any case.
                count = std::min<std::uint64_t>(count * 10 + static_cast<unsigned>(bytes[at] - '0'), bytes.size());
                ++at;
            }
            // One space ends the control word and is not part of the binary data; counted as data,
            // it would make the jump end one byte early.
            if (at < bytes.size() && bytes[at] == ' ') ++at;
            if (binary && skipBinary) at += static_cast<std::size_t>(std::min<std::uint64_t>(count, bytes.size() - at));
        }
    }
    return deepest;
}

constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `at`, 0 when it is not a valid one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t sequenceLength(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The smallest code point that needs this many bytes: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t least = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

// Checks nothing itself: length must be what sequenceLength answered for this place, and not 0. C3
// A9 gives 0x03 << 6 | 0x29 = 0xE9.
char32_t decodeAt(std::string_view bytes, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = byte(at) & leadMask[length];
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(at + i) & 0x3F);
    return point;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Neither count alone is enough: "{\bin3 {{{}" is 1 deep with the data skipped and 4 as text,
// while "{\bin1 }{}}" is 2 deep skipped and 1 as text.
std::size_t richTextDepth(std::string_view bytes) { return std::max(depthOf(bytes, true), depthOf(bytes, false)); }

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

TextEncoding textEncodingOf(std::string_view bytes) {
    // The mark decides without a look at the rest, so invalid bytes behind it do not lead to Ansi.
    // Without a mark, an empty file and pure ASCII are Utf8.
    if (bytes.starts_with(utf8Mark)) return TextEncoding::Utf8WithMark;
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

std::u16string utf16FromUtf8(std::string_view bytes) {
    if (bytes.starts_with(utf8Mark)) bytes.remove_prefix(utf8Mark.size());
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            // Only one byte is passed over, so the next is tried as a new start: 41 FF 42 becomes
            // A, U+FFFD, B.
            text += u'\uFFFD';
            ++at;
            continue;
        }
        const char32_t point = decodeAt(bytes, at, length);
        if (point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give D83D and its lower
            // ten, 0x200, give DE00.
            text += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(point);
        }
        at += length;
    }
    return text;
}

std::string utf8WithMarkFrom(std::u16string_view text) {
    std::string bytes(utf8Mark);
    bytes.reserve(text.size() * 3 + utf8Mark.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            point = 0xFFFD;
        }
        if (point < 0x80) {
            bytes += static_cast<char>(point);
        } else if (point < 0x800) {
            bytes += static_cast<char>(0xC0 | (point >> 6));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            bytes += static_cast<char>(0xE0 | (point >> 12));
            bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (point >> 18));
            bytes += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return bytes;
}

// `at` must not exceed the text's size, or the subtraction wraps. "ab\r\n" with `most` 3 would end
// on the CR, so the piece is 2 long and "\r\n" goes next.
std::size_t streamPieceLength(std::u16string_view text, std::size_t at, std::size_t most) {
    const std::size_t left = text.size() - at;
    if (left <= most) return left;
    std::size_t length = most;
    // Backs off over a CR whose LF would come in the next piece, and over a
    // pair's first half; either fits in the next piece whole.
    while (length > 1 && (text[at + length - 1] == u'\r' || isHighSurrogate(text[at + length - 1]))) --length;
    return length;
}

std::string_view documentOf(std::string_view streamed) {
    while (!streamed.empty() && streamed.back() == '\0') streamed.remove_suffix(1);
    return streamed;
}

namespace {

// The reasons are fragments without a full stop: fileFailureMessage sets them between the path and
// the stop.
std::string reasonOf(FileResult failure) {
    switch (failure.problem) {
    case FileProblem::None: return "no error";
    case FileProblem::NotFound: return "the file does not exist";
    case FileProblem::FolderNotFound: return "the folder does not exist";
    case FileProblem::AccessDenied: return "access denied";
    case FileProblem::ReadOnly: return "the file is read-only";
    case FileProblem::InUse: return "the file is in use by another program";
    case FileProblem::DiskFull: return "the disk is full";
    case FileProblem::NotAFile: return "it is not a file";
    case FileProblem::TooLarge:
        return "the file is larger than the work area can take (" + std::to_string(largestSheetFile >> 20) +
               " MB of text, less in many short lines)";
    case FileProblem::NoRoomBeside:
        return "the work area cannot hold it beside the sheet it shows; clear the work area first";
    case FileProblem::TooDeep:
        return "its groups are nested deeper than the work area can take (" + std::to_string(deepestRichText) +
               " levels)";
    case FileProblem::NotRichText: return "it is not rich text";
    case FileProblem::Unreadable: return "the work area cannot read what it holds";
    case FileProblem::Unread: return "it could not be read, and saving would replace what it holds";
    case FileProblem::Other: break;
    }
    return "system error " + std::to_string(failure.code);
}

}  // namespace

std::string fileFailureMessage(FileAction action, std::string_view path, FileResult failure) {
    return std::string(action == FileAction::Read ? "Cannot read " : "Cannot save ") + std::string(path) + ": " +
           reasonOf(failure) + ".";
}

// The text names No as the way back to the sheet, so whatever shows the question has to offer that
// button.
std::string exitSaveQuestion(std::string_view path, FileResult failure) {
    return fileFailureMessage(FileAction::Save, path, failure) +
           "\n\nClose anyway and lose the work area's content? Choose No to go back to it.";
}

}  // namespace kalko
