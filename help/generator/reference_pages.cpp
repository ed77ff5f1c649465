// The reference: a page for every function, unit, constant and category,
// written from the catalogue tables, with examples computed by the engine.
#include <algorithm>
#include <string>

#include "catalogue/function_table.h"
#include "catalogue_walk.h"
#include "expr/function_lookup.h"
#include "expr/line_rules.h"
#include "expr/unit_lookup.h"
#include "function_help.h"
#include "help_site.h"
#include "numbers/number_writer.h"
#include "numbers/output_formats.h"

namespace kalko::help {

namespace {

// The first preset serves three uses: the format computedSheet falls back on, the base that
// precise() copies, and the format word checkSheet gets for the printed function examples.
const NumberFormat automatic = formatPresets[0];

// Values in base units with all the digits the definitions carry, and no
// zeroing of the tiny physical constants.
NumberFormat precise() {
    // A copy is changed here, so the examples on the same page still come out in the plain
    // automatic format.
    NumberFormat word = automatic;
    word.setFlag(FormatField::zeroOut, false);
    word.set(FormatField::significantDigits, 15);
    word.set(FormatField::fractionDigits, 15);
    return word;
}

// The link shows the spelling of the entry that was found, not the one asked for. A name findEntry
// does not know becomes plain code text without a link, so it cannot add a dead link for checkSite
// to report.
std::string entryLink(const std::string& name) {
    const Entry* entry = findEntry(name);
    return entry ? link(entry->file, "<code>" + escapeHtml(entry->name) + "</code>")
                 : "<code>" + escapeHtml(name) + "</code>";
}

// No names give an empty string, which fact() turns into no table row at all; the callers rely on
// that instead of testing for an empty list.
std::string linkList(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + entryLink(name);
    return out;
}

std::string aliasList(const Entry& entry) {
    std::vector<std::string> names;
    for (const Entry* alias : aliasesOf(entry)) names.push_back(alias->name);
    return linkList(names);
}

// The see-also names that are not already listed as other names.
std::string seeAlsoList(const Entry& entry) {
    // The comparison below is by pointer, so findEntry and aliasesOf have to hand out the same
    // Entry objects. An unknown name gives null, which matches no alias; it stays in the list and
    // entryLink prints it without a link.
    std::vector<std::string> names;
    const std::vector<const Entry*> aliases = aliasesOf(entry);
    for (const std::string& name : entry.seeAlso) {
        const Entry* other = findEntry(name);
        if (std::find(aliases.begin(), aliases.end(), other) == aliases.end()) names.push_back(name);
    }
    return linkList(names);
}

// Label and value go into the row as they are, so a caller passes finished HTML and escapes plain
// text first. An empty value drops the row, which is how entries without a main name, other names
// or see-also names get a shorter table.
std::string fact(const char* label, const std::string& value) {
    return value.empty() ? "" : "<tr><th>" + std::string(label) + "</th><td>" + value + "</td></tr>\n";
}

// A sheet of lines computed here: each must evaluate without an error.
std::string computedSheet(Site& site, const std::vector<std::string>& lines, const std::string& where,
                          NumberFormat format = automatic) {
    // A failing line is reported but still put into the sheet: the page gets written and the run
    // goes on, so one run gathers the problems of all pages.
    std::string sheet;
    for (const std::string& line : lines) {
        const LineAnswer answer = answerLine(line, format);
        if (answer.action == LineAction::Error) {
            site.problem(where + ": \"" + line + "\" gives " + sheetLine(answer));
        }
        sheet += (sheet.empty() ? "" : "\n") + sheetLine(answer);
    }
    return sheet;
}

// Equal bounds give one number and unequal ones a range: 2 and 2 give "2", 1 and 3 give "1 to 3",
// 0 and 0 give "none". The unlimited case is tested first, so that the noMaximum marker is not
// printed as a number there.
std::string arityText(const Arity& arity) {
    if (arity.minimum == 0 && arity.maximum == noMaximum) return "any number, none included";
    if (arity.minimum == arity.maximum) {
        return arity.minimum == 0 ? "none" : std::to_string(arity.minimum);
    }
    return std::to_string(arity.minimum) + " to " + std::to_string(arity.maximum);
}

// The names are compared exactly, case included. The pointer is used after the loop has ended, so
// the table functionHelp() hands out must outlive this call.
const FunctionHelp* helpOf(const std::string& name) {
    for (const FunctionHelp& help : functionHelp()) {
        if (name == help.name) return &help;
    }
    return nullptr;
}

// A function without a reference text gets no page, only a problem. The caller still adds its
// keyword, so checkSite will then complain about the missing page too.
void writeFunctionPage(Site& site, const Entry& entry) {
    const FunctionHelp* help = helpOf(entry.name);
    if (help == nullptr) {
        site.problem("function " + entry.name + " has no text in the reference");
        return;
    }
    // The name must be one findFunction knows, as the result is dereferenced at once: each
    // function entry of the catalogue needs a function of that name in the engine.
    const Arity arity = functionArity(*findFunction(entry.name));
    std::string call = "<code>" + escapeHtml(entry.name) + "(" + escapeHtml(help->arguments) + ")</code>";
    // Calling without parentheses is shown for functions that take at most one argument. Bounds 1
    // and 1, or 0 and 1, add the form with a bare operand, bounds 0 and 0 add the bare name, and 2
    // and 2 leave the parenthesised call alone.
    if (arity.minimum <= 1 && arity.maximum == 1) {
        call += " or, for a single operand, <code>" + escapeHtml(entry.name) + " " + escapeHtml(help->arguments) + "</code>";
    } else if (arity.maximum == 0) {
        call += " or <code>" + escapeHtml(entry.name) + "</code>";
    }
    std::string body = "<p class=\"lead\"><b>" + escapeHtml(entry.name) + "</b>";
    if (!entry.description.empty()) body += ": " + escapeHtml(entry.description);
    // The text and the note of the help table are inserted unescaped and so have to be HTML
    // already, while the sheet is plain text that sheetHtml escapes.
    body += "</p>\n<table class=\"facts\">\n" + fact("Call", call) + fact("Arguments", arityText(arity)) +
            fact("Category", entry.category == &noCategory ? "none: shown in no menu and no panel"
                                                           : categoryLink(*entry.category)) +
            fact("Another name of", entry.main.empty() ? "" : entryLink(entry.main)) +
            fact("Other names", aliasList(entry)) + fact("See also", seeAlsoList(entry)) +
            "</table>\n<p>" + help->text + help->note + "</p>\n<h2>Examples</h2>\n" + sheetHtml(help->sheet);
    // The page shows the sheet as it stands in the table, not as the engine computes it. This
    // check is what ties the two together; a difference is reported and the page is written all
    // the same.
    checkSheet(site, help->sheet, automatic.word, false, entry.file);
    site.writePage(entry.file, entry.name, body);
}

// The base unit an entry's value is in: the last parenthesised part of its
// description, or of its main entry's.
std::string baseUnitOf(const Entry& entry) {
    // An entry without a description borrows that of the entry it stands for, step by step. The
    // limit of four hops ends the walk even if entries should name each other in a circle.
    const Entry* source = &entry;
    for (int hops = 0; hops < 4 && source->description.empty(); ++hops) {
        // The main name goes before the referred one, so refers is followed just when main is
        // empty.
        const std::string& next = !source->main.empty() ? source->main : source->refers;
        const Entry* found = next.empty() ? nullptr : findEntry(next);
        if (found == nullptr) break;
        source = found;
    }
    const std::string& d = source->description;
    if (d.empty() || d.back() != ')') return "";
    // Searching from the back picks the last pair: "Foot (m)" has 8 characters with the bracket at
    // 5, so one character from position 6 is taken, "m". A description that does not end in a
    // closing bracket has no base unit.
    const std::size_t open = d.rfind('(');
    return open == std::string::npos ? "" : d.substr(open + 1, d.size() - open - 2);
}

// This compares with one exact category, while isPrefix asks isWithin and so goes by the category
// tree.
bool isTemperature(const Entry& entry) { return entry.category == &categories::unitsTemperature; }
bool isPrefix(const Entry& entry) {
    return isWithin(entry.category, &categories::constantsPrefixMultipliers);
}

// Returns finished HTML, with the numbers and the base unit escaped here, since fact() escapes
// nothing. A temperature entry keeps its scale in the real part and its offset in the imaginary
// part, so it must be caught before writeValue would print the pair as one complex number.
std::string valueText(const Entry& entry, const std::string& base) {
    if (isTemperature(entry)) {
        return "a scale of " + escapeHtml(writeReal(entry.value.re, precise(), 10)) +
               " kelvin per degree, offset " + escapeHtml(writeReal(entry.value.im, precise(), 10)) +
               " (in kelvin); <code>-&gt;</code> applies the offset";
    }
    std::string text = escapeHtml(writeValue(entry.value, precise(), 10));
    if (!base.empty()) text += " " + escapeHtml(base);
    return text;
}

// Each line returned is evaluated by computedSheet, so it has to be valid input for the engine.
// The cases run from special to general, and the last one, the bare name, fits an entry of any
// kind.
std::vector<std::string> quantityExamples(const Entry& entry, const std::string& base) {
    if (isTemperature(entry)) {
        // K and its other names convert to C and F, because the line used for the remaining
        // scales, a conversion to K, would only turn kelvin into itself.
        if (entry.name == "K" || entry.main == "K") return {"0 " + entry.name + " -> C", "300 " + entry.name + " -> F"};
        return {"0 " + entry.name + " -> K", "100 " + entry.name + " -> K"};
    }
    if (isWithin(entry.category, &categories::constantsPrefixMultipliersSiPrefixes)) {
        // The prefix is glued to a unit name, so an entry "kilo" gives the lines "kilo" and "1
        // kilometer -> m".
        return {entry.name, "1 " + entry.name + "meter -> m"};
    }
    // A base unit that is itself a name, and another one: a conversion.
    const std::optional<Value> baseValue = base.empty() ? std::nullopt : lookupUnitName(base);
    // A unit "ft" with base "m" gives "1 ft -> m" and "5 ft". A base text that lookupUnitName
    // cannot read falls through to the bare name, and so does a unit that is its own base, where a
    // conversion would show nothing.
    if (entry.kind == EntryKind::Unit && baseValue && findEntry(base) != findEntry(entry.name)) {
        return {"1 " + entry.name + " -> " + base, "5 " + entry.name};
    }
    return {entry.name};
}

// The plural that names this entry: its name with an "s", unless that is
// the name of another entry.
std::string pluralOf(const Entry& entry) {
    // The added s may make the lookup read the name as something else, so the plural counts only
    // if both parts of its value equal those of the entry exactly. An empty result means that
    // there is no such plural.
    const std::string plural = entry.name + "s";
    if (findEntry(plural) != nullptr) return "";
    const std::optional<Value> value = lookupUnitName(plural);
    if (!value || !(value->re == entry.value.re) || !(value->im == entry.value.im)) return "";
    return plural;
}

// Serves units, prefix multipliers and constants alike. The base unit is worked out once and
// shared by the value row and the examples. The entry's category is dereferenced for its link, so
// it must not be null.
void writeQuantityPage(Site& site, const Entry& entry) {
    const std::string base = baseUnitOf(entry);
    const char* kind = entry.kind == EntryKind::Unit ? "Unit"
                       : isPrefix(entry)            ? "Prefix multiplier"
                                                    : "Constant";
    std::string body = "<p class=\"lead\"><b>" + escapeHtml(entry.name) + "</b>";
    if (!entry.description.empty()) body += ": " + escapeHtml(entry.description);
    body += "</p>\n";
    if (!entry.refers.empty()) {
        body += "<p>This name puts " + entryLink(entry.refers) + " into a second category, " +
                categoryLink(*entry.category) + "; menus and panels show " + entryLink(entry.refers) +
                " there.</p>\n";
    }
    body += "<table class=\"facts\">\n" + fact("Kind", kind) + fact("Value", valueText(entry, base)) +
            fact("Category", categoryLink(*entry.category)) +
            fact("Another name of", entry.main.empty() ? "" : entryLink(entry.main)) +
            fact("Other names", aliasList(entry)) + fact("See also", seeAlsoList(entry)) + "</table>\n";
    if (entry.category == &categories::constantsHidden) {
        body += "<p>A valid name in expressions, shown in no menu and no panel.</p>\n";
    }
    // Temperature scales are left out, because with an offset in their value the sentence about
    // five times the value would be wrong for them.
    if (entry.kind == EntryKind::Unit && !isTemperature(entry)) {
        // Names of many forms (ft, kph, Celsius) take a prefix or a final s
        // as any other: the rule is told, not shown glued to this name.
        const bool plural = !pluralOf(entry).empty();
        // The plural itself is not printed; whether there is one only picks the wording.
        body += "<p>A unit is a plain number, its size in the base unit of its kind: <code>5 " +
                escapeHtml(entry.name) + "</code> is five times the value above. Write <code>-&gt; " +
                escapeHtml(entry.name) + "</code> behind a quantity to express it in this unit. " +
                (plural ? "The name is also read with a final s, and a" : "A") +
                " prefix multiplier such as <code>kilo</code> may stand in front of it. See "
                "<a href=\"../guide/units.html\">Units and conversion</a>.</p>\n";
    }
    // The formats write parts below 1e-12 as 0 unless told otherwise.
    const bool tiny = entry.value.re != 0 && entry.value.re < 1e-12L && entry.value.re > -1e-12L;
    // The limits tested above are exclusive: 5e-13 counts as tiny, 1e-12 does not. An exact zero
    // is left out, since it is written as 0 with or without the flag.
    body += "<h2>Examples</h2>\n";
    NumberFormat format = automatic;
    if (tiny) {
        body += "<p>In the Scientific output format with \"Zero-out insignificant values\" off; with it "
                "on, as the Automatic, Scientific and Fixed point formats have it by default, values below "
                "1e-12 are written as 0.</p>\n";
        // The paragraph above calls this format Scientific, so preset 1 has to remain that one if
        // the table of presets is reordered. The flag is changed in a copy, not in the preset.
        format = formatPresets[1];
        format.setFlag(FormatField::zeroOut, false);
    }
    body += sheetHtml(computedSheet(site, quantityExamples(entry, base), entry.file, format));
    site.writePage(entry.file, entry.name, body);
}

// Only the entry's own name is a link; the main name, the referred name and the description follow
// as escaped plain text.
std::string entryItem(const Entry& entry) {
    std::string item = entryLink(entry.name);
    if (!entry.main.empty()) item += " (= " + escapeHtml(entry.main) + ")";
    if (!entry.refers.empty()) item += " (for " + escapeHtml(entry.refers) + ")";
    if (!entry.description.empty()) item += ": " + escapeHtml(entry.description);
    return item;
}

// The keypad pages live in the guide; the category page points there.
std::string keypadAnchor(const Category& category) { return "guide/keypads.html#" + slug(category.caption); }

// Subcategories come before entries, and either section is left out when it would be empty, so
// that no list without items is written.
void writeCategoryPage(Site& site, const Category& category) {
    std::string body = "<p class=\"lead\">Category <b>" + escapeHtml(categoryPath(category)) + "</b>";
    if (const Category* parent = categoryParent(category)) body += ", within " + categoryLink(*parent);
    body += ".</p>\n";
    if (category.firstChild != nullptr) {
        body += "<h2>Categories</h2>\n<ul>\n";
        // Categories form a tree of first child and next sibling, and following next from the
        // first child gives the children in their order.
        for (const Category* child = category.firstChild; child; child = child->next) {
            body += "<li>" + categoryLink(*child) + "</li>\n";
        }
        body += "</ul>\n";
    }
    // The keypads category itself gets no such line, as the anchor is made from the caption of a
    // single keypad. For the link to land, the guide's page must carry an anchor equal to the slug
    // of that caption.
    if (isWithin(&category, &categories::keypads) && &category != &categories::keypads) {
        body += "<p>A hand-made keypad: see " + link(keypadAnchor(category), "Keypads and boards") + ".</p>\n";
    }
    const std::vector<const Entry*> entries = entriesIn(category);
    if (!entries.empty()) {
        // The count takes in the other names too, so it can be higher than the number of buttons.
        body += "<h2>Entries</h2>\n<p>" + std::to_string(entries.size()) +
                " names, in the order of the menu and the button panel; names in parentheses are "
                "other names, which get no button of their own.</p>\n<ul>\n";
        for (const Entry* entry : entries) body += "<li>" + entryItem(*entry) + "</li>\n";
        body += "</ul>\n";
    }
    if (&category == &categories::constantsHidden) {
        body += "<p>These names are valid in expressions but shown in no menu and no panel.</p>\n";
    }
    site.writePage(categoryFile(category), categoryPath(category), body);
}

// Builds the contents branch of a category with subcategories first and entries after them. The
// flag is handed down unchanged, so a branch has entries at all levels or at none.
TocNode tocOf(const Category& category, bool withEntries) {
    TocNode node{category.caption, categoryFile(category), {}};
    for (const Category* child = category.firstChild; child; child = child->next) {
        node.children.push_back(tocOf(*child, withEntries));
    }
    if (withEntries) {
        for (const Entry* entry : entriesIn(category)) node.children.push_back({entry->name, entry->file, {}});
    }
    return node;
}

// The functions of no category (the catalogue's "none"), which the tree of
// the functions does not reach.
std::vector<const Entry*> uncategorised(const Category& top) {
    std::vector<const Entry*> out;
    // For any other top category the list is empty, so callers can ask for each top in turn
    // without a special case.
    if (&top != &categories::functions) return out;
    for (const Entry& entry : catalogueEntries()) {
        if (entry.kind == EntryKind::Function && !isWithin(entry.category, &top)) out.push_back(&entry);
    }
    return out;
}

// An overview page of one top category: its tree with every entry listed,
// and the functions of no category.
void writeOverview(Site& site, const std::string& file, const std::string& title, const Category& top,
                   const std::string& intro) {
    // The intro goes in unescaped, since the callers pass HTML with links and code in it.
    std::string body = "<p>" + intro + "</p>\n";
    for (const Category* category : allCategories()) {
        // The top category is skipped, as this page already stands for it. The categories below it
        // get headings of one level however deep they lie, in the order of allCategories().
        if (!isWithin(category, &top) || category == &top) continue;
        const std::vector<const Entry*> entries = entriesIn(*category);
        // The heading comes before the test for entries, so a category that only holds
        // subcategories still shows up with its link.
        body += "<h2>" + categoryLink(*category) + "</h2>\n";
        if (entries.empty()) continue;
        body += "<p class=\"names\">";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            body += (i == 0 ? "" : ", ") + entryLink(entries[i]->name);
        }
        body += "</p>\n";
    }
    const std::vector<const Entry*> loose = uncategorised(top);
    if (!loose.empty()) {
        body += "<h2>In no category</h2>\n<p>Shown in no menu and no panel; type the name.</p>\n<p class=\"names\">";
        for (std::size_t i = 0; i < loose.size(); ++i) body += (i == 0 ? "" : ", ") + entryLink(loose[i]->name);
        body += "</p>\n";
    }
    site.writePage(file, title, body);
}

}  // namespace

// Functions and their texts are compared both ways: writeFunctionPage reports a function without a
// text, and the second loop a text without a function.
void writeFunctionPages(Site& site) {
    for (const Entry& entry : catalogueEntries()) {
        if (entry.kind == EntryKind::Function) {
            writeFunctionPage(site, entry);
            site.addKeyword(entry.name, entry.file, entry.name + " (function)");
        }
    }
    for (const FunctionHelp& help : functionHelp()) {
        if (!findFunction(help.name)) site.problem(std::string("the reference describes ") + help.name +
                                                   ", which is no function");
    }
    writeOverview(site, "reference/functions.html", "Functions", categories::functions,
                  "Every function by category. A function is called with its arguments in parentheses, "
                  "separated by <code>;</code>: <code>logB(2; 8)</code>. See "
                  "<a href=\"../guide/language.html\">The language</a>.");
}

// Takes everything that is not a function, so the pages of the constants and prefix multipliers
// and their overview come from here as well.
void writeUnitPages(Site& site) {
    for (const Entry& entry : catalogueEntries()) {
        if (entry.kind == EntryKind::Function) continue;
        writeQuantityPage(site, entry);
        site.addKeyword(entry.name, entry.file,
                        entry.name + (entry.kind == EntryKind::Unit ? " (unit)" : " (constant)"));
    }
    writeOverview(site, "reference/units.html", "Units", categories::units,
                  "Every unit by category. A unit is its size in the base unit of its kind; write it "
                  "behind a number (<code>5 ft</code>) and convert with <code>-&gt;</code>. See "
                  "<a href=\"../guide/units.html\">Units and conversion</a>.");
    writeOverview(site, "reference/constants.html", "Constants", categories::constants,
                  "Every constant and prefix multiplier by category. Physical constants carry the "
                  "CODATA values of 2002 in SI units.");
}

// Writes the category pages and then builds the whole reference branch of the contents. It has to
// run after writeGuide, so that a place kept for the reference can be found, and before
// writeIndexPage and writeProject, which write the tree out.
void writeCategoryPages(Site& site) {
    TocNode reference{"Reference", "", {}};
    // The order of these three matters: the loop below reaches them as children 0, 1 and 2.
    reference.children.push_back({"Functions", "reference/functions.html", {}});
    reference.children.push_back({"Units", "reference/units.html", {}});
    reference.children.push_back({"Constants", "reference/constants.html", {}});
    for (const Category* category : allCategories()) {
        writeCategoryPage(site, *category);
        site.addKeyword(categoryPath(*category), categoryFile(*category), categoryPath(*category));
    }
    for (const Category* top = rootCategory.firstChild; top; top = top->next) {
        if (top == &categories::keypads) {
            reference.children.push_back(tocOf(*top, false));
            continue;
        }
        // The pointer is taken afresh in each round, because the push_back for the keypads may
        // move the children in memory. A top category that is not functions, units or keypads goes
        // under Constants.
        TocNode* holder = top == &categories::functions ? &reference.children[0]
                          : top == &categories::units   ? &reference.children[1]
                                                        : &reference.children[2];
        // The children hang directly below the holder, whose overview page takes the place of the
        // top category's own page in the contents.
        for (const Category* child = top->firstChild; child; child = child->next) {
            holder->children.push_back(tocOf(*child, true));
        }
        // Without this step the functions of no category would be missing from the contents, and
        // checkSite reports each function it does not find there.
        for (const Entry* entry : uncategorised(*top)) holder->children.push_back({entry->name, entry->file, {}});
    }
    reference.children.push_back({"Index of names", "reference/index.html", {}});
    // contents.txt may hold the place of the reference among the guide's pages.
    for (TocNode& node : site.toc().children) {
        // Only a node with this title and with neither file nor children counts as the kept place.
        // The return right after the move matters, since the moved-from reference must not be
        // added again below; without a kept place the branch goes to the end.
        if (node.title == reference.title && node.file.empty() && node.children.empty()) {
            node = std::move(reference);
            return;
        }
    }
    site.toc().children.push_back(std::move(reference));
}

}  // namespace kalko::help
