#include "expr/names.h"

#include <gtest/gtest.h>

#include <array>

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

}  // namespace
}  // namespace kalko
