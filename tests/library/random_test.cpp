/*
 * Checks the generator's raw 64-bit draws and the functions that turn them into uniform, ranged,
 * normal and complex values. The functions share one generator, which rndSeed restarts, so a test
 * that needs known draws seeds first and then calls in a fixed order. An added or reordered draw
 * changes what the later calls return.
 */
#include "library/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/function_test_support.h"
#include "library/random_generator.h"

namespace kalko {
namespace {

using fixtures::placed;

// 2^64 - 1, the largest draw; the 64-bit significand of Extended holds it exactly.
constexpr Extended allOnes = 18446744073709551615.0L;

TEST(RandomGenerator, SeededSequences) {
    const struct {
        std::uint32_t seed;
        std::uint64_t draws[3];
    } cases[] = {
        {0, {0x728d3279a4bd59a3, 0x436323e13bebed7c, 0x6cfc934bc98cfaca}},
        {42, {0x72f5ca7950fd59a3, 0xe3632102345fecac, 0xecfc14bdca4a2aca}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomGenerator generator;
        generator.seed(c.seed);
        for (const std::uint64_t draw : c.draws) EXPECT_EQ(generator.draw64(), draw);
    }
}

TEST(RndSeed, CombinesTheHalvesOfTheSeed) {
    EXPECT_EQ(rndSeed(Value(42, 0)).re, 42);
    // rnd is the first draw for seed 42, as listed above, divided by the largest draw.
    EXPECT_EQ(rnd().re, static_cast<Extended>(0x72f5ca7950fd59a3) / allOnes);
    // 42 in the high half and 0 in the low half: the same seed.
    EXPECT_EQ(rndSeed(Value(42.0L * 4294967296.0L, 0)).re, 42.0L * 4294967296.0L);
    EXPECT_EQ(rnd().re, static_cast<Extended>(0x72f5ca7950fd59a3) / allOnes);
    // Halves swapped give the same sequence.
    rndSeed(Value(5.0L * 4294967296.0L + 7, 0));
    const Extended first = rnd().re;
    rndSeed(Value(7.0L * 4294967296.0L + 5, 0));
    EXPECT_EQ(rnd().re, first);
    const Value big = rndSeed(placed(allOnes, 0, 8, 28));
    EXPECT_EQ(big.re, allOnes);
    // The argument stood at 8, but the result carries no position.
    EXPECT_EQ(big.start, -1);
}

// Separate statements fix the order of the calls, so two runs from one seed can be compared
// element by element.
std::vector<Extended> drawOfEveryKind() {
    std::vector<Extended> parts;
    parts.push_back(rnd().re);
    const Value c = rndC();
    parts.insert(parts.end(), {c.re, c.im});
    parts.push_back(rndG().re);
    const Value g = rndCG();
    parts.insert(parts.end(), {g.re, g.im});
    parts.push_back(rndR(Value(-5, 0), Value(5, 0)).re);
    return parts;
}

TEST(Random, ASeedRepeatsEveryFunction) {
    rndSeed(Value(123456789, 0));
    const std::vector<Extended> first = drawOfEveryKind();
    rndSeed(Value(123456789, 0));
    EXPECT_EQ(drawOfEveryKind(), first);
}

TEST(Random, TheFirstDrawOfRndCIsTheImaginaryPart) {
    rndSeed(Value(9, 0));
    const Extended u1 = rnd().re;
    const Extended u2 = rnd().re;
    // Seeding again replays the two draws just taken, now inside rndC.
    rndSeed(Value(9, 0));
    const Value c = rndC();
    EXPECT_EQ(c.im, u1);
    EXPECT_EQ(c.re, u2);
}

TEST(Random, RangesAndDistribution) {
    rndSeed(Value(2024, 0));
    long double total = 0, squares = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const Extended u = rnd().re;
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
        const Extended r = rndR(Value(3, 0), Value(4, 0)).re;
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 4);
        const Extended g = rndG().re;
        total += g;
        squares += g * g;
    }
    // The mean of 20000 normal draws has a standard error near 0.007 and the mean square one near
    // 0.01, so 0.05 leaves at least five of them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(static_cast<double>(total / draws), 0.0, 0.05);
    EXPECT_NEAR(static_cast<double>(squares / draws), 1.0, 0.05);
    // Equal bounds are accepted and give the bound itself.
    EXPECT_EQ(rndR(Value(3, 0), Value(3, 0)).re, 3);
    EXPECT_EQ(rnd().start, -1);
}

TEST(Random, Errors) {
    EXPECT_EQ(errorOf([] { rndSeed(placed(-1, 0, 8, 10)); }), (RaisedError{NegativeNotAllowed, 10}));
    EXPECT_EQ(errorOf([] { rndSeed(placed(2.5L, 0, 8, 11)); }), (RaisedError{FractionalNotAllowed, 11}));
    EXPECT_EQ(errorOf([] { rndSeed(placed(1e20L, 0, 8, 12)); }), (RaisedError{DomainRange, 12}));
    EXPECT_EQ(errorOf([] { rndSeed(placed(1, 1, 8, 13)); }), (RaisedError{ComplexNotAllowed, 13}));
    // Reversed bounds raise without storing a position, unlike a complex bound, which reports its
    // end.
    EXPECT_EQ(errorOf([] { rndR(placed(5, 0, 5, 6), placed(1, 0, 7, 8)); }),
              (RaisedError{InvalidArgument, keptPosition}));
    EXPECT_EQ(errorOf([] { rndR(placed(1, 0, 5, 6), placed(1, 2, 7, 12)); }),
              (RaisedError{ComplexNotAllowed, 12}));
    // Each bound is finite, but the width, 2e4932, exceeds the largest Extended, about 1.19e4932.
    EXPECT_EQ(errorOf([] { rndR(placed(-1e4932L, 0, 5, 11), placed(1e4932L, 0, 12, 18)); }),
              (RaisedError{DomainRange, 0}));
}

}  // namespace
}  // namespace kalko
