/*
 * Drives the shortcut commands against the real shell folders of the current user and reads the
 * resulting files back with readLink. makeShortcut takes a command id and a ShortcutContext that
 * ties the settings to a menu, so the checks look in three places: the file on disk, the flag in
 * the settings and the check mark in the menu. COM has to be initialised before a link is made,
 * and the fixture clears its own file names before and after each test.
 */
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "access_links.h"
#include "app/access/shortcuts_win32.h"
#include "app/settings/settings_store.h"
#include "ui/platform/com_ptr_win32.h"

namespace kalko {
namespace {

// A link's hot key has the modifiers in the high byte and the virtual key in the low one. Control
// 2 and Alt 4 give 6, so this is 0x0600 | 0x4B = 0x064B. The shift binds tighter than the bitwise
// or.
constexpr WORD ctrlAltK = (HOTKEYF_CONTROL | HOTKEYF_ALT) << 8 | 'K';
// Shift is 1 and F9 is 0x78, which gives 0x0178.
constexpr WORD shiftF9 = HOTKEYF_SHIFT << 8 | VK_F9;

std::string programPath() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Turns a folder that cannot be found into an empty string, which SetUp then rejects. Without that
// check the file names would be resolved against the root of the current drive.
std::wstring folderOf(int csidl) {
    auto path = specialFolderPath(csidl);
    return path ? *path : std::wstring();
}

// A command menu with the shortcut items inside a pop-up, as the program's.
class AccessMenu {
public:
    AccessMenu() : menu_(CreatePopupMenu()) {
        HMENU access = CreatePopupMenu();
        for (UINT id : {1379u, 1377u, 1380u, 1393u, 1378u}) AppendMenuA(access, MF_STRING, id, "item");
        // From here the pop-up belongs to menu_, so destroying menu_ destroys it too and the local
        // handle needs no cleanup.
        AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(access), "&Access Methods");
    }
    ~AccessMenu() { DestroyMenu(menu_); }
    HMENU get() const { return menu_; }
    // MF_BYCOMMAND also searches the pop-ups below the menu, so the items are found although they
    // are one level down.
    bool checked(UINT id) const { return (GetMenuState(menu_, id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

private:
    HMENU menu_;
};

// Every test starts with no shortcut of ours in the three folders and leaves
// none behind.
class ShortcutTest : public ::testing::Test {
protected:
    SettingsStore settings;
    AccessMenu menu;
    // Declared after settings and menu because it is built from them, and members are initialised
    // in order of declaration. Tests that need the other platform family change ntFamily before
    // the first command.
    ShortcutContext context{settings, menu.get(), nullptr, true};
    std::wstring desktop, startMenu, startup;

    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        desktop = folderOf(CSIDL_DESKTOPDIRECTORY);
        startMenu = folderOf(CSIDL_STARTMENU);
        startup = folderOf(CSIDL_STARTUP);
        ASSERT_FALSE(desktop.empty());
        ASSERT_FALSE(startMenu.empty());
        ASSERT_FALSE(startup.empty());
        // The startup folder may not exist in a fresh profile. If it does, the call fails and the
        // result is ignored.
        CreateDirectoryW(startup.c_str(), nullptr);
        cleanUp();
    }
    void TearDown() override {
        cleanUp();
        CoUninitialize();
    }
    void cleanUp() {
        for (const std::wstring& folder : {desktop, startMenu, startup}) {
            for (const wchar_t* name : {L"\\Kalko 2.lnk", L"\\My calculator.lnk", L"\\Other.lnk"}) {
                const std::wstring path = folder + name;
                // A read-only file cannot be deleted, so its attributes are reset first. The calls
                // fail without effect for names that do not exist.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
                // Needed for the test that puts a folder where the shortcut file should go;
                // DeleteFileW does not remove folders.
                RemoveDirectoryW(path.c_str());
            }
        }
    }
    // A shortcut of another program, which removal must leave alone.
    void makeForeignShortcut(const std::wstring& path) {
        ComPtr<IShellLinkA> link;
        ASSERT_TRUE(SUCCEEDED(
            CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.outVoid())));
        link->SetPath("C:\\windows\\notepad.exe");
        ComPtr<IPersistFile> file = link.query<IPersistFile>(IID_IPersistFile);
        ASSERT_TRUE(file && SUCCEEDED(file->Save(path.c_str(), FALSE)));
    }
};

TEST_F(ShortcutTest, TheDesktopIconCarriesTargetDescriptionHotKeyAndFolder) {
    settings.writeInt(setting::Hotkey, ctrlAltK);
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    EXPECT_TRUE(settings.readFlag(setting::DesktopIcon));
    EXPECT_TRUE(menu.checked(1377));

    const Link link = readLink(desktop + L"\\Kalko 2.lnk");
    ASSERT_TRUE(link.read);
    const std::string program = programPath();
    EXPECT_EQ(link.target, program);
    EXPECT_EQ(link.description, "Kalko 2 by Tivra");
    EXPECT_EQ(link.hotKey, ctrlAltK);
    // The + 1 keeps the trailing backslash: C:\Apps\kalko.exe gives C:\Apps\.
    EXPECT_EQ(link.workingDirectory, program.substr(0, program.find_last_of('\\') + 1));
    EXPECT_FALSE(settings.readFlag(setting::StartMenuIcon));
    EXPECT_FALSE(exists(startMenu + L"\\Kalko 2.lnk"));
}

TEST_F(ShortcutTest, WithoutAHotKeyTheShortcutHasNone) {
    ASSERT_EQ(makeShortcut(context, 1380, ShortcutMode::Menu), 0);
    const Link link = readLink(startMenu + L"\\Kalko 2.lnk");
    ASSERT_TRUE(link.read);
    EXPECT_EQ(link.hotKey, 0);
    EXPECT_TRUE(settings.readFlag(setting::StartMenuIcon));
}

TEST_F(ShortcutTest, TurningTheDesktopIconOffRemovesEveryShortcutToTheProgram) {
    ASSERT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    // The copy has another name but the same target, so it is removed only if the search goes by
    // what a link points to and not by its file name.
    ASSERT_TRUE(CopyFileW((desktop + L"\\Kalko 2.lnk").c_str(), (desktop + L"\\My calculator.lnk").c_str(), FALSE));
    makeForeignShortcut(desktop + L"\\Other.lnk");

    // The same command as before: in Menu mode the flag, now on, turns it into a removal.
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    EXPECT_FALSE(settings.readFlag(setting::DesktopIcon));
    EXPECT_FALSE(menu.checked(1377));
    EXPECT_FALSE(exists(desktop + L"\\Kalko 2.lnk"));
    EXPECT_FALSE(exists(desktop + L"\\My calculator.lnk"));
    EXPECT_TRUE(exists(desktop + L"\\Other.lnk")) << "another program's shortcut stays";
}

TEST_F(ShortcutTest, ANewHotKeyReplacesTheShortcutsWhoseFlagsAreOn) {
    settings.writeInt(setting::Hotkey, ctrlAltK);
    ASSERT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    ASSERT_EQ(makeShortcut(context, 1393, ShortcutMode::Menu), 0);
    ASSERT_TRUE(settings.readFlag(setting::DesktopIcon));
    ASSERT_TRUE(settings.readFlag(setting::StartupIcon));

    settings.writeInt(setting::Hotkey, shiftF9);
    // The flags pick the folders: desktop and startup are on, the start menu is off. The stored
    // hot key is read again, so it has to be written before this call.
    recreateShortcuts(context);
    EXPECT_EQ(readLink(desktop + L"\\Kalko 2.lnk").hotKey, shiftF9);
    EXPECT_EQ(readLink(startup + L"\\Kalko 2.lnk").hotKey, shiftF9);
    EXPECT_FALSE(exists(startMenu + L"\\Kalko 2.lnk")) << "its flag is off";
    EXPECT_TRUE(settings.readFlag(setting::DesktopIcon)) << "a hot key change never removes";
    EXPECT_TRUE(settings.readFlag(setting::StartupIcon));
    EXPECT_FALSE(settings.readFlag(setting::StartMenuIcon));
}

TEST_F(ShortcutTest, FlagsAndCheckMarksFollowSuccessAndFailure) {
    // A folder in the way of the shortcut file: it cannot be saved.
    ASSERT_TRUE(CreateDirectoryW((desktop + L"\\Kalko 2.lnk").c_str(), nullptr));
    // The return value is 0 although nothing was saved: it tells that the command was a shortcut
    // command, not that it succeeded. Success shows in the flag and the check mark.
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    EXPECT_FALSE(settings.readFlag(setting::DesktopIcon)) << "a failed creation changes nothing";
    EXPECT_FALSE(menu.checked(1377));

    settings.writeFlag(setting::DesktopIcon, true);
    CheckMenuItem(menu.get(), 1377, MF_BYCOMMAND | MF_CHECKED);
    // HotKeyChange tries to create even with the flag on, where Menu would remove. The folder is
    // still in the way, so this is a failed creation with the flag starting from the other side.
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::HotKeyChange), 0);
    EXPECT_TRUE(settings.readFlag(setting::DesktopIcon)) << "a failed creation changes nothing";
    EXPECT_TRUE(menu.checked(1377));

    // Nothing to remove: the removal fails, and the flag goes off all the same.
    RemoveDirectoryW((desktop + L"\\Kalko 2.lnk").c_str());
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    EXPECT_FALSE(settings.readFlag(setting::DesktopIcon));
    EXPECT_FALSE(menu.checked(1377));
}

TEST_F(ShortcutTest, AShortcutThatCannotBeDeletedIsNotSearchedForever) {
    // Both files need the program as their target, or the search would pass over them. The 0 means
    // no hot key.
    ASSERT_TRUE(createShortcut(desktop + L"\\Kalko 2.lnk", 0));
    ASSERT_TRUE(createShortcut(desktop + L"\\My calculator.lnk", 0));
    // Held open without delete sharing: readable, not deletable.
    HANDLE held = CreateFileW((desktop + L"\\Kalko 2.lnk").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // True means that at least one shortcut went. The held file is found as well, but failing to
    // delete it must neither stop the search nor make it start over without end.
    EXPECT_TRUE(removeShortcuts(desktop));
    EXPECT_FALSE(exists(desktop + L"\\My calculator.lnk"));
    EXPECT_TRUE(exists(desktop + L"\\Kalko 2.lnk"));
    EXPECT_FALSE(removeShortcuts(desktop)) << "only the held one is left";
    CloseHandle(held);
    // With the handle closed the same file can be deleted, which shows that the open handle alone
    // was keeping it.
    EXPECT_TRUE(removeShortcuts(desktop));
    EXPECT_FALSE(exists(desktop + L"\\Kalko 2.lnk"));
}

TEST_F(ShortcutTest, OnThe9xFamilyTheCommandsOnlyCreateAndSaySo) {
    context.ntFamily = false;
    settings.writeFlag(setting::DesktopIcon, true);  // as an earlier run may have left it
    // The message box is modal: a watcher confirms it.
    std::atomic<bool> seen = false, done = false;
    // makeShortcut does not return while its message box is open, so the box has to be answered
    // from another thread. The watcher looks for it by caption every 20 ms until done is set.
    std::thread watcher([&] {
        while (!done) {
            if (HWND box = FindWindowA(nullptr, "Hotkey updated")) {
                seen = true;
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(20);
        }
    });
    EXPECT_EQ(makeShortcut(context, 1377, ShortcutMode::Menu), 0);
    // Set only after the command has returned. The join must follow before seen and done go out of
    // scope, since the thread refers to both.
    done = true;
    watcher.join();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(readLink(desktop + L"\\Kalko 2.lnk").read) << "made, not removed, though the flag was on";
    EXPECT_TRUE(settings.readFlag(setting::DesktopIcon));
    EXPECT_FALSE(menu.checked(1377)) << "no check mark is touched";
}

TEST_F(ShortcutTest, TheQuickLaunchIconNeedsItsFolderAndTouchesNoFlag) {
    std::wstring folder = folderOf(CSIDL_APPDATA) + L"\\Microsoft\\Internet Explorer\\Quick Launch";
    const bool hadFolder = exists(folder);
    const std::wstring link = folder + L"\\Kalko 2.lnk";
    // Removes the folder only if it is empty. On a machine with other quick launch icons it stays,
    // and the checks for a missing folder are skipped.
    RemoveDirectoryW(folder.c_str());
    if (!exists(folder)) {
        EXPECT_FALSE(quickLaunchFolder());
        EXPECT_EQ(makeShortcut(context, 1378, ShortcutMode::Menu), 1);
    }
    // Creates the missing parent folders too, which CreateDirectoryW would not do.
    SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    ASSERT_TRUE(quickLaunchFolder());
    EXPECT_EQ(makeShortcut(context, 1378, ShortcutMode::Menu), 0);
    EXPECT_TRUE(readLink(link).read);
    EXPECT_FALSE(settings.readFlag(setting::QuickLaunchIcon));
    EXPECT_FALSE(menu.checked(1378));
    EXPECT_EQ(makeShortcut(context, 1378, ShortcutMode::Menu), 0);
    EXPECT_TRUE(exists(link)) << "it is made again, never removed";

    // cleanUp does not cover this folder, so the test removes its own link, and the folder only if
    // it was not there at the start.
    DeleteFileW(link.c_str());
    if (!hadFolder) RemoveDirectoryW(folder.c_str());
}

TEST_F(ShortcutTest, AnyOtherCommandIsNoShortcut) {
    // 1379 sits in the same pop-up but is the tray icon's item, so it is refused with 1 like an
    // unknown id.
    EXPECT_EQ(makeShortcut(context, 1379, ShortcutMode::Menu), 1);
    EXPECT_EQ(makeShortcut(context, 0, ShortcutMode::HotKeyChange), 1);
    EXPECT_FALSE(shortcutPath(1394));
    EXPECT_EQ(*shortcutPath(1393), startup + L"\\Kalko 2.lnk");
}

}  // namespace
}  // namespace kalko
