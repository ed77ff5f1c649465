// Every stored setting damaged in turn, as a broken machine damages them, and
// the real program started over each: its window must come up on the screen,
// the work area must hold the default file's sheet, Enter must answer, and
// Exit must end it. One program start per case; run as a test of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/settings/registry_storage_win32.h"
#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "catalogue/category.h"
#include "win32/program_process.h"

namespace kalko {
namespace {

constexpr const char* keyPath = "Software\\Tivra\\Kalko\\2.0";
constexpr const char* sheetLine = "2+3 = 5";

struct Damage {
    std::string what;
    const char* name;
    DWORD type;
    std::string bytes;
};

struct StoredSetting {
    const char* name;
    DWORD type;
    std::size_t size;    // of a sound value; texts: a typical length
    bool sizeFormsOnly;  // no random contents: a name of a device is another matter
};

constexpr StoredSetting storedSettings[] = {
    {"Flags", REG_DWORD, 4, false},          {"Button Size", REG_DWORD, 4, false},
    {"Selected format", REG_DWORD, 4, false}, {"Hotkey", REG_DWORD, 4, false},
    {"Window Rect", REG_BINARY, 16, false},  {"Selected Panels", REG_BINARY, 16, false},
    {"Numeric formats", REG_BINARY, 28, false}, {"Font", REG_BINARY, 60, false},
    {"Default File", REG_SZ, 20, true},      {"Button Panels", REG_SZ, 64, false},
};

std::string wordBytes(std::uint32_t word) { return std::string(reinterpret_cast<const char*>(&word), 4); }

std::string randomBytes(std::mt19937& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string everyPanel() {
    std::string list;
    for (int i = 1; i < categoryIndex::count; ++i) {
        if (!list.empty()) list += '\n';
        list += categoryPath(*categoryAt(i));
    }
    return list + '\0';
}

std::vector<Damage> damages() {
    std::mt19937 random(20270103);
    std::vector<Damage> all;
    for (const StoredSetting& s : storedSettings) {
        const std::string name = s.name;
        const bool text = s.type == REG_SZ;
        all.push_back({name + ", another type", s.name, text ? DWORD{REG_BINARY} : DWORD{REG_SZ},
                       text ? std::string("\x01\x02\x03\x04", 4) : std::string("20\0", 3)});
        all.push_back({name + ", empty", s.name, s.type, ""});
        all.push_back({name + ", one byte", s.name, s.type, "\x01"});
        all.push_back({name + ", huge", s.name, s.type, std::string(1 << 20, 'A') + (text ? "\0" : "")});
        if (s.sizeFormsOnly) continue;
        all.push_back({name + ", random bytes", s.name, s.type, randomBytes(random, s.size)});
        all.push_back({name + ", all 0xFF", s.name, s.type, std::string(s.size, '\xFF')});
        if (s.type != REG_DWORD) continue;
        for (const std::uint32_t number : {0x0u, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 100000u})
            all.push_back({name + " = " + std::to_string(number), s.name, s.type, wordBytes(number)});
    }
    const std::int32_t offScreens[4] = {3000, 2000, 3400, 2300};
    const std::int32_t overflowing[4] = {-2147483647, 0, 2147483647, 300};
    std::string unterminated = std::string("\xF0\xFF\xFF\xFF", 4) + std::string(12, '\0') + wordBytes(400) +
                               std::string(8, '\0') + std::string(32, 'F');
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i) tenThousand += i % 2 ? "Keypads.Basic\n" : std::to_string(i) + "\n";
    all.push_back({"Window Rect off every screen", "Window Rect", REG_BINARY,
                   std::string(reinterpret_cast<const char*>(offScreens), 16)});
    all.push_back({"Window Rect overflowing", "Window Rect", REG_BINARY,
                   std::string(reinterpret_cast<const char*>(overflowing), 16)});
    all.push_back({"Numeric formats all zero", "Numeric formats", REG_BINARY, std::string(28, '\0')});
    all.push_back({"Font face without its zero", "Font", REG_BINARY, unterminated});
    all.push_back({"Button Panels naming every panel", "Button Panels", REG_SZ, everyPanel()});
    all.push_back({"Button Panels of 10,000 lines", "Button Panels", REG_SZ, tenThousand + '\0'});
    all.push_back({"Button Panels twice the same", "Button Panels", REG_SZ,
                   std::string("Units.L.Length\nUnits.L.Length\nUnits.L.Length\0", 45)});
    return all;
}

// The program's main window once start-up has shown it, or in tray mode has
// hidden and disabled it, and its message loop answers; none after five seconds.
HWND programWindow(bool tray) {
    for (int i = 0; i < 100; ++i, Sleep(50)) {
        HWND found = FindWindowA(mainWindowClass, nullptr);
        if (!found || (tray ? IsWindowEnabled(found) : !IsWindowVisible(found))) continue;
        if (SendMessageTimeoutA(found, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr)) return found;
    }
    return nullptr;
}

BOOL CALLBACK findWorkArea(HWND child, LPARAM found) {
    char name[64];
    GetClassNameA(child, name, sizeof name);
    if (std::string(name) != "Kalko 2 Work Area") return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

std::string textOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return "(hangs)";
    std::string text(length + 1, '\0');
    SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &length);
    text.resize(length);
    return text;
}

// On a screen, with its menu in reach: within the screens, give or take the
// frame that a maximised window puts beyond them, and no larger than that.
void expectOnScreen(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    const int fx = GetSystemMetrics(SM_CXFRAME), fy = GetSystemMetrics(SM_CYFRAME);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN), bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    EXPECT_TRUE(outer.left >= left - fx && outer.top >= top - fy && outer.right <= right + fx &&
                outer.bottom <= bottom + fy)
        << "window at " << outer.left << ", " << outer.top << " to " << outer.right << ", " << outer.bottom;
}

class SettingsFaults : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "kalko-settings-faults";
        CreateDirectoryA(folder.c_str(), nullptr);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
        ASSERT_EQ(FindWindowA(mainWindowClass, nullptr), nullptr) << "an instance is running already";
    }
    void TearDown() override {
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
        DeleteFileA((folder + "\\WorkArea.rtf").c_str());
        RemoveDirectoryA(folder.c_str());
    }

    void writeSheet() const {
        const std::string sheet = std::string("{\\rtf1\\ansi ") + sheetLine + "\\par}";
        HANDLE file = CreateFileA((folder + "\\WorkArea.rtf").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, sheet.data(), static_cast<DWORD>(sheet.size()), &written, nullptr);
        CloseHandle(file);
    }

    static void store(const Damage& damage) {
        HKEY key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, damage.name, 0, damage.type, reinterpret_cast<const BYTE*>(damage.bytes.data()),
                                 static_cast<DWORD>(damage.bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // One start of the program over one damaged value; a failed assertion
    // ends only this case.
    void startOver(const Damage& damage) {
        writeSheet();
        store(damage);
        // What the program makes of the value decides what it shows: the
        // tray, a minimised start, or no sheet read, are settings like any.
        SettingsStore expected;
        RegistryStorage registry(kalkoIdentity);
        expected.load(registry);
        const bool tray = expected.readFlag(setting::TrayIcon);
        // In a scratch folder whose default file holds one sheet line.
        Program program(false, folder.c_str());
        ASSERT_TRUE(program.started());
        HWND window = programWindow(tray);
        ASSERT_NE(window, nullptr) << "no window";
        EXPECT_EQ(FindWindowA(nullptr, "Special case"), nullptr);
        if (!tray) {
            if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
            expectOnScreen(window);
        }
        HWND workArea = nullptr;
        EnumChildWindows(window, findWorkArea, reinterpret_cast<LPARAM>(&workArea));
        ASSERT_NE(workArea, nullptr);
        if (expected.readFlag(setting::ReadDefaultAtStartup)) {
            EXPECT_EQ(textOf(workArea).rfind(sheetLine, 0), 0u) << textOf(workArea);
        }
        // Enter on the first line writes its result with the stored format.
        SendMessageTimeoutA(workArea, EM_SETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        SendMessageTimeoutA(workArea, WM_KEYDOWN, VK_RETURN, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        const std::string after = textOf(workArea);
        EXPECT_EQ(after.find("Error"), std::string::npos) << after;
        PostMessageA(window, WM_COMMAND, tray ? cmd::Terminate : cmd::Exit, 0);
        EXPECT_EQ(program.exitCode(), 0);
    }
};

TEST_F(SettingsFaults, EveryDamagedValueStillStartsTheProgramOnTheScreen) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        startOver(damage);
        RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Tivra");
    }
}

}  // namespace
}  // namespace kalko
