#include "library/future_value.h"

#include <algorithm>
#include <cmath>

#include "numbers/extended.h"

namespace kalko {

namespace {

// Runs the events up to the duration, then the final partial steps; the
// caller has already made the first payment when it is due at once.
Extended simulate(const Account& a, Extended compounding, Extended nC, Extended r, Extended nQ) {
    // Each event is a compounding or a payment or both, so there are hardly
    // more than nC + nQ: refuse at once what the budget would stop late.
    if (nC + nQ > futureValueEventLimit) raiseError(LimitExceeded);
    EventStepper events(a.presentValue, compounding, r, a.payment, a.paymentPeriod,
                        EventBudget(futureValueEventLimit, LimitExceeded));
    while (events.time() < a.duration) {
        events.step();
        // An undefined balance stays so, and so does an infinite one that
        // keeps growing: the remaining events cannot change the result, and
        // the processor is slow with such numbers.
        const Extended balance = events.balance();
        if (std::isnan(balance) || (std::isinf(balance) && r > 0)) break;
    }
    const Extended A = a.payment;
    Extended P = events.balance();
    const Extended f = extFrac(nC);
    P = f != 0 ? P * r * f + P : P * r + P;
    if (!a.atBeginning) {
        const Extended h = extFrac(nQ);
        P = h != 0 ? A * h + P : P + A;
    }
    // The loop runs unchecked for speed; an overflow in it is still refused.
    if (std::isinf(P)) raiseError(DomainRange, 0);
    return P;
}

}  // namespace

Extended futureValue(Account a) {
    const Extended T = a.duration;
    const Extended R = a.rate;
    const Extended A = a.payment;
    const Extended Q = a.paymentPeriod;
    const Extended nQ = extDiv(T, Q);
    if (R == 0) {
        const Extended count = a.atBeginning ? extCeil(nQ) : extFloor(nQ);
        return extAdd(a.presentValue, extMul(A, count));
    }
    Extended C = std::max(a.compounding, Extended{1});
    Extended nC = extDiv(T, C);
    Extended r = extMul(R, extDiv(C, secondsPerYear));
    const Extended g = extAdd(r, 1);
    if (A == 0) {
        // One second or less is continuous compounding.
        if (C == 1) return extMul(a.presentValue, extExp(extDiv(extMul(R, T), secondsPerYear)));
        return extMul(a.presentValue, extPow(g, nC));
    }
    if (a.atBeginning) a.presentValue = extAdd(a.presentValue, A);
    if (C == Q) {
        const Extended G = extPow(g, nC);
        Extended D = extDiv(extMul(A, extSub(G, 1)), r);
        if (a.atBeginning) D = extSub(D, A);
        return extAdd(extMul(a.presentValue, G), D);
    }
    // The simulation compounds at most daily.
    if (C < secondsPerDay) {
        C = secondsPerDay;
        nC = extDiv(T, C);
        r = extMul(R, extDiv(C, secondsPerYear));
    }
    return simulate(a, C, nC, r, nQ);
}

}  // namespace kalko
