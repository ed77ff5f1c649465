/*
 * Checks, character by character, the text that RichTextPiece builds from appended runs. A piece
 * is an opening with the colour table, the runs and a closing brace; body cuts off the opening, so
 * the cases compare only what append added and the brace.
 */
#include "app/work_area/rich_text_piece.h"

#include <gtest/gtest.h>

#include <string>

namespace kalko {
namespace {

constexpr TextAttributes black = 0x040000, blue = 0x0C0000, red = 0x240000;

// What the piece holds after its opening (colour table and plain effects).
std::string body(const RichTextPiece& piece) {
    const std::string whole = piece.text();
    // An empty piece already ends with its brace, so the runs begin at its size less one.
    const std::string opening = RichTextPiece().text();
    EXPECT_EQ(whole.substr(0, opening.size() - 1), opening.substr(0, opening.size() - 1));
    return whole.substr(opening.size() - 1);
}

TEST(RichTextPiece, OpensWithTheColoursAndPlainEffects) {
    const std::string empty = RichTextPiece().text();
    EXPECT_EQ(empty.substr(0, 6), "{\\rtf1");
    EXPECT_NE(empty.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;"), std::string::npos);
    EXPECT_NE(empty.find("\\b0\\i0\\ul0\\strike0\\up0 "), std::string::npos);
    EXPECT_EQ(empty.back(), '}');
}

TEST(RichTextPiece, RunsAndCharacters) {
    const struct {
        const char* what;
        std::u16string characters;
        const char* written;
    } cases[] = {
        {"plain", u"2+3", "\\cf1 2+3}"},
        {"paragraph breaks", u"\n\n5", "\\cf1 \\par \\par 5}"},
        {"a blank after a break", u"\n 5", "\\cf1 \\par  5}"},
        {"marks of the format", u"{a}\\b", "\\cf1 \\{a\\}\\\\b}"},
        {"a tab", u"1\t2", "\\cf1 1\\tab 2}"},
        {"beyond ASCII", u"\u00E9\u03C0", "\\cf1 \\u233?\\u960?}"},
        {"signed above 32767", u"\uFFFD", "\\cf1 \\u-3?}"},
        {"a pair, half by half", u"\U0001D70B", "\\cf1 \\u-10187?\\u-8437?}"},
        {"a control character", u"\x01", "\\cf1 \\u1?}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichTextPiece piece;
        piece.append(c.characters, black);
        EXPECT_EQ(body(piece), c.written);
    }
}

TEST(RichTextPiece, AColourIsNamedWhereItChanges) {
    RichTextPiece piece;
    piece.append(u"2+3", black);
    // An empty run must write nothing, not even its colour, or \cf5 would stand before \cf2.
    piece.append(u"", red);
    piece.append(u" = 5", blue);
    piece.append(u"\n\n", black);
    piece.append(u"5", black);
    piece.append(u"x", red);
    EXPECT_EQ(body(piece), "\\cf1 2+3\\cf2  = 5\\cf1 \\par \\par 5\\cf5 x}");
}

}  // namespace
}  // namespace kalko
