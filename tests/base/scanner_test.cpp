/*
 * Checks how marks, names and blanks are recognised at a position in a text, and how the marks can
 * be changed. The marks are shared state: setMark, swapDecimalMarks and resetMarks write it, and
 * matchToken, markChar and the tables lexemes and tokenStarts have to agree with it after every
 * change. The tests therefore change a mark first and then look at the readers, and the fixture
 * restores the defaults.
 */
#include "base/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/errors.h"

namespace kalko {
namespace {

// The marks outlive a test, so they are reset at both ends: before, against whatever ran earlier
// in the process, and after, so that a test that stops halfway leaves no changed mark behind.
class ScannerTest : public testing::Test {
protected:
    void SetUp() override { resetMarks(); }
    void TearDown() override { resetMarks(); }
};

TEST_F(ScannerTest, MatchesTokensWithTheirBlanks) {
    // With skip set, the blanks on both sides belong to the length: "  +  3" gives 2 + 1 + 2 = 5.
    // Without it the mark must stand at the position itself, so the same text gives 0. A longer
    // mark hides the shorter one it begins with: "->" is no Minus and "**" no Times, but "- >" is
    // a Minus with its blank.
    const struct {
        MarkKind kind;
        const char* text;
        int position;
        bool skip;
        int length;
    } cases[] = {
        {Minus, "->", 0, true, 0},
        {Convert, "->", 0, true, 2},
        {Convert, "- >", 0, true, 0},
        {Minus, "- >", 0, true, 2},
        {Times, "**", 0, true, 0},
        {Power, "**", 0, true, 2},
        {Power, "^", 0, false, 1},
        {Times, "* 2", 0, true, 2},
        {Times, "* 2", 0, false, 1},
        {Blanks, "x", 0, false, 0},
        {Blanks, " \t x", 0, false, 3},
        {Blanks, " \t x", 0, true, 3},
        {Plus, "  ", 0, true, 0},
        {Plus, "  +  3", 0, true, 5},
        {Plus, "  +  3", 0, false, 0},
        {Plus, "+  3", 0, false, 1},
        {None, "\\", 0, true, 0},
        {ResultMark, "=", 0, false, 1},
        {ResultMark, ">", 0, false, 0},
        {Equals, "=", 0, false, 0},
        {ExponentMark, "@", 0, false, 0},
        {Space, " ", 0, false, 0},
        {OpenParen, "x(", 1, false, 1},
        {CloseParen, " )", 0, true, 2},
        {ListSeparator, ";", 0, false, 1},
        {Percent, "%!", 0, false, 1},
        {Factorial, "%!", 1, false, 1},
        {Divide, "/", 0, false, 1},
        {DecimalMark, ".", 0, false, 1},
        {GroupMark, ",", 0, false, 1},
        {BaseMark, "'", 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " kind " + std::to_string(c.kind));
        EXPECT_EQ(matchToken(c.kind, c.text, c.position, c.skip), c.length);
    }
}

TEST_F(ScannerTest, NothingMatchesAtTheEndOfTheText) {
    // Walks the kinds by number, so None must stay the first and Blanks the last of those to be
    // covered.
    for (int kind = None; kind <= Blanks; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(matchToken(static_cast<MarkKind>(kind), "1+", 2, true), 0);
        EXPECT_EQ(matchToken(static_cast<MarkKind>(kind), "", 0, false), 0);
        // Position 7 lies beyond the two characters, not just at their end, and must still give 0.
        EXPECT_EQ(matchToken(static_cast<MarkKind>(kind), "1+", 7, true), 0);
    }
}

TEST_F(ScannerTest, MarkTexts) {
    EXPECT_EQ(markText(None), "");
    EXPECT_EQ(markText(Convert), "->");
    EXPECT_EQ(markText(ResultMark), "=");
    EXPECT_EQ(markText(Blanks), " ");
    EXPECT_EQ(markText(Tab), "\t");
    EXPECT_EQ(markText(ExponentMark), "@");
    EXPECT_EQ(markText(ListSeparator), ";");
    EXPECT_EQ(markChar(Factorial), '!');
    // The slot of None does hold a character, yet markText gives an empty text for it and
    // matchToken finds nothing at a backslash.
    EXPECT_EQ(markChar(None), '\\');
}

TEST_F(ScannerTest, NameLengths) {
    EXPECT_EQ(nameLength("sin30x", 0), 6);
    // A digit may go on a name but not begin it, so the result depends on the position: 0 at the
    // "2", and 2 from the "p".
    EXPECT_EQ(nameLength("2pi", 0), 0);
    EXPECT_EQ(nameLength("2pi", 1), 2);
    EXPECT_EQ(nameLength("a_b", 0), 1);
    EXPECT_EQ(nameLength("_ab", 0), 0);
    EXPECT_EQ(nameLength("", 0), 0);
    EXPECT_EQ(nameLength("x", 5), 0);
}

TEST_F(ScannerTest, NamesAreAtMostEightyCharacters) {
    const std::string eighty(80, 'k');
    EXPECT_EQ(nameLength(eighty + "+1", 0), 80);
    EXPECT_EQ(nameLength(eighty, 0), 80);
    EXPECT_EQ(nameLength("1+" + eighty, 2), 80);

    for (const std::string& tail : {std::string("k"), std::string("9"), std::string("kkkk")}) {
        SCOPED_TRACE(tail);
        // A value that no scan would store, so that the check below proves this very call wrote
        // the position.
        errorPosition = -5;
        try {
            nameLength("1+" + eighty + tail, 2);
            FAIL() << "81 characters were accepted";
        } catch (const Except& e) {
            EXPECT_EQ(e.code, TooLong);
            // The position lies behind the 81st character, at 2 + 81 = 83, even when four
            // characters too many follow.
            EXPECT_EQ(errorPosition, 2 + 81);
        }
    }
}

TEST_F(ScannerTest, LexemesFollowTheMarks) {
    // Where char is signed, characters from 128 on are negative, and the cast keeps the index
    // inside the table.
    const auto lexemeOf = [](char c) { return lexemes[static_cast<unsigned char>(c)]; };
    const std::pair<char, Lexeme> defaults[] = {
        {'\0', Lexeme::End},   {' ', Lexeme::Blank},   {'\t', Lexeme::Blank}, {'7', Lexeme::Digit},
        {'+', Lexeme::Plus},   {'-', Lexeme::Dash},    {'*', Lexeme::Star},    {'/', Lexeme::Divide},
        {'^', Lexeme::Power},  {'(', Lexeme::Open},    {')', Lexeme::Close},   {'.', Lexeme::Other},
        {',', Lexeme::Other},  {'%', Lexeme::Other},   {';', Lexeme::Other},   {'a', Lexeme::Other},
        {'>', Lexeme::Other},  {'=', Lexeme::Other},   {'\'', Lexeme::Other},
    };
    for (const auto& [c, lexeme] : defaults) EXPECT_EQ(lexemeOf(c), lexeme) << c;
    setMark(Power, '#');
    EXPECT_EQ(lexemeOf('#'), Lexeme::Power);
    EXPECT_EQ(lexemeOf('^'), Lexeme::Other);
    // A character of two kinds is no operator to the quicker loop.
    setMark(DecimalMark, '\0');
    // The decimal slot emptied just before is what lets "+" through here; otherwise setMark would
    // refuse it as the plus character.
    setMark(GroupMark, '+');
    EXPECT_EQ(lexemeOf('+'), Lexeme::Other);
    resetMarks();
    EXPECT_EQ(lexemeOf('^'), Lexeme::Power);
    EXPECT_EQ(lexemeOf('+'), Lexeme::Plus);
}

// A refused change leaves the old mark standing, so every call is followed by a look at markChar.
TEST_F(ScannerTest, SetMarkRefusesClashes) {
    setMark(DecimalMark, '+');  // the plus character
    EXPECT_EQ(markChar(DecimalMark), '.');
    setMark(GroupMark, 'a');  // a digit character of the table
    EXPECT_EQ(markChar(GroupMark), ',');
    setMark(GroupMark, '_');
    EXPECT_EQ(markChar(GroupMark), ',');
    setMark(None, '#');
    EXPECT_EQ(markChar(None), '\\');
    setMark(GroupMark, ',');  // its own character
    EXPECT_EQ(markChar(GroupMark), ',');
    setMark(GroupMark, '#');
    EXPECT_EQ(markChar(GroupMark), '#');
    EXPECT_EQ(matchToken(GroupMark, "#", 0, false), 1);
}

TEST_F(ScannerTest, AnEmptySlotEndsTheClashWalk) {
    setMark(DecimalMark, '\0');
    EXPECT_EQ(markChar(DecimalMark), '\0');
    setMark(GroupMark, '+');  // the walk stops at the emptied decimal slot
    EXPECT_EQ(markChar(GroupMark), '+');
    // The length is given because a plain literal would count as empty. A text that really holds
    // the character 0 must not match a mark that has been emptied.
    EXPECT_EQ(matchToken(DecimalMark, std::string_view("\0", 1), 0, false), 0);
    // One character, two kinds: both are matched there.
    EXPECT_EQ(matchToken(GroupMark, "+", 0, false), 1);
    EXPECT_EQ(matchToken(Plus, " + ", 0, true), 3);
}

int refreshes = 0;
// The hook is handed over as a plain function without an argument, so its count is kept outside
// the test and set to 0 at its start.
void countRefresh() { ++refreshes; }

TEST_F(ScannerTest, DecimalCommaSwapAndBack) {
    refreshes = 0;
    setMarksChangedHook(countRefresh);
    // The first argument asks for the decimal comma and the second for the hook to be called if
    // something changes. This call changes the marks silently, the next has nothing to change, and
    // the third does both, which brings the count to 1.
    swapDecimalMarks(true, false);
    EXPECT_EQ(markChar(DecimalMark), ',');
    EXPECT_EQ(markChar(GroupMark), '.');
    EXPECT_EQ(matchToken(DecimalMark, ",", 0, false), 1);
    EXPECT_EQ(matchToken(GroupMark, ".", 0, false), 1);
    EXPECT_EQ(matchToken(DecimalMark, ".", 0, false), 0);
    EXPECT_EQ(matchToken(GroupMark, ",", 0, false), 0);
    swapDecimalMarks(true, true);  // already so: no change, no refresh
    EXPECT_EQ(markChar(DecimalMark), ',');
    EXPECT_EQ(refreshes, 0);
    swapDecimalMarks(false, true);
    EXPECT_EQ(markChar(DecimalMark), '.');
    EXPECT_EQ(markChar(GroupMark), ',');
    EXPECT_EQ(refreshes, 1);
    // The hook is shared like the marks; cleared here, it does not go on counting in later tests.
    setMarksChangedHook(nullptr);
}

// mayStartToken may say yes where no token is, never no where one is: for
// every character before each kind of following one, after a blank or not,
// with the default marks, the decimal comma and a changed mark.
TEST_F(ScannerTest, MayStartTokenNeverMissesAToken) {
    // An assertion in a lambda leaves the lambda alone, so the checks with the other marks still
    // run after a failure.
    const auto checkAll = [] {
        for (int c = 1; c < 256; ++c) {
            for (const char* after : {"", ">", "*", "x"}) {
                for (const char* before : {"", " ", "\t "}) {
                    const std::string text = std::string(before) + static_cast<char>(c) + after;
                    for (int kind = None; kind <= Blanks; ++kind) {
                        const auto k = static_cast<MarkKind>(kind);
                        // A yes promises nothing and is passed over. A no must hold for matchToken
                        // both with and without skipping blanks.
                        if (mayStartToken(kindBits({k}), text, 0)) continue;
                        ASSERT_EQ(matchToken(k, text, 0, true), 0) << "kind " << kind << " in \"" << text << '"';
                        ASSERT_EQ(matchToken(k, text, 0, false), 0) << "kind " << kind << " in \"" << text << '"';
                    }
                }
            }
        }
    };
    checkAll();
    swapDecimalMarks(true, false);
    checkAll();
    resetMarks();
    setMark(Power, '#');
    checkAll();
    // Without these two lines a mayStartToken that says yes to everything, or goes on using the
    // old character, would pass.
    EXPECT_TRUE(mayStartToken(kindBits({Power}), "#", 0));
    EXPECT_FALSE(mayStartToken(kindBits({Power, Plus}), "^", 0));
}

// The bit that tells the number reader a literal may go on after its digits
// follows the marks as they change: digits and letters of every base, blanks,
// "/", "@" and the decimal, group and base marks; never the character 0.
TEST_F(ScannerTest, LiteralGoesOnFollowsTheMarks) {
    const auto check = [] {
        for (int c = 0; c < 256; ++c) {
            const char ch = static_cast<char>(c);
            // An emptied mark has the character 0, as the group mark has at the end of this test.
            // Without the first condition that character would then be expected to carry the bit.
            const bool mark = ch != '\0' && (ch == markChar(DecimalMark) || ch == markChar(GroupMark) ||
                                             ch == markChar(BaseMark));
            const bool expected = isLetterOrDigit(ch) || isBlank(ch) || ch == '/' || ch == '@' || mark;
            ASSERT_EQ((tokenStarts[static_cast<unsigned char>(ch)] & literalGoesOn) != 0, expected) << "character " << c;
        }
    };
    check();
    swapDecimalMarks(true, false);
    check();
    setMark(BaseMark, '#');
    check();
    // The former base mark has to lose the bit, not just the new one gain it.
    EXPECT_EQ(tokenStarts[static_cast<unsigned char>('\'')] & literalGoesOn, 0u);
    setMark(GroupMark, '\0');
    check();
}

}  // namespace
}  // namespace kalko
