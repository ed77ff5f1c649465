#include "library/annuities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/function_test_support.h"

namespace kalko {
namespace {

using fixtures::listOfReals;
using fixtures::placed;

// The catalogue's time units, in seconds.
constexpr Extended yr = 31556952;
constexpr Extended mo = 2629746;
constexpr Extended wk = 604800;
constexpr Extended day = 86400;

double fvOf(std::initializer_list<Extended> numbers) {
    return static_cast<double>(fv(listOfReals(numbers)).re);
}

TEST(Fv, ClosedFormulas) {
    EXPECT_NEAR(fvOf({1000, yr, 0.05L}), 1051.1619, 5e-5);
    EXPECT_NEAR(fvOf({1000, yr, 0.05L, 0}), 1051.2711, 5e-5);
    EXPECT_NEAR(fvOf({0, yr, 0.05L, mo, 100}), 1227.8855, 5e-5);
    EXPECT_NEAR(fvOf({0, yr, 0.05L, mo, 100, mo, 1}), 1233.0017, 5e-5);
    EXPECT_EQ(fvOf({0, yr, 0, mo, 100}), 1200);
    EXPECT_EQ(fvOf({0, 12.5L * mo, 0, mo, 100}), 1200);
    EXPECT_EQ(fvOf({0, 12.5L * mo, 0, mo, 100, mo, 1}), 1300);
    EXPECT_NEAR(fvOf({1000, yr, 0.05L, yr}), 1050, 1e-12);
    const Value v = fv(listOfReals({1000, yr, 0.05L}));
    EXPECT_EQ(v.start, -1);
    EXPECT_EQ(v.end, -1);
}

TEST(Fv, EventSimulation) {
    // Daily compounding with month-end payments: the clock runs one event
    // ahead, so the result lies a little above an exact day count (1227.9426).
    EXPECT_NEAR(fvOf({0, yr, 0.05L, day, 100}), 1228.0244245241, 1e-9);
    EXPECT_NEAR(fvOf({0, yr, 0.05L, day, 100, mo, 1}), 1233.1511745908, 1e-9);
    EXPECT_NEAR(fvOf({0, yr, 0.05L, mo, 10, wk}), 535.9049780088, 1e-9);
    EXPECT_NEAR(fvOf({0, 30 * yr, 0.05L, day, 100}), 83387.020229657, 1e-7);
    // A compounding period below a day is simulated daily.
    EXPECT_EQ(fvOf({0, yr, 0.05L, 1, 100}), fvOf({0, yr, 0.05L, day, 100}));
    // Some 1.02 million events: long, but well within a simulation's bound.
    EXPECT_NEAR(fvOf({1000, 2800 * yr, 0.001L, day, 1, mo}), 201772.37370083, 1e-6);
}

TEST(Solvers, InvertTheFutureValue) {
    EXPECT_NEAR(static_cast<double>(pv(listOfReals({1051.1619L, yr, 0.05L})).re), 1000, 0.005);
    EXPECT_NEAR(static_cast<double>(pmt(listOfReals({0, 1227.8855L, yr, 0.05L})).re), 100, 0.001);
    EXPECT_NEAR(static_cast<double>(rate(listOfReals({1000, 1051.1619L, yr})).re), 0.05, 5e-9);
    // An everyday loan, seen from the lender: 20000 repaid over 5 years by
    // monthly payments, which take from the balance.
    const Extended payment = pmt(listOfReals({20000, 0, 5 * yr, 0.06L})).re;
    EXPECT_NEAR(static_cast<double>(payment), -386.656, 0.001);
    EXPECT_NEAR(static_cast<double>(rate(listOfReals({20000, 0, 5 * yr, mo, payment})).re), 0.06,
                2e-6);
    // Daily compounding: every probe runs the simulation, and each probe has
    // a simulation's bound of its own (these take some 32,000 events each).
    const Extended monthly = pmt(listOfReals({0, 1e6L, 30 * yr, 0.05L, day})).re;
    EXPECT_NEAR(fvOf({0, 30 * yr, 0.05L, day, monthly}), 1e6, 0.5);
    const Extended annual = rate(listOfReals({1000, 1e6L, 90 * yr, day, 100, mo})).re;
    EXPECT_NEAR(static_cast<double>(annual), 0.0385615905, 1e-10);
    EXPECT_NEAR(fvOf({1000, 90 * yr, annual, day, 100, mo}), 1e6, 0.1);
    const Extended present = pv(listOfReals({1e6L, 85 * yr, 0.05L, day, 100, mo})).re;
    EXPECT_NEAR(static_cast<double>(present), -9343.168, 0.005);
}

TEST(Solvers, ExactAndUnreachableTargets) {
    // A probe that meets the target is the answer: without interest the
    // bisection would otherwise stop at 999.99609375, 99.9996 and, for a
    // rate of 0, only where the format ends.
    EXPECT_EQ(pv(listOfReals({1000, yr, 0})).re, 1000);
    EXPECT_EQ(pmt(listOfReals({0, 1200, yr, 0})).re, 100);
    EXPECT_EQ(rate(listOfReals({1000, 1000, yr})).re, 0);
    EXPECT_EQ(pv(listOfReals({0, yr, 0.05L})).re, 0);
    // Far beyond a cent's resolution the bisection stops where the format does.
    const Extended huge = pv(listOfReals({1e4000L, yr, 0.05L})).re;
    EXPECT_NEAR(static_cast<double>(huge / 1e4000L * 1.0511618978817334L), 1, 1e-15);
    // No rate makes a positive balance negative; the probes meet a growth
    // factor below 0.
    EXPECT_EQ(errorOf([] { rate(listOfReals({1000, -5000, yr})); })->code, NegativeNotAllowed);
}

TEST(Dur, Cases) {
    EXPECT_EQ(dur(listOfReals({1000, 2000, 0.05L})).re, 167 * mo);
    EXPECT_EQ(dur(listOfReals({1000, 1000, 0.05L})).re, 0);
    EXPECT_EQ(dur(listOfReals({1000, 2000, 0, mo, 100})).re, 10 * mo);
    EXPECT_EQ(dur(listOfReals({1000, 2000, 0, mo, 100, mo, 1})).re, 9 * mo);
    EXPECT_EQ(dur(listOfReals({2000, 1000, 0.05L, mo, -100})).re, 11 * mo);
    // Continuous compounding steps by payment periods.
    const Extended continuous = dur(listOfReals({1000, 2000, 0.05L, 0, 0})).re;
    EXPECT_EQ(continuous, 167 * mo);
}

TEST(Dur, NoSolution) {
    const struct {
        const char* name;
        std::initializer_list<Extended> numbers;
    } cases[] = {
        {"no interest, no payment", {1000, 2000, 0}},
        {"payment away from the target", {0, 2000, 0.05L, mo, -10}},
        {"continuous, first step away", {1000, 2000, -0.05L, 0, 0}},
        {"ten periods without progress", {1000, 2000, -0.05L}},
        {"converging short of the target", {1000, 5000, -0.1L, mo, 10}},
        {"continuous, converging short", {1000, 5000, -0.1L, 0, 10}},
        {"not a number", {1000, std::numeric_limits<Extended>::quiet_NaN(), 0.05L}},
        {"not a number, continuous", {1000, std::numeric_limits<Extended>::quiet_NaN(), 0.05L, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { dur(listOfReals(c.numbers)); }), (RaisedError{NoSolution, keptPosition}));
    }
}

TEST(Annuities, LoopsEndOnTheirBounds) {
    // Some 4e8 events: refused, not run, alone and as a solver's probe.
    EXPECT_EQ(errorOf([] { fv(listOfReals({1000, 1e6L * yr, 0.05L, day, 1, wk})); }),
              (RaisedError{LimitExceeded, keptPosition}));
    EXPECT_EQ(errorOf([] { pv(listOfReals({1e6L, 1e6L * yr, 0.05L, day, 1, wk})); }),
              (RaisedError{LimitExceeded, keptPosition}));
    // Compounding every second: the target lies some 10^13 events away.
    EXPECT_EQ(errorOf([] { dur(listOfReals({1000, 1e300L, 0.05L, 1})); }),
              (RaisedError{NoSolution, keptPosition}));
}

TEST(Annuities, ArgumentErrors) {
    const struct {
        const char* name;
        Value (*function)(const ValueList&);
        std::initializer_list<Extended> numbers;
        RaisedError error;
    } cases[] = {
        {"fv duration in seconds", fv, {1000, 10, 0.05L}, {TimeUnitMissing, 7}},
        {"fv negative compounding", fv, {1000, yr, 0.05L, -1}, {NegativeNotAllowed, 15}},
        {"fv short payment period", fv, {1000, yr, 0.05L, mo, 0, 3600}, {TimeUnitMissing, 23}},
        {"fv timing 2", fv, {1000, yr, 0.05L, mo, 0, mo, 2}, {InvalidArgument, 27}},
        {"pv duration in seconds", pv, {1000, 10, 0.05L}, {TimeUnitMissing, 7}},
        {"pmt duration in seconds", pmt, {0, 1000, 10, 0.05L}, {TimeUnitMissing, 11}},
        {"pmt negative compounding", pmt, {0, 1000, yr, 0.05L, -1}, {NegativeNotAllowed, 19}},
        {"rate duration in seconds", rate, {1000, 2000, 10}, {TimeUnitMissing, 11}},
        {"rate from nothing", rate, {0, 1000, yr}, {CannotBeZero, 3}},
        {"dur negative compounding", dur, {1000, 2000, 0.05L, -1}, {NegativeNotAllowed, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { c.function(listOfReals(c.numbers)); }), c.error);
    }
    ValueList complexRate = listOfReals({1000, yr});
    complexRate.append(placed(0.05L, 1, 8, 15));
    EXPECT_EQ(errorOf([&] { fv(complexRate); }), (RaisedError{ComplexNotAllowed, 15}));
}

}  // namespace
}  // namespace kalko
