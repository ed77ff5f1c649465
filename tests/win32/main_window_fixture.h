// A main window of this test process, with settings of its own, made from
// the window class that the suite registers and takes away again.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"

namespace kalko {

class MainWindowFixture : public ::testing::Test {
protected:
    SettingsStore settings;
    MainWindow mainWindow{settings};

    static void SetUpTestSuite() { ASSERT_TRUE(MainWindow::registerClass(GetModuleHandleA(nullptr))); }
    static void TearDownTestSuite() { UnregisterClassA(mainWindowClass, GetModuleHandleA(nullptr)); }
};

}  // namespace kalko
