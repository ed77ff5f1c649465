#!/usr/bin/env python3
"""Accuracy report of the elementary functions.

Feeds a spread of real and complex arguments to bench/accuracy_report (built
in build/bench/), computes references with mpmath at 50 digits, and prints
per function the worst relative error |f - ref| / |ref| and where it occurs.
On the real axis the reference is the nearer of the limits from above and
from below, so that either side of a branch cut counts as right.

    python3 bench/accuracy.py [path/to/accuracy_report]
"""
import math
import subprocess
import sys

import mpmath as mp

mp.mp.dps = 50
LARGEST = mp.mpf("1.18973149535723176502e4932")

UNARY = {
    "abs": abs, "arg": mp.arg, "sqr": lambda z: z * z, "cube": lambda z: z ** 3,
    "exp": mp.exp, "ln": mp.log, "sqrt": mp.sqrt, "cbrt": lambda z: z ** (mp.mpf(1) / 3),
    "log": lambda z: mp.log(z, 10), "lg": lambda z: mp.log(z, 2), "inv": lambda z: 1 / z,
    "sin": mp.sin, "cos": mp.cos, "tan": mp.tan, "sec": mp.sec, "csc": mp.csc, "cot": mp.cot,
    "asin": mp.asin, "acos": mp.acos, "atan": mp.atan, "asec": mp.asec, "acsc": mp.acsc,
    "acot": mp.acot, "sinh": mp.sinh, "cosh": mp.cosh, "tanh": mp.tanh, "sech": mp.sech,
    "csch": mp.csch, "coth": mp.coth, "asinh": mp.asinh, "acosh": mp.acosh, "atanh": mp.atanh,
    "asech": mp.asech, "acsch": mp.acsch, "acoth": mp.acoth,
}
BINARY = {
    "mul": lambda a, b: a * b, "div": lambda a, b: a / b, "pow": lambda a, b: a ** b,
    "root": lambda n, x: x ** (1 / n), "logB": lambda b, x: mp.log(x) / mp.log(b),
}

MAGNITUDES = [1e-12, 1e-6, 1e-3, 0.1, 0.5, 0.9, 1.5, 2, 3, 10, 100, 1e4, 1e8]
ANGLES = [k * math.pi / 8 + 0.1 for k in range(16)]


def arguments():
    points = [(s * m, 0.0) for m in MAGNITUDES for s in (1, -1)]
    points += [(m * math.cos(t), m * math.sin(t)) for m in MAGNITUDES for t in ANGLES]
    return points


def pairs():
    bases = [(2.0, 0.0), (-8.0, 0.0), (0.5, 0.0), (3.0, 4.0), (-1.5, 0.25), (1e6, 0.0), (0.1, -2.0)]
    exponents = [(3.0, 0.0), (0.5, 0.0), (-2.5, 0.0), (1.0 / 3, 0.0), (0.25, 1.5), (-1.0, -1.0), (12.0, 0.0)]
    return [(a, b) for a in bases for b in exponents]


def reference(function, args):
    """The reference value, or the two limits across the real axis."""
    if all(a.imag == 0 for a in args) and len(args) == 1:
        tiny = mp.mpf("1e-60")
        x = args[0].real
        return [chop(function(mp.mpc(x, tiny))), chop(function(mp.mpc(x, -tiny)))]
    return [function(*args)]


def chop(z):
    """Drops the trace that the small step off the axis leaves in a part."""
    z = mp.mpc(z)
    floor = max(abs(z) * mp.mpf("1e-30"), mp.mpf("1e-40"))
    keep = lambda part: part if abs(part) > floor else mp.mpf(0)
    return mp.mpc(keep(z.real), keep(z.imag))


def relative_error(got, ref):
    ref = mp.mpc(ref)
    size = abs(ref)
    return float(abs(got - ref) / size) if size != 0 else float(abs(got))


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/bench/accuracy_report"
    lines = []
    for name in UNARY:
        lines += ["%s %.21g %.21g" % (name, re, im) for re, im in arguments()]
    for name in BINARY:
        lines += ["%s %.21g %.21g %.21g %.21g" % (name, *a, *b) for a, b in pairs()]
    out = subprocess.run([program], input="\n".join(lines) + "\n", capture_output=True, text=True,
                         check=True).stdout.splitlines()
    worst = {}
    for row in out:
        words = row.split()
        name = words[0]
        functions = UNARY if name in UNARY else BINARY
        count = 1 if name in UNARY else 2
        args = [mp.mpc(mp.mpf(words[1 + 2 * k]), mp.mpf(words[2 + 2 * k])) for k in range(count)]
        entry = worst.setdefault(name, {"points": 0, "error": 0.0, "at": None, "raised": []})
        try:
            refs = reference(functions[name], args)
        except (ZeroDivisionError, ValueError):
            continue
        refs = [r for r in refs if abs(r) <= LARGEST]
        if not refs:
            continue
        shown = ", ".join(mp.nstr(a, 6) for a in args)
        if words[1 + 2 * count] == "error":
            entry["raised"].append("%s: %s" % (shown, words[2 + 2 * count]))
            continue
        got = mp.mpc(mp.mpf(words[2 + 2 * count]), mp.mpf(words[3 + 2 * count]))
        error = min(relative_error(got, r) for r in refs)
        entry["points"] += 1
        if error >= entry["error"]:
            entry.update(error=error, at=shown)
    print("%-6s %6s  %-10s  %s" % ("name", "points", "worst", "at (and errors raised where a value exists)"))
    for name, e in worst.items():
        print("%-6s %6d  %-10.2e  %s" % (name, e["points"], e["error"], e["at"]))
        if e["raised"]:
            print("%-6s %6s  %-10s  %d raised, e.g. %s" % ("", "", "", len(e["raised"]),
                                                          "; ".join(e["raised"][:3])))


if __name__ == "__main__":
    main()
