#include "expr/parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/scanner.h"
#include "support/raised_error.h"

namespace kalko {
namespace {

struct Expected {
    const char* text;
    long double re;
    long double im;
};

// Literals with exponents and the roots go through e^(y ln x), so results
// are compared relatively, to a few units in the last place.
void expectValue(const Expected& c, long double tolerance = 2e-18L) {
    SCOPED_TRACE(c.text);
    Evaluation e;
    try {
        e = evaluate(c.text);
    } catch (const Except& x) {
        // FAIL() returns from this function, so the comparisons below never see a value that was
        // not computed.
        FAIL() << "raised " << errorMessage(x.code) << " at " << errorPosition;
    }
    auto near = [tolerance](long double got, long double want) {
        // Relative above 1, absolute below: 1000 may be off by 1000 * tolerance, while a wanted 0
        // still allows the tolerance itself.
        const long double scale = std::fabs(want) > 1 ? std::fabs(want) : 1;
        return std::fabs(got - want) <= tolerance * scale;
    };
    EXPECT_TRUE(near(e.value.re, c.re)) << static_cast<double>(e.value.re) << " "
                                        << static_cast<double>(e.value.re - c.re);
    EXPECT_TRUE(near(e.value.im, c.im)) << static_cast<double>(e.value.im);
    EXPECT_EQ(e.outputBase, 10u);
}

struct Failure {
    const char* text;
    int code;
    int position;
};

void expectFailure(const Failure& c) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(errorOf([&] { evaluate(c.text); }), (RaisedError{c.code, c.position}));
}

TEST(Parser, OperatorsAndTheirBinding) {
    // Powers group from the right, 2^3^2 = 2^9 = 512, but a sign binds tighter, so -2^2 is (-2)^2
    // = 4. A factorial comes before a function without parentheses: sqrt 4! is the root of 24. A
    // percent sign just divides by 100, so 200 + 10% is 200.1.
    const Expected cases[] = {
        {"2+3*4", 14, 0},     {"2^3^2", 512, 0},  {"-2^2", 4, 0},      {"2^-1", 0.5L, 0},
        {"10-2-3", 5, 0},     {"2*-3", -6, 0},    {"--3", 3, 0},       {"- -3", 3, 0},
        {"50%", 0.5L, 0},     {"3!", 6, 0},       {"2 3/4", 2.75L, 0}, {"2(3)", 6, 0},
        {"(2)(3)", 6, 0},     {"2**10", 1024, 0}, {" 7 * 6 ", 42, 0},  {"+5", 5, 0},
        {"(1; 2)", 1, 2},     {"200 + 10%", 200.1L, 0}, {"8/2/2", 2, 0}, {"2e3", 2000, 0},
        {"(1+2)(3+4)", 21, 0}, {"sqrt 16", 4, 0}, {"sqrt(16)", 4, 0},   {"sqrt 4!", std::sqrt(24.0L), 0},
        {"abs(3; 4)", 5, 0},  {"max(1; 5; 3)", 5, 0},
    };
    for (const auto& c : cases) expectValue(c);
}

TEST(Parser, NamesUnitsAndConversions) {
    const long double pi = 3.14159265358979323846264338327950288L;
    // "300 -> C" takes the plain number as kelvin: 300 - 273.15 = 26.85. A unit name can stand
    // alone or take a factor in parentheses, with 1 for empty ones.
    const Expected cases[] = {
        {"2 pi", 2 * pi, 0},
        {"2*pi", 2 * pi, 0},
        {"5 ft", 1.524L, 0},
        {"0 C -> F", 32, 0},
        {"300 -> C", 26.85L, 0},
        {"m()", 1, 0},
        {"m(2)", 2, 0},
        {"kilometer", 1000, 0},
    };
    // The temperature offsets are double-precision numbers, widened.
    for (const auto& c : cases) expectValue(c, 1e-14L);
    expectValue({"5 m -> ft", 5 / 0.3048L, 0});
    // The conversion takes only the term before it, not the sum: 2 m becomes 2 / 0.3048 and the 1
    // is added as it is.
    expectValue({"1 + 2 m -> ft", 1 + 2 / 0.3048L, 0});
    const Evaluation twice = evaluate("5 ft -> m -> ft");
    const Evaluation once = evaluate("5 ft -> ft");
    EXPECT_EQ(twice.value.re, once.value.re);
    EXPECT_EQ(evaluate("sin -1").value.re, evaluate("sin(-1)").value.re);
    EXPECT_EQ(evaluate("sin 2^2").value.re, evaluate("(sin 2)^2").value.re);
}

TEST(Parser, OutputBasePrefix) {
    // The prefix sets just the base of the output; 255 is still read as decimal.
    const Evaluation hex = evaluate("'16 255");
    EXPECT_EQ(hex.value.re, 255);
    EXPECT_EQ(hex.outputBase, 16u);
    EXPECT_EQ(evaluate("'10 5").outputBase, 10u);
    EXPECT_EQ(evaluate("  '2 5").outputBase, 2u);
}

TEST(Parser, ErrorsAndTheirPositions) {
    // Positions count from 0. "1/0" is read whole as one fraction, so its error stands behind it
    // at 3, while the division in "1 / 0" points at the divisor at 4.
    const Failure cases[] = {
        {"", InvalidFormat, 0},
        {"   ", InvalidFormat, 3},
        {"2+", InvalidFormat, 2},
        {"3!!", InvalidFormat, 2},
        {"3%!", InvalidFormat, 2},
        {"2 3", InvalidFormat, 2},
        {"2)", Parentheses, 1},
        {"(1; )", Incomplete, 4},
        {"()", Parentheses, 1},
        {"(1", Parentheses, 2},
        {"(1; 2; 3)", Parentheses, 5},
        {"(1; (0; 1))", ComplexNotAllowed, 10},
        {"'16", InvalidFormat, 3},
        {"'1 5", WrongBase, 2},
        {"'37 5", WrongBase, 3},
        {"rnd(1)", ExcessiveArguments, 4},
        {"pow(2)", InsufficientArguments, 4},
        {"pow 2", InsufficientArguments, 3},
        {"abs((3; 4); 1)", ExcessiveArguments, 4},
        {"1 + ->", InvalidFormat, 4},
        {"xyz", UnknownName, 3},
        {"2 xyz", UnknownName, 5},
        {"1/0", DivisionByZero, 3},  // a fraction literal
        {"1 / 0", DivisionByZero, 4},
        {"2*3/(0; 0)", DivisionByZero, 4},
        {"2*", InvalidFormat, 2},
        {"2^", InvalidFormat, 2},
        {"max(1;", Incomplete, 6},
        {"max(1", Incomplete, 5},
        {"12abc", InvalidDigit, 3},
    };
    for (const auto& c : cases) expectFailure(c);

    const std::string longName(81, 'q');
    expectFailure({longName.c_str(), TooLong, 81});
}

// Operators, signs and groups are read by a quicker loop that leaves the
// line to the full grammar at anything else, after evaluating a part of it.
TEST(Parser, LinesLeftToTheFullGrammarHalfway) {
    const Expected values[] = {
        {"2 *3", 6, 0},     {"(2+3) (4)", 20, 0},  {"2^3!", 64, 0},
        {"-(1+2)%", -0.03L, 0}, {"(1+2; 3)", 3, 3}, {"2 * 3 ft -> ft", 6, 0},
    };
    for (const auto& c : values) expectValue(c);
    const std::string deep = std::string(70, '(') + "1" + std::string(70, ')');
    expectValue({deep.c_str(), 1, 0});

    const Failure failures[] = {
        {"2*(3", Parentheses, 4},      {"1/0+x", DivisionByZero, 3}, {"1 / 0 m", DivisionByZero, 4},
        {"(1+)", InvalidFormat, 3},    {"1+2)", Parentheses, 3},
        {"1 * (2 - 2 ^ (3 %", Parentheses, 17},
        // The sum would overflow, but the atom after the 1e4932 comes first.
        {"1e4932+1e4932 xyz", UnknownName, 17}, {"1e4932+1e4932->xyz", UnknownName, 18},
    };
    for (const auto& c : failures) expectFailure(c);
}

// The quicker loop knows the operators by the current marks; a character
// that no longer is one leaves the line to the full grammar.
TEST(Parser, OperatorsFollowTheMarks) {
    struct MarksBack {
        ~MarksBack() { resetMarks(); }
    } marksBack;
    setMark(Power, '#');
    setMark(OpenParen, '[');
    setMark(CloseParen, ']');
    const Expected values[] = {{"[2+3]#2", 25, 0}, {"-[1+2]*2", -6, 0}, {"2**3#2", 512, 0}, {"[4]/[2]", 2, 0}};
    for (const auto& c : values) expectValue(c);
    const Failure failures[] = {{"2^3", InvalidFormat, 1}, {"(1)", InvalidFormat, 3}, {"[1", Parentheses, 2}};
    for (const auto& c : failures) expectFailure(c);
}

TEST(Parser, ZeroArgumentFunctionsTakeEmptyParenthesesOrNone) {
    for (const char* text : {"rnd", "rnd()", "rnd ( )"}) {
        SCOPED_TRACE(text);
        const Evaluation e = evaluate(text);
        EXPECT_GE(e.value.re, 0);
        EXPECT_LT(e.value.re, 1);
    }
    // A list function with empty parentheses gets the empty list, whose
    // greatest value is 0 (not the search's starting bound).
    for (const char* text : {"max()", "max ( )", "min()"}) {
        SCOPED_TRACE(text);
        const Evaluation e = evaluate(text);
        EXPECT_EQ(e.value.re, 0);
        EXPECT_EQ(e.value.im, 0);
    }
}

TEST(Parser, ValuesKnowWhereTheirTextStood) {
    // Each end lies one past its text: in "(1; 2)" the 1 is at 1 and the 2 at 4, so the halves end
    // at 2 and 5.
    const Evaluation pair = evaluate("(1; 2)");
    EXPECT_EQ(pair.value.start, 0);
    EXPECT_EQ(pair.value.realEnd, 2);
    EXPECT_EQ(pair.value.imagEnd, 5);
    EXPECT_EQ(pair.value.end, 6);
}

TEST(Parser, DeepNestingEndsWithAnError) {
    const struct {
        std::string text;
        const char* what;
    } cases[] = {
        {std::string(1000000, '('), "opening parentheses"},
        {std::string(1000000, '(') + "1" + std::string(1000000, ')'), "a deep group"},
        {[] {
             std::string s;
             // Powers group from the right, so the first one has to wait for all that follow.
             for (int i = 0; i < 500000; ++i) s += "2^";
             return s + "1";
         }(),
         "a power tower"},
        {[] {
             std::string s;
             for (int i = 0; i < 200000; ++i) s += "sqrt ";
             return s + "4";
         }(),
         "functions without parentheses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            evaluate(c.text);
            FAIL() << "no error";
        } catch (const Except& x) {
            // A depth limit has to act before the stack runs out, as that would end the test
            // program rather than raise an error.
            EXPECT_EQ(x.code, LimitExceeded) << errorMessage(x.code);
        }
    }
    // A million signs are a loop, not a recursion: they simply cancel.
    EXPECT_EQ(evaluate(std::string(1000000, '-') + "3").value.re, 3);
}

TEST(Parser, NestedPairsTakeLinearTime) {
    // Each level is first tried as a group; without care this doubles the
    // work per level.
    std::string text = "1";
    // Each abs() of the pair (1; 0) gives 1 again. With doubling, 60 levels would mean about 2^60
    // evaluations and never finish in practice.
    for (int i = 0; i < 60; ++i) text = "(abs(" + text + "); 0)";
    const Evaluation e = evaluate("abs" + text);
    EXPECT_EQ(e.value.re, 1);
}

TEST(Parser, NamesWithPluralsAndPrefixes) {
    const Expected cases[] = {
        {"kilometers", 1000, 0},
        {"nanometer", 1e-9L, 0},
        {"kilomiles", 1609344, 0},
        {"3 meters", 3, 0},
        {"2 hours", 7200, 0},
    };
    for (const auto& c : cases) expectValue(c, 1e-17L);
    // C lies in the special table and takes no prefix, so kiloC is unknown. Without a blank the
    // letters are read on as digits of the number, so 2pi fails where 2 pi multiplies.
    const Failure failures[] = {
        {"megafoo", UnknownName, 7},
        {"kiloC", UnknownName, 5},
        {"2pi", InvalidDigit, 2},
        {"3m", InvalidDigit, 2},
    };
    for (const auto& c : failures) expectFailure(c);
}

TEST(Parser, APairsFirstHalfIsEvaluatedTwice) {
    // The first half is read as a group, which fails at the separator, and
    // then again as the pair: a random number is drawn twice.
    evaluate("rndSeed(7)");
    const long double first = evaluate("rnd").value.re;
    const long double second = evaluate("rnd").value.re;
    const long double third = evaluate("rnd").value.re;
    evaluate("rndSeed(7)");
    // The failed group attempt uses up the first draw of the new sequence, the pair keeps the
    // second, and the next evaluation gets the third.
    const Evaluation pair = evaluate("(rnd; 0)");
    EXPECT_NE(pair.value.re, first);
    EXPECT_EQ(pair.value.re, second);
    EXPECT_EQ(evaluate("rnd").value.re, third);
}

}  // namespace
}  // namespace kalko
