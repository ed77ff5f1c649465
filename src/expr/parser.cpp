#include "expr/parser.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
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
    // `text` is followed by evaluationPadding zeros (its callers put them
    // there): the character after any position the parser reaches is read
    // without a bounds check.
    explicit Parser(std::string_view text) : text_(text), chars_(text.data()) {}

    // <line> = blanks [<output base>] <expression>
    Evaluation parseLine(int p) {
        Evaluation result;
        int n = blanks(p);
        if (climbLine(p + n, result.value)) return result;
        n += parseOutputBase(p + n, result.outputBase);
        const int e = parseExpression(p + n, result.value);
        if (e == 0) raiseError(InvalidFormat, size());
        n += e;
        if (p + n < size()) {
            raiseError(at(p + n) == markChar(CloseParen) ? Parentheses : InvalidFormat, p + n);
        }
        return result;
    }

private:
    int size() const { return static_cast<int>(text_.size()); }
    char at(int p) const { return chars_[p]; }
    std::uint32_t starts(int p) const { return tokenStarts[static_cast<unsigned char>(chars_[p])]; }
    bool mayStart(std::uint32_t kinds, int p) const {
        return (starts(p) & (kinds | blankStart)) != 0;
    }

    int blanks(int p) const {
        int n = 0;
        while (isBlank(at(p + n))) ++n;
        return n;
    }

    // matchToken with its blanks, over the padded text.
    int token(MarkKind kind, int p) const {
        int n = blanks(p);
        const char c = at(p + n);
        if ((tokenStarts[static_cast<unsigned char>(c)] & kindBits({kind})) == 0) return 0;
        const int length = tokenLength(markTable, kind, c, at(p + n + 1));
        if (length == 0) return 0;
        n += length;
        return n + blanks(p + n);
    }

    // Counts one level of recursion. Every cycle of the grammar passes through
    // parsePower (groups, pairs, lists, powers) or parseSigned (a function's
    // argument without parentheses), and both count, so the bound holds for
    // any shape of nesting.
    class Nesting {
    public:
        Nesting(Parser& parser, int p) : parser_(parser) {
            // The check comes before the increment because a constructor that throws gets no
            // destructor call; the other order would leave depth_ one too high.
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
        if (p >= size() || at(p) != markChar(BaseMark)) return 0;
        Extended digits = 0;
        int c = readDigits(text_, p + 1, 10, digits);
        if (c == 0) return 0;
        c += 1;
        const int w = blanks(p + c);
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
        const bool deep = depth_ >= rereadDepth;
        if (deep) {
            if (const int known = recall(p, v)) return known;
        }
        const int lead = blanks(p);
        const int s = parseSum(p + lead, v);
        if (s == 0) return 0;
        const int n = lead + s + blanks(p + lead + s);
        if (deep) (*read_)[p] = Reading{n, v};
        return n;
    }

    // The length and value of the expression at p when it was read already.
    [[gnu::noinline]] int recall(int p, Value& v) {
        if (!read_) read_.emplace();
        const auto known = read_->find(p);
        if (known == read_->end()) return 0;
        v = known->second.value;
        return known->second.length;
    }

    // <sum> = <product> {("+" | "-") <product>}
    int parseSum(int p, Value& v) {
        int n = parseProduct(p, v);
        if (n == 0) return 0;
        while (mayStart(kindBits({Plus, Minus}), p + n)) {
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
        // Each atom overwrites target, which is why the last one wins. A target has to be a name
        // or stand in parentheses; a bare number after the arrow raises InvalidFormat.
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
            if (!isLetter(at(q)) && !mayStart(continuations, q)) break;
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
                n += parseConversion(q, v);
                continue;
            }
            const int w = blanks(q);
            n += w;
            const int a = parseJuxtaposed(q + w, v);
            if (a == 0) break;
            n += a;
        }
        return n;
    }

    // <targets> after v: v converted to the last target
    [[gnu::noinline]] int parseConversion(int p, Value& v) {
        Value target;
        const int n = parseTargets(p, target);
        v = convert(Value(1, 0), v, target);
        return n;
    }

    // <atom> [<targets>] after v: v times the atom, or v of the atom's unit converted
    [[gnu::noinline]] int parseJuxtaposed(int p, Value& v) {
        if (!atomMayStart(p)) return 0;
        Value atom;
        const int a = parseAtom(p, atom);
        if (a == 0) return 0;
        if (token(Convert, p + a)) {
            Value target;
            const int t = parseTargets(p + a, target);
            v = convert(v, atom, target);
            return a + t;
        }
        v = mul(v, atom);
        return a;
    }

    // <power> = <signed> [("^" | "**") <power>]
    int parsePower(int p, Value& v) {
        Nesting level(*this, p);
        const int n = parseSigned(p, v);
        if (n == 0) return 0;
        const int op = token(Power, p + n);
        if (op == 0) return n;
        Value exponent;
        // The exponent is read by the same routine, so powers group from the right: "2^3^2" is
        // 2^(3^2) = 512. The base already has its sign and postfix, so "-2^2" raises -2 to 2.
        const int e = parsePower(p + n + op, exponent);
        if (e == 0) raiseError(InvalidFormat, p + n + op);
        v = pow(v, exponent);
        return n + op + e;
    }

    // <signed> = {"+" | "-"} <postfix>
    int parseSigned(int p, Value& v) {
        Nesting level(*this, p);
        bool negative = false;
        const int n = signsAt(p, negative);
        const int m = parsePostfix(p + n, v);
        if (m == 0) return 0;
        if (negative) v = neg(v);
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

    // <operand> = <atom> | number; a plain run of digits first, where no atom starts
    int parseOperand(int p, Value& v) {
        Extended x = 0;
        int n = readPlainDigits([this](int i) { return at(i); }, p, x);
        if (n == 0) {
            if (atomMayStart(p)) {
                if (const int a = parseAtom(p, v)) return a;
            }
            n = readNumberBeyondDigits(text_, p, 10, x);
            if (n == 0) return 0;
        }
        setNumber(v, x, p, n);
        return n;
    }

    // A number read at start with its length: imagEnd stays unknown.
    static void setNumber(Value& v, Extended x, int start, int length) {
        v.re = x;
        v.im = 0;
        v.start = start;
        v.realEnd = v.end = start + length;
        v.imagEnd = unknownPosition;
    }

    // <atom> = <name> | <group> | <pair>
    [[gnu::noinline]] int parseAtom(int p, Value& v) {
        if (!atomMayStart(p)) return 0;
        if (isLetter(at(p))) {
            if (const int n = parseName(p, v)) return n;
        }
        if (const int n = parseGroup(p, v)) return n;
        return parsePair(p, v);
    }

    // A name starts with a letter, a group or a pair with "(": most
    // positions the grammar tries for an atom have neither.
    bool atomMayStart(int p) const { return isLetter(at(p)) || token(OpenParen, p) != 0; }

    // <group> = "(" <expression> ")"; nothing is reported when a piece is missing
    int parseGroup(int p, Value& v) {
        const int open = token(OpenParen, p);
        if (open == 0) return 0;
        Value inner;
        const int e = parseExpression(p + open, inner);
        if (e == 0) return 0;
        const int close = token(CloseParen, p + open + e);
        if (close == 0) return 0;
        // v is written only when the closing parenthesis is there. It keeps the positions of the
        // inner expression, without the parentheses.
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
        // For "(1;2)" at position 0 the real part ends at 2, the imaginary part at 4 and the pair
        // at 5, which is also the length returned.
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
            // Nothing was read, so the parenthesis is left alone. An answer of 0 means no list,
            // while "()" gives a length above 0 and an empty list; parseName depends on the
            // difference.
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
        // A separator demands another expression: "(1;)" raises Incomplete, although "()" is
        // accepted.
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
        const int length = nameLength(text_, p);
        if (length == 0) return 0;  // no name here: neither lookup would find one
        const NameKey name(text_.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(length)));
        const NameReading reading = readName(name);
        const UnitName& unit = reading.unit;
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

        const FunctionName& function = reading.function;
        int n = function.length;
        if (!function.index) raiseError(UnknownName, p + n);

        ValueList list;
        int l = parseArgList(p + n, list);
        std::int32_t position = p + n;
        if (l != 0) {
            position = p + n + blanks(p + n) + 1;
        } else {
            const Arity arity = functionArity(*function.index);
            if (arity.minimum <= 1 && arity.maximum != 0) {
                const int w = blanks(p + n);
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

    // Most lines are numbers with the four operations, powers, signs and
    // groups. Those are read by precedence climbing over a stack of pending
    // operations, without a call per level of the grammar, and every
    // operation is applied where the descent above applies it: the same
    // values, errors and positions. At anything else (a name, a pair, a
    // postfix, a conversion, an atom after a value, a missing piece, a deep
    // line) the climb gives up, before the operations that the descent
    // applies only after that piece, and the descent reads the line from its
    // start; what the climb computed has no effect but the value and
    // errorPosition, which the descent sets again.
    enum Level { BottomLevel = -1, OpenLevel, CloseLevel, SumLevel, ProductLevel, PowerLevel };
    static constexpr int maxClimbDepth = 64;  // far below maxNestingDepth

    // An operation waiting for its right operand, or "(" (OpenLevel) for its ")".
    struct Pending {
        int level;
        MarkKind kind;
        bool negative;  // "(": the signs before it multiply to -1
        Value left;
    };
    // Room for a Pending that costs nothing until one is placed there.
    union PendingSlot {
        PendingSlot() {}
        Pending pending;
    };

    // <line> = <term> {operator <term>} blanks, <term> = {"+" | "-"} (number | "(" <line> ")")
    bool climbLine(int p, Value& v) {
        if (at(p) == markChar(BaseMark)) return false;
        // The stack's bottom is below every level, and ends the loop of complete.
        std::array<PendingSlot, maxClimbDepth + 1> stack;
        std::construct_at(&stack[0].pending, Pending{BottomLevel, None, false, Value()});
        int count = 1;
        for (;;) {
            // A term: signs and "(" are pushed until a number comes.
            bool negative = false;
            for (;; p += 1 + blanks(p + 1)) {
                const Lexeme l = lexemeAt(p);
                if (l == Lexeme::Dash && at(p + 1) != '>') {
                    negative = !negative;
                } else if (l != Lexeme::Plus) {
                    break;
                }
            }
            if (lexemeAt(p) == Lexeme::Open) {
                if (count == maxClimbDepth) return false;
                std::construct_at(&stack[count++].pending, Pending{OpenLevel, OpenParen, negative, v});
                p += 1 + blanks(p + 1);
                continue;
            }
            // Signs, "(" or blanks of marks set otherwise are the descent's.
            if (lexemeAt(p) == Lexeme::Other && (starts(p) & (kindBits({Plus, Minus, OpenParen}) | blankStart)) != 0)
                return false;
            const int m = plainNumber(p, v);
            if (m == 0) return false;
            p += m;
            // After a term: its sign, the operations it completes, then the next
            // operator, ")" or the end.
            for (;;) {
                p += blanks(p);
                MarkKind kind = None;
                int length = 1, level = SumLevel;
                bool close = false;
                switch (lexemeAt(p)) {
                case Lexeme::Plus: kind = Plus; break;
                case Lexeme::Dash:
                    if (at(p + 1) == '>') return false;
                    kind = Minus;
                    break;
                case Lexeme::Star:
                    kind = at(p + 1) == '*' ? Power : Times;
                    length = kind == Power ? 2 : 1;
                    break;
                case Lexeme::Divide: kind = Divide; break;
                case Lexeme::Power: kind = Power; break;
                case Lexeme::Close: close = true; break;
                case Lexeme::End:
                    if (p != size()) return false;
                    break;
                // Anything else is the descent's before an operation is applied:
                // there a postfix, an atom or a conversion may come first.
                default: return false;
                }
                if (negative) v = neg(v);
                if (kind != None) {
                    if (kind == Times || kind == Divide) level = ProductLevel;
                    if (kind == Power) level = PowerLevel;
                    // "^" groups to the right: a pending one waits for the next.
                    complete(stack, count, level == PowerLevel ? PowerLevel + 1 : level, v);
                    if (count == maxClimbDepth) return false;
                    std::construct_at(&stack[count++].pending, Pending{level, kind, false, v});
                    p += length + blanks(p + length);
                    break;
                }
                complete(stack, count, CloseLevel, v);
                if (!close || count == 1) return !close && count == 1;
                negative = stack[--count].pending.negative;
                p += 1;
            }
        }
    }

    Lexeme lexemeAt(int p) const { return lexemes[static_cast<unsigned char>(chars_[p])]; }

    // Applies the pending operations of `bound` and above to their right operand v.
    static void complete(std::array<PendingSlot, maxClimbDepth + 1>& stack, int& count, int bound,
                         Value& v) {
        while (stack[count - 1].pending.level >= bound) {
            const Pending& operation = stack[--count].pending;
            v = operate(operation.kind, operation.left, v);
        }
    }

    // The signs at p, blanks included; `negative` when they multiply to -1.
    int signsAt(int p, bool& negative) const {
        int n = 0;
        while (mayStart(kindBits({Plus, Minus}), p + n)) {
            const int minus = token(Minus, p + n);
            const int l = minus ? minus : token(Plus, p + n);
            if (l == 0) break;
            negative ^= minus != 0;
            n += l;
        }
        return n;
    }

    // The number at p, as <operand> reads one where no atom starts.
    int plainNumber(int p, Value& v) const {
        Extended x;  // set by any reading that returns a length
        int n = readPlainDigits([this](int i) { return at(i); }, p, x);
        if (n == 0 && !isLetter(at(p))) n = readNumberBeyondDigits(text_, p, 10, x);
        if (n != 0) setNumber(v, x, p, n);
        return n;
    }

    static Value operate(MarkKind kind, const Value& a, const Value& b) {
        switch (kind) {
        case Plus: return add(a, b);
        case Minus: return sub(a, b);
        case Times: return mul(a, b);
        case Divide: return div(a, b);
        default: return pow(a, b);
        }
    }

    // Gives both parts one span over the name and what was consumed with it, replacing positions
    // that came with the value.
    static void setPositions(Value& v, int start, int end) {
        v.start = start;
        v.realEnd = v.imagEnd = v.end = end;
    }

    // The length is kept with the value because a caller that skips the second reading must still
    // move on by the same number of characters.
    struct Reading {
        int length;
        Value value;
    };

    std::string_view text_;
    const char* chars_;
    int depth_ = 0;
    // Expressions met below rereadDepth, made only for lines that go so deep.
    std::optional<std::unordered_map<int, Reading>> read_;
};

}  // namespace

// The descent is compiled into this one entry, save the routines kept apart
// on purpose: a climb called apart cost every line some 20 instructions, and
// lines of names and functions more.
[[gnu::flatten]] Evaluation evaluateInPlace(std::string_view text) { return Parser(text).parseLine(0); }

// A copy of the text with the zeros that the parser reads past its end.
Evaluation evaluate(std::string_view text) {
    std::array<char, 256> shortLine;
    std::string longLine;
    char* copy = shortLine.data();
    if (text.size() + evaluationPadding > shortLine.size()) {
        longLine.resize(text.size() + evaluationPadding);
        copy = longLine.data();
    }
    text.copy(copy, text.size());
    std::fill_n(copy + text.size(), evaluationPadding, '\0');
    return evaluateInPlace(std::string_view(copy, text.size()));
}

}  // namespace kalko
