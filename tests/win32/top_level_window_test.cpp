// The dialogs of the main window, one at a time: choosing a dialog's command
// while it is open brings the open one to the front rather than a second.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/commands/command_ids.h"
#include "app/window/main_window_win32.h"
#include "win32/main_window_fixture.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

class TopLevelWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        settings.writeFlag(setting::ReadDefaultAtStartup, false);
        settings.writeFlag(setting::SaveDefaultAtExit, false);
        ASSERT_NE(mainWindow.create(GetModuleHandleA(nullptr), SW_SHOWNORMAL), nullptr);
    }
    void TearDown() override {
        DestroyWindow(mainWindow.window());
        pump();
    }
};

TEST_F(TopLevelWindowTest, TheCommandOfAnOpenDialogBringsItToTheFront) {
    const struct {
        const char* dialog;
        CommandId command;
    } cases[] = {
        {"About box", cmd::About},
        {"hot key dialog", cmd::HotKeySelection},
        {"format dialog", static_cast<CommandId>(cmd::ModifyFormatFirst + 1)},
    };
    const HWND window = mainWindow.window();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.dialog);
        SendMessageA(window, WM_COMMAND, each.command, 0);
        pump();
        const HWND dialog = mainWindow.auxWindow();
        ASSERT_TRUE(IsWindow(dialog));
        EXPECT_EQ(GetAncestor(dialog, GA_ROOTOWNER), window);

        // Another window in front, as after the user went elsewhere.
        const HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 500, 300, 100, 100, nullptr,
                                           nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(other);
        pump();
        ASSERT_EQ(GetForegroundWindow(), other);
        SendMessageA(window, WM_COMMAND, each.command, 0);
        pump();
        EXPECT_EQ(mainWindow.auxWindow(), dialog) << "no second one";
        EXPECT_EQ(GetForegroundWindow(), dialog);
        DestroyWindow(other);
        mainWindow.closeAuxWindow();
        pump();
    }
}

}  // namespace
}  // namespace kalko
