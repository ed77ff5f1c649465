/*
 * Checks the work area's handling of files through functions that take names, bytes and sizes, so
 * no test opens a file. Text is followed from its bytes through the choice of encoding and the
 * conversion both ways to the cutting into pieces. Sizes and group depths are measured from the
 * bytes, and the size limits are checked on counts of characters and paragraphs. The last test
 * fixes the wording of the messages for the reasons a file is refused.
 */
#include "app/work_area/work_area_files.h"

#include <gtest/gtest.h>

namespace kalko {
namespace {

TEST(WorkAreaFiles, RichTextByTheLastFourCharactersInAnyCase) {
    for (const char* name : {".\\WorkArea.rtf", "notes.RTF", "a.Rtf", ".rtf"}) EXPECT_TRUE(isRichTextName(name)) << name;
    // "rtf" and the empty name are shorter than the four characters compared, so the length has to
    // be looked at before the ending.
    for (const char* name : {"notes.rtf.bak", "notes.txt", "rtf", "notes.rtfx", "notes_rtf", ""})
        EXPECT_FALSE(isRichTextName(name)) << name;
}

TEST(WorkAreaFiles, TheTemporaryFileIsNamedAfterTheTarget) {
    // The ending goes behind the whole name, extension included. The temporary file thus lies in
    // the target's folder, and its own name no longer counts as rich text.
    EXPECT_EQ(temporaryFileOf("C:\\sheets\\WorkArea.rtf"), "C:\\sheets\\WorkArea.rtf.klk.tmp");
    EXPECT_EQ(temporaryFileOf("notes.txt"), "notes.txt.klk.tmp");
    EXPECT_NE(temporaryFileOf("a.rtf"), temporaryFileOf("b.rtf"));
}

TEST(WorkAreaFiles, TheEncodingOfPlainText) {
    struct Case {
        const char* bytes;
        TextEncoding encoding;
    };
    // Bytes that are valid UTF-8 throughout count as Utf8, plain ASCII and the empty text among
    // them; one bad sequence makes the text Ansi. Some literals are split because a hexadecimal
    // escape takes in every hexadecimal digit after it: the 2 of "2+3" would otherwise join \xBF.
    const Case cases[] = {
        {"", TextEncoding::Utf8},
        {"2+3 = 5\r\n", TextEncoding::Utf8},
        {"\xEF\xBB\xBF" "2+3", TextEncoding::Utf8WithMark},
        {"\xEF\xBB\xBF\xFF", TextEncoding::Utf8WithMark},  // the mark decides
        {"\xE4\xB8\xAD\xE6\x96\x87", TextEncoding::Utf8},
        {"caf\xE9", TextEncoding::Ansi},              // a lone Latin-1 byte
        {"\xC0\xAF", TextEncoding::Ansi},            // overlong "/"
        {"\xED\xA0\x80", TextEncoding::Ansi},        // a surrogate
        {"\xF4\x90\x80\x80", TextEncoding::Ansi},    // beyond U+10FFFF
        {"\xE4\xB8", TextEncoding::Ansi},            // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(textEncodingOf(c.bytes), c.encoding) << c.bytes;
}

TEST(WorkAreaFiles, Utf8BothWays) {
    const std::u16string text = u"\u4E2D\u6587 caf\u00E9 \U0001F600\r\n";
    const std::string bytes = utf8WithMarkFrom(text);
    // The mark comes first, and the last character, a pair of two units in UTF-16, becomes the
    // four bytes F0 9F 98 80.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9 \xF0\x9F\x98\x80\r\n");
    EXPECT_EQ(utf16FromUtf8(bytes), text);
    // Without the three bytes of the mark the text is read just the same.
    EXPECT_EQ(utf16FromUtf8(bytes.substr(3)), text);
    // Half a surrogate pair has no UTF-8 form, so EF BF BD, the replacement character, stands in
    // its place and the letters beside it are kept.
    EXPECT_EQ(utf8WithMarkFrom(std::u16string{u'a', char16_t{0xD800}, u'b'}), "\xEF\xBB\xBF" "a\xEF\xBF\xBD" "b");
}

TEST(WorkAreaFiles, StreamPiecesKeepPairsTogether) {
    // Units 2 and 3 are the line break, 6 and 7 the surrogate pair and 8 the last letter. The
    // literal is split before "e", which would otherwise be read as a further digit of the escape.
    const std::u16string text = u"ab\r\ncd\xD83D\xDE00" "e";
    EXPECT_EQ(streamPieceLength(text, 0, 3), 2u);   // not "ab\r"
    EXPECT_EQ(streamPieceLength(text, 0, 4), 4u);
    EXPECT_EQ(streamPieceLength(text, 2, 2), 2u);   // "\r\n" itself
    EXPECT_EQ(streamPieceLength(text, 4, 3), 2u);   // not half of the pair
    EXPECT_EQ(streamPieceLength(text, 6, 4), 3u);   // the rest
    EXPECT_EQ(streamPieceLength(u"\r", 0, 4), 1u);  // a last CR goes as it is
    // Cut at every size, the pieces give the text back and split no pair.
    for (std::size_t most = 1; most <= 5; ++most) {
        std::u16string joined;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t n = streamPieceLength(text, at, most);
            // A piece of length 0 would leave the position where it is and the loop would not end,
            // so this has to be an assertion.
            ASSERT_GT(n, 0u);
            // One unit has no room for CR and LF together, so the check begins at a limit of two;
            // the piece that ends the text is exempt too.
            if (at + n < text.size() && most > 1) {
                EXPECT_NE(text[at + n - 1], u'\r');
            }
            joined += text.substr(at, n);
            at += n;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(WorkAreaFiles, AFileIsReadBesideTheSheetWithinTheLimit) {
    EXPECT_EQ(largestFileOf(false), largestSheetFile);
    EXPECT_EQ(largestFileOf(true), 2 * largestSheetFile);
    // Characters alone: the limit in text, the file and the sheet together.
    EXPECT_TRUE(fitsBeside({largestSheetFile, 0}, {}));
    // The limit is inclusive and holds for the sum: two halves fit, and one character more does
    // not.
    EXPECT_TRUE(fitsBeside({largestSheetFile / 2, 0}, {largestSheetFile / 2, 0}));
    EXPECT_FALSE(fitsBeside({largestSheetFile / 2 + 1, 0}, {largestSheetFile / 2, 0}));
    EXPECT_FALSE(fitsBeside({1, 0}, {largestSheetFile, 0}));
    // Paragraphs: 5 MB of Enter's lines is read, the same of short lines not.
    const SheetSize enterLines = {5u << 20, (5u << 20) / 18};
    EXPECT_TRUE(fitsBeside(enterLines, {}));
    EXPECT_FALSE(fitsBeside(enterLines, {1u << 20, (1u << 20) / 18}));
    // Fewer characters than the 5 MB accepted above, but over three times the paragraphs, so
    // paragraphs must weigh in the limit by themselves.
    EXPECT_FALSE(fitsBeside({2'000'000, 1'000'000}, {}));  // a million lines of one character
}

TEST(WorkAreaFiles, AFileBringsItsCharactersAndParagraphs) {
    const struct {
        const char* bytes;
        bool richText;
        std::uint64_t characters, paragraphs;
    } cases[] = {
        {"1+1\r\n2\r\n", false, 8, 2},
        {"a\nb\rc\r\n", false, 7, 3},
        {"no break", false, 8, 0},
        {"{\\rtf1 a\\par b\\par\r\n}", true, 10, 2},
        {"{\\rtf1\\pard a\\par}", true, 9, 1},
        {"{\\rtf1 \\partial}", true, 8, 0},
    };
    for (const auto& c : cases) {
        const SheetSize size = sheetSizeOf(c.bytes, c.richText);
        EXPECT_EQ(size.characters, c.characters) << c.bytes;
        EXPECT_EQ(size.paragraphs, c.paragraphs) << c.bytes;
    }
}

TEST(WorkAreaFiles, RichTextAndWhatFollowsIt) {
    EXPECT_TRUE(looksLikeRichText("{\\rtf1 one}"));
    EXPECT_TRUE(looksLikeRichText("{\\urtf1 one}"));
    EXPECT_FALSE(looksLikeRichText("garbage {\\rtf1}"));
    EXPECT_FALSE(looksLikeRichText(""));
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the view; from a plain literal the length would end
    // before it. That byte is cut off, whereas a line break behind the last brace stays.
    EXPECT_EQ(documentOf("{\\rtf1 one}\0"sv), "{\\rtf1 one}");
    EXPECT_EQ(documentOf("{\\rtf1 one}\r\n"sv), "{\\rtf1 one}\r\n");
}

TEST(WorkAreaFiles, TheDepthOfGroups) {
    struct Case {
        const char* bytes;
        std::size_t depth;
    };
    // The result is the greatest depth reached, not the depth at the end. In the case with surplus
    // closes the first one returns to 0, the next three change nothing, and the two opens then
    // reach 2. For \bin4 before "{{{{x}" the braces give 5 as text and 1 as data, and the deeper
    // reading wins.
    const Case cases[] = {
        {"", 0},
        {"{\\rtf1 x}", 1},
        {"{\\rtf1 {a}{b{c}}}", 3},
        {"{\\rtf1 \\{\\{\\{ x\\}}", 1},         // braces as text
        {"{\\rtf1 \\\\{x}}", 2},                 // an escaped backslash, then a group
        {"{\\rtf1 }}}}{{x}}", 2},                  // closes beyond the outermost count for nothing
        {"{\\rtf1 \\'7b\\'7b x}", 1},            // hexadecimal escapes
        {"{\\rtf1 {\\*\\comment {x}}}", 3},
        {"{\\rtf1 \\bin4 {{{{x}", 5},              // its data read as text or not, the deeper
        {"{\\rtf1 \\bin4 }}}}{{{{x}", 5},          // closes in the data hide no group
        {"{\\rtf1 \\bin99999999999999999999 {{", 3},
        {"{\\rtf1 \\bin", 1},
        {"{\\rtf1 x\\", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(richTextDepth(c.bytes), c.depth) << c.bytes;
    std::string deep = "{\\rtf1 ";
    deep.append(100000, '{');
    // One group from the prefix and 100,000 from the appended braces.
    EXPECT_EQ(richTextDepth(deep), 100001u);
}

TEST(WorkAreaFiles, MessagesNameTheFileAndTheReason) {
    EXPECT_EQ(fileFailureMessage(FileAction::Save, "C:\\x\\WorkArea.rtf", {FileProblem::AccessDenied}),
              "Cannot save C:\\x\\WorkArea.rtf: access denied.");
    EXPECT_EQ(fileFailureMessage(FileAction::Read, "Z:\\dev\\zero", {FileProblem::NotAFile}),
              "Cannot read Z:\\dev\\zero: it is not a file.");
    EXPECT_EQ(fileFailureMessage(FileAction::Read, "big.txt", {FileProblem::TooLarge}),
              "Cannot read big.txt: the file is larger than the work area can take (6 MB of text, less in many short "
              "lines).");
    EXPECT_EQ(fileFailureMessage(FileAction::Read, "b.rtf", {FileProblem::NoRoomBeside}),
              "Cannot read b.rtf: the work area cannot hold it beside the sheet it shows; clear the work area first.");
    EXPECT_EQ(fileFailureMessage(FileAction::Read, "deep.rtf", {FileProblem::TooDeep}),
              "Cannot read deep.rtf: its groups are nested deeper than the work area can take (32 levels).");
    EXPECT_EQ(fileFailureMessage(FileAction::Save, "WorkArea.rtf", {FileProblem::Unread}),
              "Cannot save WorkArea.rtf: it could not be read, and saving would replace what it holds.");
    EXPECT_EQ(fileFailureMessage(FileAction::Save, "a.rtf", {FileProblem::Other, 1117}),
              "Cannot save a.rtf: system error 1117.");
    // rfind with position 0 can match at the start alone, so this fixes the question's opening and
    // leaves the rest of its wording free.
    EXPECT_EQ(exitSaveQuestion("a.rtf", {FileProblem::FolderNotFound}).rfind(
                  "Cannot save a.rtf: the folder does not exist.\n\n", 0),
              0u);
}

}  // namespace
}  // namespace kalko
