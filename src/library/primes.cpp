#include "library/primes.h"

#include "base/errors.h"
#include "library/integer_conversion.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

// The divisibility test divides in extended precision: for x below 2^63 the
// quotient x / d comes out whole exactly when d divides x, because a
// non-whole quotient lies at least 1/d away from every whole number while
// the rounding error stays below x / d * 2^-64. This is several times
// faster than integer division, and the same on both builds.
static_assert(primeLimit < (std::uint64_t{1} << 63));

constexpr Extended roundingShift = 9223372036854775808.0L;  // 2^63

inline bool divides(Extended d, Extended x) {
    const Extended q = x / d;
    return (q + roundingShift) - roundingShift == q;
}

// x odd and at least 3. The divisors 3 and 5 are tried first; after them
// only numbers prime to 30 can be the first divisor found.
bool oddIsPrime(std::uint64_t x) {
    const Extended xf = static_cast<Extended>(x);
    const Extended limit = __builtin_truncl(extSqrt(xf));
    if (3 <= limit && divides(3, xf)) return false;
    if (5 <= limit && divides(5, xf)) return false;
    static constexpr int offsets[] = {7, 11, 13, 17, 19, 23, 29, 31};
    for (Extended base = 0;; base += 30) {
        for (const int offset : offsets) {
            const Extended d = base + offset;
            if (d > limit) return true;
            if (divides(d, xf)) return false;
        }
    }
}

// The answer of `prime` for a number already converted; `position` is where
// the limit is reported.
bool isPrime(std::uint64_t x, std::int32_t position) {
    if (x > primeLimit) raiseError(LimitExceeded, position);
    if (x % 2 == 0 || x == 1) return x == 2;
    return oddIsPrime(x);
}

Value withMarksOf(const Value& n, std::uint64_t x) {
    Value result = fromUnsigned64(x);
    copyMarks(result, n);
    return result;
}

}  // namespace

Value prime(const Value& n) {
    errorPosition = n.end;
    const std::uint64_t x = toUnsigned64(n, Whole | Throw);
    return withMarksOf(n, isPrime(x, n.end) ? 1 : 0);
}

Value prNext(const Value& n) {
    errorPosition = n.end;
    const std::uint64_t x = toUnsigned64(n, Throw);
    if (x >= nextPrimeLimit) raiseError(LimitExceeded, n.end);
    if (x < 2) return withMarksOf(n, 2);
    std::uint64_t candidate = (x + 1) | 1;
    while (!isPrime(candidate, n.end)) candidate += 2;
    return withMarksOf(n, candidate);
}

Value prPrev(const Value& n) {
    errorPosition = n.end;
    const std::uint64_t x = toUnsigned64(n, Throw);
    if (x <= 2) return withMarksOf(n, 0);
    for (std::uint64_t candidate = x % 2 == 0 ? x - 1 : x - 2; candidate > 2; candidate -= 2) {
        if (isPrime(candidate, n.end)) return withMarksOf(n, candidate);
    }
    return withMarksOf(n, 2);
}

}  // namespace kalko
