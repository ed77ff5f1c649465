#include "library/random.h"

#include <cstdint>

#include "base/errors.h"
#include "library/argument_checks.h"
#include "library/integer_conversion.h"
#include "library/random_generator.h"
#include "numbers/extended.h"

namespace kalko {

Value rnd() { return Value(randomUnit(), 0); }

Value rndC() {
    const Extended imaginary = randomUnit();
    return Value(randomUnit(), imaginary);
}

// The polar method: a point drawn uniformly in the unit disc gives two
// independent deviates.
Value rndCG() {
    for (;;) {
        const Extended u = 2 * randomUnit() - 1;
        const Extended v = 2 * randomUnit() - 1;
        const Extended s = extAdd(extSquare(u), extSquare(v));
        if (s >= 1) continue;
        const Extended f = extSqrt(extDiv(extMul(-2, extLn(s)), s));
        return Value(extMul(u, f), extMul(v, f));
    }
}

Value rndG() { return Value(rndCG().re, 0); }

Value rndR(const Value& a, const Value& b) {
    checkRealValue(a, Throw, a.end);
    checkRealValue(b, Throw, b.end);
    if (a.re > b.re) raiseError(InvalidArgument);
    // The span first: a failure leaves the generator where it was.
    const Extended span = extSub(b.re, a.re);
    return Value(extAdd(a.re, extMul(randomUnit(), span)), 0);
}

Value rndSeed(const Value& n) {
    const std::uint64_t k = toUnsigned64(n, Whole | Throw);
    randomGenerator.seed(static_cast<std::uint32_t>(k >> 32) ^ static_cast<std::uint32_t>(k));
    return fromUnsigned64(k);
}

}  // namespace kalko
