#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "library/annuities.h"
#include "library/future_value.h"
#include "numbers/extended.h"

namespace kalko {

namespace {

// Continuous compounding: one step per payment period.
Extended continuousDuration(Extended P, Extended F, Extended R, Extended A, Extended Q, bool up) {
    EventBudget budget(durationEventLimit, NoSolution);
    const Extended g = extExp(extDiv(extMul(R, Q), secondsPerYear));
    Extended v = P * g + A;
    if ((v > P) != up) raiseError(NoSolution);
    Extended t = Q;
    while ((F > v) == up) {
        budget.spend();
        // An infinite or undefined balance stays so: the target is out of reach.
        if (!std::isfinite(v)) raiseError(NoSolution);
        t += Q;
        v = v * g + A;
    }
    return t;
}

// Periodic compounding: the events of the future value's simulation, until
// the balance passes the target.
Extended periodicDuration(Extended P, Extended F, Extended R, Extended C, Extended A, Extended Q,
                          bool up) {
    const Extended limit = (C + Q) * 10;
    const Extended r = extMul(R, extDiv(C, secondsPerYear));
    EventStepper events(P, C, r, A, Q, EventBudget(durationEventLimit, NoSolution));
    for (;;) {
        const Extended at = events.step();
        const Extended v = events.balance();
        if ((F > v) != up) return at;
        // Ten combined periods without a move towards the target.
        if (events.time() > limit && (v > P) != up) raiseError(NoSolution);
        if (!std::isfinite(v)) raiseError(NoSolution);
    }
}

}  // namespace

Value dur(const ValueList& list) {
    const AnnuityArgs a = readAnnuityArgs(list, durLayout);
    Extended P = a.x[0];
    const Extended F = a.x[1];
    const Extended R = a.x[2];
    const Extended C = a.x[3];
    const Extended A = a.x[4];
    const Extended Q = a.x[5];
    if (P == F) return Value(0, 0);
    const bool up = F > P;
    if ((R == 0 || P == 0) && (A == 0 || (A > 0) != up)) raiseError(NoSolution);
    if (a.x[6] == 1) P = extAdd(P, A);
    if (R == 0) {
        // The product is checked too: a count of periods beyond the range
        // must not come out infinite.
        return Value(extMul(extCeil(extAbs(extDiv(extSub(F, P), A))), Q), 0);
    }
    if (C == 0) return Value(continuousDuration(P, F, R, A, Q, up), 0);
    return Value(periodicDuration(P, F, R, C, A, Q, up), 0);
}

}  // namespace kalko
