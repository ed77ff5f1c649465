#!/usr/bin/env python3
"""Writes the corpus of bench/corpus_check into a folder: a generated sheet
of lines with every construct of the expression language (errors included),
and the fuzz seed corpora turned into lines.
    corpus_lines.py OUT-DIR [LINES]
Each file OUT-DIR/NAME.txt is a sheet; NAME.args holds the options kalko
reads it with (one per line)."""
import os
import random
import struct
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
out, count = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 100000
os.makedirs(out, exist_ok=True)
rng = random.Random(20261218)

names = []
for line in open(os.path.join(root, "tests/fuzz/corpus/line.dict"), encoding="latin-1"):
    line = line.strip()
    if line.startswith('"') and line.endswith('"') and line[1:2].isalpha():
        names.append(line[1:-1])
functions = ["abs", "sqrt", "sin", "cos", "tan", "ln", "lg", "exp", "max", "min", "avg", "sum",
             "median", "pow", "root", "mod", "div", "fact", "gcd", "lcm", "prime", "prNext",
             "round", "floor", "ceil", "whole", "fraction", "sign", "real", "imag", "conj", "arg",
             "polar", "norm", "bAnd", "bOr", "bXor", "bNot", "bNand", "bShift", "var", "sd",
             "rnd", "rndR", "fv", "pv", "pmt", "dur", "rate", "log", "logB", "atan", "acosh",
             "sinh", "cbrt", "sqr", "count", "prod", "sum2"]
units = ["m", "km", "ft", "mile", "mph", "kph", "C", "F", "K", "kg", "lb", "yr", "mo", "dy",
         "hour", "deg", "grad", "rad", "pi", "e", "i", "inf", "acre", "mega", "kilo", "milli",
         "usGallon", "liter", "atm", "joule"]


def number():
    form = rng.randrange(16)
    if form < 5:
        return str(rng.randint(0, 10 ** rng.randint(1, 6)))
    if form < 7:
        return f"{rng.randint(0, 9999)}.{rng.randint(0, 999999)}"
    if form == 7:
        return f"{rng.randint(1, 999)},{rng.randint(0, 999):03d}.{rng.randint(0, 99)}"
    if form == 8:
        return f"{rng.randint(1, 99)}{rng.choice('eE')}{rng.choice(['', '+', '-'])}{rng.randint(0, 30)}"
    if form == 9:
        return f"{rng.randint(1, 9)} {rng.randint(1, 9)}/{rng.randint(2, 16)}"
    if form == 10:
        return f"{rng.randint(1, 9)}/{rng.randint(1, 16)}"
    if form == 11:
        base = rng.choice([2, 8, 16, 36, rng.randint(2, 36)])
        digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[:base]
        text = "".join(rng.choice(digits) for _ in range(rng.randint(1, 8)))
        if rng.random() < 0.3:
            text += "." + "".join(rng.choice(digits) for _ in range(rng.randint(1, 4)))
        if rng.random() < 0.2:
            text += ("@" if base > 14 else "e") + str(rng.randint(0, 5))
        return f"{base}'{text}"
    if form == 12:
        return "." + str(rng.randint(0, 999))
    if form == 13:
        return rng.choice(["2pi", "3m", "1.2.3", "1,,2", "16'GG", "2'102", "1e", "0x10", "1e999999",
                           "1e-99999", "99999999999999999999", "18446744073709551615",
                           "18446744073709551616", "9007199254740993", "4294967296"])
    if form == 14:
        return str(rng.randint(0, 2 ** 64))
    return f"{rng.randint(0, 99)}.{rng.randint(0, 99)}e{rng.randint(-20, 20)}"


def atom(depth):
    form = rng.randrange(12)
    if depth > 3 or form < 4:
        return number()
    if form < 6:
        u = rng.choice(units if rng.random() < 0.7 else names)
        return u + rng.choice(["", "", "()", "(2)"])
    if form < 9:
        f = rng.choice(functions if rng.random() < 0.8 else names)
        if rng.random() < 0.2:
            return f + rng.choice([" ", ""]) + atom(depth + 1)
        args = "; ".join(expr(depth + 1) for _ in range(rng.choice([0, 1, 1, 1, 2, 2, 3, 4])))
        return f"{f}({args})"
    if form < 11:
        return f"({expr(depth + 1)})"
    return f"({expr(depth + 1)}; {expr(depth + 1)})"


def expr(depth=0):
    text = atom(depth)
    for _ in range(rng.choice([0, 0, 1, 1, 2, 3])):
        op = rng.choice(["+", "-", "*", "/", "^", "**", " ", " -> ", "+-", "*-"])
        if op in ("^", "**") and rng.random() < 0.8:
            text += op + rng.choice([str(rng.randint(-3, 12)), f"({rng.randint(1, 9)}/{rng.randint(1, 9)})"])
        elif op == " -> ":
            text += op + rng.choice(units)
        elif op == " ":
            text += " " + atom(depth + 1)
        else:
            text += op + atom(depth + 1)
    post = rng.random()
    if post < 0.08:
        text += "%"
    elif post < 0.14:
        text += "!"
    elif post < 0.18:
        text = "-" + text
    return text


# Lines that mostly compute: functions with the argument counts they take.
arities = {"abs": 1, "sqrt": 1, "sin": 1, "cos": 1, "tan": 1, "ln": 1, "lg": 1, "exp": 1, "round": 1, "floor": 1, "ceil": 1, "whole": 1, "fraction": 1, "sign": 1, "real": 1,
           "imag": 1, "conj": 1, "arg": 1, "norm": 1, "bNot": 1, "atan": 1, "sinh": 1, "cbrt": 1,
           "sqr": 1, "pow": 2, "root": 2, "mod": 2, "div": 2, "logB": 2,
           "polar": 2, "max": 3, "min": 4, "avg": 3, "sum": 2, "median": 5, "var": 3, "sd": 4,
           "prod": 3, "count": 2, "sum2": 3, "rndR": 2, "rnd": 0, "fv": 3, "pv": 3, "pmt": 3}


def tame(depth=0):
    form = rng.randrange(10)
    if depth > 2 or form < 4:
        text = rng.choice([str(rng.randint(0, 999)), f"{rng.randint(0, 99)}.{rng.randint(0, 99)}",
                           f"{rng.randint(1, 9)}e{rng.randint(-15, 15)}", f"16'{rng.randint(0, 65535):X}"])
    elif form < 6:
        f = rng.choice(list(arities))
        text = f"{f}({'; '.join(tame(depth + 1) for _ in range(arities[f]))})"
    elif form < 7:
        text = f"{tame(depth + 1)} {rng.choice(units[:20])}" + rng.choice(["", f" -> {rng.choice(units[:20])}"])
    elif form < 8:
        text = f"({tame(depth + 1)}; {tame(depth + 1)})"
    else:
        text = f"({tame(depth + 1)}{rng.choice('+-*/')}{tame(depth + 1)})"
    for _ in range(rng.choice([0, 1, 2])):
        op = rng.choice("+-*/^")
        text += op + (str(rng.randint(0, 5)) if op == "^" else tame(depth + 1))
    return text + rng.choice(["", "", "", "", "", "%"])


def blank():
    return rng.choice(["", "", "", " ", "  ", "\t"])


def spaced(text):
    # Blanks around operators and separators, tabs among them.
    out = []
    for c in text:
        if c in "+-*/^();" and rng.random() < 0.2:
            out.append(blank() + c + blank())
        else:
            out.append(c)
    return "".join(out)


def damaged(text):
    form = rng.randrange(6)
    if form == 0 and len(text) > 1:
        return text[:rng.randrange(1, len(text))]
    if form == 1:
        return text + rng.choice([")", "(", ";", "+", "->", "!!", "%!", "3", " 3", "'"])
    if form == 2:
        i = rng.randrange(len(text) + 1)
        return text[:i] + rng.choice(["(", ")", ";", "xyz", "?", "#", "\x01", "\xff", "=", "**"]) + text[i:]
    if form == 3:
        return "a" * rng.choice([79, 80, 81, 82, 200]) + rng.choice(["", "+1", "(2)"])
    if form == 4:
        depth = rng.choice([10, 100, 249, 250, 251, 300])
        return "(" * depth + "1" + ")" * rng.choice([depth, depth - 1, depth + 1])
    return rng.choice(["-" * rng.randint(1, 600) + "1", "2^" * rng.randint(1, 600) + "1",
                       "sqrt " * rng.randint(1, 600) + "4", "((1;2);3)", "(1; (1; 2))", "()", "(;)",
                       "'16", "'1 5", "'40 5", "'16 ", "' 16 5", "1 ->", "-> m", "5 ft -> m -> ft"])


def line():
    form = rng.randrange(20)
    if rng.random() < 0.4:
        text = spaced(tame())
    elif rng.random() < 0.05:
        w = rng.randint(0, 2 ** 64 - 1)
        text = f"{rng.choice(['bNand', 'bAnd', 'bOr', 'bXor'])}({rng.randint(0, 2 ** 64 - 1)}; {w})"
    elif form < 11:
        text = spaced(expr())
    elif form < 14:
        text = damaged(expr())
    elif form == 14:
        text = f"'{rng.choice([2, 8, 16, 36, rng.randint(0, 40)])}{blank() or ' '}{expr()}"
    elif form == 15:
        text = expr() + rng.choice([" = 5", "= Error (x)", " =", "=="])
    elif form == 16:
        text = rng.choice(["", " ", "\t", "=", "= 3", " = 3", "x=1", "\r", "1\r"])
    elif form == 17:
        text = "".join(chr(rng.randrange(1, 256)) for _ in range(rng.randint(1, 20))).replace("\n", " ")
    elif form == 18:
        a, b, c = rng.randint(1, 999), rng.randint(1, 999), rng.randint(1, 99)
        text = f"({a}{rng.choice('+-*/')}{b})*{c}+{a}^2"
    else:
        text = rng.choice(["1/0", "0/0", "ln(0)", "sqrt(-4)", "acoth(1)", "var(7)", "2^64", "10^18",
                           "bNand(12; 10)", "bNot(0)", "2^63", "2^63-1", "fact(20)", "fact(21)",
                           "1e19", "1e20", "(2^64-1)*1", "0.1+0.2", "1/3", "pi*1e18", "rnd", "rnd()",
                           "rndR(1; 6)", "99999999.7", "999999.9999999999", "12345678.5", "-0",
                           "(1; 1e-15)", "1e-13", "255", "-255"])
    return blank() + text + blank()


def write(name, lines, args):
    with open(os.path.join(out, name + ".txt"), "wb") as f:
        f.write("\n".join(lines).encode("latin-1") + b"\n")
    with open(os.path.join(out, name + ".args"), "w") as f:
        f.write("".join(a + "\n" for a in args))


sheet = [line() for _ in range(count)]
formats = ["automatic", "scientific", "fixed", "currency", "integer", "rational", "fractional"]
for f in formats:
    write(f"sheet-{f}", sheet, ["--seed", "1", "--format", f])
write("sheet-comma", [s.replace(".", "\x00").replace(",", ".").replace("\x00", ",") for s in sheet],
      ["--seed", "1", "--comma"])
# Edges of whole powers and of plain literals, in every format.
edges = [f"{b}^{e}" for b in ("2", "-2", "0.5", "-0.5", "10", "-10", "3", "1e4000", "-1e4000",
                              "1e-4000", "2^-16400", "-2^-16445", "1.1", "(-1)", "(2; 0)", "(-3; 0)",
                              "0", "-0", "inf", "-inf", "(0/0)")
         for e in ("0", "-0", "1", "2", "3", "-1", "-2", "-3", "11", "64", "-64", "100", "1000",
                   "4000", "16000", "-16000", "65535", "65536", "-65536", "65537", "1e19", "(1; 0)")]
edges += [f"{t}{tail}" for t in ("0", "7", "12", "123", "0123", "99999999999999999", "999999999999999999",
                                 "18446744073709551615", "123456789012345678901234567890")
          for tail in ("", " ", "+1", "'", "'5", "'16", ".", ".5", ",5", "e3", "E-3", "@2", "/7", " 1/2",
                       "m", "km", "(2)", " 5", "%", "!", ")", ";1", "->m", "x", "_", "\\", "\t1")]
for f in formats:
    write(f"edges-{f}", edges, ["--seed", "1", "--format", f])
write("edges-comma", edges, ["--seed", "1", "--comma"])
# Raw words: grouping everywhere, many digits, trailing zeros, plus signs.
for word in ["0x07FF8C5F", "0x1F7F803D", "0x25F8001E", "0x4F000000", "0x56780000", "0x6F000008"]:
    write(f"sheet-{word}", sheet[: count // 10], ["--seed", "1", "--word", word])


class Provider:
    """The byte provider of the fuzz targets: integers from the end, the
    rest from the front."""

    def __init__(self, data):
        self.data = bytearray(data)

    def integral(self, size, low=0, high=None):
        high = (1 << (8 * size)) - 1 if high is None else high
        span, result, offset = high - low, 0, 0
        while offset < 8 * size and (span >> offset) > 0 and self.data:
            result = (result << 8) | self.data.pop()
            offset += 8
        if span != (1 << (8 * size)) - 1:
            result %= span + 1
        return low + result

    def bool(self):
        return self.integral(1) & 1

    def rest(self):
        rest, self.data = bytes(self.data), bytearray()
        return rest


def corpus(target):
    folder = os.path.join(root, "tests/fuzz/corpus", target)
    for name in sorted(os.listdir(folder)):
        yield open(os.path.join(folder, name), "rb").read()


# The line target's inputs as it reads them: decimal mark, word, line.
for comma in (0, 1):
    lines, words = [], []
    for data in corpus("line"):
        p = Provider(data)
        is_comma = p.bool()
        word = p.integral(4)
        if p.bool():
            word = (word & 0x0FFFFFFF) | ((word >> 28) % 7) << 28
        text = p.rest().replace(b"\n", b" ").decode("latin-1")
        if is_comma == comma:
            lines.append(text)
            words.append(word)
    for i, (text, word) in enumerate(zip(lines, words)):
        write(f"fuzz-line-{comma}-{i:03d}", [text], ["--seed", "1", "--word", f"{word:08X}"] + (["--comma"] if comma else []))

# The reader's inputs as literals, plain and in every base.
reader = [d.replace(b"\n", b" ").decode("latin-1") for d in corpus("reader")]
write("fuzz-reader", reader + [f"{b}'{t}" for t in reader for b in (2, 16, 36)], ["--seed", "1"])

# The writer's inputs as values: ten bytes make an extended value, written as
# its significand times a power of two, in every format and several bases.
values = []
for data in corpus("writer"):
    data = data + bytes(10 - len(data) % 10)
    for k in range(0, len(data), 10):
        significand, top = struct.unpack("<QH", data[k:k + 10])
        sign, exponent = "-" if top & 0x8000 else "", (top & 0x7FFF) - 16383 - 63
        exponent = max(-16000, min(16000, exponent))
        values.append(f"{sign}{significand}*2^{exponent}" if exponent else f"{sign}{significand}")
for f in formats:
    write(f"fuzz-writer-{f}", values + [f"'{b} {v}" for v in values for b in (2, 16, 36)], ["--seed", "1", "--format", f])
