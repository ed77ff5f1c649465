#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "app/system_library_win32.h"
#include "app/work_area_win32.h"

namespace kalko {
namespace {

TEST(RichEditWorkArea, TakesAndGivesBackText) {
    ASSERT_NE(loadSystemLibrary("riched20.dll"), nullptr);
    HWND edit = CreateWindowExA(0, workAreaBaseClass, "", WS_POPUP | ES_MULTILINE, 0, 0, 300, 200,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);

    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("2+3"));
    SendMessageA(edit, EM_SETSEL, -1, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(" = 5"));

    char text[64] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "2+3 = 5");
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), TRUE);
    DestroyWindow(edit);
}

TEST(SystemLibraries, AreLoadedFromTheSystemFolder) {
    HMODULE module = loadSystemLibrary("riched20.dll");
    ASSERT_NE(module, nullptr);
    char path[MAX_PATH] = {}, system[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path, lstrlenA(system), system, -1),
              CSTR_EQUAL)
        << path;
    EXPECT_EQ(loadSystemLibrary("no-such-library.dll"), nullptr);
}

}  // namespace
}  // namespace kalko
