#include "numbers/extended_math.h"
#include "numbers/pi.h"
#include "numbers/x87.h"

#include <cmath>
#include <limits>

namespace kalko {

namespace {

// ln 2 in two parts: the high part has 48 bits, so n × ln2Hi is exact for
// every |n| below 2^16.
constexpr Extended ln2Hi = 0xb.17217f7d1cf0000p-4L;
constexpr Extended ln2Lo = 0xf.35793c7673007e6p-53L;
constexpr Extended ln2 = 0xb.17217f7d1cf79acp-4L;
constexpr Extended log2e = 0xb.8aa3b295c17f0bcp-3L;

// pi/2 in three parts of 61, 61 and 64 bits: k × part is exact for |k| <= 4.
constexpr Extended halfPi1 = 0xc.90fdaa22168c230p-3L;
constexpr Extended halfPi2 = 0x9.898cc51701b8398p-64L;
constexpr Extended halfPi3 = 0x8.948127044533e64p-126L;
constexpr Extended twoOverPi = 0xa.2f9836e4e44152ap-4L;
// How far extendedTwoPi lies above 2 pi:
// x - n 2pi = (x - n extendedTwoPi) + n twoPiExcess.
constexpr Extended twoPiExcess = 0xe.ce675d1fc8f8cbbp-67L;
// Below this the whole multiple n of extendedTwoPi in x is found exactly.
constexpr Extended exactMultiples = 0x1p62L;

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

// The coefficients of the sine and cosine series carry their signs.
constexpr Extended alternating(int k) { return k % 4 >= 2 ? -inverseFactorial(k) : inverseFactorial(k); }

using x87::roundToWhole;
using x87::scale;

// e^r - 1 for |r| <= 0.35: Taylor to r^17, whose tail is below 2^-70.
Extended expMinusOneSmall(Extended r) {
    Extended q = inverseFactorial(17);
    for (int k = 16; k >= 2; --k) q = q * r + inverseFactorial(k);
    return r + r * (r * q);
}

// sin y and cos y for |y| <= pi/4 (a little beyond is harmless): Taylor to
// the 21st and 22nd powers.
Extended sineSmall(Extended y) {
    const Extended z = y * y;
    if (z == 0) return y;  // keeps the sign of a zero
    Extended s = alternating(21);
    for (int k = 19; k >= 3; k -= 2) s = alternating(k) + z * s;
    return y + y * (z * s);
}

Extended cosineSmall(Extended y) {
    const Extended z = y * y;
    Extended c = alternating(22);
    for (int k = 20; k >= 2; k -= 2) c = alternating(k) + z * c;
    return 1 + z * c;
}

// x minus the whole multiple of 2 pi toward zero, exactly.
Extended remainderByTwoPi(Extended x) { return x87::partialRemainder(x, extendedTwoPi); }

// x reduced into about [-pi/4, pi/4]; `quadrant` gets the multiple of pi/2
// taken away, modulo 4. The remainder by extendedTwoPi is exact, but that is
// not 2 pi: each multiple taken away leaves twoPiExcess too little, which is
// given back, so that sin 1e4 keeps its last digits. A whole multiple of
// extendedTwoPi keeps the remainder 0: the angle of (-2)^2 is extendedTwoPi
// itself, and its sine must stay 0 for the power to stay real.
Extended reduceAngle(Extended x, int& quadrant) {
    const Extended r = remainderByTwoPi(x);
    const Extended n = r != 0 && std::fabs(x) < exactMultiples ? roundToWhole((x - r) / extendedTwoPi) : 0;
    const Extended excess = n * twoPiExcess;
    const Extended k = roundToWhole((r + excess) * twoOverPi);
    // A NaN has no quadrant, and no whole number to convert; it stays NaN.
    quadrant = std::isnan(k) ? 0 : static_cast<int>(k) & 3;
    if (k == 0 && n == 0) return r;  // keeps the sign of a zero
    return ((r - k * halfPi1) - k * halfPi2) + (excess - k * halfPi3);
}

constexpr Extended infinity = std::numeric_limits<Extended>::infinity();

}  // namespace

Extended exponential(Extended x, int shift) {
    if (x != x) return x;
    // Beyond these the result is out of the format for any shift we use.
    if (x > 11400) return infinity;
    if (x < -11500) return 0;
    const Extended n = roundToWhole(x * log2e);
    const Extended r = (x - n * ln2Hi) - n * ln2Lo;
    return scale(1 + expMinusOneSmall(r), n + shift);
}

Extended naturalLog(Extended x) {
    // Near 1, x - 1 is exact and fyl2xp1 keeps its relative precision.
    if (x > 0.71L && x < 1.29L) return x87::yLog2XPlusOne(x - 1, ln2);
    return x87::yLog2X(x, ln2);
}

Extended logOnePlus(Extended x) {
    if (!(std::fabs(x) < 0.29L)) return naturalLog(1 + x);
    // fyl2xp1 takes x itself: 1 + x would round away the digits of a small x.
    return x87::yLog2XPlusOne(x, ln2);
}

Extended sine(Extended x) {
    int quadrant = 0;
    const Extended y = reduceAngle(x, quadrant);
    switch (quadrant) {
    case 0: return sineSmall(y);
    case 1: return cosineSmall(y);
    case 2: return -sineSmall(y);
    default: return -cosineSmall(y);
    }
}

Extended cosine(Extended x) {
    int quadrant = 0;
    const Extended y = reduceAngle(x, quadrant);
    switch (quadrant) {
    case 0: return cosineSmall(y);
    case 1: return -sineSmall(y);
    case 2: return -cosineSmall(y);
    default: return sineSmall(y);
    }
}

Extended tangent(Extended x) {
    int quadrant = 0;
    const Extended y = reduceAngle(x, quadrant);
    const Extended s = sineSmall(y);
    const Extended c = cosineSmall(y);
    return quadrant % 2 == 0 ? s / c : -c / s;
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
