// The resources of the program file, as the program and the shell see them:
// the two icons, the cursor, the About bitmap, the version and the manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "win32/help_stand_in_browser.h"

namespace kalko {
namespace {

class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Opened as a data file, the program is mapped without running its entry point or loading
        // its imports, so the handle serves for looking up resources and nothing else.
        program_ = LoadLibraryExA((buildFolder() + "\\Kalko2.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(program_, nullptr);
    }
    void TearDown() override { FreeLibrary(program_); }

    HMODULE program_ = nullptr;
};

TEST_F(ProgramResources, IconsCursorAndBitmapAtTheirIds) {
    for (int size : {16, 32}) {
        // Without LR_SHARED the caller owns the loaded image, which is why a found icon or cursor
        // is destroyed here once it has been checked.
        HANDLE icon = LoadImageA(program_, MAKEINTRESOURCEA(IDI_KALKO2), IMAGE_ICON, size, size, 0);
        EXPECT_NE(icon, nullptr) << "application icon at " << size;
        if (icon) DestroyIcon(static_cast<HICON>(icon));
    }
    HANDLE tray = LoadImageA(program_, MAKEINTRESOURCEA(IDI_KALKO2_TRAY), IMAGE_ICON, 16, 16, 0);
    EXPECT_NE(tray, nullptr);
    if (tray) DestroyIcon(static_cast<HICON>(tray));
    HANDLE cursor = LoadImageA(program_, MAKEINTRESOURCEA(IDC_KALKO2_HAND), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE);
    EXPECT_NE(cursor, nullptr);
    if (cursor) DestroyCursor(static_cast<HCURSOR>(cursor));

    HRSRC found = FindResourceA(program_, MAKEINTRESOURCEA(IDB_KALKO2_ABOUT), MAKEINTRESOURCEA(2));  // RT_BITMAP
    ASSERT_NE(found, nullptr);
    // A bitmap resource has no file header in front and starts directly with the BITMAPINFOHEADER.
    // The pointer leads into the mapped module, so it is good until TearDown frees that, and needs
    // no release of its own.
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(program_, found)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 80);
    EXPECT_EQ(header->biHeight, 160);
    EXPECT_EQ(header->biBitCount, 24);
}

// The UTF-16 text of a resource block holds the string.
bool holds(HMODULE module, LPCSTR type, const std::wstring& text) {
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), type);
    if (found == nullptr) return false;
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    // The length is passed explicitly because the block holds zero bytes, at which a plain C
    // string would end.
    const std::string block(data, SizeofResource(module, found));
    // The closing zero is left out, so the text may also be the start of a longer one: "Kalko 2"
    // is 7 characters, hence 14 bytes to look for.
    const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    return block.find(bytes) != std::string::npos;
}

TEST_F(ProgramResources, VersionAndManifest) {
    EXPECT_TRUE(holds(program_, MAKEINTRESOURCEA(16), L"Kalko 2"));      // RT_VERSION
    EXPECT_TRUE(holds(program_, MAKEINTRESOURCEA(16), L"Kalko2.exe"));
    HRSRC manifest = FindResourceA(program_, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    ASSERT_NE(manifest, nullptr);
    // Unlike the version block, the manifest is searched as single-byte text.
    const std::string text(static_cast<const char*>(LockResource(LoadResource(program_, manifest))),
                           SizeofResource(program_, manifest));
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(text.find("asInvoker"), std::string::npos);
}

}  // namespace
}  // namespace kalko
