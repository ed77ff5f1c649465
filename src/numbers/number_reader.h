// The number reader: recognises a number literal at a position of an
// expression and turns it into an extended value. Every routine answers the
// number of characters it consumed (0: its construct does not start there)
// and, where it produces one, the value through an out parameter; errors are
// raised as Except with their own positions.
//
// A base prefix ("16'") changes the base for the rest of its literal, so the
// routines that may meet one take the base by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/char_classes.h"
#include "base/errors.h"
#include "base/scanner.h"
#include "base/value.h"
#include "numbers/extended.h"

namespace kalko {

// readNumber beyond the literals readPlainDigits reads, which a caller in
// base 10 has tried first.
int readNumberBeyondDigits(std::string_view text, int pos, int base, Extended& value);

constexpr int maxPlainDigits = 17;  // 10^17 is below 2^57: exact both ways

// The run of decimal digits at pos and, when it has at most maxPlainDigits,
// their value. Its length, one more than maxPlainDigits when it is longer.
template <class CharAt>
inline int plainDigitRun(CharAt at, int pos, std::int64_t& whole) {
    int n = 0;
    for (;; ++n) {
        const unsigned digit = static_cast<unsigned char>(at(pos + n)) - unsigned{'0'};
        if (digit > 9) break;
        if (n > maxPlainDigits) break;  // too long: whole would overflow
        whole = whole * 10 + digit;
    }
    return n;
}

// The rest of a plain fraction whose numerator of n digits readPlainDigits
// read at pos: "/" and a plain denominator other than 0 that nothing after
// it continues; refused after "/" or "/-", so that a/1/2 stays (a/1)/2.
template <class CharAt>
int readPlainFraction(CharAt at, int pos, int n, std::int64_t numerator, Extended& value) {
    if (pos > 0 && (at(pos - 1) == '/' || (at(pos - 1) == '-' && pos >= 2 && at(pos - 2) == '/'))) return 0;
    std::int64_t denominator = 0;
    const int d = plainDigitRun(at, pos + n + 1, denominator);
    const int end = pos + n + 1 + d;
    if (d == 0 || d > maxPlainDigits || denominator == 0 ||
        (tokenStarts[static_cast<unsigned char>(at(end))] & literalGoesOn) != 0)
        return 0;
    value = extDiv(static_cast<Extended>(numerator), static_cast<Extended>(denominator));
    errorPosition = end;
    return end - pos;
}

// Whether blanks and a letter stand at p, none of them a mark: no reading
// of the grammar goes on past a plain literal's digits there, since a mixed
// number needs a digit after its blank, the group mark a digit after it, and
// an exponent no blank before it.
template <class CharAt>
bool nameAfterBlanks(CharAt at, int p) {
    constexpr std::uint32_t marks = kindBits({DecimalMark, GroupMark, BaseMark});
    for (; isBlank(at(p)); ++p) {
        if ((tokenStarts[static_cast<unsigned char>(at(p))] & marks) != 0) return false;
    }
    return isLetter(at(p)) && (tokenStarts[static_cast<unsigned char>(at(p))] & marks) == 0;
}

// The rest of a plain number before a name, as in "5 km": n digits at pos
// whose value is `whole`, then blanks and a letter.
template <class CharAt>
int readPlainBeforeName(CharAt at, int pos, int n, std::int64_t whole, Extended& value) {
    if (!nameAfterBlanks(at, pos + n)) return 0;
    value = static_cast<Extended>(whole);
    errorPosition = pos + n;
    return n;
}

// 10^k for the digit counts of a plain run, each exact: the powers that the
// grammar's decimal takes for them.
inline constexpr auto plainPowersOfTen = [] {
    std::array<Extended, maxPlainDigits + 1> powers{};
    std::uint64_t power = 1;
    for (Extended& p : powers) {
        p = static_cast<Extended>(power);
        power *= 10;
    }
    return powers;
}();

// The rest of a plain decimal whose whole part of n digits readPlainDigits
// read at pos: the decimal mark and a plain run of digits that nothing after
// them continues, or that blanks and a name follow, as in "2.5 km". Its
// value is the grammar's: the whole part plus the fraction digits over the
// power of ten of their count.
template <class CharAt>
int readPlainDecimal(CharAt at, int pos, int n, std::int64_t whole, Extended& value) {
    std::int64_t digits = 0;
    const int d = plainDigitRun(at, pos + n + 1, digits);
    const int end = pos + n + 1 + d;
    if (d == 0 || d > maxPlainDigits) return 0;
    const char after = at(end);
    if ((tokenStarts[static_cast<unsigned char>(after)] & literalGoesOn) != 0 &&
        !(isBlank(after) && nameAfterBlanks(at, end)))
        return 0;
    const Extended fraction = digits == 0 ? 0 : extDiv(static_cast<Extended>(digits), plainPowersOfTen[d]);
    value = extAdd(static_cast<Extended>(whole), fraction);
    errorPosition = end;
    return end - pos;
}

// The plain literals of n digits at pos, whose value is `whole`, that a
// character continues: a fraction, a decimal, or digits before a name.
template <class CharAt>
[[gnu::noinline]] int readPlainGoingOn(CharAt at, int pos, int n, std::int64_t whole, Extended& value) {
    const char after = at(pos + n);
    if (after == '/') return readPlainFraction(at, pos, n, whole, value);
    if (after == markChar(DecimalMark)) return readPlainDecimal(at, pos, n, whole, value);
    return isBlank(after) ? readPlainBeforeName(at, pos, n, whole, value) : 0;
}

// The most common literals: a short run of decimal digits, or two such runs
// as a fraction or a decimal, that nothing after them continues, or digits
// or a decimal before a name. Every reading of the grammar takes exactly
// these characters there, with the same value. `at(i)` gives the character
// at i, 0 at and beyond the end. The length, or 0 when the literal at pos is
// not such a run.
template <class CharAt>
inline int readPlainDigits(CharAt at, int pos, Extended& value) {
    std::int64_t whole = 0;
    const int n = plainDigitRun(at, pos, whole);
    const std::uint32_t after = tokenStarts[static_cast<unsigned char>(at(pos + n))];
    if (n == 0 || n > maxPlainDigits) return 0;
    if ((after & literalGoesOn) != 0) return readPlainGoingOn(at, pos, n, whole, value);
    value = static_cast<Extended>(whole);
    errorPosition = pos + n;
    return n;
}

// A whole literal (mixed number, fraction, or decimal with an exponent) in
// `base` unless a prefix says otherwise; a plain run of decimal digits is
// read here.
inline int readNumber(std::string_view text, int pos, int base, Extended& value) {
    if (base == 10) {
        const auto at = [text](int i) { return charAt(text, static_cast<std::size_t>(i)); };
        if (const int n = readPlainDigits(at, pos, value)) return n;
    }
    return readNumberBeyondDigits(text, pos, base, value);
}

// <sign> = ["-" | "+"]; with skipBlanks the blanks around the sign belong
// to it. `sign` is -1 or +1 (+1 without a sign). Asked at nearly every
// position the parser reaches, so it is inline.
inline int readSign(std::string_view text, int pos, bool skipBlanks, int& sign) {
    sign = 1;
    if (const int n = matchToken(Minus, text, pos, skipBlanks)) {
        sign = -1;
        return n;
    }
    return matchToken(Plus, text, pos, skipBlanks);
}

// One or two decimal digits and the base mark; sets `base`.
int readBasePrefix(std::string_view text, int pos, int& base);

// One digit below the base; E or e in bases up to 14 is no digit.
int readDigit(std::string_view text, int pos, int base, int& digit);

// Digits with group marks between them; `digitCount` (when given) gets the
// number of digits, group marks not counted.
int readDigits(std::string_view text, int pos, int base, Extended& value, int* digitCount = nullptr);

// An optional base prefix, then digits.
int readPrefixedDigits(std::string_view text, int pos, int& base, Extended& value);

// numerator/denominator.
int readFraction(std::string_view text, int pos, int& base, Extended& value);

// [sign] whole fraction, or [sign] fraction.
int readMixed(std::string_view text, int pos, int base, Extended& value);

// [sign] [prefix] digits [mark [digits]], or [sign] [prefix] mark digits.
int readMantissa(std::string_view text, int pos, int& base, Extended& value);

// A mantissa and an optional exponent ("@" always, "e" or "E" up to base 14).
int readDecimal(std::string_view text, int pos, int base, Extended& value);

}  // namespace kalko
