// Unchecked complex arithmetic for the cancellation-free forms that the
// elementary functions take where their formulas, as written, subtract nearly
// equal numbers. Those forms are used only where every step stays far inside
// the extended range, and after the formula as written has run its checks.
#pragma once

#include "base/value.h"

namespace kalko {

struct Complex {
    Extended re = 0;
    Extended im = 0;
};

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex operator*(Extended a, Complex b) { return {a * b.re, a * b.im}; }
inline Complex operator-(Complex z) { return {-z.re, -z.im}; }
inline Complex timesI(Complex z) { return {-z.im, z.re}; }
inline Complex timesMinusI(Complex z) { return {z.im, -z.re}; }

// a / b, scaled by b's larger part so that no square leaves the range.
Complex operator/(Complex a, Complex b);

// The principal square root; a negative real z gives +i sqrt|z| whichever
// the sign of its zero imaginary part, as the library's roots do.
Complex squareRoot(Complex z);

// ln |z| for z != 0, to full precision near |z| = 1 as well.
Extended logOfMagnitude(Extended re, Extended im);

// ln(1 + w), to full precision for a small w; the angle is that of 1 + w.
Complex logOnePlus(Complex w);

// The principal logarithm of z != 0.
Complex logarithm(Complex z);

// The half-width of the squares about the points where a formula, as
// written, cancels: outside them it loses no more than a bit or so, and
// keeps its value.
constexpr Extended mendRadius = 0.25L;

// 1 - x^2; near 1 and -1 as (1 - x)(1 + x), since 1 - x is exact there.
inline Extended oneMinusSquare(Extended x) { return x < 0.5L && x > -0.5L ? 1 - x * x : (1 - x) * (1 + x); }

inline Complex partsOf(const Value& z) { return {z.re, z.im}; }
inline void setParts(Value& r, Complex value) {
    r.re = value.re;
    r.im = value.im;
}

// 1 over a mended value. `checked` is inv of the value as written, which
// raised where that raises; it keeps its positions and takes the parts.
Value reciprocal(Value checked, const Value& mended);

// Both parts of z - centre below `bound` in magnitude: the square in which a
// function takes its cancellation-free form.
inline bool within(const Value& z, Complex centre, Extended bound) {
    return (z.re - centre.re < bound && centre.re - z.re < bound) &&
           (z.im - centre.im < bound && centre.im - z.im < bound);
}

}  // namespace kalko
