/*
 * Checks how compareValues orders complex values and how sortValues applies that order to a
 * ValueList. The comparisons use either the default keys, real part and then imaginary part, or an
 * explicit array of keys tried in turn. The list tests append values, sort the span in place and
 * read the list back.
 */
#include "library/ordering.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/value_list.h"

namespace kalko {
namespace {

TEST(Ordering, ComparesByRealPartThenImaginaryPart) {
    EXPECT_EQ(compareValues(Value(1, 2), Value(1, 3)), -1);
    EXPECT_EQ(compareValues(Value(1, 2), Value(0, 9)), 1);
    EXPECT_EQ(compareValues(Value(1, 2), Value(1, 2)), 0);
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    // A NaN is neither less nor greater than 5, so the real parts count as equal and the imaginary
    // parts decide: 1 against 1, then 1 against 2.
    EXPECT_EQ(compareValues(Value(nan, 1), Value(5, 1)), 0);
    EXPECT_EQ(compareValues(Value(nan, 1), Value(5, 2)), -1);
}

TEST(Ordering, OtherKeysCompareMagnitudeAndAngle) {
    const SortKey byMagnitude[] = {SortKey::Magnitude};
    const SortKey byAngle[] = {SortKey::Argument, SortKey::Real};
    // The magnitudes are 5 and 6, although the real part 3 is above -6.
    EXPECT_EQ(compareValues(Value(3, 4), Value(-6, 0), byMagnitude), -1);
    EXPECT_EQ(compareValues(Value(0, 1), Value(-1, 0), byAngle), -1);
    // Both angles are 0, so the second key decides, 2 against 1.
    EXPECT_EQ(compareValues(Value(2, 0), Value(1, 0), byAngle), 1);
}

std::vector<Value> sorted(std::initializer_list<Value> values) {
    ValueList list;
    for (const Value& v : values) list.append(v);
    sortValues(list.values());
    std::vector<Value> out;
    for (std::size_t i = 0; i < list.count(); ++i) out.push_back(*list.at(i));
    return out;
}

TEST(Ordering, SortsAListByTheDefaultKeys) {
    const auto out = sorted({Value(1, 3), Value(0, 9), Value(1, 2), Value(-4, 0), Value(1, 2)});
    const Extended re[] = {-4, 0, 1, 1, 1}, im[] = {0, 9, 2, 2, 3};
    ASSERT_EQ(out.size(), 5u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(out[i].re, re[i]);
        EXPECT_EQ(out[i].im, im[i]);
    }
}

TEST(Ordering, ASortedListWithNaNsKeepsItsValuesAndStillGrows) {
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    ValueList list;
    // NaNs make "equal" intransitive; the sort must still end with every value.
    for (int i = 0; i < 37; ++i) list.append(Value(i % 3 == 0 ? nan : (i * 7919) % 101, 0));
    sortValues(list.values());
    ASSERT_EQ(list.count(), 37u);
    int nans = 0;
    for (std::size_t i = 0; i < list.count(); ++i) nans += list.at(i)->re != list.at(i)->re;
    // The multiples of 3 from 0 to 36 number 13.
    EXPECT_EQ(nans, 13);
    for (int i = 0; i < 40; ++i) list.append(Value(i, 0));
    EXPECT_EQ(list.count(), 77u);
    // Index 76 is 37 sorted values plus the last appended one, 39.
    EXPECT_EQ(list.at(76)->re, 39);
}

}  // namespace
}  // namespace kalko
