/*
 * Fills the seven argument slots of an annuity function, checking given values and supplying
 * defaults for absent ones.
 */
#include "library/annuity_args.h"

#include "base/errors.h"
#include "library/argument_checks.h"

namespace kalko {

namespace {

constexpr int paymentIndex = 4;
constexpr int paymentPeriodIndex = 5;
constexpr int timingIndex = 6;

Extended defaultOf(int k, AnnuityLayout layout) {
    // The compounding test must come first: in pmtLayout index 4 is the compounding period, not
    // the payment, and so defaults to a month instead of 0.
    if (k == layout.compoundingIndex || k == paymentPeriodIndex) return secondsPerMonth;
    if (k == paymentIndex || k == timingIndex) return 0;
    // Below every function's minimum count, which the caller has checked.
    raiseError(InsufficientArguments);
}

}  // namespace

AnnuityArgs readAnnuityArgs(const ValueList& list, AnnuityLayout layout) {
    AnnuityArgs args{};
    for (int k = 0; k < 7; ++k) {
        const Value* argument = list.at(static_cast<std::size_t>(k));
        if (argument == nullptr) {
            args.x[k] = defaultOf(k, layout);
            continue;
        }
        const Extended x = realOf(*argument, NoRequirement, unknownPosition);
        const std::int32_t position = argument->end;
        // Times are in seconds, so a bare 30 is below 86400 and raises TimeUnitMissing. A
        // timeIndex of -1 equals no k and turns the test off. Defaults skip these checks.
        if (k == layout.timeIndex && x < secondsPerDay) raiseError(TimeUnitMissing, position);
        if (k == layout.compoundingIndex && x < 0) raiseError(NegativeNotAllowed, position);
        if (k == paymentPeriodIndex && x < secondsPerDay) raiseError(TimeUnitMissing, position);
        if (k == timingIndex && x != 0 && x != 1) raiseError(InvalidArgument, position);
        args.x[k] = x;
    }
    return args;
}

}  // namespace kalko
