// What the writer writes, the reader reads back: the value itself where the
// text carries all its digits, else the value to the text's precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/char_classes.h"
#include "numbers/extended.h"
#include "numbers/number_reader.h"
#include "numbers/number_writer.h"
#include "numbers/output_formats.h"

namespace kalko {
namespace {

// ± a random 64-bit mantissa times 2^k, k uniform in [-spread, spread].
std::vector<Extended> randomValues(int count, int spread, std::mt19937_64& random) {
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> exponent(-spread, spread);
    std::vector<Extended> values;
    while (static_cast<int>(values.size()) < count) {
        const Extended m = std::ldexp(static_cast<Extended>(bits(random) | (1ULL << 63)), -63);
        const Extended x = std::ldexp(m, exponent(random));
        values.push_back(bits(random) % 2 ? -x : x);
    }
    return values;
}

// Units of 2^-64, relative to the value, that the arithmetic between the
// value and the value read back may cost: one for each rounding. The writer
// scales by B^-e (two) and may multiply or divide by B once; the reader
// accumulates the digits beyond 2^57 (two each), divides by B^19 and
// multiplies by B^k (two each: the powers are rounded once).
Extended arithmeticBudget(std::uint32_t base, int digits) {
    int exact = 0;
    for (std::uint64_t power = base; power <= (std::uint64_t{1} << 57); power *= base) ++exact;
    const int roundings = 3 + 2 * std::max(0, digits - exact) + 4;
    return roundings * 0x1p-64L;
}

// B^n by repeated products or quotients: its few roundings are nothing
// beside the budgets it enters.
Extended power(std::uint32_t base, int n) {
    Extended p = 1;
    for (int i = 0; i < n; ++i) p *= base;
    for (int i = 0; i > n; --i) p /= base;
    return p;
}

// The digits the reader accumulates: those before the exponent.
int digitCount(const std::string& text, std::uint32_t base) {
    int count = 0;
    for (const char c : text.substr(0, text.find_first_of(base <= 14 ? "e@" : "@"))) count += digitValue(c) >= 0;
    return count;
}

Extended readBack(const std::string& text, std::uint32_t base) {
    Extended value = 0;
    EXPECT_EQ(readNumber(text, 0, static_cast<int>(base), value), static_cast<int>(text.size())) << text;
    return value;
}

TEST(NumberRoundTrip, TwentyScientificDigitsGiveTheValueBack) {
    NumberFormat format = formatPresets[static_cast<std::uint32_t>(FormatType::Scientific)];
    format.set(FormatField::significantDigits, 20);
    format.setFlag(FormatField::zeroOut, false);
    std::mt19937_64 random(7);
    for (std::uint32_t base = 2; base <= 36; ++base) {
        // Half a unit of the 20th digit (a mantissa is at least 1), and the
        // arithmetic's roundings.
        const Extended tolerance = 0.5L * power(base, -19) + arithmeticBudget(base, 20);
        std::vector<Extended> values = randomValues(300, 16000, random);
        const std::vector<Extended> near = randomValues(200, 64, random);
        values.insert(values.end(), near.begin(), near.end());
        values.insert(values.end(), {1, static_cast<Extended>(base), 1 / static_cast<Extended>(base), 0.1L});
        for (Extended x : values) {
            const std::string text = writeReal(x, format, base);
            const Extended back = readBack(text, base);
            EXPECT_LE(std::fabs(back - x), tolerance * std::fabs(x))
                << "base " << base << ": " << text << ", off by " << static_cast<double>((back - x) / x);
        }
    }
}

TEST(NumberRoundTrip, AutomaticAgreesToTheWrittenPrecision) {
    const NumberFormat format = formatPresets[static_cast<std::uint32_t>(FormatType::Automatic)];
    const auto significant = static_cast<int>(format.get(FormatField::significantDigits));
    std::mt19937_64 random(11);
    for (std::uint32_t base = 2; base <= 36; ++base) {
        const Extended b = base;
        std::vector<Extended> values = randomValues(300, 64, random);
        const std::vector<Extended> wide = randomValues(100, 16000, random);
        values.insert(values.end(), wide.begin(), wide.end());
        for (Extended x : values) {
            const std::string text = writeReal(x, format, base);
            const Extended back = readBack(text, base);
            const bool scientific = text.find_first_of("e@") != std::string::npos;
            // The last written place: significant digits from the leading
            // one, or the fixed fraction digits of a value below 1.
            const int leading = static_cast<int>(std::floor(extLog(b, std::fabs(x))));
            const int last = (scientific || leading >= 0 ? leading : 0) - (significant - 1);
            // Half a unit of that place, and the arithmetic's roundings.
            const Extended tolerance =
                0.5L * power(base, last) + std::fabs(x) * arithmeticBudget(base, digitCount(text, base));
            if (std::fabs(x) < 1e-12L) {
                EXPECT_EQ(text, "0");  // zeroed out
            } else {
                EXPECT_LE(std::fabs(back - x), tolerance) << "base " << base << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace kalko
