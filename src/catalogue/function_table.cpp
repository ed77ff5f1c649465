#include "catalogue/function_table.h"

#include "catalogue/name_block_check.h"

namespace kalko {

namespace {

constexpr const Category* annuities = &categories::functionsFinancialAnnuities;
constexpr const Category* arithmetic = &categories::functionsGeneralMathematicsArithmetic;
constexpr const Category* attributes = &categories::functionsStatisticsAttributes;
constexpr const Category* bitBasic = &categories::functionsBitLevelBasic;
constexpr const Category* bitSpecialized = &categories::functionsBitLevelSpecialized;
constexpr const Category* complexNumbers = &categories::functionsGeneralMathematicsComplex;
constexpr const Category* distribution = &categories::functionsStatisticsDistribution;
constexpr const Category* exponentials = &categories::functionsGeneralMathematicsExponentials;
constexpr const Category* fractionAndWhole = &categories::functionsGeneralMathematicsFractionAndWhole;
constexpr const Category* hyperbolic = &categories::functionsTrigonometricAndHyperbolicHyperbolic;
constexpr const Category* hyperbolicInverse = &categories::functionsTrigonometricAndHyperbolicHyperbolicInverse;
constexpr const Category* noneCategory = &noCategory;
constexpr const Category* primeNumbers = &categories::functionsGeneralMathematicsPrimeNumbers;
constexpr const Category* randomNumbers = &categories::functionsGeneralMathematicsRandom;
constexpr const Category* trigonometric = &categories::functionsTrigonometricAndHyperbolicTrigonometric;
constexpr const Category* trigonometricInverse = &categories::functionsTrigonometricAndHyperbolicTrigonometricInverse;

}  // namespace

// Each text of a name block ends with "\0"; the literal's own NUL after the
// last one is the empty text that ends the block. An alias names the same
// operation as its main entry.
constexpr FunctionEntry functionTable[] = {
    {"abs: Absolute value or magnitude\0" "snorm\0",     arithmetic,           0x11, operation1(nullptr)},
    {"acos: Arc (inverse) cosine\0",                     trigonometricInverse, 0x11, operation1(nullptr)},
    {"acosh: Hyperbolic arc (inverse) cosine\0",         hyperbolicInverse,    0x11, operation1(nullptr)},
    {"acot: Arc (inverse) cotangent\0",                  trigonometricInverse, 0x11, operation1(nullptr)},
    {"acoth: Hyperbolic arc (inverse) cotangent\0",      hyperbolicInverse,    0x11, operation1(nullptr)},
    {"acsc: Arc (inverse) cosecant\0",                   trigonometricInverse, 0x11, operation1(nullptr)},
    {"acsch: Hyperbolic arc (inverse) cosecant\0",       hyperbolicInverse,    0x11, operation1(nullptr)},
    {"add: Add 2 values\0",                              arithmetic,           0x22, operation2(nullptr)},
    {"arg: Complex argument or phase angle\0",           complexNumbers,       0x11, operation1(nullptr)},
    {"asec: Arc (inverse) secant\0",                     trigonometricInverse, 0x11, operation1(nullptr)},
    {"asech: Hyperbolic arc (inverse) secant\0",         hyperbolicInverse,    0x11, operation1(nullptr)},
    {"asin: Arc (inverse) sine\0",                       trigonometricInverse, 0x11, operation1(nullptr)},
    {"asinh: Hyperbolic arc (inverse) sine\0",           hyperbolicInverse,    0x11, operation1(nullptr)},
    {"atan: Arc (inverse) tangent\0",                    trigonometricInverse, 0x11, operation1(nullptr)},
    {"atanh: Hyperbolic arc (inverse) tangent\0",        hyperbolicInverse,    0x11, operation1(nullptr)},
    {"avg: Average value\0" "smean\0",                   distribution,         0x0F, operationList(nullptr)},
    {"avgG: Geometric average\0",                        distribution,         0x0F, operationList(nullptr)},
    {"bAnd: bit-level conjunction or AND\0",             bitBasic,             0x22, operation2(nullptr)},
    {"bEq: bit-level equivalence\0",                     bitSpecialized,       0x22, operation2(nullptr)},
    {"bImp: bit-level implication\0",                    bitSpecialized,       0x22, operation2(nullptr)},
    {"bInh: bit-level inhibition\0",                     bitSpecialized,       0x22, operation2(nullptr)},
    {"bKeep: keep a maximum number of bits\0",           bitSpecialized,       0x22, operation2(nullptr)},
    {"bNand: bit-level Not-AND\0",                       bitSpecialized,       0x22, operation2(nullptr)},
    {"bNor: bit-level Not-OR\0",                         bitSpecialized,       0x22, operation2(nullptr)},
    {"bNot: bit-level complement or NOT\0",              bitBasic,             0x11, operation1(nullptr)},
    {"bOr: bit-level disjunction or OR\0",               bitBasic,             0x22, operation2(nullptr)},
    {"bShift: shift bits right (+) or left (-)\0",       bitSpecialized,       0x22, operation2(nullptr)},
    {"bXor: bit-level exclusive-OR\0",                   bitSpecialized,       0x22, operation2(nullptr)},
    {"cbrt: Cubic root of a value\0",                    exponentials,         0x11, operation1(nullptr)},
    {"ceil: Ceiling value\0",                            fractionAndWhole,     0x11, operation1(nullptr)},
    {"conj: Complex conjugate\0",                        complexNumbers,       0x11, operation1(nullptr)},
    {"convert\0",                                        noneCategory,         0x33, operation3(nullptr)},
    {"cos: Cosine of an angle\0",                        trigonometric,        0x11, operation1(nullptr)},
    {"cosh: Hyperbolic cosine\0",                        hyperbolic,           0x11, operation1(nullptr)},
    {"cot: Cotangent of an angle\0",                     trigonometric,        0x11, operation1(nullptr)},
    {"coth: Hyperbolic cotangent\0",                     hyperbolic,           0x11, operation1(nullptr)},
    {"count: Number of values in the list\0",            attributes,           0x0F, operationList(nullptr)},
    {"csc: Cosecant of an angle\0",                      trigonometric,        0x11, operation1(nullptr)},
    {"csch: Hyperbolic cosecant\0",                      hyperbolic,           0x11, operation1(nullptr)},
    {"cube: Cube of a value\0",                          exponentials,         0x11, operation1(nullptr)},
    {"div: Divide 2 values\0",                           arithmetic,           0x22, operation2(nullptr)},
    {"dur: Duration of an annuity\0",                    annuities,            0x37, operationList(nullptr)},
    {"exp: Euler number (e) raised to a power\0",        exponentials,         0x11, operation1(nullptr)},
    {"fact: Factorial of a number\0",                    exponentials,         0x11, operation1(nullptr)},
    {"floor: Floor value\0",                             fractionAndWhole,     0x11, operation1(nullptr)},
    {"fraction: Fractional part of a value\0",           fractionAndWhole,     0x11, operation1(nullptr)},
    {"fv: Future value of an annuity\0",                 annuities,            0x37, operationList(nullptr)},
    {"gcd: Greatest Common Denominator\0" "sgcf\0",      attributes,           0x0F, operationList(nullptr)},
    {"gcf\0" "mgcd\0",                                   attributes,           0x0F, operationList(nullptr)},
    {"imag: Imaginary part of a complex value\0",        complexNumbers,       0x11, operation1(nullptr)},
    {"inv: Inverse (1/x)\0",                             arithmetic,           0x11, operation1(nullptr)},
    {"lcm: Least Common Multiple\0",                     attributes,           0x0F, operationList(nullptr)},
    {"lg: Base-2 logarithm\0" "slog2\0",                 exponentials,         0x11, operation1(nullptr)},
    {"ln: Base-e natural logarithm\0",                   exponentials,         0x11, operation1(nullptr)},
    {"log: Base-10 logarithm\0" "slog10\0",              exponentials,         0x11, operation1(nullptr)},
    {"log10\0" "mlog\0",                                 exponentials,         0x11, operation1(nullptr)},
    {"log2\0" "mlg\0",                                   exponentials,         0x11, operation1(nullptr)},
    {"logB: Base-B logarithm\0",                         exponentials,         0x22, operation2(nullptr)},
    {"max: Largest value in the list\0",                 attributes,           0x0F, operationList(nullptr)},
    {"mean\0" "mavg\0",                                  distribution,         0x0F, operationList(nullptr)},
    {"median: Median value\0",                           distribution,         0x0F, operationList(nullptr)},
    {"min: Smallest value in the list\0",                attributes,           0x0F, operationList(nullptr)},
    {"mod: Whole part of a modulo division\0",           arithmetic,           0x22, operation2(nullptr)},
    {"mul: Multiply 2 values\0",                         arithmetic,           0x22, operation2(nullptr)},
    {"neg: Negative of a value (-x)\0",                  arithmetic,           0x11, operation1(nullptr)},
    {"norm: Norm or magnitude\0" "sabs\0",               complexNumbers,       0x11, operation1(nullptr)},
    {"norm2: Square of the norm\0",                      complexNumbers,       0x11, operation1(nullptr)},
    {"pct: Percentage (%)\0",                            arithmetic,           0x11, operation1(nullptr)},
    {"pmt: Payment amount of an annuity\0",              annuities,            0x47, operationList(nullptr)},
    {"polar: Complex value in polar coordinates\0",      complexNumbers,       0x22, operation2(nullptr)},
    {"pow: Power of one value to another value\0",       exponentials,         0x22, operation2(nullptr)},
    {"prime: Prime or not (1 or 0)\0",                   primeNumbers,         0x11, operation1(nullptr)},
    {"prNext: Next prime number\0",                      primeNumbers,         0x11, operation1(nullptr)},
    {"prod: Product of all values in the list\0",        attributes,           0x0F, operationList(nullptr)},
    {"prPrev: Previous prime number\0",                  primeNumbers,         0x11, operation1(nullptr)},
    {"pv: Present value of an annuity\0",                annuities,            0x37, operationList(nullptr)},
    {"rate: Annual interest rate of an annuity\0",       annuities,            0x37, operationList(nullptr)},
    {"real: Real part of a complex value\0",             complexNumbers,       0x11, operation1(nullptr)},
    {"rem: Remainder of a modulo division\0",            arithmetic,           0x22, operation2(nullptr)},
    {"rnd: Random value (0 to 1)\0",                     randomNumbers,        0x00, operation0(nullptr)},
    {"rndC: Random complex number (0 to 1)\0",           randomNumbers,        0x00, operation0(nullptr)},
    {"rndCG: Random complex Gaussian number\0",          randomNumbers,        0x00, operation0(nullptr)},
    {"rndG: Random Gaussian value\0",                    randomNumbers,        0x00, operation0(nullptr)},
    {"rndR: Random number in a given range\0",           randomNumbers,        0x22, operation2(nullptr)},
    {"rndSeed: Seed the random generator\0",             randomNumbers,        0x11, operation1(nullptr)},
    {"root: Root x of a value\0",                        exponentials,         0x22, operation2(nullptr)},
    {"round: Rounded value\0",                           fractionAndWhole,     0x11, operation1(nullptr)},
    {"sd: Standard deviation of a sample\0",             distribution,         0x0F, operationList(nullptr)},
    {"sdP: Standard deviation of a population\0",        distribution,         0x0F, operationList(nullptr)},
    {"sec: Secant of an angle\0",                        trigonometric,        0x11, operation1(nullptr)},
    {"sech: Hyperbolic secant\0",                        hyperbolic,           0x11, operation1(nullptr)},
    {"sign: Sign of a number (-1, 0, +1)\0" "ssignum\0", arithmetic,           0x11, operation1(nullptr)},
    {"signum\0" "msign\0",                               arithmetic,           0x11, operation1(nullptr)},
    {"sin: Sine of an angle\0",                          trigonometric,        0x11, operation1(nullptr)},
    {"sinh: Hyperbolic sine\0",                          hyperbolic,           0x11, operation1(nullptr)},
    {"sqr: Square of a value\0",                         exponentials,         0x11, operation1(nullptr)},
    {"sqrt: Square root of a value\0",                   exponentials,         0x11, operation1(nullptr)},
    {"sRound: Statistically rounded value\0",            fractionAndWhole,     0x11, operation1(nullptr)},
    {"sub: Subtract 2 values\0",                         arithmetic,           0x22, operation2(nullptr)},
    {"sum: Sum of all values in the list\0",             attributes,           0x0F, operationList(nullptr)},
    {"sum2: Sum of the square of all values\0",          attributes,           0x0F, operationList(nullptr)},
    {"tan: Tangent of an angle\0",                       trigonometric,        0x11, operation1(nullptr)},
    {"tanh: Hyperbolic tangent\0",                       hyperbolic,           0x11, operation1(nullptr)},
    {"var: Variance of a sample\0",                      distribution,         0x0F, operationList(nullptr)},
    {"varP: Variance of a population\0",                 distribution,         0x0F, operationList(nullptr)},
    {"whole: Whole integer part of a value\0",           fractionAndWhole,     0x11, operation1(nullptr)},
};

namespace {

constexpr bool formsMatchCounts() {
    for (const FunctionEntry& entry : functionTable)
        if (entry.operation.form != formOf(entry.argumentCount)) return false;
    return true;
}
static_assert(formsMatchCounts(), "an operation's form must suit its argument count");
static_assert(detail::strictlySorted(std::span<const FunctionEntry>(functionTable)));
static_assert(detail::blocksEnd(std::span<const FunctionEntry>(functionTable)));

}  // namespace

}  // namespace kalko
