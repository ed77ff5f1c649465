/*
 * Checks the text put around the insertion gap when an entry is chosen: a part before and a part
 * after, picked by category, name and angle unit. A table of cases covers the special names, the
 * defaults of their categories and the effect of the unit. A second test covers how three flags
 * become the one unit passed in.
 */
#include "app/panels/entry_templates.h"

#include <gtest/gtest.h>

#include "expr/category_lookup.h"

namespace kalko {
namespace {

// One choice and its result. The split between before and after falls where an argument goes, as
// in "logB(; " and ")", where the first argument is still left blank before the gap.
struct TemplateCase {
    const char* path;
    const char* name;
    AngleUnit unit;
    const char* before;
    const char* after;
};

TEST(EntryTemplates, FirstMatchingRowDecides) {
    using enum AngleUnit;
    // A name without a row of its own takes the form of its category: "bnot" misses the row for
    // "bNot" and so gets a second argument. Direct trigonometric functions take the unit inside
    // the parentheses, as in "sin( deg)", while inverse ones convert the result, as in "asin() ->
    // deg". Elsewhere the unit changes nothing: "sum" and "km" are given Deg and ignore it, and
    // units and constants are inserted as the bare name.
    const TemplateCase cases[] = {
        {"Functions.Bit-level.Basic", "bNot", None, "bNot(", ")"},
        {"Functions.Bit-level.Basic", "bAnd", None, "bAnd(", "; )"},
        {"Functions.Bit-level.Specialized", "bShift", None, "bShift(", "; )"},
        {"Functions.Bit-level.Basic", "bnot", None, "bnot(", "; )"},  // names compare with case
        {"Functions.Financial.Annuities", "fv", None, "fv(", "; 1 year; 5%; month; 0; month)"},
        {"Functions.Financial.Annuities", "pv", None, "pv(", "; 1 year; 5%; month; 0; month)"},
        {"Functions.Financial.Annuities", "dur", None, "dur(", "; ; 5%; month; 0; month) -> yr"},
        {"Functions.Financial.Annuities", "rate", None, "rate(", "; ; 1 year; month; 0; month)"},
        {"Functions.Financial.Annuities", "pmt", None, "pmt(", "; ; 1 year; 5%; month; month)"},
        {"Functions.General Mathematics.Exponentials", "logB", None, "logB(; ", ")"},
        {"Functions.General Mathematics.Exponentials", "root", None, "root(; ", ")"},
        {"Functions.General Mathematics.Exponentials", "sqrt", None, "sqrt(", ")"},
        {"Functions.General Mathematics.Arithmetic", "add", None, "add(", "; )"},
        {"Functions.General Mathematics.Random", "rnd", None, "rnd(", ")"},
        {"Functions.General Mathematics.Random", "rndR", None, "rndR(", "; )"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric", "sin", None, "sin(", ")"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric", "sin", Deg, "sin(", " deg)"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric", "cos", Grad, "cos(", " grad)"},
        {"Functions.Trigonometric and Hyperbolic.Hyperbolic", "sinh", Rad, "sinh(", " rad)"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric Inverse", "asin", Deg, "asin(", ") -> deg"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric Inverse", "acos", Grad, "acos(", ") -> grad"},
        {"Functions.Trigonometric and Hyperbolic.Hyperbolic Inverse", "atanh", Rad, "atanh(", ") -> rad"},
        {"Functions.Trigonometric and Hyperbolic.Trigonometric Inverse", "Asin", None, "Asin(", ")"},
        {"Functions.Statistics.Distribution", "avg", None, "avg(", ")"},
        {"Functions.Statistics.Attributes", "sum", Deg, "sum(", ")"},
        {"Units.L.Length", "km", Deg, "km", ""},
        {"Constants.Math Constants", "pi", None, "pi", ""},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.name);
        const EntryTemplate t = entryTemplate(findCategory(c.path), c.name, c.unit);
        EXPECT_EQ(t.before, c.before);
        EXPECT_EQ(t.after, c.after);
    }
}

TEST(EntryTemplates, AngleUnitFromTheFlagsInOrder) {
    EXPECT_EQ(angleUnitOf(false, false, false), AngleUnit::None);
    // With several flags set the first in the order deg, grad, rad wins, so the result is one unit
    // whatever the combination.
    EXPECT_EQ(angleUnitOf(true, true, true), AngleUnit::Deg);
    EXPECT_EQ(angleUnitOf(false, true, true), AngleUnit::Grad);
    EXPECT_EQ(angleUnitOf(false, false, true), AngleUnit::Rad);
}

}  // namespace
}  // namespace kalko
