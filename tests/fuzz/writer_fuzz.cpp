// Fuzzes writeValue with random values (every valid extended encoding:
// normal, subnormal, zero, infinite, NaN; real or complex), random format
// words, bases 2 to 36 and either decimal mark. Checks the characters of the
// text, the refusals, that the short decimal path writes the general text,
// and that a finite value written in Scientific with 20 significant digits
// reads back to itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz_checks.h"
#include "fuzz_prologue.h"
#include "numbers/number_reader.h"
#include "numbers/number_writer.h"

using namespace kalko;

namespace {

// Values the writer treats specially, or whose neighbours it rounds.
constexpr Extended notable[] = {
    0.0L, 1.0L, 0.5L, 2.5L, 1e-12L, 0.999999999999L, 99999999.7L, 999999.9999999999L, 1.0L / 3,
    255.0L, 12345678.5L, 3.14159265358979323846L, 1e19L, 18446744073709551615.0L,
    std::numeric_limits<Extended>::max(), std::numeric_limits<Extended>::min(),
    std::numeric_limits<Extended>::denorm_min(), std::numeric_limits<Extended>::infinity(),
    std::numeric_limits<Extended>::quiet_NaN(),
};

// A valid x87 encoding from 10 bytes: the explicit integer bit is set
// exactly when the exponent is not 0, so no unnormals or pseudo-denormals.
Extended anyExtended(FuzzedDataProvider& data) {
    const std::uint64_t fraction = data.ConsumeIntegral<std::uint64_t>();
    const std::uint16_t signAndExponent = data.ConsumeIntegral<std::uint16_t>();
    const bool normal = (signAndExponent & 0x7FFF) != 0;
    const std::uint64_t mantissa = normal ? fraction | (std::uint64_t{1} << 63) : fraction & ~(std::uint64_t{1} << 63);
    Extended x = 0;
    std::memcpy(&x, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
    return x;
}

Extended someValue(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const Extended x = notable[data.ConsumeIntegralInRange<std::size_t>(0, std::size(notable) - 1)];
        return data.ConsumeBool() ? -x : x;
    }
    case 1: return static_cast<Extended>(data.ConsumeIntegral<std::int64_t>()) /
                   (1 << data.ConsumeIntegralInRange(0, 20));
    default: return anyExtended(data);
    }
}

// Half a unit of the 20th significant digit, plus what the two conversions
// lose: 20 digits accumulated by multiply-then-add, and the powers of the
// base, which writer and reader both take from e^(y ln B), where the rounding
// of y ln B grows with |y ln B|, about |ln x|. Measured over millions of
// values in every base: at most about 21 ulps plus 0.95 ulp per unit of
// |ln x|; allowed: 32 ulps plus 2 per unit.
Extended readBackTolerance(Extended x, std::uint32_t base) {
    if (x == 0) return 0;
    const Extended ulp = std::ldexp(1.0L, -63);
    return std::fabs(x) * (0.5L * std::pow(static_cast<Extended>(base), -19.0L) +
                           (32 + 2 * std::fabs(std::log(std::fabs(x)))) * ulp) +
           16 * std::numeric_limits<Extended>::denorm_min();
}

// The text with the value and base it came from, for the report.
std::string described(const std::string& text, Extended x, std::uint32_t base) {
    char value[64];
    std::snprintf(value, sizeof value, "%La", x);
    return text + "\" from " + value + " in base " + std::to_string(base) + ", \"";
}

void checkShortDecimal(Extended x, NumberFormat format) {
    std::string text;
    if (!appendShortDecimal(text, x, format)) return;
    const std::string detail = described(text, x, 10);
    try {
        fuzz::require(text == writeReal(x, format, 10), "the short decimal text is not the general one", detail);
    } catch (const Except&) {
        fuzz::fail("the general steps raise where the short decimal path writes", detail);
    }
}

void checkReadBack(Extended x, NumberFormat shape, std::uint32_t base) {
    if (!std::isfinite(x)) return;
    // The flags that change the text but not its value; zero-out is not one.
    NumberFormat format(shape.word & 0x0F00003F);
    format.setType(FormatType::Scientific);
    format.set(FormatField::significantDigits, 20);
    if (format.get(FormatField::groupSize) == 0) format.set(FormatField::groupSize, 3);
    const std::string text = writeReal(x, format, base);
    const int readBase = format.has(FormatField::basePrefix) ? 10 : static_cast<int>(base);
    // Inside the powers' limits with room for the mantissa: e^-11355 is
    // about the smallest normal number, e^11354 a little below the largest.
    const Extended logarithm = x == 0 ? 0 : std::log(std::fabs(x));
    const bool readable = logarithm > -11355 && logarithm < 11354;
    const std::string detail = described(text, x, base);
    Extended y = 0;
    int n = 0;
    try {
        n = readNumber(text, 0, readBase, y);
    } catch (const Except& e) {
        fuzz::require(!readable, "a written number does not read back", detail);
        fuzz::require(e.code == LimitExceeded || e.code == DomainRange, "a written number raises", detail);
        return;
    }
    fuzz::require(n == static_cast<int>(text.size()), "a written number reads back only in part", detail);
    fuzz::require(std::fabs(y - x) <= readBackTolerance(x, base), "a written number reads back changed", detail);
    fuzz::require(std::signbit(y) == std::signbit(x) || x == 0, "a written number reads back with another sign", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzz::useDecimalMark(data);
    const NumberFormat format = fuzz::consumeFormat(data);
    const auto base = data.ConsumeIntegralInRange<std::uint32_t>(2, 36);
    Value value(someValue(data), 0);
    if (data.ConsumeBool()) value.im = someValue(data);

    try {
        const std::string text = writeValue(value, format, base);
        fuzz::require(!text.empty(), "empty text");
        fuzz::require(fuzz::isWrittenText(text), "a character the writer does not write", text);
    } catch (const Except& e) {
        const bool refusal = e.code == InternalFault && fuzz::formatMayRefuse(format);
        if (!refusal) fuzz::fail("writeValue raised", errorMessage(e.code));
    }
    checkShortDecimal(value.re, format);
    checkReadBack(value.re, format, base);
    resetMarks();
    return 0;
}
