#include "numbers/best_ratio.h"

#include <cstdint>
#include <cstring>

#include "numbers/extended.h"

namespace kalko {

namespace {

using u64 = std::uint64_t;

// f = mantissa × 2^-shift, exactly; f is normal and below 1.
struct Dyadic {
    u64 mantissa;
    int shift;
};

Dyadic dyadicOf(Extended f) {
    u64 mantissa;
    std::uint16_t signAndExponent;
    std::memcpy(&mantissa, &f, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&f) + sizeof mantissa, sizeof signAndExponent);
    return {mantissa, 16383 + 63 - (signAndExponent & 0x7FFF)};
}

// The numerator the search gives denominator d.
Ratio ratioAt(Extended f, Extended d) { return {extRound(d == 1 ? f : extMul(d, f)), d}; }

// The search's answer from the convergents of f = M / 2^s, or false when two
// errors that decide it lie closer than the rounding of d·f can blur.
//
// With e(d) = |d·f - n| exact, the records of the search are d = 1 and the
// convergent denominators q_k, and every other d between q_k and q_(k+1)
// has e(d) >= e(q_k) + e(q_(k+1)) (write d in the basis q_k, q_(k+1)). The
// search computes d·f rounded, off by at most 2^-45 for d·f < 2^20; so when
// successive records differ by more than twice that, and the error of each
// convergent after a record does too, the rounded search keeps exactly the
// exact records.
bool convergentAnswer(Extended f, u64 limit, Ratio& answer) {
    const Dyadic x = dyadicOf(f);
    // The margin 2^-43, in units of 2^-s: twice what two roundings of 2^-45
    // can move a pair of errors. None at all when M ends in 20 zero bits,
    // since then every d·f below 2^20 is exact.
    const u64 blur = (x.mantissa & 0xFFFFF) == 0 ? 0 : u64{1} << (x.shift - 43);

    // 2^s divided by M: the first partial quotient and remainder.
    u64 quotient = 0, remainder = 1;
    for (int i = 0; i < x.shift; ++i) {
        const bool overflow = remainder >> 63;
        remainder <<= 1;
        quotient <<= 1;
        if (overflow || remainder >= x.mantissa) {
            remainder -= x.mantissa;
            quotient |= 1;
        }
    }

    // Scaled errors |q_k·f - p_k|·2^s are Euclid's remainders from
    // E_0 = M (q_0 = 1) and E_1 = 2^s mod M (q_1 = a_1). Above one half,
    // a_1 = 1, and q_1 = 1 gives d = 1 its error 1 - f.
    u64 recordQ = 1, recordError = x.mantissa;
    u64 qBefore = 1, errorBefore = x.mantissa;
    u64 q = quotient, error = remainder;
    for (;;) {
        if (q == recordQ) {
            recordError = error;
        } else {
            // Every d between the record and q has an error at least
            // recordError + error.
            if (blur != 0 && error <= blur) return false;
            if (q > limit) break;
            if (recordError - error <= blur) return false;
            recordQ = q;
            recordError = error;
        }
        if (error == 0) break;  // f = p/q exactly: the search stops here
        const u64 a = errorBefore / error;
        const u64 qNext = a > (limit - qBefore) / q ? limit + 1 : a * q + qBefore;
        const u64 errorNext = errorBefore % error;
        qBefore = q;
        errorBefore = error;
        q = qNext;
        error = errorNext;
    }
    answer = ratioAt(f, static_cast<Extended>(recordQ));
    return true;
}

}  // namespace

Ratio exhaustiveBestRatio(Extended f, Extended limit) {
    Ratio best = ratioAt(f, 1);
    Extended bestError = extAbs(extSub(f, best.numerator));
    for (Extended d = 2; d <= limit && bestError != 0; d += 1) {
        const Extended product = extMul(d, f);
        const Extended n = extRound(product);
        const Extended error = extAbs(extSub(product, n));
        if (error < bestError) {
            best = {n, d};
            bestError = error;
        }
    }
    return best;
}

Ratio searchBestRatio(Extended f, Extended limit) {
    // Below 1/(2·limit) every d·f stays below one half, so no d beats d = 1.
    if (limit < 2 || f < extInv(extMul(2, limit))) return ratioAt(f, 1);
    Ratio answer;
    if (convergentAnswer(f, static_cast<u64>(limit), answer)) return answer;
    return exhaustiveBestRatio(f, limit);
}

Ratio continuedFractionRatio(Extended f, Extended limit) {
    // Convergents h/k from h(-1)/k(-1) = 1/0 and h(-2)/k(-2) = 0/1; the
    // whole part of f is 0, so the first convergent is 0/1.
    Ratio best{0, 1};
    Extended h1 = 0, k1 = 1, h2 = 1, k2 = 0;
    // A remaining fraction below this gives a quotient, and so a denominator,
    // past the limit; stopping there also keeps its reciprocal in range.
    const Extended smallest = extInv(extMul(2, limit));
    Extended remaining = f;
    while (remaining != 0 && remaining >= smallest) {
        Extended quotient;
        remaining = extSplit(extInv(remaining), quotient);
        const Extended h = extAdd(extMul(quotient, h1), h2);
        const Extended k = extAdd(extMul(quotient, k1), k2);
        if (k >= limit) break;
        best = {h, k};
        h2 = h1;
        k2 = k1;
        h1 = h;
        k1 = k;
    }
    return best;
}

}  // namespace kalko
