#!/usr/bin/env python3
"""Writes the golden corpus, tests/golden/lines.txt: every function of the
catalogue on arguments of every kind, every operator, every literal form,
every unit and constant, the errors, the numeric points that are hard to get
to the last bit, and a part of bench/corpus_lines.py's generated sheet and of
its edges. Printable ASCII and tabs only, so that a sheet passes unchanged
through the standard input of both builds.
    make_lines.py [OUT]"""
import os
import re
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "tests/golden/lines.txt")


def catalogue(path, pattern):
    text = open(os.path.join(root, path)).read()
    return re.findall(pattern, text, re.M)


# name -> argument count byte (high four bits: least, low four: most, 15 none).
functions = [(name, int(count, 16)) for name, count in catalogue(
    "src/catalogue/function_table.cpp", r'\{"([A-Za-z0-9]+)[:\\].*?",\s*\w+,\s*0x([0-9A-F]{2})')]
units = [name for name in catalogue("src/catalogue/unit_table.cpp", r'^\s*\{"([A-Za-z0-9_]+)[:\\]')]
if len(functions) < 100 or len(units) < 400:
    sys.exit("make_lines: the catalogue tables were not read")

lines = []

# One argument: small and large, negative, fractional, on the axes and off
# them, at the edges of the range.
singles = ["0", "1", "-1", "0.5", "-0.5", "2", "-2.5", "3", "7/3", "10", "100", "12345.678", "1e-10",
           "1e10", "1e300", "-1e-300", "2^64", "2^64+1", "pi/4", "pi/2", "pi", "(3; 4)", "(-1; 0.5)",
           "(0; 1)", "(0; -2)", "(1e-5; 1e5)", "1e4000", "-1e-4000"]
pairs = [("2", "3"), ("-8", "1/3"), ("0.5", "-2"), ("12", "18"), ("255", "15"), ("1e6", "12"),
         ("10", "0"), ("0", "0"), ("-7", "2"), ("(3; 4)", "2"), ("2", "(0; 1)"), ("2^63", "-1"),
         ("1.5", "2.5"), ("100", "3")]
triples = [("0.05", "10", "1000"), ("0.01", "12", "-500"), ("0", "5", "100"), ("1", "2", "3"),
           ("-0.5", "3", "7"), ("10", "m", "ft")]
lists = ["1; 2; 3; 4", "5", "-2; 7.5; 0.25", "1e300; 1e300; -1e300", "(1; 2); (3; -1)", "2; 4; 4; 4; 5; 5; 7; 9",
         "0; 0", "12; 18; 30", "1; 2; 3; 4; 5; 6; 7; 8; 9; 10; 11; 12; 13; 14; 15; 16"]
for name, count in functions:
    least, most = count >> 4, count & 15
    if least != most:
        lines += [f"{name}({args})" for args in lists]
        lines.append(f"{name}()")
    elif least == 0:
        lines += [f"{name}", f"{name}()", f"{name}()*10"]
    elif least == 1:
        lines += [f"{name}({x})" for x in singles]
        lines.append(f"{name} 0.25")
    elif least == 2:
        lines += [f"{name}({a}; {b})" for a, b in pairs]
        lines.append(f"{name}(1)")
    else:
        lines += [f"{name}({a}; {b}; {c})" for a, b, c in triples]
        lines.append(f"{name}(1; 2)")

# Operators between operands of each kind.
operands = ["7", "-3", "0.1", "2/3", "(1; -2)", "16'FF", "5 ft", "0"]
for op in ["+", "-", "*", "/", "^", "**", " ", " -> "]:
    lines += [f"{a}{op}{b}" for a in operands for b in operands if op != " -> "]
lines += [f"{a} -> {u}" for a in ["100", "-40", "1", "(1; 2)"] for u in ["ft", "C", "F", "K", "mph", "deg", "rad", "acre"]]
lines += ["5%", "200*5%", "50%%", "5!", "0!", "3.5!", "(-1)!", "171!", "-2^2", "(-2)^2", "2^-2", "-(3)",
          "--3", "+-3", "2^3^2", "2**3**2", "2*-3", "2^-1/2", "1/2/2", "3!!", "10%!", "2 3", "2 pi", "2(3)",
          "(2)(3)", "(1; 2)*(3; 4)", "(1; 2)/(3; 4)", "(1; 2)^(0.5; 0.5)", "(1; 2)^2", "i^i", "e^(i*pi)"]

# Literal forms.
for base in range(2, 37):
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[:base]
    top = digits[-1]
    lines += [f"{base}'{digits[1:]}", f"{base}'{top}{top}.{top}", f"{base}'{digits[1]}.{digits[1]}",
              f"'{base} 255", f"'{base} -1/3", f"'{base} 1e20", f"{base}'{top}{'@' if base > 14 else 'e'}2"]
lines += ["0.5", ".5", "5.", "1,234.5", "1,234,567", "1e3", "1E-3", "1e+3", "2.5e-400", "1e4932",
          "1.18973149535723176502e4932", "1e4933", "3.6e-4951", "1e-4960", "99999999999999999999",
          "18446744073709551615", "18446744073709551616", "0.1e1", "3/4", "-3/4", "2 3/4", "-2 3/4",
          "2 3/4 m", "1/3/3", "12/8", "0 1/2", "1 0/5", "'16 2 3/4", "'2 0.1", "'8 -8", "'16 2^64-1",
          "'36 36^5", "'10 16'FF", "16'ff", "2'1e3", "(1; 2)", "(1;2)", "( 1 ; 2 )", "(-0; 0)", "(1e4000; -1e4000)",
          "pi", "e", "i", "inf", "-inf", "inf-inf", "0*inf"]

# Every unit and constant, alone, scaled, and converted to itself.
for unit in units:
    lines += [f"{unit}", f"2.5 {unit}", f"1 {unit} -> {unit}"]

# Errors.
lines += ["1/0", "0/0", "ln(0)", "2+", "(1", "1)", "()", "(;)", "((1; 2); 3)", "(1; (1; 2))", "1 ->", "-> m",
          "5 m -> 3", "xyz", "sin", "sin()", "sin(1; 2)", "16'GG", "2'102", "1.2.3", "1,,2", "1e", "1e999999",
          "'40 5", "'1 5", "'16", "3 ? 4", "#", "a" * 81, "(" * 300 + "1" + ")" * 300, "fact(-1)", "fact(1e10)",
          "bNot(-1)", "bAnd(1.5; 1)", "2^1e10", "exp(1e5)", "(2^64)!", "mod(1; 0)", "root(0; 2)", "var(7)",
          "acoth(1)", "atanh(1)", "tan(pi/2)", "log(-0)", "sqrt(-4)", "prNext(1e30)"]

# The numeric points hard to get to the last bit.
lines += ["3^41", "(-3)^41", "7^27", "12.34^4478", "(-1000)^1522", "9.24e6^665.26", "1e6^12", "10^18", "10^19",
          "10^27", "2^64", "2^64-1", "2^64+1", "3^40", "(2^64+1)^2", "1.5^-1000", "2^0.5", "2^(1/3)", "10^-0.3",
          "1.5^100.5", "0.9^-1234.567", "2^-16000.5", "1.0000001^1e10", "123.456^-78.9", "1e-300^15.5",
          "pow(2; 0.5)", "root(3; 2)", "root(5; -32)", "cbrt(-27)", "cbrt(2)"]
lines += [f"sqrt({x})" for x in ["2^-15003", "3*2^-15003", "2^-16445", "5*2^-16400", "2^-16382",
                                  "1.18973149535723176502e4932", "1.18973149535723176e4932", "2^16383", "2",
                                  "1e-4000", "(2^32+1)^2", "2^64-1"]]
for k in [1, 2, 5, 10, 20, 31, 32, 33, 40, 50, 60, 62, 63, 64]:
    for sign in "+-":
        lines += [f"{f}(1{sign}2^-{k})" for f in ("ln", "log", "lg")]
for x in ["2^64", "1e19", "1e22", "2^1000", "1e4000", "-3*2^63", "1e300", "2^63", "1e18", "710", "1e10"]:
    lines += [f"{f}({x})" for f in ("sin", "cos", "tan")]
for x in ["1e-19", "0.1", "0.5", "1", "2", "10", "1e19", "-3", "1e4000"]:
    lines += [f"atan({x})", f"acot({x})"]
lines += [f"arg({z})" for z in ["(-1; 1e-30)", "(-1; -1e-20)", "(3; 4)", "(1e4000; 1e-400)", "(-2; 1)", "(1e-19; 1)",
                                "(-1; 0)", "(0; -1)", "(1; 1)", "(-1e4000; -1e4000)"]]
lines += ["exp(1)", "exp(-1)", "exp(11356)", "exp(-11400)", "exp(1e-10)", "ln(2)", "ln(10)", "ln(1e4000)",
          "log(2)", "lg(10)", "logB(3; 81)", "logB(10; 1e300)", "sinh(1e-10)", "cosh(11356)", "tanh(20)",
          "asinh(1e300)", "acosh(1+2^-60)", "atanh(0.5)", "asin(1-2^-60)", "acos(-1+2^-60)"]

# Part of the generated sheet of bench/corpus_lines.py, and its edges.
with tempfile.TemporaryDirectory() as work:
    subprocess.run([sys.executable, os.path.join(root, "bench/corpus_lines.py"), work, "1500"], check=True)
    for name in ("sheet-automatic", "edges-automatic"):
        lines += open(os.path.join(work, name + ".txt"), encoding="latin-1").read().split("\n")[:-1]

kept = [line for line in lines if all(c == "\t" or " " <= c <= "~" for c in line)]
with open(out, "w", newline="\n") as f:
    f.write("\n".join(kept) + "\n")
print(f"make_lines: {len(kept)} lines in {out}")
