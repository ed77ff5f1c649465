#include "numbers/number_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "base/errors.h"
#include "base/scanner.h"
#include "numbers/best_ratio.h"
#include "numbers/extended.h"
#include "numbers/power_scale.h"

namespace kalko {

namespace {

// The digit characters, which no mark may replace.
constexpr char digitChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::uint32_t maxBase = sizeof(digitChars) - 1;
static_assert(maxBase == 36);

constexpr Extended zeroOutThreshold = 1e-12L;
constexpr Extended twoTo64 = 18446744073709551616.0L;
constexpr Extended carryThreshold = 0.5L;

char digitChar(Extended v) { return digitChars[static_cast<int>(v)]; }

void checkBase(std::uint32_t base) {
    if (base < 2 || base > maxBase) raiseError(WrongBase);
}

// B^n for a whole n >= 0 by repeated products, exact while it fits the
// mantissa, so that the largest n-digit number comes out whole.
Extended wholePower(Extended base, std::uint32_t n) {
    Extended power = 1;
    for (std::uint32_t i = 0; i < n; ++i) power = extMul(power, base);
    return power;
}

Extended truncate(Extended x, NumberFormat format) {
    switch (static_cast<Truncation>(format.get(FormatField::truncation))) {
    case Truncation::Round: return extRound(x);
    case Truncation::StatRound: return extStatRound(x);
    case Truncation::Floor: return extFloor(x);
    case Truncation::Ceiling: return extCeil(x);
    case Truncation::Whole: return extWhole(x);
    }
    raiseError(InternalFault);
}

// The fraction of x as r / 2^s, r < 2^s, read from the significand of x,
// when every product of such an r by the base fits 64 bits. Then the
// extended products of the digit loop are exact, and integer ones give the
// same digits: in base 10, every x from 16 up to 2^63.
// The fields of x: x = significand 2^-shift, the sign and the biased
// exponent read together (a sign makes the shift negative).
struct Bits {
    std::uint64_t significand;
    int shift;
    bool negative;
};

constexpr int signShift = 0x8000;  // the sign bit lies above the exponent

Bits bitsOf(Extended x) {
    Bits bits;
    std::uint16_t signAndExponent;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + sizeof bits.significand,
                sizeof signAndExponent);
    bits.shift = 16383 + 63 - signAndExponent;
    bits.negative = signAndExponent >= signShift;
    return bits;
}

bool exactFraction(Extended x, std::uint32_t base, std::uint64_t& r, int& s) {
    const Bits bits = bitsOf(x);
    s = bits.shift;
    if (s < 0 || s + std::bit_width(base) > 64) return false;
    r = s == 0 ? 0 : bits.significand & ((std::uint64_t{1} << s) - 1);
    return true;
}

// The whole part of x from its bits, without the x87 rounding steps, when x
// is 0 or a positive normal or subnormal value below 2^64.
bool wholeOfBits(Extended x, std::uint64_t& whole) {
    const Bits bits = bitsOf(x);
    const bool normal = bits.significand >> 63 != 0;
    if (bits.shift < 0 || (!normal && bits.shift != 16383 + 63)) return false;
    whole = bits.shift > 63 ? 0 : bits.significand >> bits.shift;
    return true;
}

}  // namespace

// The bounds of the last base and limit asked for are kept.
bool withinExponentLimit(Extended x, std::uint32_t base, std::uint32_t limit) {
    if (limit == 0) return false;
    static std::uint32_t lastBase = 0, lastLimit = 0;
    static Extended low = 0, high = 0;
    if (base != lastBase || limit != lastLimit) {
        high = wholePower(base, limit);
        low = 1 / high;
        lastBase = base;
        lastLimit = limit;
    }
    return x >= low && x <= high;
}

bool passesExponentLimit(Extended x, std::uint32_t base, std::uint32_t limit) {
    // The rounded logarithm is its whole part or one more: only a whole part
    // at the limit needs the logarithm.
    Extended whole = 0;
    if (base == 10 && wholeDecimalLogarithm(x, whole) && whole != limit) return whole > limit;
    return extRound(extAbs(extLog(base, x))) > limit;
}

namespace {

std::uint32_t appendWhole(std::string& out, Extended x, NumberFormat format, std::uint32_t base);
void appendFixed(std::string& out, Extended x, NumberFormat format, std::uint32_t base);
void appendScientific(std::string& out, Extended x, NumberFormat format, std::uint32_t base);

// writeReal's text appended to `out`.
void appendReal(std::string& out, Extended x, NumberFormat format, std::uint32_t base) {
    checkBase(base);
    if (format.has(FormatField::zeroOut) && std::fabs(x) < zeroOutThreshold) x = 0;
    // An infinity or a NaN has no whole part to take; it is written as it is.
    if (format.type() == FormatType::Integer && std::isfinite(x)) x = truncate(x, format);

    if (x < 0) {
        out += '-';
        x = -x;
    } else if (format.has(FormatField::showPlus)) {
        out += '+';
        format.setFlag(FormatField::showPlus, false);
    }
    if (std::isinf(x)) {
        out += "inf";
        return;
    }
    if (std::isnan(x)) {
        out += "NaN";
        return;
    }

    if (format.has(FormatField::basePrefix)) {
        out += std::to_string(base);
        out += markChar(BaseMark);
        format.setFlag(FormatField::basePrefix, false);
    }
    if (format.type() == FormatType::Automatic && x > 0) {
        const std::uint32_t limit = format.get(FormatField::exponentLimit);
        if (!withinExponentLimit(x, base, limit) && passesExponentLimit(x, base, limit))
            format.setType(FormatType::Scientific);
    }
    switch (format.type()) {
    case FormatType::Scientific: appendScientific(out, x, format, base); return;
    case FormatType::Rational:
    case FormatType::Fractional: out += writeRatio(x, format, base); return;
    default: appendFixed(out, x, format, base); return;
    }
}

constexpr std::uint64_t powersOfTen[] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000,
    100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000,
    10000000000000000, 100000000000000000, 1000000000000000000, 10000000000000000000u};
constexpr std::uint32_t maxShortDigits = 19;  // 10^19 < 2^64

// The decimal digits of v >= 1 of `width` bits: the width times log10 2
// (1233 / 4096) gives the count or one more, and the power of ten tells which.
std::uint32_t decimalDigits(std::uint64_t v, int width) {
    const auto guess = static_cast<std::uint32_t>((width * 1233) >> 12);
    return guess + 1 - (v < powersOfTen[guess]);
}

std::uint32_t decimalDigits(std::uint64_t v) { return decimalDigits(v, std::bit_width(v)); }

// The three digits of each number below 1000 behind a free slot, so that one
// copy of four characters writes a group and leaves the place of its mark.
constexpr std::size_t tripleSize = 4;
constexpr auto digitTriples = [] {
    std::array<char, 1000 * tripleSize> table{};
    for (std::size_t v = 0; v < 1000; ++v) {
        table[v * tripleSize + 1] = static_cast<char>('0' + v / 100);
        table[v * tripleSize + 2] = static_cast<char>('0' + v / 10 % 10);
        table[v * tripleSize + 3] = static_cast<char>('0' + v % 10);
    }
    return table;
}();
static_assert(shortDecimalRoom == 2 * maxShortDigits + 1 + (tripleSize - 1));

// The `count` low digits of v < 10^count, leading zeros too, ending just
// before `end`, with `mark` between groups of `group` digits of which the
// last holds `last`; answers the first digit. One digit a step, for the
// group sizes that putDigits leaves.
[[gnu::noinline]] char* putGroupedDigits(char* end, std::uint64_t v, std::uint32_t count, std::uint32_t group,
                                         std::uint32_t last, char mark) {
    for (std::uint32_t untilMark = last;; ) {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
        if (--count == 0) return end;
        if (--untilMark == 0) {
            *--end = mark;
            untilMark = group;
        }
    }
}

// The same (group 0: no marks), three digits a step where there are no marks
// or groups of three, as every preset has: then the first group may write up
// to three characters before the first digit.
[[gnu::always_inline]] inline char* putDigits(char* end, std::uint64_t v, std::uint32_t count,
                                              std::uint32_t group, std::uint32_t last, char mark) {
    const bool marked = group != 0 && count > last;
    if (marked && (group != 3 || last != 3)) return putGroupedDigits(end, v, count, group, last, mark);
    for (; count > 3; count -= 3) {
        const auto lowest = static_cast<std::size_t>(v % 1000);
        std::memcpy(end - tripleSize, &digitTriples[lowest * tripleSize], tripleSize);
        v /= 1000;
        *(end - tripleSize) = mark;  // the next group's digits cover it where there is no mark
        end -= 3 + marked;
    }
    std::memcpy(end - tripleSize, &digitTriples[static_cast<std::size_t>(v) * tripleSize], tripleSize);
    return end - count;
}

}  // namespace

char* writeShortDecimal(char* end, Extended x, NumberFormat format) {
    const FormatType type = format.type();
    if ((type != FormatType::Automatic && type != FormatType::FixedPoint && type != FormatType::Currency) ||
        format.has(FormatField::basePrefix))
        return nullptr;
    // Read from the bits, with no step in the extended format. Within
    // 8 .. 2^64 (s <= 60) a product of the fraction by 10 fits 64 bits.
    const Bits bits = bitsOf(x);
    bool negative = bits.negative;
    int s = bits.shift + signShift * negative;
    bool zero = false;
    if (s < 0 || s > 60 || bits.significand >> 63 == 0) {
        zero = bits.significand == 0 && s == 16383 + 63;
        if (!zero) return nullptr;
        s = 0;
        negative = false;
    }
    const std::uint64_t whole = bits.significand >> s;
    const std::uint64_t mask = (std::uint64_t{1} << s) - 1;
    std::uint64_t rest = bits.significand & mask;

    // The whole part has 64 - s bits, 0 one digit.
    const std::uint32_t n = zero ? 1 : decimalDigits(whole, 64 - s);
    std::uint32_t fraction = format.get(FormatField::fractionDigits);
    if (type == FormatType::Automatic) {
        // Below 10^limit the exponent limit keeps fixed point.
        const std::uint32_t significant = format.get(FormatField::significantDigits);
        if (n > significant || (n > format.get(FormatField::exponentLimit) && !zero)) return nullptr;
        fraction = std::min(fraction, significant - n);
    }
    if (n + fraction > maxShortDigits) return nullptr;

    // As many digits a product as it holds: rest < 2^s and 10^step fits the
    // other 64 - s bits (1233 / 4096 is a little below log10 2).
    const auto step = static_cast<std::uint32_t>(((64 - s) * 1233) >> 12);
    std::uint64_t fractionValue = 0;
    const auto scaleBy = [&](std::uint32_t digits) {
        rest *= powersOfTen[digits];
        fractionValue = fractionValue * powersOfTen[digits] + (rest >> s);
        rest &= mask;
    };
    std::uint32_t left = fraction;
    for (; left > step; left -= step) scaleBy(step);
    scaleBy(left);
    // A rounding up to the next whole number may change its digit count, and
    // with it the fraction digits or the form: the general steps write it.
    const bool carry = rest > mask >> 1;
    if (carry && fractionValue + 1 == powersOfTen[fraction]) return nullptr;
    fractionValue += carry;
    if (!format.has(FormatField::trailingZeros)) {
        if (fractionValue == 0) {
            fraction = 0;
        } else {
            for (; fractionValue % 10 == 0; --fraction) fractionValue /= 10;
        }
    }

    char* first = end;
    const char groupMark = markChar(GroupMark);
    const std::uint32_t group = format.get(FormatField::groupSize);
    if (fraction > 0) {
        // The fraction's groups are counted from the decimal mark.
        const std::uint32_t fractionGroup = format.has(FormatField::groupFraction) ? group : 0;
        const std::uint32_t last = fractionGroup == 0 ? 0 : (fraction - 1) % fractionGroup + 1;
        first = putDigits(first, fractionValue, fraction, fractionGroup, last, groupMark);
    }
    if (fraction > 0 || format.has(FormatField::alwaysDecimalMark)) *--first = markChar(DecimalMark);
    const std::uint32_t wholeGroup = format.has(FormatField::groupWhole) ? group : 0;
    first = putDigits(first, whole, n, wholeGroup, wholeGroup, groupMark);
    if (negative) {
        *--first = '-';
    } else if (format.has(FormatField::showPlus)) {
        *--first = '+';
    }
    return first;
}

bool appendShortDecimal(std::string& out, Extended x, NumberFormat format) {
    char text[shortDecimalRoom];
    const char* const first = writeShortDecimal(text + sizeof text, x, format);
    if (!first) return false;
    out.append(first, static_cast<std::size_t>(text + sizeof text - first));
    return true;
}

namespace {

// Out of line, so that writing a real saves no registers for it.
[[gnu::noinline]] void appendComplex(std::string& out, const Value& value, NumberFormat format,
                                     std::uint32_t base) {
    out += markText(OpenParen) + writeReal(value.re, format, base) + markText(ListSeparator) + " " +
           writeReal(value.im, format, base) + markText(CloseParen);
}

}  // namespace

void appendValue(std::string& out, const Value& value, NumberFormat format, std::uint32_t base) {
    if (value.isReal()) {
        appendReal(out, value.re, format, base);
    } else {
        appendComplex(out, value, format, base);
    }
}

std::string writeValue(const Value& value, NumberFormat format, std::uint32_t base) {
    std::string text;
    appendValue(text, value, format, base);
    return text;
}

std::string writeReal(Extended x, NumberFormat format, std::uint32_t base) {
    std::string text;
    appendReal(text, x, format, base);
    return text;
}

namespace {

// writeWhole's text appended to `out`; answers the number of its digits.
std::uint32_t appendWhole(std::string& out, Extended x, NumberFormat format, std::uint32_t base) {
    const Extended b = base;
    std::uint64_t n = 0;
    const bool fromBits = wholeOfBits(x, n);
    if (!fromBits) {
        x = extWhole(x);
        if (x < b) {
            out += digitChar(x);
            return 1;
        }
    } else if (n < base) {
        out += digitChars[n];
        return 1;
    }
    const int group = format.has(FormatField::groupWhole)
                          ? static_cast<int>(format.get(FormatField::groupSize)) : 0;
    const char groupMark = markChar(GroupMark);

    // A whole number below 2^64 is exact in the extended format: its digits
    // come from the integer, so bit-level results are shown as they are.
    if (fromBits || x < twoTo64) {
        if (!fromBits) n = static_cast<std::uint64_t>(x);
        char digits[64 + 63];  // 64 binary digits and a mark between each two
        char* end = digits + sizeof digits;
        char* first = end;
        std::uint32_t count = 0;
        // Decimal, by far the most common, divides by a constant.
        const auto digitsOf = [&](auto divisor) {
            for (int inGroup = 0; n != 0; ++inGroup) {
                if (group > 0 && inGroup == group) {
                    *--first = groupMark;
                    inGroup = 0;
                }
                *--first = digitChars[n % divisor];
                n /= divisor;
                ++count;
            }
        };
        if (base == 10) {
            digitsOf(std::integral_constant<std::uint64_t, 10>{});
        } else {
            digitsOf(std::uint64_t{base});
        }
        out.append(first, static_cast<std::size_t>(end - first));
        return count;
    }

    // One position more than the logarithm gives: a power of the base whose
    // logarithm comes out just below a whole number must not lose its digit.
    const int digits = static_cast<int>(extWhole(extLog(b, x))) + 2;
    const int length = group > 0 ? digits + (digits - 1) / group : digits;

    std::string text(length, '0');
    for (int k = 1; k <= length; ++k) {
        char& slot = text[length - k];
        if (group > 0 && k % (group + 1) == 0) {
            slot = groupMark;
        } else {
            Extended rest;
            const Extended fraction = extSplit(extDiv(x, b), rest);
            slot = digitChar(extRound(extMul(b, fraction)));
            x = rest;
        }
    }
    text.erase(0, text.find_first_not_of(std::string{'0', groupMark}));
    out += text;
    std::uint32_t count = 0;
    for (const char c : text) count += c != groupMark;
    return count;
}

}  // namespace

std::string writeWhole(Extended x, NumberFormat format, std::uint32_t base) {
    std::string text;
    appendWhole(text, x, format, base);
    return text;
}

namespace {

// The text of writeFractionDigits appended to `out`; answers the carry.
bool appendFractionDigits(std::string& out, Extended x, NumberFormat format, std::uint32_t base) {
    const Extended b = base;
    const auto digits = format.get(FormatField::fractionDigits);
    const auto group = format.has(FormatField::groupFraction) ? format.get(FormatField::groupSize) : 0;
    const char groupMark = markChar(GroupMark);

    std::uint64_t r = 0;
    int s = 0;
    const bool exact = exactFraction(x, base, r, s);
    Extended f = exact ? 0 : extFrac(x);
    // No fraction: only zeros would be written, and then dropped.
    if ((exact ? r == 0 : f == 0) && !format.has(FormatField::trailingZeros)) {
        if (format.has(FormatField::alwaysDecimalMark)) out += markChar(DecimalMark);
        return false;
    }

    // The mark, at most 31 digits and a group mark after all but the last.
    char text[64];
    std::size_t size = 0;
    text[size++] = markChar(DecimalMark);
    bool carry = false;
    if (exact) {
        const std::uint64_t mask = s == 0 ? 0 : (std::uint64_t{1} << s) - 1;
        for (std::uint32_t k = 1; k <= digits; ++k) {
            r *= base;
            text[size++] = digitChars[r >> s];
            r &= mask;
            if (group > 0 && k % group == 0 && k < digits) text[size++] = groupMark;
        }
        carry = s > 0 && r >= std::uint64_t{1} << (s - 1);
    } else {
        for (std::uint32_t k = 1; k <= digits; ++k) {
            Extended digit;
            f = extSplit(extMul(f, b), digit);
            text[size++] = digitChar(digit);
            if (group > 0 && k % group == 0 && k < digits) text[size++] = groupMark;
        }
        carry = f >= carryThreshold;
    }

    for (std::size_t i = size - 1; carry && i > 0; --i) {
        if (text[i] == groupMark) continue;
        const int v = digitValue(text[i]) + 1;
        carry = v == static_cast<int>(base);
        text[i] = carry ? '0' : digitChars[v];
    }

    if (!format.has(FormatField::trailingZeros)) {
        while (size > 1 && (text[size - 1] == '0' || text[size - 1] == groupMark)) --size;
    }
    if (size > 1 || format.has(FormatField::alwaysDecimalMark)) out.append(text, size);
    return carry;
}

}  // namespace

FractionText writeFractionDigits(Extended x, NumberFormat format, std::uint32_t base) {
    FractionText result;
    result.carry = appendFractionDigits(result.text, x, format, base);
    return result;
}

namespace {

// writeFixed's text appended to `out`.
void appendFixed(std::string& out, Extended x, NumberFormat format, std::uint32_t base) {
    const std::size_t start = out.size();
    for (;;) {
        NumberFormat copy = format;
        const std::uint32_t n = appendWhole(out, x, copy, base);
        if (copy.type() == FormatType::Integer) return;
        if (copy.type() == FormatType::Automatic) {
            const auto significant = copy.get(FormatField::significantDigits);
            if (significant < n) {
                out.resize(start);
                appendScientific(out, x, copy, base);
                return;
            }
            if (n + copy.get(FormatField::fractionDigits) > significant) {
                copy.set(FormatField::fractionDigits, significant - n);
            }
        }
        if (!appendFractionDigits(out, x, copy, base)) return;
        // The fraction rounded up to one: write the next whole number.
        out.resize(start);
        x = extWhole(x);
        extIncrement(x);
    }
}

}  // namespace

std::string writeFixed(Extended x, NumberFormat format, std::uint32_t base) {
    std::string text;
    appendFixed(text, x, format, base);
    return text;
}

bool wholeDecimalLogarithm(Extended x, Extended& logarithm) {
    std::uint64_t whole = 0;
    if (!(x >= 1 && x < 1e19L) || !wholeOfBits(x, whole)) return false;
    const std::uint32_t k = decimalDigits(whole) - 1;
    constexpr Extended margin = 0x1p-40L;
    const auto power = static_cast<Extended>(powersOfTen[k]);  // exact, as is ten times it
    if (x < power * (1 + margin) || x > 10 * power * (1 - margin)) return false;
    logarithm = k;
    return true;
}

namespace {

// writeScientific's text appended to `out`.
void appendScientific(std::string& out, Extended x, NumberFormat format, std::uint32_t base) {
    const Extended b = base;
    Extended e = 0;
    Extended m = 0;
    if (x > 0) {
        if (base != 10 || !wholeDecimalLogarithm(x, e)) e = extWhole(extLog(b, x));
        m = scaleByPower(x, base, -static_cast<std::int32_t>(e));
        if (m < 1) {
            e = extSub(e, 1);
            m = extMul(m, b);
        } else if (m >= b) {
            e = extAdd(e, 1);
            m = extDiv(m, b);
        }
    }
    format.set(FormatField::fractionDigits, format.get(FormatField::significantDigits) - 1);

    std::string fraction;
    if (appendFractionDigits(fraction, m, format, base)) {
        // The carry raises the whole digit; only a digit that reaches the
        // base makes the mantissa 1 and moves the exponent.
        m = extWhole(m);
        extIncrement(m);
        if (m >= b) {
            m = 1;
            e = extAdd(e, 1);
        }
        fraction.clear();
        appendFractionDigits(fraction, m, format, base);
    }
    appendWhole(out, m, format, base);
    out += fraction;

    if (e != 0 || format.has(FormatField::alwaysExponent)) {
        out += base <= 14 ? 'e' : markChar(ExponentMark);
        out += e >= 0 ? '+' : '-';
        NumberFormat exponent = format;
        exponent.setFlag(FormatField::showPlus, false);
        exponent.setFlag(FormatField::alwaysDecimalMark, false);
        exponent.setFlag(FormatField::groupWhole, false);
        appendWhole(out, extAbs(e), exponent, base);
    }
}

}  // namespace

std::string writeScientific(Extended x, NumberFormat format, std::uint32_t base) {
    std::string text;
    appendScientific(text, x, format, base);
    return text;
}

std::string writeRatio(Extended x, NumberFormat format, std::uint32_t base) {
    Extended w;
    const Extended f = extSplit(x, w);
    Ratio ratio;
    if (f > 0) {
        const Extended limit = extSub(wholePower(base, format.get(FormatField::fractionDigits)), 1);
        ratio = limit <= ratioSearchLimit ? searchBestRatio(f, limit) : continuedFractionRatio(f, limit);
    }
    Extended& n = ratio.numerator;
    const Extended d = ratio.denominator;
    if (n == d) {
        n = 0;
        extIncrement(w);
    }
    if (w < 1 && n < 1) return "0";

    // A whole number stays alone: «2», not «2/1».
    if (format.type() == FormatType::Rational && w >= 1 && n >= 1) {
        const std::int32_t position = errorPosition;
        try {
            n = extAdd(n, extMul(w, d));
            w = 0;
        } catch (const Except&) {
            errorPosition = position;
        }
    }

    std::string text;
    const bool wholeWritten = w >= 1 || n < 1;
    if (wholeWritten) text = writeWhole(w, format, base);
    if (n >= 1) {
        if (wholeWritten) text += ' ';
        NumberFormat parts = format;
        parts.setFlag(FormatField::groupWhole, format.has(FormatField::groupFraction));
        parts.setFlag(FormatField::groupFraction, false);
        text += writeWhole(n, parts, base) + "/" + writeWhole(d, parts, base);
    }
    return text;
}

}  // namespace kalko
