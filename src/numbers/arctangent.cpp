#include "numbers/arctangent.h"

#include <cmath>
#include <utility>

#include "numbers/arctangent_table.h"
#include "numbers/pi.h"
#include "numbers/two_word.h"

namespace kalko {

namespace {

// Below this atan q is q to well within half an ulp, even beside pi/2 or pi.
constexpr Extended linearBelow = 0x1p-40L;

// atan u - u for |u| <= 1/128: Taylor to u^13, whose tail is below 2^-98 u.
constexpr Extended series[] = {-1.0L / 3, 1.0L / 5, -1.0L / 7, 1.0L / 9, -1.0L / 11, 1.0L / 13};

Extended arctangentTail(Extended u) {
    const Extended z = u * u;
    Extended s = series[5];
    for (int k = 4; k >= 0; --k) s = series[k] + z * s;
    return u * (z * s);
}

// atan(b/a) for a >= b > 0, both finite, in two words: the quotient q to
// about 128 bits, then atan q = atan c + atan((q - c)/(1 + q c)) with c the
// nearest of the table's points.
TwoWord arctangentOfRatio(Extended b, Extended a) {
    const Extended quotient = b / a;
    if (quotient < linearBelow) return {quotient, 0};
    // Out there the exact products of the two-word quotient would leave the
    // range; the scale by a power of 2 is exact and changes no ratio.
    if (a > 0x1p16000L) {
        a *= 0x1p-1000L;
        b *= 0x1p-1000L;
    } else if (a < 0x1p-16000L) {
        a *= 0x1p1000L;
        b *= 0x1p1000L;
    }
    const TwoWord q = TwoWord{b, 0} / TwoWord{a, 0};
    const int j = static_cast<int>(q.hi * arctangentSteps + 0.5L);
    const Extended c = static_cast<Extended>(j) / arctangentSteps;
    // q.hi - c is exact: c is a multiple of the last place of q.hi, and near it.
    const TwoWord u = twoSum(q.hi - c, q.lo) / (TwoWord{1, 0} + q * c);
    const TwoWord table{arctangentTable[j][0], arctangentTable[j][1]};
    return (table + u) + arctangentTail(u.hi);
}

}  // namespace

Extended arctangent(Extended y, Extended x) {
    if (x != x || y != y) return x + y;
    Extended a = std::fabs(x), b = std::fabs(y);
    if (std::isinf(a) && std::isinf(b)) a = b = 1;  // the diagonals
    const bool steep = b > a;
    if (steep) std::swap(a, b);
    TwoWord angle;
    if (b != 0 && !std::isinf(a)) angle = arctangentOfRatio(b, a);
    if (steep) angle = twoWordHalfPi - angle;
    if (std::signbit(x)) angle = twoWordPi - angle;
    return std::signbit(y) ? -angle.hi : angle.hi;
}

}  // namespace kalko
