/*
 * Turns the function, unit and special tables into one list of entries and answers the reference's
 * questions about it. The list is built once, on first use, and the lookups scan it and return
 * pointers into it, which stay valid because it never changes afterwards. Relations between
 * entries are kept as names and resolved by comparing them without regard to case.
 */
#include "catalogue_walk.h"

#include <cctype>
#include <cstring>

#include "catalogue/descriptions.h"
#include "catalogue/function_table.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"
#include "help_site.h"

namespace kalko::help {

namespace {

// The casts matter: tolower is undefined for a negative char other than EOF.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// A block is a run of zero-terminated strings closed by an empty one. The strings after the first
// are tagged by their first letter: "mgcd" sets main to "gcd". The first m and the first r win,
// while every s is kept.
Entry makeEntry(EntryKind kind, const char* block, const Category* category, Value value) {
    Entry entry{kind, block, category, value, blockName(block), blockDescription(block), {}, {}, {}, {}};
    for (const char* text = block + std::strlen(block) + 1; *text != '\0'; text += std::strlen(text) + 1) {
        if (text[0] == 'm' && entry.main.empty()) entry.main = text + 1;
        if (text[0] == 'r' && entry.refers.empty()) entry.refers = text + 1;
        if (text[0] == 's') entry.seeAlso.emplace_back(text + 1);
    }
    const char* folder = kind == EntryKind::Function ? "functions/"
                         : kind == EntryKind::Unit   ? "units/"
                                                     : "constants/";
    entry.file = folder + slug(entry.name) + ".html";
    return entry;
}

// Whatever lies outside the units branch counts as a constant.
EntryKind quantityKind(const Category* category) {
    return isWithin(category, &categories::units) ? EntryKind::Unit : EntryKind::Constant;
}

std::vector<Entry> readCatalogue() {
    std::vector<Entry> entries;
    for (const FunctionEntry& f : functionTable) {
        entries.push_back(makeEntry(EntryKind::Function, f.nameBlock, f.category, Value()));
    }
    for (const UnitEntry& u : unitTable()) {
        entries.push_back(makeEntry(quantityKind(u.category), u.nameBlock, u.category, Value(u.value, 0)));
    }
    for (const SpecialEntry& s : specialTable()) {
        entries.push_back(makeEntry(quantityKind(s.category), s.nameBlock, s.category, s.value()));
    }
    return entries;
}

// Recursion goes down to the children and the loop along the siblings, so a category's whole
// subtree comes before its next sibling.
void collectCategories(const Category* first, std::vector<const Category*>& out) {
    for (const Category* node = first; node != nullptr; node = node->next) {
        out.push_back(node);
        collectCategories(node->firstChild, out);
    }
}

}  // namespace

const std::vector<Entry>& catalogueEntries() {
    static const std::vector<Entry> entries = readCatalogue();
    return entries;
}

// When two entries share a name, the earlier one in table order is returned.
const Entry* findEntry(const std::string& name) {
    for (const Entry& entry : catalogueEntries()) {
        if (sameName(entry.name, name)) return &entry;
    }
    return nullptr;
}

std::vector<const Entry*> aliasesOf(const Entry& entry) {
    std::vector<const Entry*> aliases;
    for (const Entry& other : catalogueEntries()) {
        if (!other.main.empty() && sameName(other.main, entry.name)) aliases.push_back(&other);
    }
    return aliases;
}

// Starting at the first child leaves the root itself out.
std::vector<const Category*> allCategories() {
    std::vector<const Category*> out;
    collectCategories(rootCategory.firstChild, out);
    return out;
}

std::string categoryFile(const Category& category) {
    return "categories/" + slug(categoryPath(category)) + ".html";
}

std::string categoryLink(const Category& category) {
    return link(categoryFile(category), escapeHtml(categoryPath(category)));
}

// Categories are compared by address, so entries of a subcategory are not included.
std::vector<const Entry*> entriesIn(const Category& category) {
    std::vector<const Entry*> out;
    for (const Entry& entry : catalogueEntries()) {
        if (entry.category == &category) out.push_back(&entry);
    }
    return out;
}

}  // namespace kalko::help
