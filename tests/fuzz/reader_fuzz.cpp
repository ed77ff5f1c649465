// Fuzzes readNumber at a random position (up to just beyond the end) of
// random bytes, in a random base 2 to 36 and with either decimal mark.
// Checks that it never consumes beyond the text, that what it reads is a
// finite number, and that it fails only with the reader's codes, positioned
// within the text (a range-checked primitive places "domain range" at 0).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "fuzz_prologue.h"
#include "numbers/number_reader.h"

using namespace kalko;

namespace {

bool isReaderCode(std::int32_t code) {
    switch (code) {
    case InvalidDigit:
    case WrongBase:
    case DomainRange:
    case InvalidFormat:
    case MisplacedGroupMark:
    case LimitExceeded:
    case Incomplete:
    case MissingExponent:
    case DivisionByZero: return true;
    default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzz::useDecimalMark(data);
    const int base = data.ConsumeIntegralInRange(2, 36);
    const auto position = data.ConsumeIntegral<std::uint16_t>();
    const std::string text = data.ConsumeRemainingBytesAsString();
    const int length = static_cast<int>(text.size());
    const int pos = position % (length + 2);

    errorPosition = -2;
    Extended value = 0;
    try {
        const int n = readNumber(text, pos, base, value);
        fuzz::require(n >= 0 && (n == 0 || pos + n <= length), "read beyond the text", text);
        fuzz::require(n == 0 || std::isfinite(value), "read a number that is not finite", text);
    } catch (const Except& e) {
        fuzz::require(isReaderCode(e.code), "a code the reader does not raise", errorMessage(e.code));
        const std::string detail = text + "\" at " + std::to_string(pos) + " in base " + std::to_string(base) +
                                   ": " + errorMessage(e.code) + " at " + std::to_string(errorPosition) + ", \"";
        fuzz::require(errorPosition >= 0 && errorPosition <= length, "an error placed outside the text",
                      detail);
    }
    resetMarks();
    return 0;
}
