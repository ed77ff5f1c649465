#include "numbers/extended_math.h"
#include "numbers/angle_reduction.h"
#include "numbers/log_exp.h"
#include "numbers/two_word.h"
#include "numbers/x87.h"

#include <cmath>

namespace kalko {

namespace {

// 1/k! for k up to 22, each correctly rounded by the compiler.
struct InverseFactorials {
    Extended value[23];
    constexpr InverseFactorials() : value() {
        Extended f = 1;
        for (int k = 0; k <= 22; ++k) {
            if (k > 1) f *= k;
            value[k] = 1 / f;
        }
    }
};
constexpr InverseFactorials inverseFactorials;
constexpr Extended inverseFactorial(int k) { return inverseFactorials.value[k]; }

// The coefficients of the sine and cosine series with their signs, from
// the 21st and 22nd powers down to the 3rd and 4th.
constexpr Extended alternating(int k) { return k % 4 >= 2 ? -inverseFactorial(k) : inverseFactorial(k); }
struct TrigonometricSeries {
    Extended sine[10];
    Extended cosine[10];
    constexpr TrigonometricSeries() : sine(), cosine() {
        for (int i = 0; i < 10; ++i) {
            sine[i] = alternating(21 - 2 * i);
            cosine[i] = alternating(22 - 2 * i);
        }
    }
};
constexpr TrigonometricSeries series;

using x87::roundToWhole;

// The parts of sin y and cos y for y = hi + lo, |y| <= pi/4 (a little
// beyond is harmless), as hi + lo words whose sum rounds once: Taylor to
// the 21st and 22nd powers, with 1 - y^2/2 exact, and lo in the first order.
TwoWord sineParts(TwoWord y) {
    const Extended z = y.hi * y.hi;
    Extended s = series.sine[0];
    for (int i = 1; i < 10; ++i) s = series.sine[i] + z * s;
    return quickTwoSum(y.hi, y.hi * (z * s) + y.lo * (1 - z / 2));
}

TwoWord cosineParts(TwoWord y) {
    const TwoWord z = twoProduct(y.hi, y.hi);
    Extended c = series.cosine[0];
    for (int i = 1; i < 10; ++i) c = series.cosine[i] + z.hi * c;
    const TwoWord head = quickTwoSum(1, -z.hi / 2);
    return quickTwoSum(head.hi, head.lo + ((z.hi * z.hi) * c - (z.lo / 2 + y.hi * y.lo)));
}

// A zero keeps its sign: sin(-0) is -0.
Extended sineOf(TwoWord y) { return y.hi == 0 ? y.hi : sineParts(y).hi; }
Extended cosineOf(TwoWord y) { return cosineParts(y).hi; }

}  // namespace

Extended exponential(Extended x, int shift) { return exponentialOf({x, 0}, shift); }

Extended naturalLog(Extended x) { return logInTwoWords(x).hi; }

Extended logOnePlus(Extended x) { return logOnePlusInTwoWords({x, 0}).hi; }

Extended sine(Extended x) {
    const ReducedAngle r = reduceAngle(x);
    switch (r.quadrant) {
    case 0: return sineOf(r.angle);
    case 1: return cosineOf(r.angle);
    case 2: return -sineOf(r.angle);
    default: return -cosineOf(r.angle);
    }
}

Extended cosine(Extended x) {
    const ReducedAngle r = reduceAngle(x);
    switch (r.quadrant) {
    case 0: return cosineOf(r.angle);
    case 1: return -sineOf(r.angle);
    case 2: return -cosineOf(r.angle);
    default: return sineOf(r.angle);
    }
}

// The quotient of the two-word parts rounds once.
Extended tangent(Extended x) {
    const ReducedAngle r = reduceAngle(x);
    if (r.angle.hi == 0 && r.quadrant == 0) return r.angle.hi;  // keeps the sign of a zero
    const TwoWord s = sineParts(r.angle);
    const TwoWord c = cosineParts(r.angle);
    return r.quadrant % 2 == 0 ? (s / c).hi : -(c / s).hi;
}

Extended hyperbolicSine(Extended x) {
    const Extended a = x < 0 ? -x : x;
    Extended result;
    if (a < 0.5L) {
        // Taylor to x^19: no cancellation near 0.
        const Extended z = a * a;
        Extended s = inverseFactorial(19);
        for (int k = 17; k >= 3; k -= 2) s = inverseFactorial(k) + z * s;
        result = a + a * (z * s);
    } else if (a < 23) {
        const Extended e = exponential(a);
        result = (e - 1 / e) / 2;
    } else {
        result = exponential(a, -1);  // e^-a is below the last bit
    }
    return x < 0 ? -result : result;
}

Extended hyperbolicCosine(Extended x) {
    const Extended a = x < 0 ? -x : x;
    if (a < 23) {
        const Extended e = exponential(a);
        return (e + 1 / e) / 2;
    }
    return exponential(a, -1);
}

}  // namespace kalko
