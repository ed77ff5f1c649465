/*
 * Recognises marks, blanks and names at a given position of an expression line, using a table of
 * mark characters that can change at run time. Two lookup tables indexed by character, tokenStarts
 * and lexemes, are derived from markTable, first at compile time and again after each change made
 * through resetMarks or setMark. matchTokenAt uses tokenStarts to turn most mismatches away early
 * and leaves the final decision to tokenLength. All three tables are shared, process-wide state,
 * so code that writes markTable must rebuild the other two.
 */
#include "base/scanner.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/char_classes.h"
#include "base/errors.h"

namespace kalko {

namespace {

constexpr int kindSlot = markKindSlot;
// A macro, because a char array can be initialised from a literal but not from another array, and
// both defaultMarks and markTable need the text.
#define KALKO_DEFAULT_MARKS                                              \
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_" \
    "\\.,'@(); \t=+-*/^%!:>"
constexpr char defaultMarks[] = KALKO_DEFAULT_MARKS;
constexpr int tableSize = 83;
static_assert(sizeof(defaultMarks) - 1 == tableSize);

MarksChangedHook marksChanged = nullptr;

constexpr int kindCount = Blanks + 1;

// tokenStarts from a mark table: bit k of entry c is set when tokenLength can
// be non-zero for kind k at c after some following character (it compares
// the following one only with ">" and "*"), and blankStart for the blanks.
using StartTable = std::array<std::uint32_t, 256>;
// An entry holds the kind bits together with the flags blankStart and literalGoesOn; this keeps
// the kinds out of bits 30 and 31.
static_assert(kindCount < 30);

constexpr StartTable startTable(const char* table) {
    StartTable starts{};
    for (int c = 0; c < 256; ++c) {
        if (isBlank(static_cast<char>(c))) starts[c] |= blankStart | literalGoesOn;
        if (isLetterOrDigit(static_cast<char>(c)) || c == '/' || c == '@') starts[c] |= literalGoesOn;
        for (int kind = 0; kind < kindCount; ++kind) {
            // "x" stands for every follower other than ">" and "*". So "-" gets two bits: Convert
            // from "->" and Minus from the other two.
            for (char d : {'>', '*', 'x'}) {
                if (tokenLength(table, static_cast<MarkKind>(kind), static_cast<char>(c), d) == 0) continue;
                starts[c] |= std::uint32_t{1} << kind;
                if (kind == DecimalMark || kind == GroupMark || kind == BaseMark) starts[c] |= literalGoesOn;
            }
        }
    }
    return starts;
}

using LexemeTable = std::array<Lexeme, 256>;

// The lexeme of c when its tokens are exactly `kinds`, each as long as
// `lengths` says after ">", "*" and another character; else Other.
constexpr bool tokensAre(const char* table, std::uint32_t starts, char c,
                         std::initializer_list<std::pair<MarkKind, std::array<int, 3>>> lengths) {
    std::uint32_t kinds = 0;
    for (const auto& [kind, after] : lengths) {
        kinds |= std::uint32_t{1} << kind;
        const char next[] = {'>', '*', 'x'};
        for (int i = 0; i < 3; ++i) {
            if (tokenLength(table, kind, c, next[i]) != after[i]) return false;
        }
    }
    // The lengths fit; now no further kind may start at c. An empty list therefore means that c
    // starts no token at all.
    return (starts & ~(blankStart | literalGoesOn)) == kinds;
}

constexpr LexemeTable lexemeTable(const char* table, const StartTable& starts) {
    LexemeTable result{};
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const std::uint32_t s = starts[i];
        Lexeme& l = result[i];
        if (c == '\0') {
            l = Lexeme::End;
        } else if (isBlank(c)) {
            l = Lexeme::Blank;
        } else if (isDecimalDigit(c)) {
            // A digit that also serves as a mark does not count as a plain digit.
            if (tokensAre(table, s, c, {})) l = Lexeme::Digit;
        } else if (tokensAre(table, s, c, {{Plus, {1, 1, 1}}})) {
            l = Lexeme::Plus;
        } else if (tokensAre(table, s, c, {{Minus, {0, 1, 1}}, {Convert, {2, 0, 0}}})) {
            l = Lexeme::Dash;
        } else if (tokensAre(table, s, c, {{Times, {1, 0, 1}}, {Power, {0, 2, 0}}})) {
            l = Lexeme::Star;
        } else if (tokensAre(table, s, c, {{Divide, {1, 1, 1}}})) {
            l = Lexeme::Divide;
        } else if (tokensAre(table, s, c, {{Power, {1, 1, 1}}})) {
            l = Lexeme::Power;
        } else if (tokensAre(table, s, c, {{OpenParen, {1, 1, 1}}})) {
            l = Lexeme::Open;
        } else if (tokensAre(table, s, c, {{CloseParen, {1, 1, 1}}})) {
            l = Lexeme::Close;
        }
    }
    return result;
}

// The order matters: lexemeTable reads the tokenStarts that the line before it has just rebuilt.
void marksChangedHere() {
    tokenStarts = startTable(markTable);
    lexemes = lexemeTable(markTable, tokenStarts);
}

int skipBlanksFrom(std::string_view text, int p) {
    int n = 0;
    while (isBlank(charAt(text, p + n))) ++n;
    return n;
}

}  // namespace

// Constant-initialised, so it holds the defaults before any constructor runs.
constinit char markTable[tableSize + 1] = KALKO_DEFAULT_MARKS;

constinit std::array<std::uint32_t, 256> tokenStarts = startTable(defaultMarks);

constinit std::array<Lexeme, 256> lexemes = lexemeTable(defaultMarks, startTable(defaultMarks));

void resetMarks() {
    for (int i = 0; i < tableSize; ++i) markTable[i] = defaultMarks[i];
    marksChangedHere();
}

std::string markText(MarkKind kind) {
    switch (kind) {
    case None: return "";
    case Convert: return "->";
    case ResultMark: return std::string(1, resultMarkChar);
    case Blanks: return " ";
    default: return std::string(1, markChar(kind));
    }
}

// Answers the characters used, skipped blanks included, or 0 for no match. For Plus in " + 2" at 0
// with `skipBlanks` that is 1 + 1 + 1 = 3; without it the blank at 0 gives 0.
int matchTokenAt(MarkKind kind, std::string_view text, int p, bool skipBlanks) {
    if (kind == None || p < 0) return 0;
    int n = 0;
    if (skipBlanks || kind == Blanks) n = skipBlanksFrom(text, p);
    if (kind == Blanks) return n;
    const char c = charAt(text, p + n);
    if ((tokenStarts[static_cast<unsigned char>(c)] & (std::uint32_t{1} << kind)) == 0) return 0;
    // The start bit ignores the next character, so this can still be 0: Minus passes the test
    // above at "->" but does not match there.
    const int length = tokenLength(markTable, kind, c, charAt(text, p + n + 1));
    if (length == 0) return 0;
    n += length;
    if (skipBlanks) n += skipBlanksFrom(text, p + n);
    return n;
}

// An underscore ends a name, so "x1_a" gives 2. A name of exactly maxNameLength characters is
// accepted; one more letter or digit throws.
int nameLength(std::string_view text, int p) {
    if (p < 0 || !isLetter(charAt(text, p))) return 0;
    int n = 1;
    while (isLetterOrDigit(charAt(text, p + n))) {
        if (n == maxNameLength) raiseError(TooLong, p + maxNameLength + 1);
        ++n;
    }
    return n;
}

void setMark(MarkKind kind, char ch) {
    if (kind == None || kind == Blanks) return;
    const int own = kindSlot + kind;
    for (int i = 0; i < tableSize && markTable[i] != '\0'; ++i) {
        // A character already used in another slot is refused without notice. The table begins
        // with the digits and letters, so none of these can become a mark.
        if (i != own && markTable[i] == ch) return;
    }
    markTable[own] = ch;
    marksChangedHere();
}

void swapDecimalMarks(bool commaDecimal, bool refresh) {
    const char d = markChar(DecimalMark);
    const char g = markChar(GroupMark);
    if ((!commaDecimal && d == '.') || (commaDecimal && d == ',')) return;
    // The decimal slot is emptied first, as setMark would otherwise refuse to give its character
    // to the group mark. With "." and "," the pair goes through empty and ",", then empty and ".",
    // to "," and ".".
    setMark(DecimalMark, '\0');
    setMark(GroupMark, d);
    setMark(DecimalMark, g);
    if (refresh && marksChanged && markChar(DecimalMark) != d) marksChanged();
}

// There is one hook; a new one replaces the last, and null switches the call off. Only
// swapDecimalMarks calls it, not setMark or resetMarks.
void setMarksChangedHook(MarksChangedHook hook) { marksChanged = hook; }

}  // namespace kalko
