// The page of error messages: each message as the engine writes it, what
// causes it, and lines that raise it, checked against the engine.
#include <string>

#include "base/errors.h"
#include "expr/line_rules.h"
#include "help_site.h"
#include "numbers/output_formats.h"

namespace kalko::help {

namespace {

// One section of the page. The engine supplies the message itself from the code, so a row holds
// just what the engine cannot tell: the causes and the examples.
struct ErrorHelp {
    // Its number also names the section's anchor, so renumbering the codes changes the links into
    // this page.
    ErrorCode code;
    // Goes into the page unescaped, unlike the message, so a literal angle bracket or ampersand
    // has to be written as an entity.
    const char* causes;  // HTML
    // Lines are separated by a newline, with none needed after the last. Each must contain this
    // row's own message. It may be empty but not null, since its first character is read without a
    // test.
    const char* sheet;   // lines that raise the error; empty when no input can
};

// The rows appear on the page in this order, and a code should have one row, or two sections would
// share an anchor. Several examples stand just past a limit: 1545 where factorials end at 1544,
// base 37 where 36 is the highest, 2^64 where the largest whole number is 2^64 - 1, and a name of
// 81 letters (three alphabets and abc) where 80 are allowed. Moving such a limit means moving its
// example too.
constexpr ErrorHelp errors[] = {
    {InvalidExpression, "Not raised by any expression you can type; it stands for an unknown fault.", ""},
    {WrongArgumentCount, "Not raised by any function of the catalogue.", ""},
    {InsufficientArguments,
     "A function was given fewer arguments than it needs. A function of two or more arguments "
     "needs its parentheses: <code>pow 2</code> gives it none.",
     "pow(2) = Error (insufficient number of arguments)\npmt(0; 100; 1 yr) = Error (insufficient number of arguments)"},
    {ExcessiveArguments,
     "A function was given more arguments than it takes. Two real arguments to a function of one "
     "argument are taken as one complex value, so only a third one is too many.",
     "rnd(1) = Error (excessive number of arguments)\nabs(1; 2; 3) = Error (excessive number of arguments)"},
    {InvalidArgument,
     "An argument has a value the function cannot use: an annuity timing other than 0 or 1, or "
     "a range whose lower bound is above the upper one.",
     "rndR(5; 1) = Error (invalid argument)\nfv(1000; 1 yr; 5%; 1 mo; 0; 1 mo; 2) = Error (invalid argument)"},
    {InvalidDigit,
     "A number has a digit that its base does not have, or a name is written directly after a "
     "number with no blank between them (<code>2pi</code> is read as a number). Write "
     "<code>2 pi</code>.",
     "12abc = Error (invalid digit, not within the numeric base)\n2pi = Error (invalid digit, not within the numeric base)\n"
     "8'9 = Error (invalid digit, not within the numeric base)"},
    {WrongBase,
     "A base prefix or an output base is outside 2 to 36.",
     "37'1 = Error (wrong numeric base)\n'1 5 = Error (wrong numeric base)"},
    {InternalFault, "Not raised by anything you type; it reports a fault of the program.", ""},
    {DomainRange,
     "A number, or a step of the calculation, is outside the range of extended numbers (about "
     "1e-4951 to 1e+4932), or above the largest 64-bit whole number where one is needed.",
     "1e4000 * 1e4000 = Error (domain range)\nbNot(2^64) = Error (domain range)"},
    {InvalidFormat,
     "The line is not an expression: an operator without its operand, two numbers side by side, "
     "an operator used twice, or text left after the expression.",
     "2+ = Error (invalid format)\n2 3 = Error (invalid format)\n3!! = Error (invalid format)"},
    {MisplacedGroupMark,
     "A group mark (the comma, or the point with the decimal comma) does not stand between two digits.",
     "1,,000 = Error (misplaced group mark)\n1, 000 = Error (misplaced group mark)"},
    {LimitExceeded,
     "A power, exponential or factorial is too large, a prime search is above its limit, or the "
     "line nests parentheses too deeply.",
     "exp(20000) = Error (limit exceeded)\nfact(1545) = Error (limit exceeded)\n"
     "prNext(1e15) = Error (limit exceeded)"},
    {Incomplete,
     "A list separator without the item after it, an argument list that is not closed, or a base "
     "prefix without digits.",
     "(1; ) = Error (incomplete)\nmax(1; 2 = Error (incomplete)\n16' = Error (incomplete)"},
    {ComplexNotAllowed,
     "A complex value where only a real one will do: a part of a pair, an annuity argument, a "
     "whole-number or bit function, the amount of a conversion.",
     "(1; i) = Error (complex value not allowed)\nprime(i) = Error (complex value not allowed)"},
    {FractionalNotAllowed, "A whole number is needed: factorial, modulo, primes, bits, the seed.",
     "2.5! = Error (fractional value not allowed)\nbAnd(1.5; 3) = Error (fractional value not allowed)"},
    {NegativeNotAllowed,
     "A value that may not be negative: whole-number and bit functions, factorials, a "
     "compounding period.",
     "fact(-1) = Error (negative value not allowed)\ngcd(-4; 6) = Error (negative value not allowed)"},
    {CannotBeZero, "A logarithm of 0, the base 0 of a logarithm, a rate with nothing to grow.",
     "ln(0) = Error (cannot be 0)\nrate(0; 1000; 1 yr) = Error (cannot be 0)"},
    {CannotBeOne, "The base of a logarithm cannot be 1.", "logB(1; 5) = Error (cannot be 1)"},
    {TimeUnitMissing,
     "A duration or a payment period of an annuity is below one day: the time unit is probably "
     "missing (a plain 10 is ten seconds).",
     "fv(1000; 10; 5%) = Error (should be at least 1 day, time unit may be missing)"},
    {MissingExponent, "An exponent mark (e or @) without the digits of the exponent.",
     "1e = Error (missing exponent value)\n1e+ = Error (missing exponent value)"},
    {NoSolution,
     "An annuity cannot reach its target: no interest and no payment, or payments that take the "
     "balance away from it.",
     "dur(1000; 2000; 0) = Error (no solution)"},
    {Parentheses,
     "Parentheses do not match: a closing one too many, an empty pair, a pair that is not closed "
     "or holds a third item.",
     "2) = Error (parentheses)\n() = Error (parentheses)\n(1; 2; 3) = Error (parentheses)"},
    {TooLong, "A name of more than 80 characters.",
     "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabc = Error (too long)"},
    {UnknownName,
     "A name that is neither a unit, a constant nor a function. Names ignore case, and a unit "
     "may take a final s and a prefix such as kilo; a prefix does not apply to a temperature scale.",
     "xyz = Error (unknown name)\nmegafoo = Error (unknown name)\nkiloC = Error (unknown name)"},
    {DivisionByZero, "A division by zero, a reciprocal of zero, a fraction with denominator 0.",
     "1/0 = Error (division by zero)\ninv(0) = Error (division by zero)\nvar(5) = Error (division by zero)"},
};

}  // namespace

// Builds the whole page in memory, one section per row, and writes it at the end. Each sheet with
// examples is both shown and checked, from the same text, so the page cannot show lines other than
// those tested. Mismatches found here are reported to the site and do not stop the page from being
// written.
void writeErrorPage(Site& site) {
    const std::string file = "guide/errors.html";
    std::string body =
        "<p>When a line cannot be evaluated, Enter writes the expression, <code>= Error (</code>, "
        "the message and <code>)</code> in red, and puts the caret where the error lies, so that "
        "you can correct the line and press Enter again. Escape brings back what the line held "
        "before. These are the messages, with lines that cause them as the work area leaves "
        "them.</p>\n";
    for (const ErrorHelp& error : errors) {
        // Taken from the engine, so the heading follows any rewording; the examples hold the old
        // wording until they are edited, and the search below then reports them.
        const std::string message = errorMessage(error.code);
        const std::string anchor = "e" + std::to_string(error.code);
        body += "<h2><a name=\"" + anchor + "\">" + escapeHtml(message) + "</a></h2>\n<p>" +
                error.causes + "</p>\n";
        // A row without examples still gets its heading, its causes and its keyword.
        if (*error.sheet != '\0') {
            body += sheetHtml(error.sheet);
            checkSheet(site, error.sheet, formatPresets[0].word, false, file);
            // The sheet must show this message, not merely some error.
            const std::string expected = "Error (" + message + ")";
            // The view walks over the literal without copying it, dropping one line per turn until
            // nothing is left.
            for (std::string_view rest = error.sheet; !rest.empty();) {
                // The last line has no newline, so find returns npos; the minimum turns that into
                // the length of what remains.
                const std::size_t end = std::min(rest.find('\n'), rest.size());
                if (rest.substr(0, end).find(expected) == std::string_view::npos) {
                    site.problem(file + ": an example of \"" + message + "\" shows another message");
                }
                // Drops the line and its newline. For "ab\ncd" the first turn removes 3 characters
                // and leaves "cd"; there end + 1 is 3 but 2 remain, and remove_prefix beyond the
                // size is undefined, hence the minimum.
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
        }
        // Makes each message an index entry of its own that leads straight to its section, not to
        // the top of the page.
        site.addKeyword(message, file + "#" + anchor, "Error: " + message);
    }
    site.addKeyword("errors", file, "Error messages");
    // Comes last because the body is complete only after the loop.
    site.writePage(file, "Error messages", body);
}

}  // namespace kalko::help
