#!/usr/bin/env python3
"""Writes the tables of the angle routines: the bits of 2/pi that the
reduction multiplies by, and atan(j/64) in two extended words.

    python3 src/numbers/angle_tables.py   (from the top of the tree)
"""
import mpmath

# The reduction takes nine 32-bit words of 2/pi, from the first whose bits
# do not all give whole multiples of 4 quarter turns: for the largest finite
# value, 2^16320 times its 64-bit whole significand, word (16320 - 2) // 32.
WINDOW_WORDS = 9
LARGEST_EXPONENT = 16383 - 63
WORDS = (LARGEST_EXPONENT - 2) // 32 + WINDOW_WORDS

# Points of the arctangent table, 0 to 1 in steps of 1/64.
STEPS = 64

mpmath.mp.prec = 32 * WORDS + 256


def two_over_pi_words():
    bits = int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(2) ** (32 * WORDS)))
    return [(bits >> (32 * (WORDS - 1 - k))) & 0xFFFFFFFF for k in range(WORDS)]


def extended(x):
    """x rounded to nearest with a 64-bit significand, as (significand, exponent)."""
    if x == 0:
        return 0, 0
    _, e = mpmath.frexp(x)
    e -= 64
    m = int(mpmath.nint(x / mpmath.mpf(2) ** e))
    if abs(m) == 1 << 64:
        m, e = m // 2, e + 1
    return m, e


def literal(m, e):
    if m == 0:
        return "0.0L"
    sign = "-" if m < 0 else ""
    return f"{sign}0x{abs(m):016x}p{e}L"


def two_words(x):
    hi = extended(x)
    lo = extended(x - mpmath.mpf(hi[0]) * mpmath.mpf(2) ** hi[1])
    return literal(*hi), literal(*lo)


HEADER = "// Written by angle_tables.py; do not edit.\n#pragma once\n\n"


def write_two_over_pi(path):
    words = two_over_pi_words()
    lines = [HEADER, "#include <cstdint>\n\nnamespace kalko {\n\n",
             "// 2/pi = sum of twoOverPiWords[k] 2^(-32 (k + 1)).\n",
             f"inline constexpr int twoOverPiWordCount = {WORDS};\n",
             "inline constexpr std::uint32_t twoOverPiWords[twoOverPiWordCount] = {\n"]
    for i in range(0, WORDS, 6):
        lines.append("    " + " ".join(f"0x{w:08x}," for w in words[i:i + 6]) + "\n")
    lines.append("};\n\n}  // namespace kalko\n")
    with open(path, "w") as f:
        f.writelines(lines)


def write_arctangents(path):
    lines = [HEADER, '#include "base/value.h"\n\nnamespace kalko {\n\n',
             f"// atan(j/{STEPS}) for j = 0 to {STEPS}, as hi + lo.\n",
             f"inline constexpr int arctangentSteps = {STEPS};\n",
             "inline constexpr Extended arctangentTable[arctangentSteps + 1][2] = {\n"]
    for j in range(STEPS + 1):
        hi, lo = two_words(mpmath.atan(mpmath.mpf(j) / STEPS))
        lines.append(f"    {{{hi}, {lo}}},\n")
    lines.append("};\n\n}  // namespace kalko\n")
    with open(path, "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    write_two_over_pi("src/numbers/two_over_pi_table.h")
    write_arctangents("src/numbers/arctangent_table.h")
