// The help under Wine: the viewer is given the help file by its full path
// whatever the current folder, and where it cannot render, the same page
// goes to the desktop's browser (a stand-in that records its argument).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/help/help_topic.h"
#include "app/help/help_win32.h"
#include "win32/help_stand_in_browser.h"

namespace kalko {
namespace {

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        // Another current folder: nothing may be found through it.
        GetCurrentDirectoryA(MAX_PATH, oldFolder_);
        char windows[MAX_PATH];
        GetWindowsDirectoryA(windows, MAX_PATH);
        SetCurrentDirectoryA(windows);
        owner_ = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    }
    void TearDown() override {
        DestroyWindow(owner_);
        SetCurrentDirectoryA(oldFolder_);
        CoUninitialize();
    }

    char oldFolder_[MAX_PATH] = {};
    HWND owner_ = nullptr;
};

TEST_F(HelpViewer, TheViewerIsGivenTheHelpFileByItsFullPath) {
    HelpSystem help(buildFolder(), [] { return true; });
    ASSERT_TRUE(help.viewerAvailable());
    const HelpShown shown = help.show(owner_, helpFileTopic);
    EXPECT_EQ(shown.route, HelpRoute::Viewer);
    EXPECT_EQ(shown.target, buildFolder() + "\\Kalko2.chm");
    EXPECT_NE(shown.window, nullptr) << "the viewer did not find the file";
    if (shown.window) DestroyWindow(shown.window);
}

TEST_F(HelpViewer, WithoutAnHtmlEngineThePageGoesToTheBrowser) {
    // The tests run Wine without its HTML engine, as on a desktop without it.
    EXPECT_FALSE(helpViewerCanRender());
    StandInBrowser browser;
    HelpSystem help(buildFolder());
    const HelpShown shown = help.show(owner_, onlineHelpTopic);
    EXPECT_EQ(shown.route, HelpRoute::Browser);
    EXPECT_EQ(shown.target, buildFolder() + "\\Kalko2 Help\\appendices\\online.html");
    const std::string page = browser.shown();
    EXPECT_TRUE(page.ends_with("/Kalko2 Help/appendices/online.html") ||
                page.ends_with("/Kalko2%20Help/appendices/online.html"))
        << "the browser was given \"" << page << "\"";
}

TEST_F(HelpViewer, WithoutTheViewerHelpIsMarkedOffAndThePageGoesToTheBrowser) {
    StandInBrowser browser;
    static int renderChecks = 0;
    renderChecks = 0;
    HelpSystem help(buildFolder(), [] { return ++renderChecks > 0; }, "no-such-viewer.ocx");
    EXPECT_FALSE(help.viewerAvailable());
    const HelpShown shown = help.show(owner_, helpFileTopic);
    EXPECT_EQ(shown.route, HelpRoute::Browser);
    EXPECT_EQ(shown.window, nullptr);
    EXPECT_TRUE(browser.shown().ends_with("/guide/index.html")) << browser.shown();
    EXPECT_EQ(renderChecks, 0) << "no viewer, nothing to ask";
}

TEST_F(HelpViewer, NoPagesBesideTheProgramShowNothing) {
    StandInBrowser browser;
    HelpSystem help(buildFolder() + "\\tests", [] { return false; });
    EXPECT_EQ(help.show(owner_, helpFileTopic).route, HelpRoute::None);
    EXPECT_EQ(help.show(owner_, "Kalko2.chm::/../Kalko2.chm").route, HelpRoute::None);
}

}  // namespace
}  // namespace kalko
