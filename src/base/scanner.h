// The scanner: the mark table of syntactic characters and the token matcher
// that the parser and the number reader ask "is this token here, and how
// long is it?".
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/char_classes.h"

namespace kalko {

enum MarkKind : int {
    None = 0,
    DecimalMark = 1,
    GroupMark = 2,
    BaseMark = 3,
    ExponentMark = 4,
    OpenParen = 5,
    CloseParen = 6,
    ListSeparator = 7,
    Space = 8,
    Tab = 9,
    Equals = 10,
    Plus = 11,
    Minus = 12,
    Times = 13,
    Divide = 14,
    Power = 15,
    Percent = 16,
    Factorial = 17,
    Convert = 18,
    ResultMark = 19,
    Blanks = 20,
};

constexpr int maxNameLength = 80;

// The mark between an expression and its result, which no setting changes.
constexpr char resultMarkChar = '=';

// The character at position p, or 0 at and beyond the end of the text.
inline char charAt(std::string_view text, std::size_t p) {
    return p < text.size() ? text[p] : '\0';
}

// The mark table: digits and letters (0..61), the underscore (62), then one
// slot per kind; kept by setMark and resetMarks.
constexpr int markKindSlot = 63;
extern char markTable[];

inline char markChar(MarkKind kind) { return markTable[markKindSlot + kind]; }
std::string markText(MarkKind kind);

// Bit k of entry c is set when a token of kind k can start with the
// character c (the current marks), and bit blankStart when c is a blank;
// kept by setMark and resetMarks.
extern std::array<std::uint32_t, 256> tokenStarts;
constexpr std::uint32_t blankStart = std::uint32_t{1} << 31;
// Bit literalGoesOn of entry c is set when c may continue a number literal
// after its digits: a digit or letter of any base, a blank, "/", "@", or
// the decimal, group or base mark.
constexpr std::uint32_t literalGoesOn = std::uint32_t{1} << 30;

// What a character starts in a line of plain arithmetic (numbers, the four
// operations, powers, signs and parentheses), so that the parser's fast path
// knows from one look: Dash is "-" or "->" as the next character is ">" or
// not, Star "*" or "**" as it is "*" or not, and the others stand alone.
// A character that starts any other token, or one of these in another way
// (a mark set to something unusual), is Other; kept with tokenStarts.
enum class Lexeme : std::uint8_t { Other, End, Blank, Digit, Plus, Dash, Star, Divide, Power, Open, Close };
extern std::array<Lexeme, 256> lexemes;

// The bits of some kinds in tokenStarts.
constexpr std::uint32_t kindBits(std::initializer_list<MarkKind> kinds) {
    std::uint32_t bits = 0;
    for (const MarkKind kind : kinds) bits |= std::uint32_t{1} << kind;
    return bits;
}

// Whether a token of one of the kinds `bits` may stand at p, after blanks
// or not: one look at a character tells most positions that none can.
inline bool mayStartToken(std::uint32_t bits, std::string_view text, int p) {
    return (tokenStarts[static_cast<unsigned char>(charAt(text, static_cast<std::size_t>(p)))] &
            (bits | blankStart)) != 0;
}

// Length of the token of `kind` at c, d (the character after it), or 0,
// with the kinds' characters taken from `table`.
constexpr int tokenLength(const char* table, MarkKind kind, char c, char d) {
    switch (kind) {
    case Minus: return c == '-' && d != '>' ? 1 : 0;
    case Times: return c == '*' && d != '*' ? 1 : 0;
    case Power:
        if (c == '*' && d == '*') return 2;
        return c != '\0' && c == table[markKindSlot + Power] ? 1 : 0;
    case Convert: return c == '-' && d == '>' ? 2 : 0;
    case ResultMark: return c == resultMarkChar ? 1 : 0;
    case None:
    case ExponentMark:
    case Space:
    case Tab:
    case Equals:
    case Blanks: return 0;
    default: return c != '\0' && c == table[markKindSlot + kind] ? 1 : 0;
    }
}

int matchTokenAt(MarkKind kind, std::string_view text, int p, bool skipBlanks);

// Characters the token of `kind` occupies at p (blanks included when
// skipBlanks is set), or 0 when the token is not there. The grammar asks for
// a dozen kinds at each position it reaches and most answers are "no": the
// first character alone tells, and a token right at p is measured here;
// only blanks before it take a call. (A negative p reads the character 0,
// which is no blank and starts no token.)
inline int matchToken(MarkKind kind, std::string_view text, int p, bool skipBlanks) {
    const char c = charAt(text, static_cast<std::size_t>(p));
    if (isBlank(c)) return matchTokenAt(kind, text, p, skipBlanks);
    if (kind == Blanks || (tokenStarts[static_cast<unsigned char>(c)] & (std::uint32_t{1} << kind)) == 0) {
        return 0;
    }
    int n = tokenLength(markTable, kind, c, charAt(text, static_cast<std::size_t>(p) + 1));
    if (n != 0 && skipBlanks) {
        while (isBlank(charAt(text, static_cast<std::size_t>(p + n)))) ++n;
    }
    return n;
}

// Length of the name starting at p, or 0; raises "too long" past 80.
int nameLength(std::string_view text, int p);

// Replaces the kind's character unless it would clash with another one.
void setMark(MarkKind kind, char ch);

// Restores every slot to its default (start-up, and tests).
void resetMarks();

// Makes "," (commaDecimal) or "." the decimal mark by trading the decimal
// and group characters. When `refresh` is set and the marks changed, the
// refresh hook runs so that whatever shows the marks can redraw.
void swapDecimalMarks(bool commaDecimal, bool refresh);

using MarksChangedHook = void (*)();
void setMarksChangedHook(MarksChangedHook hook);

}  // namespace kalko
