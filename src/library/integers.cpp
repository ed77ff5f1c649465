#include "library/integers.h"

#include <cstdint>
#include <vector>

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/integer_conversion.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

std::uint64_t euclid(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

Value quotientOrRemainder(const Value& a, const Value& b, Extended (*step)(Extended, Extended)) {
    const Extended divisor = realOf(b, Whole, unknownPosition);
    const Extended dividend = realOf(a, Whole, unknownPosition);
    Value result(step(dividend, divisor), 0);
    copyMarks(result, b);
    return result;
}

}  // namespace

Value mod(const Value& a, const Value& b) { return quotientOrRemainder(a, b, extQuotient); }

Value rem(const Value& a, const Value& b) { return quotientOrRemainder(a, b, extRemainder); }

Value fact(const Value& n) {
    errorPosition = n.realEnd;
    checkRealValue(n, Throw, n.end);
    Value result(extFactorial(n.re), 0);
    copyMarks(result, n);
    return result;
}

Value gcd(const ValueList& list) {
    std::uint64_t g = 0;
    for (std::size_t k = list.count(); k-- > 0;) {
        g = euclid(toUnsigned64(*list.at(k), Whole | Throw), g);
    }
    return fromUnsigned64(g);
}

// Every element is converted before any is combined, so a bad argument is
// reported whatever the others hold. Euclid's steps bound the running time
// by the size of the numbers, not by their largest prime factor.
Value lcm(const ValueList& list) {
    if (list.count() == 0) return fromUnsigned64(0);
    std::vector<std::uint64_t> numbers(list.count());
    for (std::size_t k = 0; k < list.count(); ++k) {
        numbers[k] = toUnsigned64(*list.at(k), Whole | Throw);
    }
    std::uint64_t u = 1;
    for (const std::uint64_t x : numbers) {
        if (x <= 1) continue;
        const std::uint64_t factor = x / euclid(u, x);
        if (u > UINT64_MAX / factor) raiseError(DomainRange, 0);
        u *= factor;
    }
    return fromUnsigned64(u);
}

}  // namespace kalko
