/*
 * Works out quotients, roots and logarithms in plain arithmetic, scaling by the larger part where
 * squares could leave the range. Both complex logarithms pair a magnitude's logarithm with
 * principalAngle, so they share its branch cut. Nothing here raises, so callers must keep zero
 * arguments away from the logarithms.
 */
#include "library/complex_steps.h"

#include <cmath>

#include "library/complex.h"
#include "numbers/extended_math.h"

namespace kalko {

// The ratio r is at most 1 in magnitude. For 1 / (3 + 4i), r = 0.75 and d = 6.25, giving 0.12 -
// 0.16i. A zero b makes r 0/0, and both parts come out NaN.
Complex operator/(Complex a, Complex b) {
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        const Extended r = b.im / b.re, d = b.re + b.im * r;
        return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
    }
    const Extended r = b.re / b.im, d = b.re * r + b.im;
    return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}

Complex squareRoot(Complex z) {
    // Taking real z apart also keeps 0 away from the division by m below.
    if (z.im == 0) return z.re >= 0 ? Complex{std::sqrt(z.re), z.im} : Complex{0, std::sqrt(-z.re)};
    const Extended a = std::fabs(z.re), b = std::fabs(z.im);
    const Extended m = a > b ? a : b, q = (a > b ? b : a) / m;
    const Extended magnitude = m * std::sqrt(1 + q * q);
    if (z.re >= 0) {
        const Extended t = std::sqrt((magnitude + z.re) / 2);
        return {t, z.im / (2 * t)};
    }
    // Adding |re| to the magnitude avoids cancellation, and the other part follows by division.
    // For -3 + 4i the magnitude is 5, t = 2 and the root is 1 + 2i.
    const Extended t = std::sqrt((magnitude - z.re) / 2);
    return {b / (2 * t), z.im < 0 ? -t : t};
}

Extended logOfMagnitude(Extended re, Extended im) {
    const Extended a = std::fabs(re), b = std::fabs(im);
    const Extended m = a > b ? a : b;
    if (m >= 0.5L && m < 2) {
        // Near |z| = 1 the logarithm below is a small difference of rounded
        // terms; here |z|^2 - 1 is formed without rounding |z|^2 (m - 1 is
        // exact).
        const Extended n = a > b ? b : a;
        // For 1 + 0.5i, m = 1 and n = 0.5, so t = 0.25 and the answer is ln(1.25) / 2.
        const Extended t = (m - 1) * (m + 1) + n * n;
        if (t > -0.5L && t < 1) return logOnePlus(t) / 2;
    }
    // Scaled by the larger part, so that the squares stay in range.
    const Extended x = a / m, y = b / m;
    return naturalLog(m) + naturalLog(std::sqrt(x * x + y * y));
}

Complex logOnePlus(Complex w) {
    const Extended t = w.re * (2 + w.re) + w.im * w.im;  // |1 + w|^2 - 1
    // As t nears -1, |1 + w|^2 is what is left of a cancellation, so the magnitude is then taken
    // from 1 + w itself.
    const Extended magnitude = t > -0.5L ? logOnePlus(t) / 2 : logOfMagnitude(1 + w.re, w.im);
    return {magnitude, principalAngle(1 + w.re, w.im)};
}

Value reciprocal(Value checked, const Value& mended) {
    if (mended.isReal()) {
        checked.re = 1 / mended.re;
        checked.im = 0;
    } else {
        setParts(checked, Complex{1, 0} / partsOf(mended));
    }
    return checked;
}

Complex logarithm(Complex z) { return {logOfMagnitude(z.re, z.im), principalAngle(z.re, z.im)}; }

}  // namespace kalko
