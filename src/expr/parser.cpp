#include "expr/parser.h"

#include <optional>
#include <unordered_map>

#include "base/char_classes.h"
#include "base/errors.h"
#include "base/scanner.h"
#include "expr/function_call.h"
#include "expr/function_lookup.h"
#include "expr/unit_lookup.h"
#include "library/argument_checks.h"
#include "library/arithmetic.h"
#include "library/conversion.h"
#include "library/integer_conversion.h"
#include "library/integers.h"
#include "numbers/extended.h"
#include "numbers/number_reader.h"

namespace kalko {

namespace {

// Below this nesting depth an expression that is tried as a group and then
// read again as the first half of a pair (or as a unit's argument list and
// again by juxtaposition) is really evaluated twice. Deeper down the second
// reading takes the first one's result: re-reading at every level would
// double the work per level, and a few dozen nested pairs would never end.
constexpr int rereadDepth = 8;

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // <line> = blanks [<output base>] <expression>
    Evaluation parseLine(int p) {
        Evaluation result;
        int n = matchToken(Blanks, text_, p, false);
        n += parseOutputBase(p + n, result.outputBase);
        const int e = parseExpression(p + n, result.value);
        if (e == 0) raiseError(InvalidFormat, size());
        n += e;
        if (p + n < size()) {
            raiseError(charAt(text_, p + n) == markChar(CloseParen) ? Parentheses : InvalidFormat,
                       p + n);
        }
        return result;
    }

private:
    int size() const { return static_cast<int>(text_.size()); }
    int token(MarkKind kind, int p) const { return matchToken(kind, text_, p, true); }
    bool mayStart(std::uint32_t kinds, int p) const { return mayStartToken(kinds, text_, p); }

    // Counts one level of recursion. Every cycle of the grammar passes through
    // parsePower (groups, pairs, lists, powers) or parseSigned (a function's
    // argument without parentheses), and both count, so the bound holds for
    // any shape of nesting.
    class Nesting {
    public:
        Nesting(Parser& parser, int p) : parser_(parser) {
            if (parser_.depth_ >= maxNestingDepth) raiseError(LimitExceeded, p);
            ++parser_.depth_;
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    // <output base> = "'" digits blanks, the base from 2 to 36
    int parseOutputBase(int p, std::uint64_t& base) {
        if (p >= size() || text_[p] != markChar(BaseMark)) return 0;
        Extended digits = 0;
        int c = readDigits(text_, p + 1, 10, digits);
        if (c == 0) return 0;
        c += 1;
        const int w = matchToken(Blanks, text_, p + c, false);
        if (w == 0) return 0;
        Value v(digits, 0);
        v.start = p + 1;
        v.realEnd = v.end = p + c;
        const std::uint64_t b = toUnsigned64(v, Throw, unknownPosition);
        if (b < 2 || b > 36) raiseError(WrongBase, p + c);
        base = b;
        return c + w;
    }

    // <expression> = blanks <sum> blanks
    int parseExpression(int p, Value& v) {
        const bool remember = depth_ >= rereadDepth;
        if (remember) {
            if (!read_) read_.emplace();
            auto known = read_->find(p);
            if (known != read_->end()) {
                v = known->second.value;
                return known->second.length;
            }
        }
        const int lead = matchToken(Blanks, text_, p, false);
        const int s = parseSum(p + lead, v);
        if (s == 0) return 0;
        const int n = lead + s + matchToken(Blanks, text_, p + lead + s, false);
        if (remember) (*read_)[p] = Reading{n, v};
        return n;
    }

    // <sum> = <product> {("+" | "-") <product>}
    int parseSum(int p, Value& v) {
        int n = parseProduct(p, v);
        if (n == 0) return 0;
        for (;;) {
            if (!mayStart(kindBits({Plus, Minus}), p + n)) break;
            int op = token(Plus, p + n);
            const bool plus = op != 0;
            if (!plus) op = token(Minus, p + n);
            if (op == 0) break;
            Value right;
            const int r = parseProduct(p + n + op, right);
            if (r == 0) raiseError(InvalidFormat, p + n + op);
            v = plus ? add(v, right) : sub(v, right);
            n += op + r;
        }
        return n;
    }

    // <targets> = "->" <atom> {"->" <atom>}; only the last target counts
    int parseTargets(int p, Value& target) {
        int n = 0;
        while (const int op = token(Convert, p + n)) {
            const int a = parseAtom(p + n + op, target);
            if (a == 0) raiseError(InvalidFormat, p + n + op);
            n += op + a;
        }
        return n;
    }

    // <product> = <power> {"*" <power> | "/" <power> | <targets> | <atom> [<targets>]}
    int parseProduct(int p, Value& v) {
        int n = parsePower(p, v);
        if (n == 0) return 0;
        for (;;) {
            const int q = p + n;
            constexpr std::uint32_t continuations = kindBits({Divide, Times, Convert, OpenParen});
            if (!isLetter(charAt(text_, q)) && !mayStart(continuations, q)) break;
            const int divide = token(Divide, q);
            const int op = divide ? divide : token(Times, q);
            if (op != 0) {
                Value right;
                const int r = parsePower(q + op, right);
                if (r == 0) raiseError(InvalidFormat, q + op);
                v = divide ? div(v, right) : mul(v, right);
                n += op + r;
                continue;
            }
            if (token(Convert, q)) {
                Value target;
                n += parseTargets(q, target);
                v = convert(Value(1, 0), v, target);
                continue;
            }
            const int w = matchToken(Blanks, text_, q, false);
            n += w;
            if (!atomMayStart(q + w)) break;
            Value atom;
            const int a = parseAtom(q + w, atom);
            if (a == 0) break;
            n += a;
            if (token(Convert, p + n)) {
                Value target;
                n += parseTargets(p + n, target);
                v = convert(v, atom, target);
            } else {
                v = mul(v, atom);
            }
        }
        return n;
    }

    // <power> = <signed> [("^" | "**") <power>]
    int parsePower(int p, Value& v) {
        Nesting level(*this, p);
        const int n = parseSigned(p, v);
        if (n == 0) return 0;
        const int op = token(Power, p + n);
        if (op == 0) return n;
        Value exponent;
        const int e = parsePower(p + n + op, exponent);
        if (e == 0) raiseError(InvalidFormat, p + n + op);
        v = pow(v, exponent);
        return n + op + e;
    }

    // <signed> = {"+" | "-"} <postfix>
    int parseSigned(int p, Value& v) {
        Nesting level(*this, p);
        int sign = 1, n = 0;
        bool signed_ = false;
        for (;;) {
            if (!mayStart(kindBits({Plus, Minus}), p + n)) break;
            int s = 1;
            const int l = readSign(text_, p + n, true, s);
            if (l == 0) break;
            sign *= s;
            n += l;
            signed_ = true;
        }
        const int m = parsePostfix(p + n, v);
        if (m == 0) return 0;
        if (signed_ && sign < 0) v = neg(v);
        return n + m;
    }

    // <postfix> = <operand> ["%" | "!"]
    int parsePostfix(int p, Value& v) {
        const int n = parseOperand(p, v);
        if (n == 0) return 0;
        if (!mayStart(kindBits({Percent, Factorial}), p + n)) return n;
        if (const int op = token(Percent, p + n)) {
            v = pct(v);
            return n + op;
        }
        if (const int op = token(Factorial, p + n)) {
            v = fact(v);
            return n + op;
        }
        return n;
    }

    // <operand> = <atom> | number
    int parseOperand(int p, Value& v) {
        if (const int a = parseAtom(p, v)) return a;
        Extended x = 0;
        const int n = readNumber(text_, p, 10, x);
        if (n == 0) return 0;
        v = Value(x, 0);
        v.start = p;
        v.realEnd = v.end = p + n;
        return n;
    }

    // <atom> = <name> | <group> | <pair>
    int parseAtom(int p, Value& v) {
        if (!atomMayStart(p)) return 0;
        if (const int n = parseName(p, v)) return n;
        if (const int n = parseGroup(p, v)) return n;
        return parsePair(p, v);
    }

    // A name starts with a letter, a group or a pair with "(": most
    // positions the grammar tries for an atom have neither.
    bool atomMayStart(int p) const { return isLetter(charAt(text_, p)) || token(OpenParen, p) != 0; }

    // <group> = "(" <expression> ")"; nothing is reported when a piece is missing
    int parseGroup(int p, Value& v) {
        const int open = token(OpenParen, p);
        if (open == 0) return 0;
        Value inner;
        const int e = parseExpression(p + open, inner);
        if (e == 0) return 0;
        const int close = token(CloseParen, p + open + e);
        if (close == 0) return 0;
        v = inner;
        return open + e + close;
    }

    // <pair> = "(" <expression> ";" <expression> ")", both real
    int parsePair(int p, Value& v) {
        const int open = token(OpenParen, p);
        if (open == 0) return 0;
        Value a;
        const int ea = parseExpression(p + open, a);
        if (ea == 0) raiseError(Parentheses, p + open);
        Value pair;
        pair.start = p;
        pair.re = realOf(a, NoRequirement, unknownPosition);
        const int afterA = p + open + ea;
        pair.realEnd = afterA;
        const int separator = token(ListSeparator, afterA);
        if (separator == 0) {
            if (token(CloseParen, afterA)) return 0;  // a group, tried already
            raiseError(Parentheses, afterA);
        }
        Value b;
        const int eb = parseExpression(afterA + separator, b);
        if (eb == 0) raiseError(Incomplete, afterA + separator);
        const int afterB = afterA + separator + eb;
        pair.imagEnd = afterB;
        const int close = token(CloseParen, afterB);
        if (close == 0) raiseError(Parentheses, afterB);
        pair.im = realOf(b, NoRequirement, unknownPosition);
        pair.end = afterB + close;
        v = pair;
        return pair.end - p;
    }

    // <arguments> = "(" [<expression> {";" <expression>}] ")"
    int parseArgList(int p, ValueList& list) {
        const int open = token(OpenParen, p);
        if (open == 0) return 0;
        const int items = parseListItems(p + open, list);
        const int close = token(CloseParen, p + open + items);
        if (close == 0) {
            if (items == 0) return 0;
            raiseError(Incomplete, p + open + items);
        }
        return open + items + close;
    }

    int parseListItems(int p, ValueList& list) {
        Value item;
        int n = parseExpression(p, item);
        if (n == 0) return 0;
        list.append(item);
        while (const int separator = token(ListSeparator, p + n)) {
            const int m = parseExpression(p + n + separator, item);
            if (m == 0) raiseError(Incomplete, p + n + separator);
            list.append(item);
            n += separator + m;
        }
        return n;
    }

    // <name> = unit ["()"] | function [<arguments> | <signed>]
    int parseName(int p, Value& v) {
        if (nameLength(text_, p) == 0) return 0;  // no name here: neither lookup would find one
        const UnitName unit = resolveUnit(text_, p);
        if (unit.found && (unit.factor == 1 || checkValue(unit.value, RealOnly, unknownPosition))) {
            int n = unit.length;
            ValueList list;
            const int l = parseArgList(p + n, list);
            if (l != 0 && list.count() == 0) n += l;  // "m()"; a full list multiplies later
            Value result = unit.value;
            if (unit.factor != 1) result = mul(result, Value(unit.factor, 0));
            setPositions(result, p, p + n);
            v = result;
            return n;
        }

        const FunctionName function = resolveFunction(text_, p);
        if (function.length == 0) return 0;
        int n = function.length;
        if (!function.index) raiseError(UnknownName, p + n);

        ValueList list;
        int l = parseArgList(p + n, list);
        std::int32_t position = p + n;
        if (l != 0) {
            position = p + n + matchToken(Blanks, text_, p + n, false) + 1;
        } else {
            const Arity arity = functionArity(*function.index);
            if (arity.minimum <= 1 && arity.maximum != 0) {
                const int w = matchToken(Blanks, text_, p + n, false);
                Value argument;
                if (const int a = parseSigned(p + n + w, argument)) {
                    list.append(argument);
                    l = w + a;
                }
            }
        }
        Value result = callFunction(function.index, position, list);
        n += l;
        setPositions(result, p, p + n);
        v = result;
        return n;
    }

    static void setPositions(Value& v, int start, int end) {
        v.start = start;
        v.realEnd = v.imagEnd = v.end = end;
    }

    struct Reading {
        int length;
        Value value;
    };

    std::string_view text_;
    int depth_ = 0;
    // Expressions met below rereadDepth, made only for lines that go so deep.
    std::optional<std::unordered_map<int, Reading>> read_;
};

}  // namespace

Evaluation evaluate(std::string_view text) { return Parser(text).parseLine(0); }

}  // namespace kalko
