// The future value of an account: closed formulas where compounding and
// payments share their period, an event simulation where they differ.
#pragma once

#include <cstdint>

#include "expr/errors.h"
#include "library/annuity_args.h"

namespace kalko {

// The number of compounding and payment events, and of solver probes, that
// one call of an annuity function may take before it gives up. A daily
// account of thirty years takes about 11,000 events, so this allows some
// 2,700 years of daily compounding, or dozens of probes of such an account
// and thousands of an everyday monthly one; and it ends any loop whose exit
// is never met within a second, even on numbers the processor handles
// slowly (subnormal and infinite balances).
constexpr std::uint64_t annuityEventLimit = 1'000'000;

class EventBudget {
public:
    explicit EventBudget(ErrorCode exhausted) : exhausted_(exhausted) {}
    // Raises the budget's error once the limit is used up.
    void spend() {
        if (left_ == 0) raiseError(exhausted_);
        --left_;
    }

private:
    std::uint64_t left_ = annuityEventLimit;
    ErrorCode exhausted_;
};

Extended futureValue(Account account, EventBudget& budget);

}  // namespace kalko
