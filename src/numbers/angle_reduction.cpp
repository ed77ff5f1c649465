#include "numbers/angle_reduction.h"

#include <cmath>
#include <cstdint>

#include "numbers/extended_fields.h"
#include "numbers/pi.h"
#include "numbers/two_over_pi_table.h"

namespace kalko {

namespace {

// x = +-significand × 2^exponent.
struct Fields {
    std::uint64_t significand;
    int exponent;
};

Fields fieldsOf(Extended x) {
    const ExtendedFields fields = extendedFieldsOf(x);
    return {fields.significand, fields.biasedExponent - exponentBias - 63};
}

// The significand of extendedTwoPi is odd and has 64 bits, so a whole
// multiple of it that the format holds is extendedTwoPi times a power of 2.
constexpr Fields twoPiFields{0xc90fdaa22168c235, 2 - 63};

// The product takes nine words of 2/pi: the words before them carry only
// whole multiples of 4 quarter turns, and those after weigh less than 2^-190
// of one. Where an extended value comes closest to a multiple of pi/2, its
// fraction of a quarter turn begins with 76 zero bits
// (tests/numbers/closest_quarter_turns.py), so over 110 bits remain.
constexpr int windowWords = 9;
constexpr int productLimbs = windowWords + 2;
static_assert((16383 - 63 - 2) / 32 + windowWords <= twoOverPiWordCount, "the table ends too early");

using Limbs = std::uint32_t[productLimbs];

// m × the window of 2/pi from word `first` on, as 32-bit limbs, least
// significant first. Limb by limb in 32 × 32 -> 64-bit products, since the
// 32-bit build has no wider integer.
void multiplyWindow(std::uint64_t m, int first, Limbs& p) {
    const std::uint32_t m0 = static_cast<std::uint32_t>(m), m1 = static_cast<std::uint32_t>(m >> 32);
    for (auto& limb : p) limb = 0;
    for (int i = 0; i < windowWords; ++i) {
        const std::uint32_t w = twoOverPiWords[first + windowWords - 1 - i];
        const std::uint64_t low = std::uint64_t{m0} * w, high = std::uint64_t{m1} * w;
        std::uint64_t sum = std::uint64_t{p[i]} + static_cast<std::uint32_t>(low);
        p[i] = static_cast<std::uint32_t>(sum);
        sum = std::uint64_t{p[i + 1]} + (low >> 32) + static_cast<std::uint32_t>(high) + (sum >> 32);
        p[i + 1] = static_cast<std::uint32_t>(sum);
        // The partial product stays below 2^(32 (i + 3)), so nothing carries out.
        p[i + 2] = static_cast<std::uint32_t>((high >> 32) + (sum >> 32));
    }
}

unsigned bitOf(const Limbs& p, int i) { return i < 32 * productLimbs ? p[i / 32] >> (i % 32) & 1 : 0; }

// The fraction in the limbs below bit `point`, as limbs[0..] × 2^-point,
// in two words.
TwoWord fractionOf(const Limbs& p, int limbs, int point) {
    int top = limbs - 1;
    while (top >= 0 && p[top] == 0) --top;
    if (top < 0) return {};
    const auto limb = [&](int i) { return i >= 0 ? std::uint64_t{p[i]} : 0; };
    const auto chunk = [&](int i) { return static_cast<Extended>(limb(i) << 32 | limb(i - 1)); };
    constexpr Extended below = 0x1p-64L;
    // The first chunk has 33 to 64 bits, so the first two sum exactly.
    const TwoWord f = quickTwoSum(chunk(top), chunk(top - 2) * below) + chunk(top - 4) * (below * below);
    const Extended scale = twoToThe(32 * (top - 1) - point);
    return {f.hi * scale, f.lo * scale};
}

// Below 2^30 the nearest multiple k of pi/2 has at most 30 bits, and pi/2 in
// parts of 33, 33, 64 and 64 bits (to within 2^-203) takes k pi/2 away with
// an error below 2^-170, where x - k pi/2 is at least 2^-70: the first two
// products are exact, and so is the first difference.
constexpr Extended partsBelow = 0x1p30L;
constexpr Extended halfPiParts[] = {0xc90fdaa200000000p-63L, 0x85a308d300000000p-97L, 0x98cc51701b839a25p-132L,
                                    0x8127044533e63a01p-198L};
constexpr Extended twoOverPi = 0xa2f9836e4e44152ap-64L;
// Added and taken away again, it rounds a number below 2^62 to a whole one.
constexpr Extended wholeShift = 0x3p62L;

ReducedAngle reduceByParts(Extended x) {
    const Extended k = (x * twoOverPi + wholeShift) - wholeShift;
    const TwoWord r = twoSum(x - k * halfPiParts[0], -(k * halfPiParts[1])) - twoProduct(k, halfPiParts[2]);
    return {r + -(k * halfPiParts[3]), static_cast<int>(static_cast<long long>(k) & 3)};
}

// Beyond, the bits of 2/pi that the exponent of x calls for (the reduction
// of Payne and Hanek).
ReducedAngle reduceByBits(Extended x, Fields f) {
    // |x| 2/pi = m 2^e × sum of words: the word k carries m w_k 2^(e - 32 (k + 1)),
    // a whole multiple of 4 while e - 32 (k + 1) >= 2.
    const int first = f.exponent >= 2 ? (f.exponent - 2) / 32 : 0;
    Limbs p;
    multiplyWindow(f.significand, first, p);
    const int point = 32 * (first + windowWords) - f.exponent;  // the binary point of p

    // The nearest whole number of quarter turns; a fraction of a half or more
    // rounds up and leaves 1 - fraction to take away, complemented in place.
    const bool up = bitOf(p, point - 1) != 0;
    int quadrant = static_cast<int>(bitOf(p, point) | bitOf(p, point + 1) << 1) + (up ? 1 : 0);
    const int limbs = (point + 31) / 32;
    const int topBits = point - 32 * (limbs - 1);
    const std::uint32_t topMask = topBits == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << topBits) - 1;
    if (up) {
        std::uint32_t carry = 1;
        for (int i = 0; i < limbs; ++i) {
            const std::uint64_t sum = std::uint64_t{static_cast<std::uint32_t>(~p[i])} + carry;
            p[i] = static_cast<std::uint32_t>(sum);
            carry = static_cast<std::uint32_t>(sum >> 32);
        }
    }
    p[limbs - 1] &= topMask;

    TwoWord angle = fractionOf(p, limbs, point) * twoWordHalfPi;
    if (up != (x < 0)) angle = -angle;
    if (x < 0) quadrant = -quadrant;
    return {angle, quadrant & 3};
}

}  // namespace

ReducedAngle reduceAngle(Extended x) {
    const Extended a = std::fabs(x);
    if (!(a > extendedPi / 4)) return {{x, 0}, 0};
    if (std::isinf(x)) return {{x - x, 0}, 0};
    const Fields f = fieldsOf(x);
    if (f.significand == twoPiFields.significand && f.exponent >= twoPiFields.exponent) return {{x * 0, 0}, 0};
    return a < partsBelow ? reduceByParts(x) : reduceByBits(x, f);
}

}  // namespace kalko
