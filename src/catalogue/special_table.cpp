/*
 * Supplies the named quantities that a single real cannot describe, as one constant array handed
 * out through a read-only view. A temperature scale puts kelvins per degree in the real part and
 * its reading at absolute zero in the imaginary part, so the two parts are not a complex number
 * there. The entries are checked during compilation for count, order and closed name blocks.
 */
#include "catalogue/special_table.h"

#include "catalogue/math_constants.h"
#include "catalogue/name_block_check.h"

namespace kalko {
namespace {

using namespace categories;

// The offsets are the double-precision numbers, widened.
constexpr Extended celsiusOffset = -273.15;
// (32 + 459.67) * 5/9 = 273.15, the freezing point in kelvins.
constexpr Extended fahrenheitOffset = -459.67;
constexpr Extended reaumurOffset = -218.52;
constexpr Extended fiveNinths = 5.0L / 9;

// The literal's own final NUL, after the last written \0, is the empty text that closes each
// block.
constexpr SpecialEntry entries[] = {
    {"C\0" "sCelsius\0" "scentigrade\0",       &unitsTemperature,        1,           celsiusOffset},
    {"Celsius\0" "mC\0",                       &unitsTemperature,        1,           celsiusOffset},
    {"centigrade\0" "mC\0",                    &unitsTemperature,        1,           celsiusOffset},
    {"e: Euler number\0",                      &constantsMathConstants,  extendedE,   0},
    {"F\0" "sFahrenheit\0",                    &unitsTemperature,        fiveNinths,  fahrenheitOffset},
    {"Fahrenheit\0" "mF\0",                    &unitsTemperature,        fiveNinths,  fahrenheitOffset},
    {"i: imaginary number\0",                  &constantsMathConstants,  0,           1},
    {"K\0" "sKelvin\0",                        &unitsTemperature,        1,           0},
    {"Kelvin\0" "mK\0",                        &unitsTemperature,        1,           0},
    {"pi: circle periphery / diametre\0",      &constantsMathConstants,  extendedPi,  0},
    {"R\0" "sRankine\0",                       &unitsTemperature,        fiveNinths,  0},
    {"Rankine\0" "mR\0",                       &unitsTemperature,        fiveNinths,  0},
    {"Reaumur\0",                              &unitsTemperature,        1.25,        reaumurOffset},
};

static_assert(std::size(entries) == 13);
static_assert(detail::strictlySorted(std::span<const SpecialEntry>(entries)));
static_assert(detail::blocksEnd(std::span<const SpecialEntry>(entries)));

}  // namespace

// The array is static, so the view never dangles.
std::span<const SpecialEntry> specialTable() { return entries; }

}  // namespace kalko
