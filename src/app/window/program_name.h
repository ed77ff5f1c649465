// The name by which other programs and the shell know the program: the main
// window's class and title, which a second start looks for, the mutex of the
// single instance, the shortcuts' description and the tray icon's tip.
#pragma once

#include <array>
#include <cstddef>

namespace kalko {

constexpr char programName[] = "Kalko 2 by Tivra";

// The mutex that the first start holds, in the session's own namespace.
constexpr auto instanceMutexName = [] {
    constexpr char local[] = "Local\\";
    std::array<char, sizeof local - 1 + sizeof programName> name{};
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < sizeof local; ++i) name[at++] = local[i];
    for (const char c : programName) name[at++] = c;
    return name;
}();

}  // namespace kalko
