// Evaluates library functions for the accuracy report (bench/accuracy.py):
// reads lines "name re im [re im]" (decimal or hexadecimal numbers) and
// answers each with the arguments as read and the result, or the error code,
// exactly, as hexadecimal floating-point numbers.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "library/arithmetic.h"
#include "library/complex.h"
#include "library/exponential.h"
#include "library/hyperbolic.h"
#include "library/trigonometric.h"
#include "numbers/extended.h"
#include "numbers/fpu.h"

namespace {

using namespace kalko;

struct Unary {
    const char* name;
    Value (*function)(const Value&);
};

struct Binary {
    const char* name;
    Value (*function)(const Value&, const Value&);
};

constexpr Unary unaries[] = {
    {"abs", abs},     {"arg", arg},     {"sqr", sqr},     {"cube", cube},   {"exp", exp},
    {"ln", ln},       {"sqrt", sqrt},   {"cbrt", cbrt},   {"log", log},     {"lg", lg},
    {"inv", inv},     {"sin", sin},     {"cos", cos},     {"tan", tan},     {"sec", sec},
    {"csc", csc},     {"cot", cot},     {"asin", asin},   {"acos", acos},   {"atan", atan},
    {"asec", asec},   {"acsc", acsc},   {"acot", acot},   {"sinh", sinh},   {"cosh", cosh},
    {"tanh", tanh},   {"sech", sech},   {"csch", csch},   {"coth", coth},   {"asinh", asinh},
    {"acosh", acosh}, {"atanh", atanh}, {"asech", asech}, {"acsch", acsch}, {"acoth", acoth},
};

constexpr Binary binaries[] = {
    {"mul", mul}, {"div", div}, {"pow", pow}, {"root", root}, {"logB", logB},
};

Value read(std::istringstream& in) {
    std::string re, im;
    in >> re >> im;
    return Value(std::strtold(re.c_str(), nullptr), std::strtold(im.c_str(), nullptr));
}

// Exact: the arguments near a point such as 1 must tell their small distance
// from it, and a huge argument of a sine every one of its bits.
void print(const Value& v) { std::printf(" %La %La", v.re, v.im); }

}  // namespace

int main() {
    initFloatingPoint();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string name;
        in >> name;
        const Value a = read(in);
        Value b;
        const Unary* unary = nullptr;
        const Binary* binary = nullptr;
        for (const auto& u : unaries)
            if (name == u.name) unary = &u;
        for (const auto& f : binaries)
            if (name == f.name) binary = &f;
        if (binary) b = read(in);
        if (!unary && !binary) {
            std::printf("%s unknown\n", name.c_str());
            continue;
        }
        std::printf("%s", name.c_str());
        print(a);
        if (binary) print(b);
        try {
            const Value r = unary ? unary->function(a) : binary->function(a, b);
            std::printf(" =");
            print(r);
        } catch (const Except& e) {
            std::printf(" error %d", e.code);
        }
        std::printf("\n");
    }
    return 0;
}
