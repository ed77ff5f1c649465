// The future value of an account: closed formulas where compounding and
// payments share their period, an event simulation where they differ.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/errors.h"
#include "library/annuity_args.h"

namespace kalko {

// The events that one simulation of the future value may take. A daily
// account of thirty years takes about 11,000 events and one of 2,800 years
// about a million; a hundred million take a second or so, so only inputs
// that would run for minutes stop here. Each probe of a solver is a
// simulation of its own.
constexpr std::uint64_t futureValueEventLimit = 100'000'000;

// The events of one duration search. Its loop may never meet its exit (a
// balance that converges short of the target while still moving towards
// it), so it ends within a second or so even on numbers the processor
// handles slowly (subnormal compounding periods and balances).
constexpr std::uint64_t durationEventLimit = 1'000'000;

// Counts the events of one loop against its limit.
class EventBudget {
public:
    EventBudget(std::uint64_t limit, ErrorCode exhausted) : left_(limit), exhausted_(exhausted) {}
    // Raises the budget's error once the limit is used up.
    void spend() {
        if (left_ == 0) raiseError(exhausted_);
        --left_;
    }

private:
    std::uint64_t left_;
    ErrorCode exhausted_;
};

// Steps an account whose compounding and payment periods differ from event
// to event: a compounding (balance * rate + balance), a payment (balance +
// payment), or both at once. Plain extended arithmetic, for speed; the clock
// starts at the earlier of the two periods and advances by the countdown
// that each event consumes.
class EventStepper {
public:
    EventStepper(Extended balance, Extended compounding, Extended ratePerPeriod, Extended payment,
                 Extended paymentPeriod, EventBudget budget)
        : balance_(balance),
          C_(compounding),
          r_(ratePerPeriod),
          A_(payment),
          Q_(paymentPeriod),
          c_(compounding),
          q_(paymentPeriod),
          t_(std::min(compounding, paymentPeriod)),
          budget_(budget) {}

    Extended balance() const { return balance_; }
    // The time of the next event.
    Extended time() const { return t_; }

    // Applies the next event to the balance and answers the time at which
    // it took place.
    Extended step() {
        budget_.spend();
        const Extended at = t_;
        if (q_ > c_) {
            balance_ = balance_ * r_ + balance_;
            t_ += c_;
            q_ -= c_;
            c_ = C_;
        } else if (c_ > q_) {
            balance_ = balance_ + A_;
            t_ += q_;
            c_ -= q_;
            q_ = Q_;
        } else {
            balance_ = balance_ * r_ + balance_;
            balance_ = balance_ + A_;
            t_ += c_;
            c_ = C_;
            q_ = Q_;
        }
        return at;
    }

private:
    Extended balance_;
    Extended C_, r_, A_, Q_;
    Extended c_;  // countdown to the next compounding
    Extended q_;  // countdown to the next payment
    Extended t_;
    EventBudget budget_;
};

Extended futureValue(Account account);

}  // namespace kalko
