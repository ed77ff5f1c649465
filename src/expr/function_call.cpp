/*
 * Checks an argument count against the function's arity, then picks the operation pointer that
 * fits and calls it. Functions with a variable count get the whole list, those with a fixed count
 * get separate values. Failures leave through raiseError, so a return always carries a result.
 */
#include "expr/function_call.h"

#include "base/errors.h"
#include "catalogue/function_table.h"
#include "expr/function_lookup.h"
#include "library/argument_checks.h"

namespace kalko {

Value callFunction(std::optional<std::size_t> index, std::int32_t position, const ValueList& list) {
    if (!index) raiseError(UnknownName, position);
    const Arity arity = functionArity(*index);
    const FunctionOperation& operation = functionTable[*index].operation;
    const std::size_t count = list.count();
    if (count < static_cast<std::size_t>(arity.minimum)) raiseError(InsufficientArguments, position);
    // noMaximum is a marker, not a limit, and must not be compared with the count.
    if (arity.maximum != noMaximum && count > static_cast<std::size_t>(arity.maximum)) {
        // Two real arguments to a one-argument function are one complex value.
        if (arity.maximum == 1 && count == 2) {
            // Arguments 3 and 4 become the one value 3+4i. If either is not real, the call falls
            // through to the excess error.
            const Value& a = *list.at(0);
            const Value& b = *list.at(1);
            if (checkRealValue(a, NoRequirement, unknownPosition) &&
                checkRealValue(b, NoRequirement, unknownPosition)) {
                if (!operation.one) raiseError(InvalidExpression);
                return operation.one(Value(a.re, b.re));
            }
        }
        raiseError(ExcessiveArguments, position);
    }
    // Decided by the arity, not by the count: a function taking one to three arguments uses its
    // list operation even when given one.
    if (arity.minimum != arity.maximum) {
        if (!operation.list) raiseError(InvalidExpression);
        return operation.list(list);
    }
    // The limits are equal here and both were checked, so count is exactly the function's arity.
    switch (count) {
    case 0:
        if (operation.none) return operation.none();
        break;
    case 1:
        if (operation.one) return operation.one(*list.at(0));
        break;
    case 2:
        if (operation.two) return operation.two(*list.at(0), *list.at(1));
        break;
    case 3:
        if (operation.three) return operation.three(*list.at(0), *list.at(1), *list.at(2));
        break;
    default: break;
    }
    // A fixed count above three, or an operation the table lacks.
    raiseError(InvalidExpression);
}

}  // namespace kalko
