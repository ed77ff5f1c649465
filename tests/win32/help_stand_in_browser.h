// A stand-in for the desktop's browser under Wine, and the build tree's
// folder, which holds the help beside the programs.
#pragma once

#include <windows.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/help/help_win32.h"

namespace kalko {

// The build tree: the folder above the test program's own.
inline std::string buildFolder() {
    const std::string tests = programFolder();
    return tests.substr(0, tests.find_last_of('\\'));
}

inline std::string unixPath(const std::string& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return "";
    wchar_t wide[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    char* converted = convert(wide);
    if (converted == nullptr) return "";
    std::string result = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

// Puts the recording browser in the desktop browser's place while it lives;
// made with `present` false, a browser that cannot be found.
class StandInBrowser {
public:
    explicit StandInBrowser(bool present = true) : record_(buildFolder() + "\\browser-record.txt") {
        DeleteFileA(record_.c_str());
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineBrowser", 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &key_, nullptr);
        const std::string browser =
            present ? unixPath(buildFolder() + "\\record-browser.sh") : "kalko-test-no-such-browser";
        RegSetValueExA(key_, "Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(browser.c_str()),
                       static_cast<DWORD>(browser.size() + 1));
    }
    ~StandInBrowser() {
        RegDeleteValueA(key_, "Browsers");
        RegCloseKey(key_);
        DeleteFileA(record_.c_str());
    }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // What the browser was given; the shell starts it on its own, so wait.
    std::string shown() const {
        for (int i = 0; i < 100; ++i) {
            std::ifstream in(record_);
            std::string line;
            if (std::getline(in, line) && !line.empty()) return line;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }

private:
    std::string record_;
    HKEY key_ = nullptr;
};

}  // namespace kalko
