// The text of a work area (or any rich edit control) in the code page, each
// paragraph break as "\n", as the tests compare it.
#pragma once

#include <windows.h>
#include <richedit.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kalko {

inline std::string workAreaText(HWND edit) {
    GETTEXTLENGTHEX length = {GTL_NUMCHARS, CP_ACP};
    const auto count = SendMessageA(edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    std::vector<char> buffer(static_cast<std::size_t>(count) + 1);
    GETTEXTEX request = {static_cast<DWORD>(buffer.size()), GT_DEFAULT, CP_ACP, nullptr, nullptr};
    SendMessageA(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(buffer.data()));
    std::string text(buffer.data());
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    return text;
}

}  // namespace kalko
