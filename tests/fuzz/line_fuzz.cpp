// Fuzzes the evaluation of a work-area line through answerLine with a random
// format word and either decimal mark. Checks that every line either yields
// a result written with the writer's characters or an error with one of the
// table's codes, its caret within the line, and that "internal fault" comes
// only from a format word under which the writer refuses.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "expr/line_rules.h"
#include "expr/parser.h"
#include "fuzz_checks.h"
#include "fuzz_prologue.h"

using namespace kalko;

namespace {

// The evaluation alone succeeds: the refusal was the writer's.
bool evaluates(const std::string& expression) {
    try {
        evaluate(expression);
        return true;
    } catch (const Except&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzz::useDecimalMark(data);
    const NumberFormat format = fuzz::consumeFormat(data);
    const std::string line = data.ConsumeRemainingBytesAsString();

    errorPosition = 0;  // a position left from an earlier input says nothing
    const LineAnswer answer = answerLine(line, format);
    switch (answer.action) {
    case LineAction::Result:
    case LineAction::Bare:
        fuzz::require(!answer.result.empty(), "an empty result", line);
        fuzz::require(fuzz::isWrittenText(answer.result), "a character the writer does not write",
                      answer.result);
        break;
    case LineAction::Error: {
        char word[16];
        std::snprintf(word, sizeof word, "%08X", format.word);
        const std::string detail = answer.errorText + "\" with word " + word + ", caret " +
                                   std::to_string(answer.caret) + ", \"";
        fuzz::require(fuzz::isCode(answer.code), "a code outside the table", detail);
        fuzz::require(answer.caret >= 0 && answer.caret <= static_cast<int>(answer.expression.size()),
                      "a caret outside the expression", detail);
        if (answer.code == InternalFault) {
            fuzz::require(fuzz::formatMayRefuse(format) && evaluates(answer.expression),
                          "an internal fault", detail);
        }
        break;
    }
    case LineAction::NewLine:
    case LineAction::Empty: break;
    }
    resetMarks();
    return 0;
}
