// Functions of a complex value's parts: magnitude, angle, conjugate and
// the polar form.
#pragma once

#include "base/value.h"

namespace kalko {

Value abs(const Value& z);
// The same operation as abs, under the catalogue's other name.
Value norm(const Value& z);
// The principal angle, in (-pi, pi].
Value arg(const Value& z);
Value conj(const Value& z);
Value real(const Value& z);
Value imag(const Value& z);
Value norm2(const Value& z);
Value polar(const Value& r, const Value& t);

// re^2 + im^2 with checked steps, storing realEnd, imagEnd, then end.
Extended squaredMagnitude(const Value& z);

// The angle of (re, im) in (-pi, pi], unchecked. Neither zero's sign
// matters: a negative real axis gives +pi from either side, and 0 has angle 0.
Extended principalAngle(Extended re, Extended im);

}  // namespace kalko
