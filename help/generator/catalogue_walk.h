// Reading the catalogue for the reference: entries with their relations,
// the pages they get, and the categories in tree order.
#pragma once

#include <string>
#include <vector>

#include "catalogue/category.h"
#include "base/value.h"

namespace kalko::help {

enum class EntryKind { Function, Unit, Constant };

struct Entry {
    EntryKind kind;
    const char* nameBlock;
    const Category* category;
    Value value;         // units and constants
    std::string name;
    std::string description;
    std::string main;    // "m": the entry this one is another name of
    std::string refers;  // "r": the entry this one shows in a second category
    std::vector<std::string> seeAlso;
    std::string file;    // the entry's page
};

// Every function, then every unit and constant of both tables, in table order.
const std::vector<Entry>& catalogueEntries();
// The entry of a name, case ignored; null when there is none.
const Entry* findEntry(const std::string& name);
// The other names whose "m" relation names `name`.
std::vector<const Entry*> aliasesOf(const Entry& entry);

// Every category below the root, parents before children, in tree order.
std::vector<const Category*> allCategories();
std::string categoryFile(const Category& category);
std::string categoryLink(const Category& category);
// The entries whose category is exactly `category`, in table order.
std::vector<const Entry*> entriesIn(const Category& category);

}  // namespace kalko::help
