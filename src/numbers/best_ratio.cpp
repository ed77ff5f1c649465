#include "numbers/best_ratio.h"

#include "numbers/extended.h"

namespace kalko {

Ratio searchBestRatio(Extended f, Extended limit) {
    Ratio best{extRound(f), 1};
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
