#!/usr/bin/env python3
"""Accuracy report of the elementary functions.

Feeds arguments to bench/accuracy_report (built in build/bench/), computes
references with mpmath at 50 digits, and prints per function the worst
relative error |f - ref| / |ref| and where it occurs, and for real results
the worst error in units in the last place of a 64-bit significand, over
four sets:

  sweep  both axes, magnitudes log-spaced from 1e-18 to 1e4 (four a decade),
         and a ring of sixteen angles at each magnitude;
  near   the points 1, -1, i, -i, pi/2, -pi/2 and pi approached from four
         sides, from 1e-1 down to 1e-18: the zeros, poles and branch points
         of one function or another, where the report says what it reaches;
  pairs  the two-argument functions on a small grid;
  hard   named points where a result is hard to get right: whole powers
         beyond 64 bits, fractional powers, square roots at both ends of the
         range, logarithms of 1 +- 2^-k, sines of huge arguments, arctangents.

On the real and imaginary axes the reference is the nearer of the limits from
either side, so that either side of a branch cut counts as right. A point
whose function raises an error although a finite value exists is counted
apart, with a few examples.

    python3 bench/accuracy.py [path/to/accuracy_report] [--lines] [--detail NAME]

With --lines it prints only the lines it would feed to the evaluator (for a
comparison of two builds); with --detail the forty worst points of one
function.
"""
import argparse
import multiprocessing
import re
import subprocess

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

MAGNITUDES = [mp.mpf(10) ** (mp.mpf(k) / 4) for k in range(-72, 17)]
ANGLES = [k * mp.pi / 8 + mp.mpf("0.1") for k in range(16)]
SPECIAL = [mp.mpc(1), mp.mpc(-1), mp.mpc(0, 1), mp.mpc(0, -1), mp.pi / 2, -mp.pi / 2, +mp.pi]
SIDES = [mp.mpc(1), mp.mpc(-1), mp.mpc(0, 1), mp.mpc(0, -1)]
STEPS = [mp.mpf(10) ** -k for k in range(1, 19)]  # as near_labels names them


def text(x):
    return mp.nstr(mp.mpf(x), 25, strip_zeros=False) if x != 0 else "0"


def extended(x):
    """x rounded to the nearest value of a 64-bit significand."""
    with mp.workprec(64):
        return +mp.mpf(x)


def exact(x):
    """An extended value as a hexadecimal number that the evaluator reads exactly."""
    if x == 0:
        return "0"
    man, exp = mp.mpf(x).man_exp
    return "%s0x%xp%d" % ("-" if man < 0 else "", abs(man), exp)


def parse(word):
    """A number as the evaluator prints it: %La, inf or nan."""
    m = re.fullmatch(r"([-+]?)0x([0-9a-f]+)(?:\.([0-9a-f]*))?p([-+]?\d+)", word)
    if not m:
        return mp.mpf(word.lstrip("-") if "nan" in word else word)
    sign, whole, fraction, exp = m.groups()
    fraction = fraction or ""
    value = mp.ldexp(mp.mpf(int(whole + fraction, 16)), int(exp) - 4 * len(fraction))
    return -value if sign == "-" else value


def sweep():
    points = []
    for m in MAGNITUDES:
        points += [mp.mpc(m), mp.mpc(-m), mp.mpc(0, m), mp.mpc(0, -m)]
        points += [m * mp.expj(t) for t in ANGLES]
    return points


def near():
    return [c + d * s for c in SPECIAL for d in STEPS for s in SIDES]


def near_labels():
    names = ["1", "-1", "i", "-i", "pi/2", "-pi/2", "pi"]
    sides = ["+", "-", "+i", "-i"]
    return ["%s %s 1e-%d%s" % (c, s[0], k, s[1:]) for c in names for k in range(1, 19) for s in sides]


def pairs():
    bases = [(2.0, 0.0), (-8.0, 0.0), (0.5, 0.0), (3.0, 4.0), (-1.5, 0.25), (1e6, 0.0), (0.1, -2.0)]
    exponents = [(3.0, 0.0), (0.5, 0.0), (-2.5, 0.0), (1.0 / 3, 0.0), (0.25, 1.5), (-1.0, -1.0), (12.0, 0.0)]
    return [(a, b) for a in bases for b in exponents]


def hard():
    """(name, arguments, label): the named hard points, rounded to extended."""
    two = mp.mpf(2)
    powers = [("3", "41"), ("12.34", "4478"), ("(-1000)", "1522"), ("9.24e6", "665.26"), ("1e6", "12"),
              ("7", "27"), ("(-3)", "41"), ("1.5", "-1000"), ("2", "0.5"), ("2", "1/3"), ("10", "-0.3"),
              ("1.5", "100.5"), ("0.9", "-1234.567"), ("2", "-16000.5"), ("1.0000001", "1e10"),
              ("123.456", "-78.9"), ("1e-300", "15.5")]
    number = lambda t: mp.mpf(1) / 3 if t == "1/3" else mp.mpf(t.strip("()"))
    points = [("pow", [number(b), number(e)], "%s^%s" % (b, e)) for b, e in powers]
    roots = [(two ** -15003, "2^-15003"), (3 * two ** -15003, "3*2^-15003"), (two ** -16445, "2^-16445"),
             (5 * two ** -16400, "5*2^-16400"), (two ** -16382, "2^-16382"), (LARGEST, "largest"),
             (LARGEST * (1 - two ** -62), "largest(1-2^-62)"), (two ** 16383, "2^16383"), (mp.mpf(2), "2")]
    points += [(name, [x], label) for name in ("sqrt", "cbrt") for x, label in roots]
    for name in ("ln", "log", "lg"):
        points += [(name, [1 + sign * two ** -k], "1%s2^-%d" % ("+-"[sign < 0], k))
                   for k in (1, 2, 5, 10, 20, 31, 32, 33, 40, 50, 60, 62, 63, 64) for sign in (1, -1)
                   if k < 64 or sign < 0]
    huge = [(two ** 64, "2^64"), (mp.mpf("1e19"), "1e19"), (mp.mpf("1e22"), "1e22"), (two ** 1000, "2^1000"),
            (mp.mpf("1e4000"), "1e4000"), (-two ** 63 * 3, "-3*2^63"), (mp.mpf("1e300"), "1e300")]
    points += [(name, [x], label) for name in ("sin", "cos", "tan") for x, label in huge]
    slopes = ["1e-19", "0.1", "0.5", "1", "2", "10", "1e19", "-3"]
    points += [("atan", [mp.mpf(x)], x) for x in slopes]
    points += [("arg", [mp.mpc(re_, im)], "(%s; %s)" % (re_, im))
               for re_, im in (("-1", "1e-30"), ("-1", "-1e-20"), ("3", "4"), ("1e4000", "1e-400"),
                               ("-2", "1"), ("1e-19", "1"))]
    return [(name, [mp.mpc(extended(mp.re(a)), extended(mp.im(a))) for a in args], label)
            for name, args, label in points]


def feed(readable=False):
    """The evaluator's input: (set, line, label) in order; the hard points in
    hexadecimal, or readable in decimal for a program that reads no hexadecimal."""
    lines = []
    for name in UNARY:
        lines += [("sweep", "%s %s %s" % (name, text(z.real), text(z.imag)), None) for z in sweep()]
        lines += [("near", "%s %s %s" % (name, text(z.real), text(z.imag)), label)
                  for z, label in zip(near(), near_labels())]
    for name in BINARY:
        lines += [("pairs", "%s %.21g %.21g %.21g %.21g" % (name, *a, *b), None) for a, b in pairs()]
    write = (lambda x: mp.nstr(x, 30) if x != 0 else "0") if readable else exact
    lines += [("hard", " ".join([name] + [write(part) for a in args for part in (a.real, a.imag)]), label)
              for name, args, label in hard()]
    return lines


def reference(function, args):
    """The reference value, and on an axis the two limits across it."""
    refs = [function(*args)]
    if len(args) == 1 and (args[0].imag == 0 or args[0].real == 0):
        tiny = mp.mpf("1e-60")
        step = mp.mpc(0, tiny) if args[0].imag == 0 else mp.mpc(tiny, 0)
        refs += [chop(function(args[0] + step)), chop(function(args[0] - step))]
    return refs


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


def ulp_error(got, ref):
    """The error in units in the last place of a 64-bit significand (the
    subnormal step below the normal range), or None for a result that is not real."""
    ref = mp.mpc(ref)
    if got.imag != 0 or abs(ref.imag) > abs(ref) * mp.mpf("1e-45"):
        return None
    ulp = mp.ldexp(1, max(mp.frexp(ref.real)[1] - 64, -16445)) if ref.real != 0 else mp.ldexp(1, -16445)
    return float(abs(got.real - ref.real) / ulp)


def judge(row):
    """(name, shown arguments, relative error or None, error in ulps or None,
    error code or None)."""
    words = row.split()
    name = words[0]
    functions = UNARY if name in UNARY else BINARY
    count = 1 if name in UNARY else 2
    args = [mp.mpc(parse(words[1 + 2 * k]), parse(words[2 + 2 * k])) for k in range(count)]
    shown = ", ".join(mp.nstr(a, 8) for a in args)
    try:
        refs = [r for r in reference(functions[name], args) if abs(r) <= LARGEST]
    except (ZeroDivisionError, ValueError):
        refs = []
    if not refs:
        return name, shown, None, None, None
    if words[1 + 2 * count] == "error":
        return name, shown, None, None, words[2 + 2 * count]
    got = mp.mpc(parse(words[2 + 2 * count]), parse(words[3 + 2 * count]))
    ulps = [u for u in (ulp_error(got, r) for r in refs) if u is not None]
    return name, shown, min(relative_error(got, r) for r in refs), min(ulps) if ulps else None, None


def main():
    parser = argparse.ArgumentParser(description="Accuracy report of the elementary functions.")
    parser.add_argument("program", nargs="?", default="build/bench/accuracy_report")
    parser.add_argument("--lines", action="store_true", help="print the evaluator's input only")
    parser.add_argument("--detail", metavar="NAME", help="the forty worst points of one function")
    options = parser.parse_args()
    program, detail = options.program, options.detail
    if options.lines:
        print("\n".join(line for _, line, _ in feed(readable=True)))
        return
    lines = feed()
    out = subprocess.run([program], input="\n".join(line for _, line, _ in lines) + "\n",
                         capture_output=True, text=True, check=True).stdout.splitlines()
    with multiprocessing.Pool(min(8, multiprocessing.cpu_count())) as pool:
        judged = pool.map(judge, out, chunksize=200)
    worst = {}
    rows = []
    for (label, _, described), (name, shown, error, ulps, code) in zip(lines, judged):
        shown = described or shown
        if name == detail:
            rows.append((error if error is not None else -1.0, label, ulps_text(ulps), shown, code))
        entry = worst.setdefault(name, {})
        slot = entry.setdefault(label, {"points": 0, "error": 0.0, "at": "", "ulps": None, "raised": []})
        if code is not None:
            slot["raised"].append("%s: %s" % (shown, code))
        elif error is not None:
            slot["points"] += 1
            if error >= slot["error"]:
                slot.update(error=error, at=shown)
            if ulps is not None and (slot["ulps"] is None or ulps > slot["ulps"]):
                slot["ulps"] = ulps
    if detail:
        for error, label, ulps, shown, code in sorted(rows, reverse=True, key=lambda r: r[0])[:40]:
            print("%-5s %-9.2e %9s  %s%s" % (label, error, ulps, shown, "  raised %s" % code if code else ""))
        return
    print("%-6s %-5s %6s  %-9s %9s  %s" % ("name", "set", "points", "worst", "ulps",
                                           "at (and errors raised where a value exists)"))
    for name, entry in worst.items():
        for label, e in entry.items():
            print("%-6s %-5s %6d  %-9.2e %9s  %s" % (name, label, e["points"], e["error"], ulps_text(e["ulps"]),
                                                    e["at"]))
            if e["raised"]:
                print("%-6s %-5s %6s  %-9s %9s  %d raised, e.g. %s" % ("", "", "", "", "", len(e["raised"]),
                                                                     "; ".join(e["raised"][:2])))


def ulps_text(ulps):
    """The worst real error in ulps of a set; "-" where no result was real."""
    if ulps is None:
        return "-"
    return "%.3g" % ulps if ulps < 1e6 else "%.2e" % ulps


if __name__ == "__main__":
    main()
