/*
 * Finds the first table row that fits a category and an entry name, and builds the text on both
 * sides of the selection from it. entryTemplate joins the name to the row's fixed texts, puts the
 * current list separator into them and adds what depends on the function or the angle unit. Table
 * order carries meaning: rows for single names stand before the general row of their group, and
 * the row for all functions follows the group rows.
 */
#include "app/panels/entry_templates.h"

#include "expr/function_lookup.h"
#include "base/scanner.h"

namespace kalko {

namespace {

// How a row picks its entries.
enum class Names { Any, Exact, Inverse };

// What follows the row's fixed text behind the selection.
enum class Extra { Nothing, ArgumentGaps, AngleConversion, AngleSuffix };

// ";" in the texts stands for the list item separator.
struct TemplateRow {
    const Category* within;
    Names names;
    const char* name;  // Exact rows; Inverse rows: a first letter "a" or "A"
    const char* before;
    const char* after;
    Extra extra;
};

using namespace categories;
using enum Names;
using enum Extra;

// The first row that matches decides.
const TemplateRow templateRows[] = {
    {&functionsBitLevel, Exact, "bNot", "(", ")", Nothing},
    {&functionsBitLevel, Any, nullptr, "(", "; )", Nothing},
    {&functionsFinancial, Exact, "fv", "(", "; 1 year; 5%; month; 0; month)", Nothing},
    {&functionsFinancial, Exact, "pv", "(", "; 1 year; 5%; month; 0; month)", Nothing},
    {&functionsFinancial, Exact, "dur", "(", "; ; 5%; month; 0; month) -> yr", Nothing},
    {&functionsFinancial, Exact, "rate", "(", "; ; 1 year; month; 0; month)", Nothing},
    {&functionsFinancial, Any, nullptr, "(", "; ; 1 year; 5%; month; month)", Nothing},
    {&functionsGeneralMathematics, Exact, "logB", "(; ", ")", Nothing},
    {&functionsGeneralMathematics, Exact, "root", "(; ", ")", Nothing},
    {&functionsGeneralMathematics, Any, nullptr, "(", "", ArgumentGaps},
    {&functionsTrigonometricAndHyperbolic, Inverse, nullptr, "(", ")", AngleConversion},
    {&functionsTrigonometricAndHyperbolic, Any, nullptr, "(", "", AngleSuffix},
    {&functions, Any, nullptr, "(", ")", Nothing},
    {&units, Any, nullptr, "", "", Nothing},
    {&constants, Any, nullptr, "", "", Nothing},
};

// The category is tested first. Only Exact reads row.name, which is null in the other rows.
bool matches(const TemplateRow& row, const Category* category, std::string_view name) {
    if (!isWithin(category, row.within)) return false;
    switch (row.names) {
    case Any: return true;
    case Exact: return name == row.name;
    case Inverse: return !name.empty() && (name.front() == 'a' || name.front() == 'A');
    }
    return false;
}

// The separator is fetched on each call, so a changed list mark shows in the next template. With a
// comma as the mark, "; )" becomes ", )".
std::string withSeparator(std::string_view text) {
    const char separator = markChar(ListSeparator);
    std::string out(text);
    for (char& c : out)
        if (c == ';') c = separator;
    return out;
}

const char* angleUnitName(AngleUnit unit) {
    switch (unit) {
    case AngleUnit::Deg: return "deg";
    case AngleUnit::Grad: return "grad";
    case AngleUnit::Rad: return "rad";
    case AngleUnit::None: break;
    }
    return nullptr;
}

// One separator and blank for every argument after the first the function needs.
std::string argumentGaps(std::string_view name) {
    // A function that needs three arguments gives "; ; )". One that needs a single argument or
    // none, or that is not found, gives just ")".
    const auto index = findFunction(name);
    const int minimum = index ? functionArity(*index).minimum : 0;
    std::string gaps;
    for (int i = 1; i < minimum; ++i) gaps += markText(ListSeparator) + " ";
    return gaps + ")";
}

}  // namespace

AngleUnit angleUnitOf(bool addDeg, bool addGrad, bool addRad) {
    if (addDeg) return AngleUnit::Deg;
    if (addGrad) return AngleUnit::Grad;
    if (addRad) return AngleUnit::Rad;
    return AngleUnit::None;
}

// For "root" the result is "root(; " and ")", so a selected 8 becomes the second argument: "root(;
// 8)".
EntryTemplate entryTemplate(const Category* category, std::string_view name, AngleUnit unit) {
    for (const TemplateRow& row : templateRows) {
        if (!matches(row, category, name)) continue;
        EntryTemplate result{std::string(name) + withSeparator(row.before), withSeparator(row.after)};
        const char* unitName = angleUnitName(unit);
        switch (row.extra) {
        case Nothing: break;
        case ArgumentGaps: result.after += argumentGaps(name); break;
        // The unit applies to the result, so it goes behind the closing parenthesis: with Deg the
        // text ends in ") -> deg".
        case AngleConversion:
            if (unitName) result.after += std::string(" -> ") + unitName;
            break;
        // Here the unit belongs to the argument and must come before the parenthesis, as in "
        // deg)". That is why these rows leave their own closing text empty.
        case AngleSuffix:
            if (unitName) result.after += std::string(" ") + unitName;
            result.after += ")";
            break;
        }
        return result;
    }
    // No row fits, so the name goes in bare, without parentheses.
    return {std::string(name), ""};
}

}  // namespace kalko
