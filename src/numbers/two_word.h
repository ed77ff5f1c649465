// Values carried in two extended words, hi + lo with |lo| at most half an
// ulp of hi: about 128 bits from + - × ÷ alone, for the routines that must
// round once at the end. Every step is an exactly specified operation, so
// the bits are the same on every x86 and in both builds.
//
// These rest on round to nearest with the 64-bit significand (the control
// word of fpu.h) and on no reassociation by the compiler; they are exact
// while no product overflows or underflows.
#pragma once

#include "base/value.h"

namespace kalko {

struct TwoWord {
    Extended hi = 0;
    Extended lo = 0;
};

// a + b exactly, when a = 0 or |a| >= |b|.
inline TwoWord quickTwoSum(Extended a, Extended b) {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, in either order.
inline TwoWord twoSum(Extended a, Extended b) {
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a as two halves of at most 32 significant bits each (Veltkamp); exact
// for |a| below 2^16350.
inline TwoWord splitHalves(Extended a) {
    constexpr Extended splitter = 0x1p32L + 1;
    const Extended p = a * splitter;
    const Extended hi = p - (p - a);
    return {hi, a - hi};
}

// a × b exactly (Dekker), there being no fused multiply-add on the x87.
inline TwoWord twoProduct(Extended a, Extended b) {
    const TwoWord x = splitHalves(a);
    const TwoWord y = splitHalves(b);
    const Extended p = a * b;
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline TwoWord operator+(TwoWord a, TwoWord b) {
    const TwoWord s = twoSum(a.hi, b.hi);
    const TwoWord t = twoSum(a.lo, b.lo);
    const TwoWord u = quickTwoSum(s.hi, s.lo + t.hi);
    return quickTwoSum(u.hi, u.lo + t.lo);
}

inline TwoWord operator-(TwoWord a) { return {-a.hi, -a.lo}; }
inline TwoWord operator-(TwoWord a, TwoWord b) { return a + -b; }

inline TwoWord operator+(TwoWord a, Extended b) {
    const TwoWord s = twoSum(a.hi, b);
    return quickTwoSum(s.hi, s.lo + a.lo);
}

inline TwoWord operator*(TwoWord a, TwoWord b) {
    const TwoWord p = twoProduct(a.hi, b.hi);
    return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline TwoWord operator*(TwoWord a, Extended b) {
    const TwoWord p = twoProduct(a.hi, b);
    return quickTwoSum(p.hi, p.lo + a.lo * b);
}

inline TwoWord operator/(TwoWord a, TwoWord b) {
    const Extended q = a.hi / b.hi;
    // The remainder a - q b, to the accuracy the second word needs.
    const TwoWord qb = b * q;
    const Extended r = ((a.hi - qb.hi) - qb.lo) + a.lo;
    return quickTwoSum(q, r / b.hi);
}

}  // namespace kalko
