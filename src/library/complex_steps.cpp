#include "library/complex_steps.h"

#include <cmath>

#include "library/complex.h"
#include "numbers/extended_math.h"
#include "numbers/log_exp.h"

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

namespace {

// |1 + d + n i|^2 - 1 = 2d + d^2 + n^2 in two words: no rounding of the
// squares, which near |z| = 1 carry the digits of the logarithm.
TwoWord squaredMagnitudeMinusOne(Extended d, Extended n) {
    return (twoProduct(d, d) + 2 * d) + twoProduct(n, n);
}

Extended halfLogOnePlus(TwoWord t) { return logOnePlusInTwoWords(t).hi / 2; }

}  // namespace

Extended logOfMagnitude(Extended re, Extended im) {
    const Extended a = std::fabs(re), b = std::fabs(im);
    const Extended m = a > b ? a : b, n = a > b ? b : a;
    // A real or imaginary z: ln |z| itself, rounded once.
    if (n == 0 && m > 0 && std::isfinite(m)) return naturalLog(m);
    if (m >= 0.5L && m < 2) {
        // Near |z| = 1 the logarithm is ln(1 + t) for a small t, formed
        // without rounding (m - 1 is exact).
        const TwoWord t = squaredMagnitudeMinusOne(m - 1, n);
        if (t.hi > -0.5L && t.hi < 1) return halfLogOnePlus(t);
    }
    // Scaled by the larger part, so that the square stays in range.
    const Extended q = n / m;
    const TwoWord half = logOnePlusInTwoWords(twoProduct(q, q));
    return (logInTwoWords(m) + TwoWord{half.hi / 2, half.lo / 2}).hi;
}

Complex logOnePlus(Complex w) {
    const TwoWord t = squaredMagnitudeMinusOne(w.re, w.im);  // |1 + w|^2 - 1
    const Extended magnitude = t.hi > -0.5L ? halfLogOnePlus(t) : logOfMagnitude(1 + w.re, w.im);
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
