// The output format word: one 32-bit word of bit fields that shapes every
// written number. A field is read as (word AND mask) shifted down to the
// mask's lowest bit; writing a value that does not fit raises "internal fault".
#pragma once

#include <bit>
#include <cstdint>

namespace kalko {

enum class FormatType : std::uint32_t {
    Automatic = 0,
    Scientific = 1,
    FixedPoint = 2,
    Currency = 3,
    Integer = 4,
    Rational = 5,
    Fractional = 6,
};

constexpr std::uint32_t formatTypeCount = 7;

// Each field is named by its mask. `truncation` shares bits with
// `fractionDigits` (it is read only by `Integer`), and `alwaysExponent` is
// `groupWhole` as `Scientific` reads it.
enum class FormatField : std::uint32_t {
    type              = 0xF0000000,
    groupSize         = 0x0F000000,
    fractionDigits    = 0x00F80000,
    truncation        = 0x00E00000,
    significantDigits = 0x0007C000,
    exponentLimit     = 0x00003E00,
    zeroOut           = 0x00000040,
    basePrefix        = 0x00000020,
    trailingZeros     = 0x00000010,
    groupFraction     = 0x00000008,
    groupWhole        = 0x00000004,
    alwaysExponent    = 0x00000004,
    alwaysDecimalMark = 0x00000002,
    showPlus          = 0x00000001,
};

// How `Integer` makes a value whole, in the order of the selector's texts.
enum class Truncation : std::uint32_t {
    Round = 0,      // "round": halves away from zero
    StatRound = 1,  // "sRound": halves to the even neighbour
    Floor = 2,      // "floor"
    Ceiling = 3,    // "ceiling"
    Whole = 4,      // "whole": toward zero
};

struct NumberFormat {
    std::uint32_t word = 0;

    constexpr NumberFormat() = default;
    constexpr explicit NumberFormat(std::uint32_t w) : word(w) {}

    constexpr std::uint32_t get(FormatField field) const {
        const auto mask = static_cast<std::uint32_t>(field);
        return (word & mask) >> lowestBit(mask);
    }

    // Raises "internal fault" when `value` is wider than the field.
    void set(FormatField field, std::uint32_t value);

    constexpr bool has(FormatField flag) const { return get(flag) != 0; }
    void setFlag(FormatField flag, bool on) { set(flag, on ? 1u : 0u); }

    constexpr FormatType type() const { return static_cast<FormatType>(get(FormatField::type)); }
    void setType(FormatType t) { set(FormatField::type, static_cast<std::uint32_t>(t)); }

    friend constexpr bool operator==(NumberFormat, NumberFormat) = default;

private:
    static constexpr int lowestBit(std::uint32_t mask) { return std::countr_zero(mask); }
};

}  // namespace kalko
