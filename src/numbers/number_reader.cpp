#include "numbers/number_reader.h"

#include <cstdint>

#include "base/char_classes.h"
#include "base/errors.h"
#include "base/scanner.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

constexpr int minBase = 2;
constexpr int maxBase = 36;
constexpr int digitE = 14;  // E and e: an exponent letter in bases up to 14

bool startsExponent(char c, int base) { return c == '@' || ((c == 'e' || c == 'E') && base <= digitE); }

// digits / base^count: the value of the digits after a decimal mark.
Extended fractionValue(Extended digits, int count, int base) {
    if (digits == 0) return 0;  // however many zeros, without a power that overflows
    return extDiv(digits, extPow(base, count));
}

// <fraction-start> refused after "/" or "/-", so that a/1/2 stays (a/1)/2.
bool followsDivision(std::string_view text, int pos) {
    if (pos <= 0 || pos > static_cast<int>(text.size())) return false;
    const char before = text[pos - 1];
    return before == '/' || (before == '-' && pos >= 2 && text[pos - 2] == '/');
}

}  // namespace

// <base-prefix> = digit [digit] base-mark
int readBasePrefix(std::string_view text, int pos, int& base) {
    int n = 0;
    int value = 0;
    while (n < 2 && isDecimalDigit(charAt(text, pos + n))) {
        value = value * 10 + (charAt(text, pos + n) - '0');
        ++n;
    }
    if (n == 0 || matchToken(BaseMark, text, pos + n, false) == 0) return 0;
    if (value < minBase || value > maxBase) raiseError(WrongBase, pos + n);
    base = value;
    return n + 1;
}

int readDigit(std::string_view text, int pos, int base, int& digit) {
    const int v = digitValue(charAt(text, pos));
    if (v < 0) return 0;
    if (v >= base) {
        if (v == digitE && base <= digitE) return 0;
        raiseError(InvalidDigit, pos + 1);
    }
    digit = v;
    return 1;
}

// <digits> = digit {[group-mark] digit}
int readDigits(std::string_view text, int pos, int base, Extended& value, int* digitCount) {
    int digit = 0;
    if (readDigit(text, pos, base, digit) == 0) return 0;
    // While the value stays below 2^57 it is exact as an integer and in the
    // extended format alike, and no guard can trip: it is accumulated as an
    // integer, and the guarded arithmetic takes over from there.
    constexpr std::uint64_t exactLimit = std::uint64_t{1} << 57;
    std::uint64_t whole = static_cast<std::uint64_t>(digit);
    bool small = true;
    Extended result = 0;
    int n = 1;
    int count = 1;
    errorPosition = pos + n;
    const char groupMark = markChar(GroupMark);
    for (;;) {
        const char c = charAt(text, pos + n);
        if ((isBlank(c) || c == groupMark) && matchToken(GroupMark, text, pos + n, true) > 0) {
            ++n;  // exactly one character: a blank before the mark is no digit either
            if (readDigit(text, pos + n, base, digit) == 0) raiseError(MisplacedGroupMark, pos + n);
        } else if (readDigit(text, pos + n, base, digit) == 0) {
            break;
        }
        if (small && whole < exactLimit) {
            whole = whole * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        } else {
            if (small) result = static_cast<Extended>(whole);
            small = false;
            result = extAdd(extMul(result, base), digit);
        }
        ++n;
        ++count;
        errorPosition = pos + n;
    }
    value = small ? static_cast<Extended>(whole) : result;
    if (digitCount) *digitCount = count;
    return n;
}

// <prefixed-digits> = [base-prefix] digits
int readPrefixedDigits(std::string_view text, int pos, int& base, Extended& value) {
    int newBase = base;
    const int prefix = readBasePrefix(text, pos, newBase);
    const int digits = readDigits(text, pos + prefix, newBase, value);
    if (digits == 0) return 0;
    base = newBase;
    return prefix + digits;
}

// <fraction> = prefixed-digits "/" prefixed-digits, the denominator not
// followed by a decimal mark, an exponent or another "/"
int readFraction(std::string_view text, int pos, int& base, Extended& value) {
    if (followsDivision(text, pos)) return 0;
    // A fraction starts with a digit of the base or with a prefix, whose
    // digits are decimal. Anything else would only be refused by the digit
    // reader below, and an exception is costly: "5 ft" meets this every time.
    const char first = charAt(text, pos);
    if (!isDecimalDigit(first) && !(digitValue(first) >= 0 && digitValue(first) < base)) return 0;
    int newBase = base;
    Extended numerator = 0;
    Extended denominator = 0;
    int p = pos;
    try {
        const int n = readPrefixedDigits(text, p, newBase, numerator);
        if (n == 0 || charAt(text, p + n) != '/') return 0;
        p += n + 1;
        const int denominatorBase = newBase;
        const int d = readPrefixedDigits(text, p, newBase, denominator);
        if (d == 0) return 0;
        Extended plain = 0;
        if (readDecimal(text, p, denominatorBase, plain) != d || charAt(text, p + d) == '/') return 0;
        p += d;
    } catch (const Except& e) {
        // Not a fraction after all: the text is read as a decimal instead.
        if (e.code == InvalidDigit) return 0;
        throw;
    }
    errorPosition = p;
    value = extDiv(numerator, denominator);
    base = newBase;
    return p - pos;
}

// <mixed> = sign [prefixed-digits " "] fraction
int readMixed(std::string_view text, int pos, int base, Extended& value) {
    int sign = 1;
    const int s = readSign(text, pos, true, sign);
    const int p = pos + s;
    int wholeBase = base;
    Extended whole = 0;
    const int w = readPrefixedDigits(text, p, wholeBase, whole);
    const bool mixed = w > 0 && charAt(text, p + w) == ' ' && !isBlank(charAt(text, p + w + 1));
    // Without the blank the fraction would start with the same digits: no
    // "/" after them, no fraction.
    if (!mixed && charAt(text, p + w) != '/') return 0;
    const int start = mixed ? p + w + 1 : p;
    int fractionBase = mixed ? wholeBase : base;
    Extended fraction = 0;
    const int f = readFraction(text, start, fractionBase, fraction);
    if (f == 0) return 0;
    Extended result = mixed ? extAdd(whole, fraction) : fraction;
    if (sign < 0) result = extNeg(result);
    value = result;
    errorPosition = start + f;
    return start + f - pos;
}

// <mantissa> = sign [base-prefix] (mark digits | digits [mark [digits]])
int readMantissa(std::string_view text, int pos, int& base, Extended& value) {
    int sign = 1;
    int p = pos + readSign(text, pos, true, sign);
    int newBase = base;
    const int prefix = readBasePrefix(text, p, newBase);
    p += prefix;
    Extended result = 0;
    int count = 0;
    if (matchToken(DecimalMark, text, p, false) > 0) {
        ++p;
        Extended digits = 0;
        const int n = readDigits(text, p, newBase, digits, &count);
        if (n == 0) raiseError(InvalidFormat, p);
        p += n;
        result = fractionValue(digits, count, newBase);
    } else {
        const int n = readDigits(text, p, newBase, result);
        if (n == 0) {
            if (prefix > 0) raiseError(Incomplete, p);
            return 0;
        }
        p += n;
        if (matchToken(DecimalMark, text, p, false) > 0) {
            ++p;
            Extended digits = 0;
            const int k = readDigits(text, p, newBase, digits, &count);
            p += k;
            if (k > 0) result = extAdd(result, fractionValue(digits, count, newBase));
        }
    }
    if (sign < 0) result = extNeg(result);
    value = result;
    base = newBase;
    errorPosition = p;
    return p - pos;
}

// <decimal> = mantissa [exponent-letter [sign] digits]
int readDecimal(std::string_view text, int pos, int base, Extended& value) {
    Extended mantissa = 0;
    const int m = readMantissa(text, pos, base, mantissa);
    if (m == 0) return 0;
    int p = pos + m;
    if (startsExponent(charAt(text, p), base)) {
        ++p;
        int sign = 1;
        p += readSign(text, p, false, sign);
        Extended exponent = 0;
        const int x = readDigits(text, p, base, exponent);
        if (x == 0) raiseError(MissingExponent, p);
        p += x;
        errorPosition = p;
        mantissa = extMul(mantissa, extPow(base, sign < 0 ? -exponent : exponent));
    }
    value = mantissa;
    errorPosition = p;
    return p - pos;
}

namespace {

// Whether a mixed number or a fraction can stand at pos: only when the run of
// digit characters (and group and base marks) after the sign ends at a blank
// or a "/". Otherwise the mixed reading would only read the same digits as
// the decimal reading does, to the same end, raising the same errors.
bool mixedMayStart(std::string_view text, int pos) {
    int sign = 1;
    int p = pos + readSign(text, pos, true, sign);
    const char group = markChar(GroupMark);
    const char baseMark = markChar(BaseMark);
    for (;; ++p) {
        const char c = charAt(text, p);
        if (c == '\0' || !(digitValue(c) >= 0 || c == group || c == baseMark)) break;
    }
    const char end = charAt(text, p);
    return end == ' ' || end == '/';
}

}  // namespace

// <number> = mixed | decimal
int readNumberBeyondDigits(std::string_view text, int pos, int base, Extended& value) {
    if (mixedMayStart(text, pos)) {
        if (const int n = readMixed(text, pos, base, value)) return n;
    }
    return readDecimal(text, pos, base, value);
}

}  // namespace kalko
