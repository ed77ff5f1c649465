#!/usr/bin/env python3
"""Writes the table of the angle reduction: the bits of 2/pi that it
multiplies by.

    python3 src/numbers/angle_tables.py   (from the top of the tree)
"""
import mpmath

# The reduction takes nine 32-bit words of 2/pi, from the first whose bits
# do not all give whole multiples of 4 quarter turns: for the largest finite
# value, 2^16320 times its 64-bit whole significand, word (16320 - 2) // 32.
WINDOW_WORDS = 9
LARGEST_EXPONENT = 16383 - 63
WORDS = (LARGEST_EXPONENT - 2) // 32 + WINDOW_WORDS

mpmath.mp.prec = 32 * WORDS + 256


def two_over_pi_words():
    bits = int(mpmath.floor(2 / mpmath.pi * mpmath.mpf(2) ** (32 * WORDS)))
    return [(bits >> (32 * (WORDS - 1 - k))) & 0xFFFFFFFF for k in range(WORDS)]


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


if __name__ == "__main__":
    write_two_over_pi("src/numbers/two_over_pi_table.h")
