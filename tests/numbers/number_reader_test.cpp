/*
 * Checks the reader of number literals, which takes a text, a start and a default base, returns
 * how many characters it read, stores the value through a reference, and raises Except on a
 * malformed literal. Tables of rows go through NumberReaderTest::run, random texts check that
 * lengths and error positions stay in bounds, and the last tests compare readNumber with the
 * grammar functions readMixed and readDecimal through Reading snapshots. The marks and
 * errorPosition are global, so the fixture resets the marks around each test, and both drivers
 * plant a known errorPosition before they read.
 */
#include "numbers/number_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>

#include "base/errors.h"
#include "base/scanner.h"

namespace kalko {
namespace {

constexpr int noError = -1;

struct Case {
    std::string text;
    // Counted from pos, not from the start of the text. 0 means that no number starts there, which
    // is not an error.
    int length;
    Extended value;
    int code = noError;
    // Counts characters, so it is one more than the index of the offending one: "12abc" fails at
    // 3, where the a has index 2. Errors of range report 0.
    std::int32_t position = 0;  // errorPosition after an error
    int pos = 0;
    bool exact = true;  // otherwise within the reader's roundings
};

Case reads(std::string text, int length, Extended value, bool exact = true) {
    return {std::move(text), length, value, noError, 0, 0, exact};
}
// For a start other than 0, where the characters before it can matter: "a/1/2" read from 2 gives
// just 1. Starts outside the text must read nothing.
Case readsAt(std::string text, int pos, int length, Extended value) {
    return {std::move(text), length, value, noError, 0, pos, true};
}
// The length and value stay 0 and are not compared, as run() takes its catch branch for these
// rows.
Case fails(std::string text, int code, std::int32_t position) { return {std::move(text), 0, 0, code, position}; }

class NumberReaderTest : public testing::Test {
protected:
    // Reset before as well as after, so a test neither inherits marks changed elsewhere nor passes
    // on a decimal comma of its own.
    void SetUp() override { resetMarks(); }
    void TearDown() override { resetMarks(); }

    // Runs one row and checks both outcomes: a normal return must match length, value and end
    // position, a raised Except must match code and position and leave the value alone.
    static void run(const Case& c) {
        // Cut to 40 characters because some rows hold 100000 digits.
        SCOPED_TRACE("«" + c.text.substr(0, 40) + "» at " + std::to_string(c.pos));
        // Neither a valid position nor an expected one, so a reader that forgets to store
        // errorPosition is caught.
        errorPosition = -5;
        Extended value = -99;
        try {
            const int length = readNumber(c.text, c.pos, 10, value);
            // Reached only when nothing was raised, so a row made by fails() stops here and the
            // message tells how much was read instead.
            ASSERT_EQ(c.code, noError) << "read " << length << " characters";
            EXPECT_EQ(length, c.length);
            // With nothing read there is no value to compare, and errorPosition is not checked.
            if (length == 0) return;
            if (c.exact) {
                EXPECT_EQ(value, c.value) << static_cast<double>(value);
            } else {
                // Two roundings each for the quotient by B^n and the product
                // by B^k (the powers rounded once), 2^-64 of the value apiece.
                EXPECT_LE(std::fabs(value - c.value), 4 * 0x1p-64L * std::fabs(c.value)) << static_cast<double>(value);
            }
            // After a success errorPosition marks the end of the literal, counted from the start
            // of the text and not from pos.
            EXPECT_EQ(errorPosition, c.pos + length);
        } catch (const Except& e) {
            // An error in a row that expected a value also lands here and fails, since c.code is
            // then noError.
            EXPECT_EQ(e.code, c.code) << errorMessage(e.code);
            EXPECT_EQ(errorPosition, c.position);
            // The planted value must survive: a failed reading does not write a partial result.
            EXPECT_EQ(value, -99);
        }
    }
};

// Group marks need not stand three digits apart, so "1,00" is 100, and they may stand in the
// fraction: ".5,5" is 0.55. A blank may follow the sign but not precede the literal. Reading stops
// before what cannot continue the number: "1.2.3" gives 1.2, and a tab does not join a mixed
// number.
TEST_F(NumberReaderTest, ReadsPlainLiterals) {
    const Case cases[] = {
        reads("0", 1, 0),
        reads("007", 3, 7),
        reads("1,000", 5, 1000),
        reads("1,00", 4, 100),
        reads("12.", 3, 12),
        reads(".5", 2, 0.5L),
        reads(".5,5", 4, 0.55L),
        reads("1.250,5", 7, 1.2505L, false),
        reads("2.5", 3, 2.5L),
        reads("0.1", 3, 0.1L),
        reads("0.25", 4, 0.25L),
        reads("-.5", 3, -0.5L),
        reads("- 2.5", 5, -2.5L),
        reads("+7+", 2, 7),
        reads("12345678901234567890", 20, 12345678901234567890.0L),
        reads("1.5e3", 5, 1500),
        reads("2e3", 3, 2000),
        reads("1E-2", 4, 0.01L, false),
        reads("2.5@-2", 6, 0.025L, false),
        reads("1@3", 3, 1000),
        reads("1.e2", 4, 100),
        reads("1e+2)", 4, 100),
        reads("100'5", 3, 100),
        reads("1.2.3", 3, 1.2L, false),
        reads("5 ft", 1, 5),
        reads("3\t1/2", 1, 3),
        reads("", 0, 0),
        reads("#", 0, 0),
        reads("-", 0, 0),
        reads("- (", 0, 0),
        reads("  5", 0, 0),
        reads("->5", 0, 0),
        readsAt("12", 2, 0, 0),
        readsAt("12", 9, 0, 0),
        readsAt("12", -3, 0, 0),
    };
    for (const Case& c : cases) run(c);
}

// In base 16 the e is a digit, so "16'1e2" is 482 and an exponent needs @: "16'1@2" is 1 * 16^2 =
// 256. The exponent is read in the base as well: "2'101e11" is 5 * 2^3 = 40. The base carries on
// from the whole part into a fraction, so "16'1 8/10" is 1 + 8/16 = 1.5, but a prefix in the
// denominator does not reach back: "10/16'10" is 10/16.
TEST_F(NumberReaderTest, BasePrefixesHoldForTheWholeLiteral) {
    const Case cases[] = {
        reads("36'Z", 4, 35),
        reads("36'z", 4, 35),
        reads("2'1010", 6, 10),
        reads("02'11", 5, 3),
        reads("16'FF", 5, 255),
        reads("16'F.8", 6, 15.5L),
        reads("16'.8", 5, 0.5L),
        reads("16'1@2", 6, 256),
        reads("16'1e2", 6, 482),
        reads("2'101e11", 8, 40),
        reads("8'7@-1", 6, 0.875L),
        reads("16'1 8/10", 9, 1.5L),
        reads("16'FF/10", 8, 15.9375L),
        reads("10/16'10", 8, 0.625L),
        fails("1'5", WrongBase, 1),
        fails("0'1", WrongBase, 1),
        fails("37'1", WrongBase, 2),
        fails("99'", WrongBase, 2),
        fails("16'", Incomplete, 3),
        fails("-16' 5", Incomplete, 4),
        fails("16'G", InvalidDigit, 4),
        fails("8'18", InvalidDigit, 4),
        fails("15'F", InvalidDigit, 4),
    };
    for (const Case& c : cases) run(c);
}

// When the characters after a denominator spoil the fraction, the reader falls back to the whole
// number in front: "1/2.5" and "1/2/3" give 1. Exactly one blank joins a mixed number, so "3  1/2"
// gives 3. Digits directly after a slash do not start a fraction, but with a blank between, "a/
// 1/2" read from 3 gives 0.5.
TEST_F(NumberReaderTest, FractionsAndMixedNumbers) {
    const Case cases[] = {
        reads("1/2", 3, 0.5L),
        reads("3 1/2", 5, 3.5L),
        reads("2 3/4", 5, 2.75L),
        reads("-1/2", 4, -0.5L),
        reads("- 3 1/2", 7, -3.5L),
        reads("1,000 1/2", 9, 1000.5L),
        reads("3  1/2", 1, 3),
        reads("1/2.5", 1, 1),
        reads("1/2/3", 1, 1),
        reads("1/2e5", 1, 1),
        reads("1/2x", 1, 1),
        reads("1/16'10.5", 1, 1),
        reads("3 1/", 1, 3),
        readsAt("a/1/2", 2, 1, 1),
        readsAt("a/-1/2", 3, 1, 1),
        readsAt("a/ 1/2", 3, 3, 0.5L),
        fails("1/0", DivisionByZero, 3),
        fails("3 1/0,0", DivisionByZero, 7),
        fails("1/2e", MissingExponent, 4),
        fails("1/2,", MisplacedGroupMark, 4),
    };
    for (const Case& c : cases) run(c);
}

// An exponent out of reach is LimitExceeded at its end, as in "1e4933", while a product too large
// is DomainRange at 0: 10^4932 still fits, 9 times that does not. The last row is refused though
// its value is near 0.78, because the fraction's digits are gathered as one whole number before
// the division.
TEST_F(NumberReaderTest, ReportsErrorsWhereTheyLie) {
    const Case cases[] = {
        fails("12abc", InvalidDigit, 3),
        fails("x", InvalidDigit, 1),
        fails("- x", InvalidDigit, 3),
        fails("1e+2x", InvalidDigit, 5),
        fails("2pi", InvalidDigit, 2),
        fails("1.5x", InvalidDigit, 4),
        fails("1,,000", MisplacedGroupMark, 2),
        fails("1, 000", MisplacedGroupMark, 2),
        fails("1 ,000", MisplacedGroupMark, 2),
        fails("1,", MisplacedGroupMark, 2),
        fails("1.5,", MisplacedGroupMark, 4),
        fails(".", InvalidFormat, 1),
        fails("-.#", InvalidFormat, 2),
        fails("1e", MissingExponent, 2),
        fails("1e+", MissingExponent, 3),
        fails("1e 5", MissingExponent, 2),
        fails("1e4933", LimitExceeded, 6),
        fails("1e-4940", LimitExceeded, 7),
        fails("9e4932", DomainRange, 0),
        fails(std::string(4940, '9'), DomainRange, 0),
        fails(std::string(100000, '7'), DomainRange, 0),
        fails("0." + std::string(100000, '7'), DomainRange, 0),
    };
    for (const Case& c : cases) run(c);
}

// Zeros that do not change the value must not count toward a limit. Taken digit by digit, "1."
// with 100000 zeros would need 10^100000, yet it reads as 1, and leading zeros in an exponent are
// likewise harmless.
TEST_F(NumberReaderTest, LongRunsOfZerosRead) {
    const Case cases[] = {
        reads(std::string(100000, '0'), 100000, 0),
        reads("1." + std::string(100000, '0'), 100002, 1),
        reads("1e" + std::string(100000, '0') + "2", 100003, 100),
    };
    for (const Case& c : cases) run(c);
}

TEST_F(NumberReaderTest, DecimalCommaTradesTheMarks) {
    // The comma becomes the decimal mark and the point the group mark, so "1.,5" now fails for a
    // misplaced group mark. TearDown puts the marks back.
    swapDecimalMarks(true, false);
    const Case cases[] = {
        reads("1,5", 3, 1.5L),
        reads("1.000,5", 7, 1000.5L),
        reads(",25", 3, 0.25L),
        fails("1.,5", MisplacedGroupMark, 2),
        fails(",", InvalidFormat, 1),
    };
    for (const Case& c : cases) run(c);
}

TEST_F(NumberReaderTest, Pieces) {
    int sign = 0;
    // The length covers the blank before the sign and the one after it. The true argument admits
    // the leading blank; with false the same text reads no sign.
    EXPECT_EQ(readSign(" - 3", 0, true, sign), 3);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(readSign(" - 3", 0, false, sign), 0);
    // With no sign read, the function sets 1 again and does not leave the earlier -1.
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(readSign("+5", 0, false, sign), 1);
    EXPECT_EQ(sign, 1);
    // A minus followed by > is not taken as a sign.
    EXPECT_EQ(readSign("->", 0, true, sign), 0);

    int base = 10;
    // A prefix has at most two digits before the mark, so this is no prefix and not a wrong base.
    // The refused readings must leave base at 10.
    EXPECT_EQ(readBasePrefix("123'4", 0, base), 0);
    EXPECT_EQ(readBasePrefix("16x", 0, base), 0);
    EXPECT_EQ(readBasePrefix("'1", 0, base), 0);
    EXPECT_EQ(base, 10);
    EXPECT_EQ(readBasePrefix("8'7", 0, base), 2);
    EXPECT_EQ(base, 8);

    int digit = -1;
    // E is worth 14, so it is a digit from base 15 up. Below that it gives length 0 without an
    // error, which leaves it free to open an exponent.
    EXPECT_EQ(readDigit("E", 0, 10, digit), 0);
    EXPECT_EQ(readDigit("e", 0, 14, digit), 0);
    EXPECT_EQ(readDigit("E", 0, 15, digit), 1);
    EXPECT_EQ(digit, 14);
    EXPECT_EQ(readDigit("_", 0, 36, digit), 0);
    // A byte above 127 is negative where char is signed; it must be turned down as no digit.
    EXPECT_EQ(readDigit("\xC9", 0, 36, digit), 0);
    // Unlike the letter E above, a decimal digit too large for the base raises.
    EXPECT_THROW(readDigit("9", 0, 8, digit), Except);
    EXPECT_EQ(errorPosition, 1);

    Extended value = 0;
    int count = 0;
    // The length includes the two group marks, the count does not: six characters, four digits.
    EXPECT_EQ(readDigits("1,2,34+", 0, 10, value, &count), 6);
    EXPECT_EQ(value, 1234);
    EXPECT_EQ(count, 4);
    base = 10;
    // A prefix without digits reads nothing here and must not leave its base behind.
    EXPECT_EQ(readPrefixedDigits("16'", 0, base, value), 0);
    EXPECT_EQ(base, 10);
    EXPECT_EQ(readPrefixedDigits("16'1F", 0, base, value), 5);
    EXPECT_EQ(base, 16);
    EXPECT_EQ(value, 31);
    base = 10;
    // The mantissa ends before the exponent mark: "16'1.8" is six characters and 1 + 8/16 = 1.5.
    // The base is handed back because the exponent that follows needs it.
    EXPECT_EQ(readMantissa("16'1.8@1", 0, base, value), 6);
    EXPECT_EQ(base, 16);
    EXPECT_EQ(value, 1.5L);
}

// Every byte string gives a length inside the text and a value, or an Except
// with a code the reader raises; never a crash or a read past the end.
TEST_F(NumberReaderTest, AnyBytesGiveALengthOrAnError) {
    const char alphabet[] = "0123456789abcdefzAEeZ.,'@/+- \t>\x80\xff";
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 24, ' ');
        // About a quarter of the characters are arbitrary bytes; the rest come from the alphabet,
        // whose terminating zero the - 1 leaves out, so that literals form often enough to get
        // past the first character.
        for (char& c : text) c = random() % 4 == 0 ? static_cast<char>(random()) : alphabet[random() % (sizeof alphabet - 1)];
        // Includes the position just after the last character, where no character is left to read.
        for (int pos = 0; pos <= static_cast<int>(text.size()); ++pos) {
            const std::string_view view(text.data(), text.size());  // no terminator to lean on
            Extended value = 0;
            try {
                const int length = readNumber(view, pos, 10, value);
                ASSERT_GE(length, 0);
                ASSERT_LE(pos + length, static_cast<int>(text.size())) << text;
            } catch (const Except& e) {
                const int codes[] = {InvalidDigit, WrongBase, InvalidFormat, MisplacedGroupMark, Incomplete,
                                     MissingExponent, DivisionByZero, DomainRange, LimitExceeded};
                EXPECT_NE(std::find(std::begin(codes), std::end(codes), e.code), std::end(codes)) << text;
                EXPECT_GE(errorPosition, 0);
                // A position may lie one past the length, since it counts characters from 1 and
                // the fault can be the end of the text.
                EXPECT_LE(errorPosition, static_cast<int>(text.size()) + 1) << text;
            }
        }
    }
}

// What one reading leaves: its length, its value to the bit, errorPosition,
// and the error it raised.
struct Reading {
    int length = 0;
    // The same planted value as in run(): if one reading writes a value before it raises and the
    // other does not, the comparison shows it.
    Extended value = -99;
    std::int32_t position = 0;
    int code = noError;
    // Compares value with ==, which takes 0 and -0 as equal; the shortcut test therefore compares
    // the sign bit separately.
    bool operator==(const Reading&) const = default;
};

// GoogleTest finds this by its name and argument type when an assertion fails. 21 significant
// digits are enough to tell any two 64-bit significands apart.
void PrintTo(const Reading& r, std::ostream* out) {
    *out << r.length << " characters, " << std::setprecision(21) << r.value << ", position " << r.position
         << ", code " << r.code;
}

// Takes any callable that fills an Extended and returns a length. On an error the length stays 0,
// and errorPosition is copied after either outcome, so two readings can be compared as a whole.
template <class Read>
Reading reading(Read read) {
    Reading r;
    errorPosition = -5;
    try {
        r.length = read(r.value);
    } catch (const Except& e) {
        r.code = e.code;
    }
    r.position = errorPosition;
    return r;
}

// A plain run of decimal digits, or a fraction or a decimal of two, is read
// without the grammar; the grammar reads a mixed number first, then a
// decimal. Both must leave the same, whatever stands before and after the
// digits, in both settings of the decimal mark.
TEST_F(NumberReaderTest, ThePlainShortcutReadsWhatTheGrammarReads) {
    // The reader starts after this text, so it matters only to code that looks back: after "2/"
    // the digits are already a denominator.
    const std::string before[] = {"", "2/", "2/-", "-", "(", "1+", "x ", "2 ", "16'"};
    const std::string after[] = {"", " ", "  x", "+1", "-", ")", ";", "/", "/2", "/-2", ".", ".5", ",", ",5",
                                 ",500", "e", "e5", "E-3", "@2", "'", "'5", "a", "F", "Z", "m", " m", "%", "!",
                                 "^2", "\t", "=", " 1/2", " 1", "(", "/0", "/07", "/3.5", "/3/4", "/2e3",
                                 " km", "\tkm", " \tm", "  1", " e5", " E", " ,5", " .5", " '5", " @2", " x1"};
    std::mt19937_64 random(2027);
    // Draws from the shared generator, so adding a call changes all texts that follow.
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (const bool comma : {false, true}) {
        swapDecimalMarks(comma, false);
        for (int round = 0; round < 400; ++round) {
            // Runs around the shortcut's 17 digits, and fractions of them.
            const int length = round % 4 == 0 ? 1 + static_cast<int>(random() % 20) : 15 + round % 5;
            std::string literal = digits(length);
            // A third of the rounds become fractions and another third decimals; the rest stay
            // plain runs. The leading zero added every seventh round lengthens a run without
            // changing its value.
            if (round % 3 == 0) literal += "/" + digits(1 + static_cast<int>(random() % 19));
            // Decimals, and in the other setting digits with a group mark.
            if (round % 3 == 1) literal += (random() % 2 ? "." : ",") + digits(1 + static_cast<int>(random() % 19));
            if (round % 7 == 0) literal = "0" + literal;
            for (const std::string& b : before) {
                for (const std::string& a : after) {
                    const std::string text = b + literal + a;
                    const int pos = static_cast<int>(b.size());
                    SCOPED_TRACE("«" + text + "» at " + std::to_string(pos) + (comma ? ", decimal comma" : ""));
                    const Reading shortcut = reading([&](Extended& v) { return readNumber(text, pos, 10, v); });
                    const Reading grammar = reading([&](Extended& v) {
                        // A length of 0 means no mixed number, and the decimal is tried. An error
                        // raised by readMixed ends the reading, so readDecimal is not reached
                        // then.
                        const int n = readMixed(text, pos, 10, v);
                        return n ? n : readDecimal(text, pos, 10, v);
                    });
                    ASSERT_EQ(shortcut, grammar);
                    ASSERT_EQ(std::signbit(shortcut.value), std::signbit(grammar.value));
                }
            }
        }
    }
}

// A decimal's fraction shows its last bits where the whole part is short:
// many such decimals, each digit count of the fraction, in both settings.
TEST_F(NumberReaderTest, ThePlainDecimalHasTheGrammarsValue) {
    std::mt19937_64 random(2028);
    for (const bool comma : {false, true}) {
        swapDecimalMarks(comma, false);
        for (int round = 0; round < 3000; ++round) {
            // The whole part has one digit in odd rounds and up to four in even ones. markChar
            // gives the mark of the current setting, so the swap must come first.
            std::string text = std::to_string(random() % (round % 2 ? 10 : 10000)) + markChar(DecimalMark);
            // The count runs from 1 to 19. As 19 is odd, each count meets both the odd and the
            // even rounds, and so both kinds of whole part.
            for (int i = 0, count = 1 + round % 19; i < count; ++i) text += static_cast<char>('0' + random() % 10);
            for (const char* after : {"", " km", "+1", "e3"}) {
                const std::string line = text + after;
                SCOPED_TRACE("«" + line + "»" + (comma ? ", decimal comma" : ""));
                const Reading shortcut = reading([&](Extended& v) { return readNumber(line, 0, 10, v); });
                // readDecimal is called directly: the decimal mark after the whole part rules out
                // a mixed number.
                const Reading grammar = reading([&](Extended& v) { return readDecimal(line, 0, 10, v); });
                ASSERT_EQ(shortcut, grammar);
            }
        }
    }
}

// With a mark's slot emptied (the decimal swap passes through that), the
// end of the text is no mark for either reading: both read the same.
TEST_F(NumberReaderTest, ThePlainShortcutReadsWhatTheGrammarReadsBesideAnEmptiedMark) {
    for (const MarkKind emptied : {DecimalMark, GroupMark, BaseMark}) {
        // Fills the slot emptied in the previous pass, so that just one mark is missing at a time.
        resetMarks();
        setMark(emptied, '\0');
        // Several texts end right after a digit, where the reader looks for a mark. An emptied
        // slot holds '\0', which must not match the end of the text there.
        for (const std::string text : {"7", "12/5", "1+4", "300 ", "5/0", "300 km", "2.5", "2.5 km", "2,5"}) {
            SCOPED_TRACE("«" + text + "», mark " + std::to_string(emptied) + " emptied");
            const Reading shortcut = reading([&](Extended& v) { return readNumber(text, 0, 10, v); });
            const Reading grammar = reading([&](Extended& v) {
                const int n = readMixed(text, 0, 10, v);
                return n ? n : readDecimal(text, 0, 10, v);
            });
            ASSERT_EQ(shortcut, grammar);
        }
    }
}

}  // namespace
}  // namespace kalko
