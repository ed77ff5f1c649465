#include "library/complex_steps.h"

#include <cmath>

#include "library/complex.h"
#include "numbers/extended_math.h"

namespace kalko {

Complex operator/(Complex a, Complex b) {
    if (std::fabs(b.re) >= std::fabs(b.im)) {
        const Extended r = b.im / b.re, d = b.re + b.im * r;
        return {(a.re + a.im * r) / d, (a.im - a.re * r) / d};
    }
    const Extended r = b.re / b.im, d = b.re * r + b.im;
    return {(a.re * r + a.im) / d, (a.im * r - a.re) / d};
}

Complex squareRoot(Complex z) {
    if (z.im == 0) return z.re >= 0 ? Complex{std::sqrt(z.re), z.im} : Complex{0, std::sqrt(-z.re)};
    const Extended a = std::fabs(z.re), b = std::fabs(z.im);
    const Extended m = a > b ? a : b, q = (a > b ? b : a) / m;
    const Extended magnitude = m * std::sqrt(1 + q * q);
    if (z.re >= 0) {
        const Extended t = std::sqrt((magnitude + z.re) / 2);
        return {t, z.im / (2 * t)};
    }
    const Extended t = std::sqrt((magnitude - z.re) / 2);
    return {b / (2 * t), z.im < 0 ? -t : t};
}

Extended logOfMagnitude(Extended re, Extended im) {
    const Extended a = std::fabs(re), b = std::fabs(im);
    const Extended m = a > b ? a : b, n = a > b ? b : a;
    if (m >= 0.5L && m <= 2) {
        // |z|^2 - 1 without the rounding of |z|^2: m - 1 is exact here.
        const Extended t = (m - 1) * (m + 1) + n * n;
        if (t > -0.5L && t < 1) return logOnePlus(t) / 2;
    }
    const Extended q = n / m;
    return naturalLog(m) + logOnePlus(q * q) / 2;
}

Complex logOnePlus(Complex w) {
    const Extended t = w.re * (2 + w.re) + w.im * w.im;  // |1 + w|^2 - 1
    const Extended magnitude = t > -0.5L ? logOnePlus(t) / 2 : logOfMagnitude(1 + w.re, w.im);
    return {magnitude, principalAngle(1 + w.re, w.im)};
}

Complex logarithm(Complex z) { return {logOfMagnitude(z.re, z.im), principalAngle(z.re, z.im)}; }

}  // namespace kalko
