// The search of the sorted catalogue tables by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/scanner.h"
#include "catalogue/descriptions.h"
#include "catalogue/name_compare.h"

namespace kalko {

// Halves over a table sorted by compareNames; the query's name is its
// leading letters and digits. When k is not 0, an entry whose name has
// exactly k characters is compared as a prefix of the query, while entries
// of other lengths still steer the halving: a prefix entry is found only
// where the halving meets it. Entries need a `nameBlock`.
template <class Entry>
std::optional<std::size_t> searchTable(std::string_view query, std::span<const Entry> table,
                                       std::size_t k) {
    // The comparisons read to the first character that is not a letter or
    // digit, so the name is copied out and ended there. No entry's name is
    // longer than maxNameLength, so one character more decides every
    // comparison.
    char name[maxNameLength + 2];
    std::size_t length = 0;
    while (length < query.size() && length <= maxNameLength && isNameChar(query[length])) {
        name[length] = query[length];
        ++length;
    }
    name[length] = '\0';

    std::ptrdiff_t lo = 0;
    std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(table.size()) - 1;
    while (hi >= lo) {
        const std::ptrdiff_t mid = (lo + hi) / 2;
        const char* entry = table[static_cast<std::size_t>(mid)].nameBlock;
        const int answer = k != 0 && namePartLength(entry) == k ? compareNamePrefix(entry, name)
                                                                : compareNames(entry, name);
        if (answer == 0) return static_cast<std::size_t>(mid);
        if (answer < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return std::nullopt;
}

// The leading letters and digits of a query: the name its searches compare.
inline std::string_view leadingName(std::string_view query) {
    std::size_t length = 0;
    while (length < query.size() && isNameChar(query[length])) ++length;
    return query.substr(0, length);
}

namespace detail {
// The first eight characters of a name in lower case, the first in the
// highest byte and zeros after its end: two such integers compare as the
// names' starts do, an ended name before any character.
inline std::uint64_t packNameStart(const char* name, std::size_t length) {
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = i < length ? toLowerLetter(name[i]) : '\0';
        start = start << 8 | static_cast<unsigned char>(c);
    }
    return start;
}
}  // namespace detail

// A name of letters and digits made ready for SortedNames: its start packed
// once, however many tables it is looked up in.
class NameKey {
public:
    explicit NameKey(std::string_view name)
        : name_(name), start_(detail::packNameStart(name.data(), name.size())) {}
    std::string_view name() const { return name_; }
    std::uint64_t start() const { return start_; }

private:
    std::string_view name_;
    std::uint64_t start_;
};

// The exact search of searchTable (k = 0) over one table: the same halving
// and the same answers, but an entry's first eight characters are compared
// as one integer, and only an entry that agrees on all eight is read on.
class SortedNames {
public:
    // Name blocks in the order of compareNames, no two names equal.
    explicit SortedNames(std::vector<const char*> names) : names_(std::move(names)) {
        starts_.reserve(names_.size());
        for (const char* name : names_) {
            std::size_t length = 0;
            while (length < 8 && isNameChar(name[length])) ++length;
            starts_.push_back(detail::packNameStart(name, length));
        }
    }

    template <class Entry>
    explicit SortedNames(std::span<const Entry> table) : SortedNames(nameBlocks(table)) {}

    std::optional<std::size_t> find(const NameKey& query) const {
        std::ptrdiff_t lo = 0;
        std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(starts_.size()) - 1;
        while (hi >= lo) {
            const std::ptrdiff_t mid = (lo + hi) / 2;
            const std::uint64_t start = starts_[static_cast<std::size_t>(mid)];
            int answer = start < query.start() ? -1 : start > query.start() ? 1 : 0;
            if (answer == 0 && query.name().size() >= 8)
                answer = compareRest(names_[static_cast<std::size_t>(mid)], query.name());
            if (answer == 0) return static_cast<std::size_t>(mid);
            if (answer < 0)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return std::nullopt;
    }

private:
    // The full comparison from the ninth character on, where both names agree before.
    static int compareRest(const char* entry, std::string_view name) {
        for (std::size_t i = 8;; ++i) {
            const bool entryGoes = isNameChar(entry[i]);
            const bool nameGoes = i < name.size();
            if (!entryGoes) return nameGoes ? -1 : 0;
            if (!nameGoes) return 1;
            const int difference = toLowerLetter(entry[i]) - toLowerLetter(name[i]);
            if (difference != 0) return difference;
        }
    }

    template <class Entry>
    static std::vector<const char*> nameBlocks(std::span<const Entry> table) {
        std::vector<const char*> names;
        names.reserve(table.size());
        for (const Entry& entry : table) names.push_back(entry.nameBlock);
        return names;
    }

    std::vector<const char*> names_;
    std::vector<std::uint64_t> starts_;
};

}  // namespace kalko
