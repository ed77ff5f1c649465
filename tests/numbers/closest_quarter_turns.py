#!/usr/bin/env python3
"""The extended values closest to whole multiples of pi/2, for the tests of
the sine and for the window of the angle reduction.

For each binary exponent e, x = q 2^e with q below 2^64; the q that bring
q 2^e 2/pi closest to a whole number are denominators of the convergents of
the fraction of 2^e 2/pi. Prints the closest ones with the number of zero
bits that begin their fraction of a quarter turn.
"""
import mpmath

PRECISION = 400
LARGEST = 16383 - 63
mpmath.mp.prec = LARGEST + PRECISION + 200
TWO_OVER_PI = int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(2) ** (LARGEST + PRECISION)))


def closest(e):
    """(zero bits, q) of the closest q 2^e, q < 2^64."""
    fraction = (TWO_OVER_PI >> (LARGEST - e)) % (1 << PRECISION)
    num, den = fraction, 1 << PRECISION
    p0, p1, q0, q1 = 0, 1, 1, 0
    best = None
    while den:
        t = num // den
        p0, p1 = p1, t * p1 + p0
        q0, q1 = q1, t * q1 + q0
        if q1 >= 1 << 64:
            break
        num, den = den, num - t * den
        distance = abs(q1 * fraction - (p1 << PRECISION))
        if best is None or distance < best[0]:
            best = (distance, q1)
    return PRECISION - best[0].bit_length(), best[1]


def main():
    found = []
    for e in range(-64, LARGEST + 1):
        zeros, q = closest(e)
        if q * mpmath.mpf(2) ** e > mpmath.pi / 4:
            found.append((zeros, e, q))
    found.sort(reverse=True)
    for limit, what in ((30, "below 2^30"), (64, "below 2^64"), (16384, "of all")):
        zeros, e, q = max(f for f in found if q_bits(f) < limit)
        print(f"closest {what}: 0x{q << (64 - q.bit_length()):016x}p{e - 64 + q.bit_length()}L, {zeros} zero bits")


def q_bits(f):
    _, e, q = f
    return e + q.bit_length()


if __name__ == "__main__":
    main()
