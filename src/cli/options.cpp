/*
 * Turns the command line into an Options record and then puts the chosen settings into force.
 * Parsing walks the arguments once from left to right, sorting them into options and expressions,
 * and touches nothing but the record and the problem text. The number readers accept a text only
 * as a whole, so trailing characters make a value invalid instead of being dropped. The caller
 * applies the record after a successful parse and before the first evaluation, because the decimal
 * mark and the random seed are engine-wide state.
 */
#include "cli/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/scanner.h"
#include "kalko_version.h"
#include "library/integer_conversion.h"
#include "library/random.h"
#include "numbers/output_formats.h"

namespace kalko {

namespace {

// The match is exact, case included; on false the format keeps its earlier value.
bool readFormatName(const char* name, NumberFormat& format) {
    for (const OutputFormat& f : outputFormats) {
        if (std::strcmp(name, f.name) == 0) {
            format = f.preset;
            return true;
        }
    }
    return false;
}

// Digits only: strtoul and strtoull would also take blanks and a sign.
bool allDigits(const char* text, bool hexadecimal) {
    // Without this an empty text would pass the loop, and the conversions would read it as 0.
    if (*text == '\0') return false;
    for (const char* c = text; *c; ++c) {
        const bool digit = (*c >= '0' && *c <= '9') ||
                           (hexadecimal && ((*c >= 'a' && *c <= 'f') || (*c >= 'A' && *c <= 'F')));
        if (!digit) return false;
    }
    return true;
}

bool readHexWord(const char* text, std::uint32_t& word) {
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    // The prefix is already skipped, so "0x" alone fails as empty. Eight digits reach at most
    // FFFFFFFF, so the cast below loses nothing; leading zeros count too, and "000000001" is
    // refused.
    if (!allDigits(text, true) || std::strlen(text) > 8) return false;
    word = static_cast<std::uint32_t>(std::strtoul(text, nullptr, 16));
    return true;
}

bool readSeed(const char* text, std::uint64_t& seed) {
    if (!allDigits(text, false)) return false;
    // strtoull never clears errno, and its overflow result equals the largest valid seed: only
    // errno tells 18446744073709551615 from 18446744073709551616.
    errno = 0;
    const unsigned long long value = std::strtoull(text, nullptr, 10);
    if (errno == ERANGE) return false;
    seed = value;
    return true;
}

}  // namespace

// Stops at the first problem, leaving the options partly filled. A repeated option overwrites the
// earlier one, and --help does not end the parse, so a bad option after it still fails.
bool parseOptions(int argc, char** argv, Options& options, std::string& problem) {
    options.format = formatPresets[defaultSelectedFormat];
    // Kept apart until the loop ends, so that --word wins over --format in either order.
    bool wordGiven = false;
    NumberFormat word;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // An empty argument fails the first test on its NUL, so arg[1] is not read past the end;
        // it becomes an expression.
        if (optionsEnded || arg[0] != '-' || arg[1] != '-') {
            // A lone "-" or a negative number is an expression, not an option.
            if (!optionsEnded && arg[0] == '-' && arg[1] != '\0' &&
                !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.' && arg[1] != ' ' &&
                arg[1] != '(') {
                problem = std::string("unknown option '") + arg + "'";
                return false;
            }
            options.expressions.emplace_back(arg);
            continue;
        }
        const std::string name = arg;
        // Advances i, so the loop does not see the value again. The next argument is taken
        // whatever it looks like: "--format --comma" asks for a format named "--comma".
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                problem = "option '" + name + "' needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (name == "--") {
            // A second "--" is then taken as an expression.
            optionsEnded = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--comma") {
            options.comma = true;
        } else if (name == "--recalculate") {
            options.recalculate = true;
        } else if (name == "--format") {
            if (!value(v)) return false;
            if (!readFormatName(v, options.format)) {
                problem = std::string("unknown format '") + v + "' (";
                // The address comparison finds the last entry, so f must stay a reference.
                for (const OutputFormat& f : outputFormats) problem += std::string(f.name) + (&f == &outputFormats.back() ? ")" : ", ");
                return false;
            }
        } else if (name == "--word") {
            if (!value(v)) return false;
            std::uint32_t raw = 0;
            if (!readHexWord(v, raw)) {
                problem = std::string("--word needs a hexadecimal 32-bit word, not '") + v + "'";
                return false;
            }
            word = NumberFormat(raw);
            wordGiven = true;
        } else if (name == "--seed") {
            if (!value(v)) return false;
            if (!readSeed(v, options.seed)) {
                problem = std::string("--seed needs a whole number from 0 to 18446744073709551615, not '") + v + "'";
                return false;
            }
            options.seeded = true;
        } else {
            problem = "unknown option '" + name + "'";
            return false;
        }
    }
    if (wordGiven) options.format = word;
    return true;
}

// The format is not applied here; it stays in the options. The separate seeded flag lets 0 be a
// seed.
void applyOptions(const Options& options) {
    if (options.comma) swapDecimalMarks(true, false);
    if (options.seeded) rndSeed(fromUnsigned64(options.seed));
}

// The format names here are written by hand, unlike those in the unknown format message, so a
// change to outputFormats needs one here.
const char* usageText() {
    return "Usage: kalko [options] [--] [EXPR...]\n"
           "Evaluate expressions as the Kalko 2 work area does.\n"
           "\n"
           "  kalko EXPR...      print the result of each expression, one per line\n"
           "  kalko < SHEET      recalculate every line of a sheet (expr = result)\n"

           "  kalko              calculate interactively on a terminal\n"
           "\n"
           "Options:\n"
           "  --format NAME   output format: automatic (default), scientific, fixed,\n"
           "                  currency, integer, rational, fractional\n"
           "  --word HEX      a raw 32-bit number format word (overrides --format)\n"
           "  --comma         decimal comma: ',' is the decimal mark, '.' the group mark\n"
           "  --seed N        seed the random generator with N first\n"
           "  --recalculate   a sheet: evaluate only the lines with an old result\n"
           "                  (expr = result) and keep the others as they are, as the\n"
           "                  work area's Recalculate All does\n"
           "  --help          show this help\n"
           "  --version       show the version\n"
           "  --              end of options (an expression may then start with '-')\n"
           "\n"
           "Exit status: 0 on success, 1 when an expression failed or input/output\n"
           "failed, 2 on a usage error.\n";
}

const char* versionText() { return "kalko " KALKO_VERSION "\n"; }

}  // namespace kalko
