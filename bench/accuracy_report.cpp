// Evaluates library functions for the accuracy report (bench/accuracy.py):
// reads lines "name re im [re im]" (decimal or hexadecimal numbers) and
// answers each with the arguments as read and the result, or the error code,
// exactly, as hexadecimal floating-point numbers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"
#include "numbers/fpu.h"

namespace {

using namespace kalko;

// Any function of the catalogue that takes one or two values, by its name.
const FunctionEntry* find(std::string_view name) {
    for (const FunctionEntry& entry : functionTable) {
        const OperationForm form = entry.operation.form;
        const bool takesValues = form == OperationForm::One || form == OperationForm::Two;
        const std::string_view own(entry.nameBlock, namePartLength(entry.nameBlock));
        if (takesValues && own == name) return &entry;
    }
    return nullptr;
}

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
        const FunctionEntry* function = find(name);
        if (!function) {
            std::printf("%s unknown\n", name.c_str());
            continue;
        }
        const bool binary = function->operation.form == OperationForm::Two;
        if (binary) b = read(in);
        std::printf("%s", name.c_str());
        print(a);
        if (binary) print(b);
        try {
            const Value r = binary ? function->operation.two(a, b) : function->operation.one(a);
            std::printf(" =");
            print(r);
        } catch (const Except& e) {
            std::printf(" error %d", e.code);
        }
        std::printf("\n");
    }
    return 0;
}
