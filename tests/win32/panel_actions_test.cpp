/*
 * Presses panel buttons against a real work area and compares the line and selection that result.
 * The fixture makes a parent window, puts the work area in it and builds a panel when a test first
 * names its path. Most tests call handlePanelButton directly through click(); the last one sends
 * mouse messages, so that the notification travels through parentProcedure instead. Both ways end
 * in the same edit window, which setLine() fills beforehand and expectLine() reads afterwards.
 */
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/panels/button_actions_win32.h"
#include "app/panels/button_panels_win32.h"
#include "app/settings/settings_store.h"
#include "app/work_area/work_area_win32.h"
#include "expr/category_lookup.h"
#include "test_parent_window.h"
#include "ui/metrics.h"
#include "win32/work_area_text.h"

namespace kalko {
namespace {

// A window procedure has no access to the fixture, so SetUp leaves the two pointers here as its
// last step. TearDown clears them first, and a notification sent while windows are being made or
// destroyed then finds no work area and is ignored.
struct Routing {
    WorkArea* workArea = nullptr;
    const SettingsStore* settings = nullptr;
};
Routing routing;

// As the main window does: a button's notification goes to the nearest
// panel above it that has a text, the button panel.
LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam && (HIWORD(wParam) == 2 || HIWORD(wParam) == 3) && routing.workArea) {
        auto* button = reinterpret_cast<Button*>(GetWindowLongPtrA(reinterpret_cast<HWND>(lParam), GWLP_USERDATA));
        // The walk ends below the parent window itself, whose user data is not read as a
        // Component. Containers without a text are passed over, and if no panel has one the
        // notification is dropped.
        for (HWND above = GetParent(reinterpret_cast<HWND>(lParam)); above && above != window; above = GetParent(above)) {
            auto* panel = reinterpret_cast<Component*>(GetWindowLongPtrA(above, GWLP_USERDATA));
            if (panel && !panel->text().empty()) {
                handlePanelButton(*routing.workArea, *routing.settings, panel->text(), *button);
                break;
            }
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND makeParent() { return makeTestParent("Panel actions test parent", parentProcedure, WS_VISIBLE, 640, 480); }

// Control held down as the asynchronous key state reports it. The first
// synthetic key after a window appears may be undone when the display's own
// key state is taken over, so the press is repeated until it holds.
class ControlHeld {
public:
    // Gives up after five presses, about 100 ms, without reporting it, so a test must check the
    // key state itself before relying on it.
    ControlHeld() {
        for (int attempt = 0; attempt < 5 && !(GetAsyncKeyState(VK_CONTROL) & 0x8000); ++attempt) {
            send(0);
            Sleep(20);
        }
    }
    // The queued press and release are taken from the queue here, so that no
    // later test meets them.
    ~ControlHeld() {
        send(KEYEVENTF_KEYUP);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    }

private:
    static void send(DWORD flags) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_CONTROL;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof input);
    }
};

class PanelActions : public ::testing::Test {
protected:
    SettingsStore settings;
    HWND parent = nullptr;
    std::unique_ptr<WorkArea> workArea;
    HWND edit = nullptr;
    std::vector<std::unique_ptr<Panel>> panels;

    void SetUp() override {
        setSpacingUnit(2);
        setButtonSize(20);
        parent = makeParent();
        ASSERT_NE(parent, nullptr);
        workArea = createWorkArea(parent, GetModuleHandleA(nullptr), settings);
        ASSERT_NE(workArea, nullptr);
        edit = workArea->window;
        MoveWindow(edit, 200, 0, 440, 480, FALSE);
        routing = {workArea.get(), &settings};
    }
    // The order matters: destroying the parent first would take the child windows away while the
    // panels and the work area still exist.
    void TearDown() override {
        routing = {};
        panels.clear();
        workArea.reset();
        DestroyWindow(parent);
    }

    // The button of a panel whose text starts with `text`.
    Button& button(const char* path, const char* text) {
        Panel* panel = nullptr;
        for (const auto& open : panels)
            if (open->text() == path) panel = open.get();
        // A panel stays in the list until TearDown, so later clicks on the same path meet the same
        // buttons. The list owns panels by pointer, and a Button reference stays valid when the
        // list grows.
        if (!panel) panel = panels.emplace_back(buildPanel(findCategory(path), parent)).get();
        Component* found = panel->find(text, true, false);
        EXPECT_NE(found, nullptr) << path << " " << text;
        return *static_cast<Button*>(found);
    }
    void click(const char* path, const char* text) { handlePanelButton(*workArea, settings, path, button(path, text)); }

    void setLine(const char* text, LONG selectFrom = -1, LONG selectTo = -1) {
        SetWindowTextA(edit, text);
        // A negative start stands for the end of the text and overrides selectTo: "2+" gets the
        // caret at 2, with nothing selected.
        if (selectFrom < 0) selectFrom = selectTo = static_cast<LONG>(std::string(text).size());
        SendMessageA(edit, EM_SETSEL, selectFrom, selectTo);
    }
    std::string text() const { return workAreaText(edit); }
    CHARRANGE selection() const {
        CHARRANGE range = {};
        SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return range;
    }
    void expectLine(const char* line, LONG from, LONG to = -1) {
        EXPECT_EQ(text(), line);
        const CHARRANGE range = selection();
        EXPECT_EQ(range.cpMin, from);
        EXPECT_EQ(range.cpMax, to < 0 ? from : to);
    }
};

TEST_F(PanelActions, CatalogueButtonsInsertTheirTemplates) {
    struct Case {
        const char* line;
        LONG from, to;  // the selection
        const char* path;
        const char* button;
        const char* result;
        LONG caret;
    };
    // The caret belongs where the next operand is missing. With "3" selected, add gives "add(3; )"
    // and caret 7, just after the "; "; with "8" selected, logB puts it second and leaves caret 5,
    // right behind the opening bracket. Where nothing is missing, as in "bNot(5)", the caret
    // follows the operand.
    const Case cases[] = {
        {"2+", -1, -1, "Functions.General Mathematics.Exponentials", "sqrt:", "2+ sqrt()", 8},
        {"3", 0, 1, "Functions.General Mathematics.Arithmetic", "add:", "add(3; )", 7},
        {"8", 0, 1, "Functions.General Mathematics.Exponentials", "logB:", "logB(; 8)", 5},
        {"", -1, -1, "Functions.Financial.Annuities", "dur:", "dur(; ; 5%; month; 0; month) -> yr", 4},
        {"", -1, -1, "Functions.Financial.Annuities", "fv:", "fv(; 1 year; 5%; month; 0; month)", 3},
        {"5", 0, 1, "Functions.Bit-level.Basic", "bNot:", "bNot(5)", 6},
        {"12", -1, -1, "Units.L.Length", "km:", "12 km", 5},
        {"12+", 2, 2, "Units.L.Length", "km:", "12 km +", 5},
        {"2", -1, -1, "Constants.Math Constants", "pi:", "2 pi", 4},
        {"", -1, -1, "Functions.Trigonometric and Hyperbolic.Trigonometric", "sin:", "sin()", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + c.button);
        setLine(c.line, c.from, c.to);
        click(c.path, c.button);
        expectLine(c.result, c.caret);
    }
}

TEST_F(PanelActions, TrigonometricButtonsAddTheChosenUnit) {
    // The flags are written after the work area was made, so they must take effect at the click.
    // Each unit is tried with the other flag off.
    settings.writeFlag(setting::AddDeg, true);
    setLine("");
    click("Functions.Trigonometric and Hyperbolic.Trigonometric", "sin:");
    expectLine("sin( deg)", 4);
    setLine("");
    click("Functions.Trigonometric and Hyperbolic.Trigonometric Inverse", "asin:");
    expectLine("asin() -> deg", 5);
    settings.writeFlag(setting::AddDeg, false);
    settings.writeFlag(setting::AddRad, true);
    setLine("");
    click("Functions.Trigonometric and Hyperbolic.Hyperbolic", "cosh:");
    expectLine("cosh( rad)", 5);
}

TEST_F(PanelActions, ControlWrapsTheWholeLine) {
    {
        ControlHeld control;
        ASSERT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000) << "the key state cannot be set here";
        // The caret at 1 must not matter: the result " = 5" is dropped and all of "2+3" is
        // wrapped, leaving caret 8 before the closing bracket. In the next line the directive "'16
        // " stays outside the brackets.
        setLine("2+3 = 5", 1, 1);
        click("Functions.General Mathematics.Exponentials", "sqrt:");
        expectLine("sqrt(2+3)", 8);
        setLine("'16 12+3 = 15", 0, 0);
        click("Functions.General Mathematics.Exponentials", "sqrt:");
        expectLine("'16 sqrt(12+3)", 13);
    }
    // Checked outside the block, because the key is released only when `control` goes out of
    // scope.
    EXPECT_FALSE(GetAsyncKeyState(VK_CONTROL) & 0x8000);
}

TEST_F(PanelActions, NumericBasesKeysWorkOnTheDirective) {
    // A base key replaces the directive and drops the old result, leaving the digits of 255 alone.
    // "10:" removes the directive, and does nothing to a line that has none.
    setLine("'8 255 = 377");
    click("Keypads.Numeric Bases", "'16:");
    expectLine("'16 255", 7);
    setLine("'8 255");
    click("Keypads.Numeric Bases", "10:");
    expectLine("255", 3);
    setLine("255");
    click("Keypads.Numeric Bases", "10:");
    expectLine("255", 3);
    setLine("255");
    click("Keypads.Octal", "'8:");
    expectLine("'8 255", 6);
    setLine("2");
    click("Keypads.Numeric Bases", "': ");
    expectLine("2'", 2);
}

TEST_F(PanelActions, APrefixKeyIsTypedInOneKeypadAndPutBeforeTheSelectionInTheOther) {
    // Here "16'" replaces the selected "b". On the other keypad "b" is kept, moves behind the
    // prefix and stays selected, now from 5 to 6.
    setLine("abc", 1, 2);
    click("Keypads.Hexadecimal", "16':");
    expectLine("a16'c", 4);
    setLine("abc", 1, 2);
    click("Keypads.Numeric Bases", "16':");
    expectLine("a 16'bc", 5, 6);
}

TEST_F(PanelActions, KeysTypeTheirCaptions) {
    setLine("");
    // Only the part before the colon is typed, so " : " gives a single space. The line need not be
    // a valid expression.
    for (const char* key : {"7", "+: ", "(: ", "e: ", ".: ", "^: ", "%: "}) click("Keypads.Basic", key);
    click("Keypads.Punctuation", "**: ");
    click("Keypads.Punctuation", "->: ");
    click("Keypads.Punctuation", " : ");
    click("Keypads.Thirty-six digits", "Z");
    expectLine("7+(e.^%**-> Z", 13);
}

TEST_F(PanelActions, GlyphKeysEdit) {
    // With the caret at 2, erasing backwards takes the "2" and erasing forwards the "3". Undo must
    // then bring back just the "3", one step and not both.
    setLine("12345", 2, 2);
    click("Keypads.Editing", ": Erase previous");
    expectLine("1345", 1);
    click("Keypads.Editing", ": Erase next");
    expectLine("145", 1);
    click("Keypads.Editing", ": Undo");
    EXPECT_EQ(text(), "1345");
    click("Keypads.Editing", ": Redo");
    EXPECT_EQ(text(), "145");
    click("Keypads.Editing", ": Clear");
    expectLine("", 0);
    click("Keypads.Editing", ": Undo");
    EXPECT_EQ(text(), "145");

    setLine("2+3");
    click("Keypads.Editing", ": Enter");
    // The result is repeated on a new line with the caret behind it. Each line break counts as one
    // position: 7 + 2 + 1 = 10.
    expectLine("2+3 = 5\n\n5", 10);
    setLine("6*7");
    click("Keypads.Basic", ": Enter");
    EXPECT_EQ(text(), "6*7 = 42\n\n42");
}

TEST_F(PanelActions, AClickReachesTheWorkAreaAndARepeatingKeyTypesOnEveryRepeat) {
    setLine("2+");
    Button& sqrt = button("Functions.General Mathematics.Exponentials", "sqrt:");
    SendMessageA(sqrt.window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(text(), "2+");  // an ordinary button acts on release
    SendMessageA(sqrt.window(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    expectLine("2+ sqrt()", 8);

    setLine("");
    Button& seven = button("Keypads.Basic", "7");
    SendMessageA(seven.window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(text(), "7");
    // The timer messages are sent by hand, so the test neither waits nor depends on the repeat
    // rate. The press and two repeats make three digits, and the release must add none.
    SendMessageA(seven.window(), WM_TIMER, 1, 0);
    SendMessageA(seven.window(), WM_TIMER, 1, 0);
    SendMessageA(seven.window(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    expectLine("777", 3);
}

}  // namespace
}  // namespace kalko
