/*
 * Holds the reference text of the functions as constant data and hands it out as one read-only
 * view. A row gives the name, the arguments, a description, a note shared by related functions or
 * an empty string, and a sheet of example lines with their answers. The notes are separate
 * constants, defined ahead of the table because its rows point to them, so one edit reaches every
 * function that uses a note. Nothing is computed here: the answers in the examples are typed in
 * and have to be updated when a function's result or the output format changes.
 */
#include "function_help.h"

namespace kalko::help {

namespace {

// Used by the row of sqrt alone. The notes begin with a blank so that they can stand directly
// behind the full stop of a description. Two real arguments make one value: sqrt(3; 4) is the root
// of 3+4i, which is 2+i, because (2+i)^2 is 4-1+4i. In the same way abs(3; 4) in the table is 5,
// the root of 9+16, and not the absolute values of two numbers.
constexpr const char* complexNote =
    " Like every function of one argument it accepts a complex value, and two real arguments "
    "are taken as the real and imaginary parts of one.";
// For the six circular functions sin, cos, tan, cot, sec and csc; the hyperbolic ones take no
// angle and go without it. A unit behind a value multiplies it, so 30 deg is 30 * pi / 180, about
// 0.5235988, whose sine is the 0.5 of the example. The blank before the unit is required: written
// together, 30deg is read as a number with an invalid digit, as the error page explains for 2pi.
// The examples therefore keep the blank as well.
constexpr const char* trigNote =
    " Angles are in radians; write <code>deg</code> or <code>grad</code> behind a value in "
    "degrees or grads.";
// For the six inverse circular functions, whose rows have examples ending in a conversion.
// asin(0.5) is about 0.5235988 radians, and converting to deg divides by pi / 180, which gives 30.
// The arrow is spelt with an entity because this text is HTML, while the example sheets in the
// table hold the plain characters. The inverse hyperbolic functions do not return an angle in this
// sense and leave the note out; arg does return one, but its own description already names the
// radians.
constexpr const char* inverseNote =
    " The result is an angle in radians; convert it with <code>-&gt; deg</code>.";
// The upper bound is 2^64 - 1. Functions that complement also set the high bits, which is why
// their examples pass through bKeep: for 1100 and 1010 the or is 1110, its complement has 60 ones
// above the low bits 0001, and keeping 4 bits leaves 1. Without that step the answer would be a
// number near 2^64. bNot(0) shows this, rounded to 16'1@+10, where the exponent is hexadecimal
// too, so it means 16^16. bKeep and bShift do not use the note, as their second argument is a
// count of bits and bShift accepts a negative one.
constexpr const char* bitsNote =
    " The arguments must be whole numbers from 0 to 18446744073709551615; the operation works on "
    "all 64 bits.";
// Shared by dur, fv, pmt, pv and rate. It names no argument positions, because these differ from
// row to row. The link climbs one folder since function pages lie in functions/ and the guide
// beside it. The fv examples show the defaults at work: twelve monthly periods of 5% / 12 turn
// 1000 into 1051.1619, and payments of 100 add up to 51.1619 / (0.05 / 12), which is 1227.8855.
// With timing 1 each payment earns one period more, so that sum is multiplied by 1 + 0.05 / 12 and
// becomes 1233.0017.
constexpr const char* annuityNote =
    " Times are durations: write them with a time unit (<code>yr</code>, <code>mo</code>, "
    "<code>wk</code>, <code>dy</code>). The rate is annual; <code>5%</code> is 0.05. The "
    "compounding and payment periods default to one month and the payment to 0; a timing of 1 "
    "puts the payments at the beginning of each period, 0 (the default) at the end. See "
    "<a href=\"../guide/annuities.html\">Annuities</a>.";
// For the five functions that draw numbers; rndSeed itself goes without it. Each of their sheets
// has to begin with rndSeed(42), or its answers would depend on the clock. The sheets also fix how
// draws are used. After that seed rnd gives 0.449063, so rndR(10; 20) is 10 + 10 * 0.449063. rndC
// shows the same number as its imaginary part, and rndCG has the result of rndG as its real part.
// A change to the generator or to the order of its draws makes these examples wrong.
constexpr const char* randomNote =
    " The generator is seeded from the clock at start-up; <code>rndSeed</code> restarts it, "
    "so the examples below repeat in every run.";
// For functions that work on a whole list. Accepting any count does not promise a result for it:
// count() answers 0, but var(5) divides by n - 1, which is 0 for one value, and ends in an error.
// gcf and mean also take lists, but as second names of gcd and avg they keep to a short row
// without the note.
constexpr const char* listNote =
    " It takes any number of values, none included, separated by <code>;</code>.";

// Rows are in alphabetical order, ignoring case. Descriptions and notes are HTML, so the arrow in
// them needs its entity, while the last column is plain text with a newline between lines. An
// example can be checked by hand: for 2, 4, 4, 4, 5, 5, 7, 9 the mean is 40 / 8 = 5 and the
// squared deviations add up to 32. That gives 32 / 8 = 4 for varP and its root 2 for sdP, but 32 /
// 7 = 4.5714286 for var and 2.1380899 for sd.
constexpr FunctionHelp table[] = {
    {"abs", "z", "The absolute value of a real number, the magnitude of a complex one.", "",
     "abs(-3) = 3\nabs(3; 4) = 5\nabs((0; 4)) = 4"},
    {"acos", "z", "The arc cosine: the angle whose cosine is z, from 0 to pi.", inverseNote,
     "acos(0.5) -> deg = 60\nacos(1) = 0"},
    {"acosh", "z", "The inverse hyperbolic cosine. Below 1 the result is complex.", "",
     "acosh(1) = 0\nacosh(2) = 1.3169579"},
    {"acot", "z", "The arc cotangent: the arc tangent of 1/z.", inverseNote,
     "acot(1) -> deg = 45\nacot(1) = 0.7853982"},
    {"acoth", "z", "The inverse hyperbolic cotangent: the inverse hyperbolic tangent of 1/z.", "",
     "acoth(2) = 0.5493061"},
    {"acsc", "z", "The arc cosecant: the arc sine of 1/z.", inverseNote,
     "acsc(2) -> deg = 30"},
    {"acsch", "z", "The inverse hyperbolic cosecant: the inverse hyperbolic sine of 1/z.", "",
     "acsch(1) = 0.8813736"},
    {"add", "a; b", "The sum a + b, as the operator <code>+</code> computes it.", "",
     "add(2; 3) = 5\nadd((1; 2); (3; 4)) = (4; 6)"},
    {"arg", "z", "The argument (phase angle) of a complex value, from -pi to pi, in radians.", "",
     "arg(0; 1) = 1.5707963\narg(-1) = 3.1415927\narg(1; 1) -> deg = 45"},
    {"asec", "z", "The arc secant: the arc cosine of 1/z.", inverseNote,
     "asec(2) -> deg = 60"},
    {"asech", "z", "The inverse hyperbolic secant: the inverse hyperbolic cosine of 1/z.", "",
     "asech(0.5) = 1.3169579"},
    {"asin", "z",
     "The arc sine: the angle whose sine is z, from -pi/2 to pi/2. Outside -1 to 1 the "
          "result is the complex principal value.", inverseNote,
     "asin(0.5) -> deg = 30\nasin(2) = (1.5707963; -1.3169579)"},
    {"asinh", "z", "The inverse hyperbolic sine.", "", "asinh(1) = 0.8813736"},
    {"atan", "z", "The arc tangent: the angle whose tangent is z, from -pi/2 to pi/2.", inverseNote,
     "atan(1) -> deg = 45"},
    {"atanh", "z", "The inverse hyperbolic tangent. At 1 and -1 it has no value.", "",
     "atanh(0.5) = 0.5493061\natanh(1) = Error (division by zero)"},
    {"avg", "x1; x2; ...", "The arithmetic mean of the values: their sum divided by their count.", listNote,
     "avg(1; 2; 3; 4) = 2.5\navg(2 m; 3 m) = 2.5"},
    {"avgG", "x1; x2; ...",
     "The geometric mean: the principal n-th root of the product of the n values.", listNote,
     "avgG(2; 8) = 4\navgG(1; 3; 9) = 3"},
    {"bAnd", "a; b", "Each bit of the result is 1 where both a and b have a 1.", bitsNote,
     "bAnd(12; 10) = 8\n'2 bAnd(2'1100; 2'1010) = 2'1,000"},
    {"bEq", "a; b",
     "Each bit of the result is 1 where a and b agree (the complement of bXor). "
          "<code>bKeep</code> keeps the low bits of interest.", bitsNote,
     "'2 bKeep(bEq(2'1100; 2'1010); 4) = 2'1,001"},
    {"bImp", "a; b", "Each bit of the result is (not a) or b.", bitsNote,
     "'2 bKeep(bImp(2'1100; 2'1010); 4) = 2'1,011"},
    {"bInh", "a; b", "Each bit of the result is a and (not b): the bits of a that b does not have.", bitsNote,
     "bInh(12; 10) = 4"},
    {"bKeep", "a; n",
     "Keeps the lowest n bits of a and clears the others. With n of 64 or more, a is returned as it is.", "",
     "bKeep(255; 4) = 15\nbKeep(255; 0) = 0"},
    {"bNand", "a; b", "The complement of bAnd.", bitsNote,
     "'2 bKeep(bNand(2'1100; 2'1010); 4) = 2'111"},
    {"bNor", "a; b", "The complement of bOr.", bitsNote, "'2 bKeep(bNor(2'1100; 2'1010); 4) = 2'1"},
    {"bNot", "a", "The complement of all 64 bits of a.", bitsNote,
     "bKeep(bNot(5); 8) = 250\n'16 bNot(0) = 16'1@+10"},
    {"bOr", "a; b", "Each bit of the result is 1 where a or b has a 1.", bitsNote, "bOr(12; 10) = 14"},
    {"bShift", "a; n",
     "Shifts the bits of a right by n places when n is positive and left by -n places when it is "
     "negative; bits shifted out are lost and zeros come in. A shift of 64 or more gives 0.", "",
     "bShift(256; 4) = 16\nbShift(1; -4) = 16\nbShift(1; 64) = 0"},
    {"bXor", "a; b", "Each bit of the result is 1 where a and b differ.", bitsNote, "bXor(12; 10) = 6"},
    {"cbrt", "z", "The cube root; for a negative number it is the complex principal root.", "",
     "cbrt(27) = 3\ncbrt(-8) = (1; 1.7320508)"},
    {"ceil", "z", "The smallest whole number not below the value, for each part of a complex value.", "",
     "ceil(2.1) = 3\nceil(-2.5) = -2"},
    {"conj", "z", "The complex conjugate: the imaginary part changes its sign.", "", "conj(3; 4) = (3; -4)"},
    {"convert", "x; from; to",
     "The conversion behind the operator <code>-&gt;</code>: the amount x in the unit from, "
     "expressed in the unit to, with the offsets of the temperature scales. "
     "<code>convert(x; a; b)</code> is <code>x a -&gt; b</code>. Nothing checks that the two units "
     "measure the same kind of quantity.", "",
     "convert(0; C; F) = 32\nconvert(5; ft; m) = 1.524\n0 C -> F = 32"},
    {"cos", "z", "The cosine.", trigNote, "cos(60 deg) = 0.5\ncos(pi) = -1"},
    {"cosh", "z", "The hyperbolic cosine, (e^z + e^-z) / 2.", "", "cosh(0) = 1\ncosh(1) = 1.5430806"},
    {"cot", "z", "The cotangent, 1 / tan(z).", trigNote, "cot(45 deg) = 1"},
    {"coth", "z", "The hyperbolic cotangent, 1 / tanh(z).", "", "coth(1) = 1.3130353"},
    {"count", "x1; x2; ...", "The number of values in the list.", listNote,
     "count(4; 8; 15) = 3\ncount() = 0"},
    {"csc", "z", "The cosecant, 1 / sin(z).", trigNote, "csc(30 deg) = 2"},
    {"csch", "z", "The hyperbolic cosecant, 1 / sinh(z).", "", "csch(1) = 0.8509181"},
    {"cube", "z", "The third power of the value.", "", "cube(3) = 27\ncube(1; 1) = (-2; 2)"},
    {"div", "a; b", "The quotient a / b, as the operator <code>/</code> computes it.", "",
     "div(7; 2) = 3.5\ndiv(1; 0) = Error (division by zero)"},
    {"dur", "present; future; rate [; compounding [; payment [; payment period [; timing]]]]",
     "The time it takes an account to grow (or shrink) from the present value to the future "
          "value, in seconds: convert it with <code>-&gt; mo</code> or <code>-&gt; yr</code>.", annuityNote,
     "dur(1000; 2000; 5%) -> mo = 167\ndur(1000; 2000; 0; 1 mo; 100) -> mo = 10\n"
     "dur(1000; 2000; 0) = Error (no solution)"},
    {"exp", "z", "The Euler number e raised to the power z.", "",
     "exp(1) = 2.7182818\nexp(0) = 1\nexp(0; pi) = (-1; 0)"},
    {"fact", "n",
     "The factorial n! of a whole number from 0 to 1544, as the postfix operator <code>!</code> "
     "computes it. Up to 14! the result is exact; beyond, it carries a relative error of about 1e-11.", "",
     "fact(5) = 120\n5! = 120\nfact(2.5) = Error (fractional value not allowed)"},
    {"floor", "z", "The largest whole number not above the value, for each part of a complex value.", "",
     "floor(2.7) = 2\nfloor(-2.5) = -3"},
    {"fraction", "z", "The fractional part, with the sign of the value.", "",
     "fraction(2.75) = 0.75\nfraction(-2.75) = -0.75"},
    {"fv", "present; duration; rate [; compounding [; payment [; payment period [; timing]]]]",
     "The future value of an account: the present value after the duration, with compound "
          "interest at the annual rate and regular payments added with their own sign. A "
          "compounding period of 0 is continuous compounding.", annuityNote,
     "fv(1000; 1 yr; 5%) = 1,051.1619\nfv(1000; 1 yr; 5%; 0) = 1,051.2711\n"
     "fv(0; 1 yr; 5%; 1 mo; 100) = 1,227.8855\nfv(0; 1 yr; 5%; 1 mo; 100; 1 mo; 1) = 1,233.0017"},
    {"gcd", "n1; n2; ...", "The greatest common divisor of whole numbers that are not negative.", listNote,
     "gcd(12; 18) = 6\ngcd(0; 9) = 9"},
    {"gcf", "n1; n2; ...", "Another name of gcd, the greatest common factor.", "", "gcf(12; 18) = 6"},
    {"imag", "z", "The imaginary part of a complex value.", "", "imag(3; 4) = 4\nimag(5) = 0"},
    {"inv", "z", "The reciprocal 1 / z.", "", "inv(4) = 0.25\ninv(0; 1) = (0; -1)"},
    {"lcm", "n1; n2; ...",
     "The least common multiple of whole numbers that are not negative; zeros and ones take no part.", listNote,
     "lcm(4; 6) = 12\nlcm(0; 5) = 5"},
    {"lg", "z", "The logarithm to base 2.", "", "lg(8) = 3\nlg(1024) = 10"},
    {"ln", "z", "The natural logarithm, to base e. For a negative or complex value it is the principal value.", "",
     "ln(e) = 1\nln(-1) = (0; 3.1415927)\nln(0) = Error (cannot be 0)"},
    {"log", "z", "The logarithm to base 10.", "", "log(1000) = 3"},
    {"log10", "z", "Another name of log, the logarithm to base 10.", "", "log10(100) = 2"},
    {"log2", "z", "Another name of lg, the logarithm to base 2.", "", "log2(8) = 3"},
    {"logB", "b; x", "The logarithm of x to the base b, which cannot be 0 or 1.", "",
     "logB(2; 8) = 3\nlogB(3; 81) = 4\nlogB(1; 5) = Error (cannot be 1)"},
    {"max", "x1; x2; ...",
     "The largest value, comparing real parts first and then imaginary parts.", listNote,
     "max(1; 5; 3) = 5"},
    {"mean", "x1; x2; ...", "Another name of avg, the arithmetic mean.", "", "mean(1; 2; 3; 4) = 2.5"},
    {"median", "x1; x2; ...",
     "The middle value of the sorted list, or the mean of the two middle values.", listNote,
     "median(3; 1; 2) = 2\nmedian(4; 1; 3; 2) = 2.5"},
    {"min", "x1; x2; ...",
     "The smallest value, comparing real parts first and then imaginary parts.", listNote,
     "min(1; 5; 3) = 1"},
    {"mod", "a; b", "The whole part of a / b for whole numbers a and b, truncated toward zero.", "",
     "mod(7; 2) = 3\nmod(-7; 2) = -3\nmod(7.5; 2) = Error (fractional value not allowed)"},
    {"mul", "a; b", "The product a * b, as the operator <code>*</code> computes it.", "",
     "mul(6; 7) = 42\nmul((0; 1); (0; 1)) = -1"},
    {"neg", "z", "The negative -z.", "", "neg(5) = -5"},
    {"norm", "z", "The norm (magnitude) of a complex value, the same as abs.", "", "norm(3; 4) = 5"},
    {"norm2", "z", "The square of the norm: re^2 + im^2.", "", "norm2(3; 4) = 25"},
    {"pct", "x", "The value divided by 100, as the postfix operator <code>%</code> computes it.", "",
     "pct(50) = 0.5\n200 * 15% = 30"},
    {"pmt", "present; future; duration; rate [; compounding [; payment period [; timing]]]",
     "The regular payment that takes an account from the present value to the future value "
     "in the duration, found by a search that stops within 0.001.", annuityNote,
     "pmt(0; 1227.8855; 1 yr; 5%) = 99.999023"},
    {"polar", "r; t", "The complex value of magnitude r and angle t (in radians); both must be real.", "",
     "polar(2; 90 deg) = (0; 2)\npolar(1; 0) = 1"},
    {"pow", "a; b", "a raised to the power b, as the operator <code>^</code> computes it.", "",
     "pow(2; 10) = 1,024\npow(4; 0.5) = 2"},
    {"prime", "n", "1 when the whole number n is a prime, 0 when it is not; n may be up to 1000000000000037.", "",
     "prime(97) = 1\nprime(91) = 0"},
    {"prNext", "n", "The smallest prime greater than n, for n below 1000000000000000.", "",
     "prNext(7) = 11\nprNext(0) = 2"},
    {"prod", "x1; x2; ...", "The product of the values.", listNote, "prod(1; 2; 3; 4) = 24"},
    {"prPrev", "n", "The largest prime smaller than n, or 0 when there is none.", "",
     "prPrev(10) = 7\nprPrev(2) = 0"},
    {"pv", "future; duration; rate [; compounding [; payment [; payment period [; timing]]]]",
     "The present value that grows to the future value in the duration, found by a search "
     "that stops within 0.005.", annuityNote,
     "pv(1051.1619; 1 yr; 5%) = 1,000.0039"},
    {"rate", "present; future; duration [; compounding [; payment [; payment period [; timing]]]]",
     "The annual interest rate that takes the present value to the future value in the duration.", annuityNote,
     "rate(1000; 1051.1619; 1 yr) = 0.05\nrate(0; 1000; 1 yr) = Error (cannot be 0)"},
    {"real", "z", "The real part of a complex value.", "", "real(3; 4) = 3"},
    {"rem", "a; b", "The remainder of the division of the whole numbers a and b, with the sign of a.", "",
     "rem(7; 3) = 1\nrem(-7; 3) = -1"},
    {"rnd", "", "A random number from 0 up to, not including, 1.", randomNote,
     "rndSeed(42) = 42\nrnd = 0.449063"},
    {"rndC", "", "A random complex number whose parts each lie from 0 up to 1.", randomNote,
     "rndSeed(42) = 42\nrndC = (0.8882313; 0.449063)"},
    {"rndCG", "", "A random complex number whose parts are independent normal deviates (mean 0, variance 1).", randomNote,
     "rndSeed(42) = 42\nrndCG = (-0.1286418; 0.9804809)"},
    {"rndG", "", "A random normal deviate: mean 0, variance 1.", randomNote,
     "rndSeed(42) = 42\nrndG = -0.1286418"},
    {"rndR", "a; b", "A random number from a up to, not including, b.", randomNote,
     "rndSeed(42) = 42\nrndR(10; 20) = 14.49063"},
    {"rndSeed", "n", "Seeds the random generator with the whole number n and answers n.", "",
     "rndSeed(42) = 42"},
    {"root", "n; x", "The n-th root of x, x^(1/n): the principal root for a negative or complex x.", "",
     "root(3; 27) = 3\nroot(4; 16) = 2"},
    {"round", "z", "The nearest whole number; halves go away from zero.", "", "round(2.5) = 3\nround(-2.5) = -3"},
    {"sd", "x1; x2; ...", "The standard deviation of a sample: the square root of var.", listNote,
     "sd(2; 4; 4; 4; 5; 5; 7; 9) = 2.1380899"},
    {"sdP", "x1; x2; ...", "The standard deviation of a population: the square root of varP.", listNote,
     "sdP(2; 4; 4; 4; 5; 5; 7; 9) = 2"},
    {"sec", "z", "The secant, 1 / cos(z).", trigNote, "sec(60 deg) = 2"},
    {"sech", "z", "The hyperbolic secant, 1 / cosh(z).", "", "sech(0) = 1"},
    {"sign", "z",
     "-1, 0 or +1 for a real value; for a complex value, the point of magnitude 1 in its direction.", "",
     "sign(-7) = -1\nsign(3; 4) = (0.6; 0.8)"},
    {"signum", "z", "Another name of sign.", "", "signum(-7) = -1"},
    {"sin", "z", "The sine.", trigNote, "sin(30 deg) = 0.5\nsin(pi/2) = 1"},
    {"sinh", "z", "The hyperbolic sine, (e^z - e^-z) / 2.", "", "sinh(1) = 1.1752012"},
    {"sqr", "z", "The square of the value.", "", "sqr(12) = 144\nsqr(0; 3) = -9"},
    {"sqrt", "z",
     "The square root. For a negative number it is the imaginary principal root.", complexNote,
     "sqrt(16) = 4\nsqrt 2 = 1.4142136\nsqrt(-4) = (0; 2)"},
    {"sRound", "z", "The nearest whole number; halves go to the even neighbour (statistical rounding).", "",
     "sRound(2.5) = 2\nsRound(3.5) = 4"},
    {"sub", "a; b", "The difference a - b, as the operator <code>-</code> computes it.", "", "sub(10; 4) = 6"},
    {"sum", "x1; x2; ...", "The sum of the values.", listNote, "sum(1; 2; 3; 4) = 10"},
    {"sum2", "x1; x2; ...", "The sum of the squares of the values.", listNote, "sum2(1; 2; 3) = 14"},
    {"tan", "z", "The tangent.", trigNote, "tan(45 deg) = 1"},
    {"tanh", "z", "The hyperbolic tangent.", "", "tanh(1) = 0.7615942"},
    {"var", "x1; x2; ...", "The variance of a sample: the sum of squared deviations divided by n - 1.", listNote,
     "var(2; 4; 4; 4; 5; 5; 7; 9) = 4.5714286\nvar(5) = Error (division by zero)"},
    {"varP", "x1; x2; ...", "The variance of a population: the sum of squared deviations divided by n.", listNote,
     "varP(2; 4; 4; 4; 5; 5; 7; 9) = 4"},
    {"whole", "z", "The whole part of the value, truncated toward zero.", "", "whole(2.7) = 2\nwhole(-2.7) = -2"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be updated. It copies
// nothing: it points at the table, which has static storage, and so a caller may keep it, or
// pointers to single rows, for as long as the program runs.
std::span<const FunctionHelp> functionHelp() { return table; }

}  // namespace kalko::help
