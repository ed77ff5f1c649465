/*
 * Provokes exceptions inside window procedures and checks that each ends in a message box while
 * the window lives on. The box is modal, so the provoking call does not return until it is closed:
 * a test resets `shown` and starts a timer first, and the box's own message loop then runs
 * answerBox, which records the box and presses OK. Only after that can the test read `shown`. An
 * exception while a dialog is being built takes another path: it comes out of the call that opens
 * the dialog, and no window is left.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/platform/special_case_win32.h"
#include "ui/platform/top_level_window_win32.h"
#include "ui/toolkit_win32.h"
#include "win32/message_pump.h"

namespace kalko {
namespace {

// What the message box showed, read while it is open, then closed with OK.
struct ShownBox {
    std::string caption;
    std::string text;
    HWND owner = nullptr;
};
// A timer callback gets no pointer from its caller, so the findings pass to the test through this
// global.
ShownBox shown;

// Returning TRUE keeps the enumeration going past the button and past a static without text, such
// as an icon. With several texts the last one would win.
BOOL CALLBACK readStatic(HWND child, LPARAM) {
    char name[32], text[256];
    GetClassNameA(child, name, sizeof name);
    if (std::string(name) == "Static" && GetWindowTextA(child, text, sizeof text) > 0) shown.text = text;
    return TRUE;
}

// Runs every 50 ms. While no box is found it returns and leaves the timer alive for another try;
// once there is one, the timer is killed first so that the box is answered a single time. The OK
// is posted, not sent, so the box closes after this callback has returned.
void CALLBACK answerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowA("#32770", "Special case");
    if (!box) return;
    KillTimer(nullptr, timer);
    char caption[64];
    GetWindowTextA(box, caption, sizeof caption);
    shown.caption = caption;
    shown.owner = GetWindow(box, GW_OWNER);
    EnumChildWindows(box, readStatic, 0);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

int handled = 0;

// A window whose handler throws on WM_USER, behind the boundary every
// window procedure of the program has.
LRESULT CALLBACK throwingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guardMessage(window, [&]() -> LRESULT {
        if (message == WM_USER) throw std::runtime_error("Too many rows in a panel.");
        // The count doubles as the message's result, so a sender sees that its message arrived: 1
        // for the first, 2 for the next.
        if (message == WM_USER + 1) return ++handled;
        return DefWindowProcA(window, message, wParam, lParam);
    });
}

TEST(SpecialCase, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = throwingProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Kalko throwing test";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    shown = {};
    // Without a window the system picks the timer's id and ignores the 0; answerBox receives the
    // real one and needs it for KillTimer.
    SetTimer(nullptr, 0, 50, answerBox);
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(shown.caption, "Special case");
    EXPECT_EQ(shown.text, "A special case could not be handled.");
    EXPECT_EQ(shown.owner, window) << "over the window's top-level owner";

    // The same window handles the next message as usual.
    EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 1);
    // A posted message takes the way through the queue, which the sent one above skips, hence the
    // pump before the count is read.
    PostMessageA(window, WM_USER + 1, 0, 0);
    pump(window);
    EXPECT_EQ(handled, 2);

    DestroyWindow(window);
    UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

// A dialog of the program's kind, owned by `owner`: its own handler throws on
// WM_USER, and its one button throws when clicked.
class ThrowingDialog : public SingleWindow<ThrowingDialog> {
public:
    static HWND open(HWND owner) {
        if (const HWND raised = raiseOpen()) return raised;
        return openNew(std::make_unique<ThrowingDialog>(), GetModuleHandleA(nullptr),
                       {"Kalko throwing dialog", COLOR_BTNFACE}, {"Throwing", WS_POPUP | WS_VISIBLE, 0, owner});
    }
    // Static, because the test must set it before there is a dialog to set it on.
    static inline bool failBuild = false;
    static inline HWND button = nullptr;

private:
    // The order matters: the panel needs the dialog's window as parent, its natural size is known
    // only with the button in it, and the window is fitted to that size before the panel is
    // placed.
    void build() override {
        if (failBuild) throw std::runtime_error("Too many rows in a panel.");
        content_ = std::make_unique<Panel>(0, nullptr, 0x8000, window());
        Button* throwing = content_->add(std::make_unique<Button>(
            0, "Throw", 0, content_->window(),
            [](Component&, int) { throw std::runtime_error("Too many rows in a panel."); }, nullptr, 4));
        button = throwing->window();
        const Size size = content_->naturalSize();
        setWindowSize(window(), size.width, size.height, ClientSize);
        content_->place(0, 0, size.width, size.height);
    }
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER) throw std::runtime_error("Too many rows in a panel.");
        // The panel is released before the base class sees the message.
        if (message == WM_DESTROY) content_.reset();
        return TopLevelWindow::handleMessage(message, wParam, lParam);
    }

    std::unique_ptr<Panel> content_;  // owned
};

TEST(SpecialCase, InADialogOrItsControlsTheBoxStandsOverTheRootOwner) {
    HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    const HWND dialog = ThrowingDialog::open(owner);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ThrowingDialog::open(owner), dialog) << "one at a time";

    const struct {
        const char* where;
        std::function<void()> make;
    } cases[] = {
        {"the dialog's own handler", [&] { SendMessageA(dialog, WM_USER, 0, 0); }},
        {"a control of the toolkit in it", [&] {
             // A click is a press and a release at the same point inside the button; pump() then
             // runs whatever the click has left in the queue.
             SendMessageA(ThrowingDialog::button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
             SendMessageA(ThrowingDialog::button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
             pump();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        shown = {};
        // answerBox killed the timer of the case before, so each case starts its own.
        SetTimer(nullptr, 0, 50, answerBox);
        each.make();
        EXPECT_EQ(shown.text, "A special case could not be handled.");
        EXPECT_EQ(shown.owner, owner) << "over the main window, which outlives its dialogs";
        EXPECT_TRUE(IsWindow(dialog)) << "the dialog goes on";
    }

    DestroyWindow(dialog);
    EXPECT_EQ(ThrowingDialog::openWindow(), nullptr);
    // A dialog whose content cannot be built does not stay half made.
    ThrowingDialog::failBuild = true;
    // No timer runs here, since the exception should reach the caller and not a box. The two
    // checks below look for leftovers in both places: the class's record of its open window, and
    // the desktop.
    EXPECT_THROW(ThrowingDialog::open(owner), std::runtime_error);
    ThrowingDialog::failBuild = false;
    EXPECT_EQ(ThrowingDialog::openWindow(), nullptr);
    EXPECT_EQ(FindWindowA("Kalko throwing dialog", nullptr), nullptr);
    DestroyWindow(owner);
    UnregisterClassA("Kalko throwing dialog", GetModuleHandleA(nullptr));
}

}  // namespace
}  // namespace kalko
