/*
 * Checks the search for the fraction n/d that best approximates f with a denominator up to a
 * limit. For limits of the form base^digits - 1 it compares searchBestRatio with
 * exhaustiveBestRatio, the slow reference, on generated fractions. fractionsFor draws from the
 * engine handed to it, so the fractions of one limit depend on the draws made for the limits
 * before. A second test pins known answers, a tie and a result that rounds up to 1.
 */
#include "numbers/best_ratio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace kalko {
namespace {

// Fractions that test the search: random ones, dyadic ones (whose errors tie
// exactly), and ones lying just beside a fraction whose denominator is near
// the limit, where the rounding of d·f decides between close errors.
std::vector<Extended> fractionsFor(Extended limit, int count, std::mt19937_64& random) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::uniform_int_distribution<int> exponent(1, 62);
    std::uniform_int_distribution<std::uint64_t> bits;
    const auto q = static_cast<std::uint64_t>(limit);
    // Denominators run from about half the limit to just over twice it, so some fractions can be
    // met exactly and others only approached. For limits up to 4 the lower bound is 1, which keeps
    // a zero divisor out.
    std::uniform_int_distribution<std::uint64_t> near(q > 4 ? q / 2 : 1, 2 * q + 2);
    // A short list keeps to the cases near the limit.
    std::vector<Extended> fractions = {std::numbers::pi_v<Extended> - 3};
    // The fixed cases fit only in a list of 16 or more: simple fractions, neighbours one step
    // away, and values around 1 / (2 * limit), where the answer changes between 0 and a fraction.
    if (count >= 16) {
        fractions.insert(fractions.end(), {0.5L, 0.25L, 0.75L, 1.0L / 3, 2.0L / 3, std::nextafter(1.0L, 0.0L),
                                           std::nextafter(0.5L, 1.0L), std::nextafter(0.5L, 0.0L), 1 / (2 * limit),
                                           1 / (2 * limit + 1), std::nextafter(1 / (2 * limit), 1.0L), 1 / limit,
                                           1 - 1 / limit});
    }
    const std::size_t firstKind = count >= 16 ? 0 : 3;
    while (static_cast<int>(fractions.size()) < count) {
        Extended f = 0;
        // The size of the list picks the kind, so the kinds take turns. In a short list remainders
        // 0 to 2 are raised to 3, which leaves kinds 3 to 5.
        switch (std::max(firstKind, fractions.size() % 6)) {
        case 0: f = uniform(random); break;
        // Setting the lowest bit makes the numerator odd, so the denominator is the full 2^64.
        case 1: f = std::ldexp(static_cast<Extended>(bits(random) | 1), -64); break;
        // The shift leaves fewer bits and a smaller fraction, below 2^-s for a shift by s.
        case 2: f = std::ldexp(static_cast<Extended>(bits(random) >> exponent(random)), -64); break;
        case 3: {
            const std::uint64_t d = near(random);
            f = static_cast<Extended>(bits(random) % d) / static_cast<Extended>(d);
            break;
        }
        case 4: {
            const std::uint64_t d = near(random);
            const Extended exact = static_cast<Extended>(bits(random) % d) / static_cast<Extended>(d);
            f = exact;
            // Moves up to four representable steps away from the exact quotient, each in a random
            // direction.
            for (int steps = static_cast<int>(bits(random) % 5); steps > 0; --steps) {
                f = std::nextafter(f, bits(random) % 2 ? 1.0L : 0.0L);
            }
            break;
        }
        case 5: {
            // The mediant region of two neighbouring fractions.
            const std::uint64_t d = near(random);
            const std::uint64_t n = bits(random) % d;
            f = (static_cast<Extended>(n) / d + static_cast<Extended>(n + 1) / (d + 1)) / 2;
            break;
        }
        }
        // A rejected value leaves the size unchanged, so the same kind is drawn again.
        if (f > 0 && f < 1) fractions.push_back(f);
    }
    return fractions;
}

TEST(BestRatio, ConvergentsGiveTheExhaustiveSearchsAnswer) {
    // The fixed seed repeats the engine's sequence in each run.
    std::mt19937_64 random(20261218);
    int compared = 0;
    for (std::uint32_t base = 2; base <= 36; ++base) {
        Extended power = base;
        // The limits are the largest numbers of 1, 2, 3 and more digits in the base: 9, 99, 999 in
        // base 10.
        for (int digits = 1; power - 1 <= ratioSearchLimit; ++digits, power *= base) {
            const Extended limit = power - 1;
            // The reference tries every denominator: the largest limits are
            // compared in a few bases only, to keep the run short.
            const bool fewBases = base == 2 || base == 10 || base == 16 || base == 36;
            if (limit > 20000 && !fewBases) continue;
            // The work per limit stays roughly level: limit 999 gets 20 fractions, limit 9999 gets
            // 4. Beyond 1250 the count falls below 16 and the fixed cases drop out.
            const int count = std::clamp(static_cast<int>(20000 / limit), 4, 300);
            for (Extended f : fractionsFor(limit, count, random)) {
                const Ratio expected = exhaustiveBestRatio(f, limit);
                const Ratio found = searchBestRatio(f, limit);
                if (found.numerator != expected.numerator || found.denominator != expected.denominator) {
                    ADD_FAILURE() << "base " << base << ", " << digits << " digits, f = " << std::hexfloat
                                  << static_cast<double>(f) << std::defaultfloat << ": "
                                  << static_cast<double>(found.numerator) << "/"
                                  << static_cast<double>(found.denominator) << " instead of "
                                  << static_cast<double>(expected.numerator) << "/"
                                  << static_cast<double>(expected.denominator);
                }
                ++compared;
            }
        }
    }
    // Guards against a change to the loops that would leave almost nothing compared.
    EXPECT_GT(compared, 10000);
}

TEST(BestRatio, KnownApproximations) {
    const Extended f = std::numbers::pi_v<Extended> - 3;
    const Ratio six = searchBestRatio(f, 999999);
    EXPECT_EQ(six.numerator, 51669);
    EXPECT_EQ(six.denominator, 364913);
    const Ratio seven = continuedFractionRatio(f, 9999999);
    EXPECT_EQ(seven.numerator, 244252);
    EXPECT_EQ(seven.denominator, 1725033);
    // 5 ties with 3 (both 1/8 away from a whole multiple); the smaller stays.
    const Ratio tie = searchBestRatio(0.375L, 7);
    // What is compared is the distance of d·f from a whole number. By the distance of n/d from f,
    // 2/5 would win with 0.025 against 0.042.
    EXPECT_EQ(tie.numerator, 1);
    EXPECT_EQ(tie.denominator, 3);
    // One times 0.9999 misses 1 by 0.0001 and a larger denominator misses by more, so the ratio
    // may be a whole 1, not a proper fraction.
    const Ratio whole = searchBestRatio(0.9999L, 999);
    EXPECT_EQ(whole.numerator, 1);
    EXPECT_EQ(whole.denominator, 1);
}

}  // namespace
}  // namespace kalko
