/*
 * Builds the constant table that ties each callable name to a category, a range of argument counts
 * and the function that computes it. Rows take their category from the short local pointers and
 * their operation from the operationN helpers, which set a form tag together with the matching
 * pointer, so the tag tells a caller which pointer to use. Static assertions then check the
 * finished table while it compiles. The header's earlier extern declaration gives the table
 * external linkage and fixes its size, so adding or removing a row also means changing
 * functionCount, or the two declarations conflict.
 */
#include "catalogue/function_table.h"

#include "catalogue/name_block_check.h"
#include "library/annuities.h"
#include "library/arithmetic.h"
#include "library/bits.h"
#include "library/complex.h"
#include "library/conversion.h"
#include "library/exponential.h"
#include "library/hyperbolic.h"
#include "library/integers.h"
#include "library/primes.h"
#include "library/random.h"
#include "library/rounding.h"
#include "library/statistics.h"
#include "library/trigonometric.h"

namespace kalko {

namespace {

// Here constexpr fixes the pointer and const protects the Category behind it. The constexpr table
// needs only the address of a static object, not its contents. These rows accept a range of counts
// and so receive the whole list: dur has 0x37, 3 to 7 arguments, and pmt has 0x47, 4 to 7.
constexpr const Category* annuities = &categories::functionsFinancialAnnuities;
// Rows in this group take a fixed one or two arguments, such as neg with 0x11 and sub with 0x22.
// The sign and signum rows share one operation, so a change to it shows under both names.
constexpr const Category* arithmetic = &categories::functionsGeneralMathematicsArithmetic;
// Rows in this group use 0x0F, so an empty list is within the accepted counts and their operations
// have to expect one. The group also holds gcd, gcf and lcm, which take a whole list just as sum
// and max do.
constexpr const Category* attributes = &categories::functionsStatisticsAttributes;
// Holds bAnd, bOr and bNot only; bXor is listed with the specialized group. bNot takes one
// argument, the other two take two.
constexpr const Category* bitBasic = &categories::functionsBitLevelBasic;
// Rows in this group take exactly two arguments. For bShift the sign of the shift picks the
// direction, as its description tells the user: positive is right, negative is left.
constexpr const Category* bitSpecialized = &categories::functionsBitLevelSpecialized;
// norm belongs here while abs is under arithmetic. They name each other with "s", not "m", and
// have separate operations, so neither is an alias of the other. polar is the one row here with
// two arguments.
constexpr const Category* complexNumbers = &categories::functionsGeneralMathematicsComplex;
// avg and mean are two rows for one operation and need the same category and count to behave
// alike. The plain sd and var are the sample forms; the population forms are separate operations
// with a final P.
constexpr const Category* distribution = &categories::functionsStatisticsDistribution;
// log is the base-10 logarithm and ln the natural one, unlike the C library, where log is natural.
// log10 shares the operation of log, and log2 that of lg. logB, pow and root take two arguments,
// the other rows one.
constexpr const Category* exponentials = &categories::functionsGeneralMathematicsExponentials;
// Rows in this group take one argument, so none of them accepts a number of digits to round to.
constexpr const Category* fractionAndWhole = &categories::functionsGeneralMathematicsFractionAndWhole;
// These names add a final h to the trigonometric ones. A name sorts before a longer one that
// begins with it, so cosh comes straight after cos.
constexpr const Category* hyperbolic = &categories::functionsTrigonometricAndHyperbolicHyperbolic;
// The leading a moves these rows up among the other a names, away from the functions they invert:
// acosh follows acos, not cosh.
constexpr const Category* hyperbolicInverse = &categories::functionsTrigonometricAndHyperbolicHyperbolicInverse;
// Used by convert alone, which is also the only row with three arguments. It points at a real
// object rather than being null, so code can follow the category pointer of any row without a null
// test.
constexpr const Category* noneCategory = &noCategory;
// Capitals do not count in the table's order, so prod falls between prNext and prPrev: n, o, p.
constexpr const Category* primeNumbers = &categories::functionsGeneralMathematicsPrimeNumbers;
// rnd, rndC, rndCG and rndG have the count 0x00, which means exactly no arguments, whereas 0x0F
// means any number of them. They go through the pointer that takes no parameters; rndSeed takes
// one argument and rndR two.
constexpr const Category* randomNumbers = &categories::functionsGeneralMathematicsRandom;
// These operations receive the angle as their single argument, so the unit of the angle is not
// something the table passes to them.
constexpr const Category* trigonometric = &categories::functionsTrigonometricAndHyperbolicTrigonometric;
// Each inverse takes one value. atan therefore receives a ratio, not separate y and x as the C
// library's atan2 does.
constexpr const Category* trigonometricInverse = &categories::functionsTrigonometricAndHyperbolicTrigonometricInverse;

}  // namespace

// Each text of a name block ends with "\0"; the literal's own NUL after the
// last one is the empty text that ends the block. An alias names the same
// operation as its main entry.
constexpr FunctionEntry functionTable[] = {
    {"abs: Absolute value or magnitude\0" "snorm\0",     arithmetic,           0x11, operation1(abs)},
    {"acos: Arc (inverse) cosine\0",                     trigonometricInverse, 0x11, operation1(acos)},
    {"acosh: Hyperbolic arc (inverse) cosine\0",         hyperbolicInverse,    0x11, operation1(acosh)},
    {"acot: Arc (inverse) cotangent\0",                  trigonometricInverse, 0x11, operation1(acot)},
    {"acoth: Hyperbolic arc (inverse) cotangent\0",      hyperbolicInverse,    0x11, operation1(acoth)},
    {"acsc: Arc (inverse) cosecant\0",                   trigonometricInverse, 0x11, operation1(acsc)},
    {"acsch: Hyperbolic arc (inverse) cosecant\0",       hyperbolicInverse,    0x11, operation1(acsch)},
    {"add: Add 2 values\0",                              arithmetic,           0x22, operation2(add)},
    {"arg: Complex argument or phase angle\0",           complexNumbers,       0x11, operation1(arg)},
    {"asec: Arc (inverse) secant\0",                     trigonometricInverse, 0x11, operation1(asec)},
    {"asech: Hyperbolic arc (inverse) secant\0",         hyperbolicInverse,    0x11, operation1(asech)},
    {"asin: Arc (inverse) sine\0",                       trigonometricInverse, 0x11, operation1(asin)},
    {"asinh: Hyperbolic arc (inverse) sine\0",           hyperbolicInverse,    0x11, operation1(asinh)},
    {"atan: Arc (inverse) tangent\0",                    trigonometricInverse, 0x11, operation1(atan)},
    {"atanh: Hyperbolic arc (inverse) tangent\0",        hyperbolicInverse,    0x11, operation1(atanh)},
    {"avg: Average value\0" "smean\0",                   distribution,         0x0F, operationList(avg)},
    {"avgG: Geometric average\0",                        distribution,         0x0F, operationList(avgG)},
    {"bAnd: bit-level conjunction or AND\0",             bitBasic,             0x22, operation2(bAnd)},
    {"bEq: bit-level equivalence\0",                     bitSpecialized,       0x22, operation2(bEq)},
    {"bImp: bit-level implication\0",                    bitSpecialized,       0x22, operation2(bImp)},
    {"bInh: bit-level inhibition\0",                     bitSpecialized,       0x22, operation2(bInh)},
    {"bKeep: keep a maximum number of bits\0",           bitSpecialized,       0x22, operation2(bKeep)},
    {"bNand: bit-level Not-AND\0",                       bitSpecialized,       0x22, operation2(bNand)},
    {"bNor: bit-level Not-OR\0",                         bitSpecialized,       0x22, operation2(bNor)},
    {"bNot: bit-level complement or NOT\0",              bitBasic,             0x11, operation1(bNot)},
    {"bOr: bit-level disjunction or OR\0",               bitBasic,             0x22, operation2(bOr)},
    {"bShift: shift bits right (+) or left (-)\0",       bitSpecialized,       0x22, operation2(bShift)},
    {"bXor: bit-level exclusive-OR\0",                   bitSpecialized,       0x22, operation2(bXor)},
    {"cbrt: Cubic root of a value\0",                    exponentials,         0x11, operation1(cbrt)},
    {"ceil: Ceiling value\0",                            fractionAndWhole,     0x11, operation1(ceil)},
    {"conj: Complex conjugate\0",                        complexNumbers,       0x11, operation1(conj)},
    {"convert\0",                                        noneCategory,         0x33, operation3(convert)},
    {"cos: Cosine of an angle\0",                        trigonometric,        0x11, operation1(cos)},
    {"cosh: Hyperbolic cosine\0",                        hyperbolic,           0x11, operation1(cosh)},
    {"cot: Cotangent of an angle\0",                     trigonometric,        0x11, operation1(cot)},
    {"coth: Hyperbolic cotangent\0",                     hyperbolic,           0x11, operation1(coth)},
    {"count: Number of values in the list\0",            attributes,           0x0F, operationList(count)},
    {"csc: Cosecant of an angle\0",                      trigonometric,        0x11, operation1(csc)},
    {"csch: Hyperbolic cosecant\0",                      hyperbolic,           0x11, operation1(csch)},
    {"cube: Cube of a value\0",                          exponentials,         0x11, operation1(cube)},
    {"div: Divide 2 values\0",                           arithmetic,           0x22, operation2(div)},
    {"dur: Duration of an annuity\0",                    annuities,            0x37, operationList(dur)},
    {"exp: Euler number (e) raised to a power\0",        exponentials,         0x11, operation1(exp)},
    {"fact: Factorial of a number\0",                    exponentials,         0x11, operation1(fact)},
    {"floor: Floor value\0",                             fractionAndWhole,     0x11, operation1(floor)},
    {"fraction: Fractional part of a value\0",           fractionAndWhole,     0x11, operation1(fraction)},
    {"fv: Future value of an annuity\0",                 annuities,            0x37, operationList(fv)},
    {"gcd: Greatest Common Denominator\0" "sgcf\0",      attributes,           0x0F, operationList(gcd)},
    {"gcf\0" "mgcd\0",                                   attributes,           0x0F, operationList(gcd)},
    {"imag: Imaginary part of a complex value\0",        complexNumbers,       0x11, operation1(imag)},
    {"inv: Inverse (1/x)\0",                             arithmetic,           0x11, operation1(inv)},
    {"lcm: Least Common Multiple\0",                     attributes,           0x0F, operationList(lcm)},
    {"lg: Base-2 logarithm\0" "slog2\0",                 exponentials,         0x11, operation1(lg)},
    {"ln: Base-e natural logarithm\0",                   exponentials,         0x11, operation1(ln)},
    {"log: Base-10 logarithm\0" "slog10\0",              exponentials,         0x11, operation1(log)},
    {"log10\0" "mlog\0",                                 exponentials,         0x11, operation1(log)},
    {"log2\0" "mlg\0",                                   exponentials,         0x11, operation1(lg)},
    {"logB: Base-B logarithm\0",                         exponentials,         0x22, operation2(logB)},
    {"max: Largest value in the list\0",                 attributes,           0x0F, operationList(max)},
    {"mean\0" "mavg\0",                                  distribution,         0x0F, operationList(avg)},
    {"median: Median value\0",                           distribution,         0x0F, operationList(median)},
    {"min: Smallest value in the list\0",                attributes,           0x0F, operationList(min)},
    {"mod: Whole part of a modulo division\0",           arithmetic,           0x22, operation2(mod)},
    {"mul: Multiply 2 values\0",                         arithmetic,           0x22, operation2(mul)},
    {"neg: Negative of a value (-x)\0",                  arithmetic,           0x11, operation1(neg)},
    {"norm: Norm or magnitude\0" "sabs\0",               complexNumbers,       0x11, operation1(norm)},
    {"norm2: Square of the norm\0",                      complexNumbers,       0x11, operation1(norm2)},
    {"pct: Percentage (%)\0",                            arithmetic,           0x11, operation1(pct)},
    {"pmt: Payment amount of an annuity\0",              annuities,            0x47, operationList(pmt)},
    {"polar: Complex value in polar coordinates\0",      complexNumbers,       0x22, operation2(polar)},
    {"pow: Power of one value to another value\0",       exponentials,         0x22, operation2(pow)},
    {"prime: Prime or not (1 or 0)\0",                   primeNumbers,         0x11, operation1(prime)},
    {"prNext: Next prime number\0",                      primeNumbers,         0x11, operation1(prNext)},
    {"prod: Product of all values in the list\0",        attributes,           0x0F, operationList(prod)},
    {"prPrev: Previous prime number\0",                  primeNumbers,         0x11, operation1(prPrev)},
    {"pv: Present value of an annuity\0",                annuities,            0x37, operationList(pv)},
    {"rate: Annual interest rate of an annuity\0",       annuities,            0x37, operationList(rate)},
    {"real: Real part of a complex value\0",             complexNumbers,       0x11, operation1(real)},
    {"rem: Remainder of a modulo division\0",            arithmetic,           0x22, operation2(rem)},
    {"rnd: Random value (0 to 1)\0",                     randomNumbers,        0x00, operation0(rnd)},
    {"rndC: Random complex number (0 to 1)\0",           randomNumbers,        0x00, operation0(rndC)},
    {"rndCG: Random complex Gaussian number\0",          randomNumbers,        0x00, operation0(rndCG)},
    {"rndG: Random Gaussian value\0",                    randomNumbers,        0x00, operation0(rndG)},
    {"rndR: Random number in a given range\0",           randomNumbers,        0x22, operation2(rndR)},
    {"rndSeed: Seed the random generator\0",             randomNumbers,        0x11, operation1(rndSeed)},
    {"root: Root x of a value\0",                        exponentials,         0x22, operation2(root)},
    {"round: Rounded value\0",                           fractionAndWhole,     0x11, operation1(round)},
    {"sd: Standard deviation of a sample\0",             distribution,         0x0F, operationList(sd)},
    {"sdP: Standard deviation of a population\0",        distribution,         0x0F, operationList(sdP)},
    {"sec: Secant of an angle\0",                        trigonometric,        0x11, operation1(sec)},
    {"sech: Hyperbolic secant\0",                        hyperbolic,           0x11, operation1(sech)},
    {"sign: Sign of a number (-1, 0, +1)\0" "ssignum\0", arithmetic,           0x11, operation1(sign)},
    {"signum\0" "msign\0",                               arithmetic,           0x11, operation1(sign)},
    {"sin: Sine of an angle\0",                          trigonometric,        0x11, operation1(sin)},
    {"sinh: Hyperbolic sine\0",                          hyperbolic,           0x11, operation1(sinh)},
    {"sqr: Square of a value\0",                         exponentials,         0x11, operation1(sqr)},
    {"sqrt: Square root of a value\0",                   exponentials,         0x11, operation1(sqrt)},
    {"sRound: Statistically rounded value\0",            fractionAndWhole,     0x11, operation1(sRound)},
    {"sub: Subtract 2 values\0",                         arithmetic,           0x22, operation2(sub)},
    {"sum: Sum of all values in the list\0",             attributes,           0x0F, operationList(sum)},
    {"sum2: Sum of the square of all values\0",          attributes,           0x0F, operationList(sum2)},
    {"tan: Tangent of an angle\0",                       trigonometric,        0x11, operation1(tan)},
    {"tanh: Hyperbolic tangent\0",                       hyperbolic,           0x11, operation1(tanh)},
    {"var: Variance of a sample\0",                      distribution,         0x0F, operationList(var)},
    {"varP: Variance of a population\0",                 distribution,         0x0F, operationList(varP)},
    {"whole: Whole integer part of a value\0",           fractionAndWhole,     0x11, operation1(whole)},
};

namespace {

// Recomputes the form from each row's packed count and compares it with the tag its helper set.
// For convert, 0x33 gives 3 and 3, equal, so Three; for pmt, 0x47 gives 4 and 7, which differ, so
// List. If a row paired operation1 with 0x22, the count would call for Two while the two pointer
// stayed null, and this returns false at that row.
constexpr bool formsMatchCounts() {
    for (const FunctionEntry& entry : functionTable)
        if (entry.operation.form != formOf(entry.argumentCount)) return false;
    // Only tags are compared, so a row whose pointer is null, an operation not yet provided, still
    // passes.
    return true;
}
// The assertion has to follow the table, since a constant expression can read the rows only once
// they are initialized.
static_assert(formsMatchCounts(), "an operation's form must suit its argument count");
// Lookups halve the table, so a row out of place could hide itself or its neighbours from the
// search. Place new rows with capitals ignored: sqrt, sRound, sub is right, although by character
// code the capital R would come before q. Digits come before letters, as in log, log10, log2,
// logB.
static_assert(detail::strictlySorted(std::span<const FunctionEntry>(functionTable)));
// The written "\0" after the last text matters. "mean\0" "mavg\0" holds mean, mavg and then an
// empty text. Without the final "\0", the literal's own NUL would merely end mavg, and a walk over
// the relations would run past the literal looking for the end mark.
static_assert(detail::blocksEnd(std::span<const FunctionEntry>(functionTable)));

}  // namespace

}  // namespace kalko
