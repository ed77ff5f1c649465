// The seven numbers an annuity function reads from its argument list, and
// the quantities of the account they describe.
#pragma once

#include <cstdint>

#include "base/value.h"
#include "base/value_list.h"

namespace kalko {

// The Gregorian year and its twelfth, as the catalogue's `yr` and `mo`.
constexpr Extended secondsPerYear = 31556952.0L;
constexpr Extended secondsPerMonth = 2629746.0L;
constexpr Extended secondsPerDay = 86400.0L;
static_assert(secondsPerYear / secondsPerMonth == 12);

// Which argument is the duration (at least a day; -1 for none) and which the
// compounding period (not negative, one month by default). Index 5 is always
// the payment period and index 6 the timing.
struct AnnuityLayout {
    int timeIndex;
    int compoundingIndex;
};

constexpr AnnuityLayout fvLayout{1, 3};
constexpr AnnuityLayout pvLayout{1, 3};
constexpr AnnuityLayout rateLayout{2, 3};
constexpr AnnuityLayout durLayout{-1, 3};
constexpr AnnuityLayout pmtLayout{2, 4};

struct AnnuityArgs {
    Extended x[7];
};

// Reads and checks the arguments; missing trailing ones take their defaults.
AnnuityArgs readAnnuityArgs(const ValueList& list, AnnuityLayout layout);

// An account: present value, duration, annual rate, compounding period,
// payment, payment period, payments at the beginning.
struct Account {
    Extended presentValue;
    Extended duration;
    Extended rate;
    Extended compounding;
    Extended payment;
    Extended paymentPeriod;
    bool atBeginning;
};

}  // namespace kalko
