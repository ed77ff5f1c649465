#include "library/annuities.h"

#include "base/errors.h"
#include "library/future_value.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

Account accountOf(Extended presentValue, const AnnuityArgs& args, Extended duration, Extended rate,
                  Extended compounding, Extended payment) {
    return Account{presentValue, duration, rate, compounding, payment, args.x[5], args.x[6] == 1};
}

enum class StopTest { PresentValue, Payment, Rate };

bool closeEnough(StopTest test, Extended lo, Extended hi) {
    switch (test) {
        case StopTest::PresentValue: return hi < lo + 0.005L;
        case StopTest::Payment: return hi <= lo + 0.001L;
        case StopTest::Rate: return hi - lo <= 0.00000001L * (extAbs(hi) + extAbs(lo));
    }
    return true;
}

// Finds the x at which the future value meets the target: probes 0, then
// steps of growing size until the target is bracketed, then bisects. Both
// loops end within the format: the checked steps of the bracketing overflow
// after some 16,000 doublings, and the bisection stops when no number lies
// between its bounds. A probe that meets the target exactly is the answer.
template <typename FutureValueAt>
Extended solve(Extended target, StopTest test, FutureValueAt futureValueAt) {
    Extended x = 0;
    Extended lo = extLimits.minFinite;
    Extended hi = extLimits.maxFinite;
    bool needLo = true;
    bool needHi = true;
    while (needLo || needHi) {
        const Extended f = futureValueAt(x);
        if (f == target) return x;
        if (target > f) {
            if (needLo || x > lo) {
                lo = x;
                needLo = false;
            }
            x = extAdd(x, extAdd(extAbs(x), 1));
            hi = x;
        } else {
            if (needHi || hi > x) {
                hi = x;
                needHi = false;
            }
            x = extSub(x, extAdd(extAbs(x), 1));
            lo = x;
        }
    }
    while (!closeEnough(test, lo, hi)) {
        x = extDiv(extAdd(lo, hi), 2);
        // Bounds next to each other in the format: no narrower answer exists.
        if (x == lo || x == hi) return x;
        const Extended f = futureValueAt(x);
        if (f == target) return x;
        if (target > f) {
            lo = x;
        } else {
            hi = x;
        }
    }
    return x;
}

}  // namespace

Value fv(const ValueList& list) {
    const AnnuityArgs a = readAnnuityArgs(list, fvLayout);
    return Value(futureValue(accountOf(a.x[0], a, a.x[1], a.x[2], a.x[3], a.x[4])), 0);
}

Value pv(const ValueList& list) {
    const AnnuityArgs a = readAnnuityArgs(list, pvLayout);
    return Value(solve(a.x[0], StopTest::PresentValue,
                       [&](Extended x) {
                           return futureValue(accountOf(x, a, a.x[1], a.x[2], a.x[3], a.x[4]));
                       }),
                 0);
}

Value pmt(const ValueList& list) {
    const AnnuityArgs a = readAnnuityArgs(list, pmtLayout);
    return Value(solve(a.x[1], StopTest::Payment,
                       [&](Extended x) {
                           return futureValue(accountOf(a.x[0], a, a.x[2], a.x[3], a.x[4], x));
                       }),
                 0);
}

Value rate(const ValueList& list) {
    const AnnuityArgs a = readAnnuityArgs(list, rateLayout);
    if (a.x[0] == 0 && a.x[4] == 0) raiseError(CannotBeZero, list.at(0)->end);
    return Value(solve(a.x[1], StopTest::Rate,
                       [&](Extended x) {
                           return futureValue(accountOf(a.x[0], a, a.x[2], x, a.x[3], a.x[4]));
                       }),
                 0);
}

}  // namespace kalko
