#include "expr/names.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "catalogue/function_table.h"
#include "catalogue/special_table.h"
#include "catalogue/unit_table.h"

namespace kalko {
namespace {

struct Entry {
    const char* nameBlock;
};

constexpr std::array<Entry, 7> table = {{
    {"a"}, {"ab"}, {"abc"}, {"abcd: four"}, {"abd"}, {"b"}, {"bcd"},
}};

std::string found(std::optional<std::size_t> index) {
    return index ? table[*index].nameBlock : "(none)";
}

// The outcome is what the halving meets, not whether some entry would match.
TEST(Names, SearchTableFollowsTheHalving) {
    const struct {
        const char* query;
        std::size_t k;
        const char* result;
    } cases[] = {
        {"ABC", 0, "abc"},
        {"abcd", 0, "abcd: four"},
        {"bcd", 0, "bcd"},
        {"ab", 0, "ab"},
        {"abcx", 0, "(none)"},
        {"", 0, "(none)"},
        // k = 3: "abc" and "abd" and "bcd" are compared as prefixes.
        {"bcde", 3, "bcd"},
        {"abda", 3, "abd"},
        // "abc" is a prefix of both, but the halving for abcz turns right at
        // "abcd" and never meets it.
        {"abca", 3, "abc"},
        {"abcz", 3, "(none)"},
        // Full comparison still finds entries of other lengths.
        {"b", 3, "b"},
        {"abcd", 4, "abcd: four"},
        {"abcdx", 4, "abcd: four"},
        {"abcdx", 5, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " k=" + std::to_string(c.k));
        EXPECT_EQ(found(searchTable(c.query, std::span<const Entry>(table), c.k)), c.result);
    }
    EXPECT_EQ(searchTable("a", std::span<const Entry>(), 0), std::nullopt);
    // A query's name may run on past the longest name in any table.
    const std::string longName = "abca" + std::string(100, 'a');
    EXPECT_EQ(found(searchTable(longName, std::span<const Entry>(table), 3)), "abc");
    EXPECT_EQ(found(searchTable(longName, std::span<const Entry>(table), 0)), "(none)");
}

// The queries each table's exact search meets: its names in other cases, one
// character shorter or longer, changed at the end, and past eight characters.
template <class Entry>
void expectSortedNamesSearchAsTheHalving(std::span<const Entry> entries) {
    const SortedNames names(entries);
    std::vector<std::string> queries = {"", "a", "zzzzzzzzzz", "0", "abcdefgh", "abcdefghi"};
    for (const Entry& entry : entries) {
        const std::string name(leadingName(entry.nameBlock));
        std::string upper = name;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        queries.insert(queries.end(), {name, upper, name + "s", name + "a", name.substr(0, name.size() - 1),
                                       name.substr(0, name.size() - 1) + "z", name + "00000000"});
    }
    for (const std::string& query : queries) {
        SCOPED_TRACE(query);
        EXPECT_EQ(names.find(NameKey(query)), searchTable(query, entries, 0));
    }
}

TEST(Names, SortedNamesFindWhatTheHalvingFinds) {
    expectSortedNamesSearchAsTheHalving(unitTable());
    expectSortedNamesSearchAsTheHalving(specialTable());
    expectSortedNamesSearchAsTheHalving(std::span<const FunctionEntry>(functionTable));
    expectSortedNamesSearchAsTheHalving(std::span<const Entry>(table));
}

}  // namespace
}  // namespace kalko
