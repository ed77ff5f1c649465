// What every fuzz target checks besides the absence of crashes: the texts
// the core writes, the error codes it raises, and the format words under
// which the writer may refuse.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/errors.h"
#include "base/scanner.h"
#include "numbers/number_format.h"

namespace kalko::fuzz {

// A broken property: said on stderr, then abort, which libFuzzer reports
// with the input that did it.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "property broken: %s: \"%.*s\"\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void require(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) fail(what, detail);
}

inline bool isCode(std::int32_t code) { return code >= InvalidExpression && code <= DivisionByZero; }

// Digits, the marks the writer uses (current characters), the signs, the
// blank, "/" and "e"; "inf" and "NaN" are taken as whole words.
inline bool isWrittenText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i, 3) == "inf" || text.substr(i, 3) == "NaN") {
            i += 2;
            continue;
        }
        const bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
        bool mark = false;
        for (MarkKind kind : {DecimalMark, GroupMark, BaseMark, ExponentMark, OpenParen, CloseParen,
                              ListSeparator, Plus, Minus, Divide}) {
            mark = mark || c == markChar(kind);
        }
        if (!digit && !mark && c != ' ' && c != 'e') return false;
    }
    return true;
}

// The writer's refusals that a format word may cause: "internal fault" when
// the scientific form, which Automatic always reaches with 0 significant
// digits, finds no room for significantDigits - 1; and when the Integer
// truncation field holds one of the three values that name no method.
inline bool formatMayRefuse(NumberFormat format) {
    const FormatType type = format.type();
    const bool scientific = type == FormatType::Automatic || type == FormatType::Scientific;
    if (scientific && format.get(FormatField::significantDigits) == 0) return true;
    return type == FormatType::Integer && format.get(FormatField::truncation) > 4;
}

// A format word from the input: mostly one of the seven types, sometimes a
// stored word's stray type.
inline NumberFormat consumeFormat(FuzzedDataProvider& data) {
    NumberFormat format(data.ConsumeIntegral<std::uint32_t>());
    if (data.ConsumeBool()) format.set(FormatField::type, format.get(FormatField::type) % formatTypeCount);
    return format;
}

}  // namespace kalko::fuzz
