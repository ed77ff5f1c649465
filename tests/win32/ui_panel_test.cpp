/*
 * Checks panels and their children from layout to teardown: sizes and positions, tooltips, text
 * search, button notifications, exceptions thrown by callbacks and the loss of a parent window. A
 * test picks its panel flags, adds children and, where positions matter, calls naturalSize()
 * before reading rectangles, since that call sizes and places the children. Input is simulated by
 * sending messages straight to a button. Its notifications end up in a callback or, without one,
 * pass through the panel to the log of the shared test window.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/toolkit_win32.h"
#include "ui_test_window.h"

namespace kalko {
namespace {

// Each margin adds one spacing unit on its side, which is 2 pixels with the fixture's settings.
constexpr std::uint32_t allMargins = PanelMarginLeft | PanelMarginRight | PanelMarginTop | PanelMarginBottom;

class ToolkitPanel : public ::testing::Test {
protected:
    HWND top = nullptr;
    std::unique_ptr<Panel> panel;

    void SetUp() override {
        setSpacingUnit(2);
        setButtonSize(20);
        top = testWindow();
        ASSERT_NE(top, nullptr);
    }
    // The panel goes after every test, but the test window stays until the suite ends. Pointers
    // from add() must not be used after this.
    void TearDown() override { panel.reset(); }
    static void TearDownTestSuite() { closeTestWindow(); }
    // The ASSERT macros need a function returning void, so the new panel is handed over through
    // the member. The flags differ from test to test, which is why SetUp does not build it.
    void makePanel(std::uint32_t flags, const char* text = nullptr) {
        panel = std::make_unique<Panel>(0, text, flags, top);
        ASSERT_NE(panel->window(), nullptr);
    }
    // Follows the sibling links from the first child, so the result holds direct children only;
    // buttons inside a nested row are not in it.
    std::vector<Component*> children() const {
        std::vector<Component*> all;
        for (Component* c = panel->firstChild(); c; c = c->next()) all.push_back(c);
        return all;
    }
    static Size clientSize(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        return {client.right, client.bottom};
    }
};

TEST_F(ToolkitPanel, NaturalLayoutMatchesTheArithmetic) {
    makePanel(PanelVertical | PanelGapVertical | allMargins);
    const HWND inside = panel->window();
    auto* square = panel->add(std::make_unique<Button>(0, "7", ButtonRepeats, inside));
    auto* wide = panel->add(std::make_unique<Button>(0, "Sum: add all values", 0, inside, Callback(), nullptr, 1));
    // FitCaption stands in place of a number of width units and lets the button work out how many
    // its caption needs. The result is read back through widthUnits().
    auto* fitted = panel->add(std::make_unique<Button>(0, "A rather long caption", 0, inside, Callback(), nullptr,
                                                       FitCaption));
    auto* label = panel->add(std::make_unique<Label>(0, "Label", 0, inside));
    auto* row = panel->add(std::make_unique<Panel>(0, nullptr, PanelGapHorizontal, inside));
    row->add(std::make_unique<Button>(0, "x", 0, row->window()));
    row->add(std::make_unique<Button>(0, "y", 0, row->window()));

    // Has to come before the rectangles are read: the children get their final sizes and places
    // during this call.
    const Size outer = panel->naturalSize();

    EXPECT_EQ(clientSize(square->window()), (Size{20, 20}));
    EXPECT_EQ(clientSize(wide->window()), (Size{buttonWidth(1, 20, 2), 20}));
    EXPECT_EQ(fitted->widthUnits(), unitsToFit(fitted->captionWidth(), buttonGeometry(20), 2));
    EXPECT_GT(fitted->widthUnits(), 0);
    EXPECT_GE(fitted->freeWidth(), 0);
    // Two buttons of 20 and one gap of 2 make 42. The row has no margin flags, so nothing is added
    // outside.
    EXPECT_EQ(clientSize(row->window()), (Size{42, 20}));
    EXPECT_EQ(label->rectInParent().size(), textExtent(inside, "Label"));

    std::vector<Size> sizes;
    for (Component* c : children()) sizes.push_back(c->rectInParent().size());
    // Feeds the children's real sizes to the plain layout function and then compares its origins
    // with the real windows. Text sizes depend on the installed fonts, so fixed numbers would not
    // hold everywhere.
    const StackLayout expected = stackChildren(sizes, panel->flags(), 2, 0);
    std::size_t i = 0;
    for (Component* c : children()) {
        SCOPED_TRACE(i);
        // The index moves on inside the comparison, which is sound because EXPECT_EQ evaluates its
        // arguments once. The trace above has already taken the old value.
        EXPECT_EQ(c->rectInParent().origin(), expected.origins[i++]);
    }
    EXPECT_EQ(clientSize(inside), expected.client);
    EXPECT_EQ(panel->rectInParent().size(), outer);
}

TEST_F(ToolkitPanel, SideLabelWiderThanItsControlWidensItsSlot) {
    makePanel(PanelVertical | allMargins);
    const HWND inside = panel->window();
    auto* labelled = panel->add(std::make_unique<Button>(0, "A long side label", LabelAboveCentre, inside));
    auto* below = panel->add(std::make_unique<Button>(0, "x", 0, inside));
    panel->naturalSize();
    const Size caption = textExtent(inside, "A long side label");
    // The rest only makes sense when the caption is wider than the button, so the test stops here
    // if a font makes it narrower.
    ASSERT_GT(caption.width, 20);
    const Rect control = labelled->rectInParent();
    // The button is centred in a slot as wide as its caption. With a caption 80 pixels wide, left
    // is 2 + (80 - 20) / 2 = 32.
    EXPECT_EQ(control.left, 2 + (caption.width - 20) / 2);
    EXPECT_EQ(control.top, 2 + caption.height);
    EXPECT_EQ(below->rectInParent().top, control.bottom);
    // naturalSize() covers the control and its label, while rectInParent() is the control alone.
    EXPECT_EQ(labelled->naturalSize(), (Size{caption.width, caption.height + 20}));
    // The 40 is the height of both buttons. A caption of 80 by 13 would give a client area of 84
    // by 57.
    EXPECT_EQ(clientSize(inside), (Size{2 + caption.width + 2, 2 + caption.height + 40 + 2}));
    EXPECT_TRUE(labelled->paintLabel());
    EXPECT_FALSE(below->paintLabel());
}

TEST_F(ToolkitPanel, TooltipsExactlyWhereTheTextHasColonBlank) {
    makePanel(0);
    const HWND inside = panel->window();
    auto* plain = panel->add(std::make_unique<Button>(0, "Sum", 0, inside));
    auto* tipped = panel->add(std::make_unique<Button>(0, "Sum: add all values", 0, inside));
    // A colon without a blank after it is ordinary text, so no tooltip is split off.
    auto* colon = panel->add(std::make_unique<Label>(0, "a:b", 0, inside));
    // Nothing stands before the colon, so the button has a tooltip but no caption, and a shape is
    // passed for its face.
    auto* glyph = panel->add(std::make_unique<Button>(0, ": Undo last edit", 0, inside, Callback(),
                                                      &Shape::undoArrow));
    EXPECT_EQ(plain->tooltip(), nullptr);
    EXPECT_EQ(colon->tooltip(), nullptr);
    EXPECT_EQ(panel->tooltip(), nullptr);
    ASSERT_NE(tipped->tooltip(), nullptr);
    ASSERT_NE(glyph->tooltip(), nullptr);

    EXPECT_EQ(SendMessageA(tipped->tooltip(), TTM_GETTOOLCOUNT, 0, 0), 1);
    char buffer[80] = {};
    TOOLINFOA tool = {};
    // This size leaves out the structure's last member. Older common controls reject the full
    // size, and then no text would come back.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = tipped->window();
    // A tool is looked up by its window and id together. Both name the button here and must match
    // what the toolkit registered.
    tool.uId = reinterpret_cast<UINT_PTR>(tipped->window());
    tool.lpszText = buffer;
    SendMessageA(tipped->tooltip(), TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(buffer, "add all values");
    char shown[32] = {};
    GetWindowTextA(tipped->window(), shown, sizeof shown);
    EXPECT_STREQ(shown, "Sum");

    // A label lets the mouse through unless it has a tooltip to show.
    auto* tippedLabel = panel->add(std::make_unique<Label>(0, "Sum: add all values", 0, inside));
    // A transparent answer sends the mouse on to the window below. A label with a tooltip has to
    // keep the mouse, or the tooltip would never learn that the pointer is over it.
    EXPECT_EQ(SendMessageA(colon->window(), WM_NCHITTEST, 0, 0), HTTRANSPARENT);
    EXPECT_EQ(SendMessageA(tippedLabel->window(), WM_NCHITTEST, 0, 0), HTCLIENT);

    // A new text without a tooltip takes the tooltip away; one with a tooltip brings one.
    tipped->setText("Sum");
    EXPECT_EQ(tipped->tooltip(), nullptr);
    plain->setText("Avg: the mean");
    EXPECT_NE(plain->tooltip(), nullptr);
}

TEST_F(ToolkitPanel, VerticalPanelWithBothAxisFlagsKeepsItsLayout) {
    makePanel(PanelVertical | PanelStretch | PanelGapVertical | allMargins);
    const HWND inside = panel->window();
    panel->add(std::make_unique<Button>(0, "1", 0, inside));
    panel->add(std::make_unique<Button>(0, "2", 0, inside, Callback(), nullptr, 2));
    panel->naturalSize();
    // Moves the panel away from (0, 0), the corner passed to place() below, so that a change of
    // position alone would be noticed as well.
    MoveWindow(inside, 5, 6, clientSize(inside).width, clientSize(inside).height, FALSE);
    const Rect before = panel->rectInParent();
    std::vector<Rect> childrenBefore;
    for (Component* c : children()) childrenBefore.push_back(c->rectInParent());

    // A horizontal panel with the stretch flag takes on the given rectangle; a vertical one must
    // ignore it and leave its children where they are.
    panel->place(0, 0, 300, 400);

    EXPECT_EQ(panel->rectInParent(), before);
    std::size_t i = 0;
    for (Component* c : children()) EXPECT_EQ(c->rectInParent(), childrenBefore[i++]);
}

TEST_F(ToolkitPanel, JustifiedHorizontalPanelSpreadsWithEqualGaps) {
    makePanel(PanelStretch | AlignLeft | AlignRight | PanelMarginTop | PanelMarginBottom);
    const HWND inside = panel->window();
    for (const char* text : {"a", "b", "c"}) panel->add(std::make_unique<Button>(0, text, 0, inside));
    panel->naturalSize();
    // The arguments are edges, not sizes: the panel becomes 200 by 30. Three buttons of 20 leave
    // 140 pixels for two gaps of 70, so the buttons start at 0, 90 and 180.
    panel->place(10, 10, 210, 40);

    EXPECT_EQ(panel->rectInParent(), (Rect{10, 10, 210, 40}));
    const std::vector<Component*> all = children();
    const Rect first = all[0]->rectInParent(), second = all[1]->rectInParent(), third = all[2]->rectInParent();
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(third.right, 200);
    EXPECT_EQ(second.left - first.right, third.left - second.right);
    // Centred across: (30 - 2 - 2 - 20) / 2 below the top margin.
    EXPECT_EQ(first.top, 2 + 3);
}

TEST_F(ToolkitPanel, FindSearchesThePanelAndItsChildrenInOrder) {
    makePanel(PanelVertical);
    const HWND inside = panel->window();
    // Comes first among the children but has no text, so the search for an empty text must pass
    // over it.
    auto* unnamed = panel->add(std::make_unique<Button>(0, nullptr, 0, inside, Callback(), &Shape::menuGlyph));
    auto* maximise = panel->add(std::make_unique<Button>(0, "M: Maximize the window", 0, inside));
    auto* row = panel->add(std::make_unique<Panel>(0, nullptr, 0, inside));
    auto* close = row->add(std::make_unique<Button>(0, "C: Close the window", 0, row->window()));
    (void)unnamed;

    EXPECT_EQ(panel->find("", true, false), maximise);  // the first with a text
    // The last argument makes the search ignore case. The text compared is the whole one,
    // including the tooltip part after the colon.
    EXPECT_EQ(panel->find("m: maximize the window", true, true), maximise);
    EXPECT_EQ(panel->find("m: maximize the window", true, false), nullptr);
    // The button sits in the nested row, so the search has to go down into child panels.
    EXPECT_EQ(panel->find("C: Close the window", false, false), close);
    // With false as the second argument, the beginning of a text is not enough, and an empty text
    // finds nothing.
    EXPECT_EQ(panel->find("C: Close", false, false), nullptr);
    EXPECT_EQ(panel->find("", false, false), nullptr);
}

// The callback keeps a pointer to this object, so the object must stay where it is for as long as
// a button may notify it.
struct Notifications {
    std::vector<int> codes;
    Callback callback() {
        return [this](Component&, int code) { codes.push_back(code); };
    }
};

TEST_F(ToolkitPanel, RepeatingButtonHeldByKeyboardNotifiesOnceOnKeyDown) {
    makePanel(0);
    Notifications heard;
    auto* repeating = panel->add(std::make_unique<Button>(0, "1", ButtonRepeats, panel->window(), heard.callback()));
    const HWND button = repeating->window();
    // The low word is the repeat count and 0x39 the scan code. In the repeats below, bit 30 says
    // that the key was already down, which is how they differ from this first press.
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_TRUE(repeating->pressed());
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0x40390001);  // the keyboard's own repeats
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0x40390001);
    SendMessageA(button, WM_KEYUP, VK_SPACE, 0xC0390001);
    // The press is the one notification: neither the keyboard's repeats nor the release adds a
    // code.
    EXPECT_EQ(heard.codes, std::vector<int>{NotifyPressed});
    EXPECT_FALSE(repeating->pressed());
}

TEST_F(ToolkitPanel, OrdinaryButtonClicksOnKeyUpAndOnReleaseInside) {
    makePanel(0);
    Notifications heard;
    auto* ordinary = panel->add(std::make_unique<Button>(0, "OK", 0, panel->window(), heard.callback()));
    const HWND button = ordinary->window();
    SendMessageA(button, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_TRUE(heard.codes.empty());
    SendMessageA(button, WM_KEYUP, VK_RETURN, 0xC01C0001);
    EXPECT_EQ(heard.codes, std::vector<int>{NotifyClicked});

    heard.codes.clear();
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The capture keeps mouse messages coming to the button when the pointer leaves it. Without
    // it, a release outside would go unheard and the button would stay pressed.
    EXPECT_EQ(GetCapture(), button);
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(heard.codes, std::vector<int>{NotifyClicked});
    EXPECT_EQ(GetCapture(), nullptr);

    // Released outside: no click.
    heard.codes.clear();
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
    EXPECT_TRUE(heard.codes.empty());
}

TEST_F(ToolkitPanel, ButtonWithoutCallbackTellsItsParentThroughThePanel) {
    makePanel(0);
    auto* button = panel->add(std::make_unique<Button>(77, "OK", 0, panel->window()));
    SendMessageA(button->window(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(button->window(), WM_KEYUP, VK_SPACE, 0);
    // The count is compared without being cleared here, so the shared log has to start from zero
    // for this test.
    EXPECT_EQ(testWindowLog.commands, 1);
    // The low word carries the component's id, 77, and the high word the notification code.
    EXPECT_EQ(testWindowLog.lastCommand, MAKEWPARAM(77, NotifyClicked));
    // Escape goes to the parent as a key.
    SendMessageA(button->window(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(testWindowLog.lastKey, static_cast<WPARAM>(VK_ESCAPE));
}

// Closes every message box as it comes up and keeps its title and text.
struct MessageBoxWatch {
    // A hook procedure is a plain function with no pointer to an object, so what it sees has to be
    // kept in static members. They outlive the watch, and a test must reset the counter itself.
    static inline std::string title, text;
    static inline int seen = 0;
    HHOOK hook;
    // The hook covers this thread only, the one on which the message box runs. That also allows
    // the module handle to be null.
    MessageBoxWatch() : hook(SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId())) {}
    ~MessageBoxWatch() { UnhookWindowsHookEx(hook); }
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            const auto box = reinterpret_cast<HWND>(wParam);
            char className[32] = {}, caption[64] = {}, message[128] = {};
            GetClassNameA(box, className, sizeof className);
            // This is the window class of dialogs, message boxes included; other windows that get
            // activated are left alone.
            if (std::string(className) == "#32770") {
                GetWindowTextA(box, caption, sizeof caption);
                // 0xFFFF is the control id of the text inside a message box.
                GetDlgItemTextA(box, 0xFFFF, message, sizeof message);
                title = caption;
                text = message;
                ++seen;
                // Posted rather than sent, because the box is still being activated. It takes the
                // command from its own message loop once it is up.
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
        }
        // The result must be passed on: a non-zero value would keep the window from being
        // activated.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(ToolkitPanel, AnExceptionStopsAtTheWindowProcedureAndIsReported) {
    makePanel(0);
    int calls = 0;
    auto* button = panel->add(std::make_unique<Button>(0, "Boom", 0, panel->window(), [&](Component&, int) {
        ++calls;
        throw std::runtime_error("a special case");
    }));
    // Has to be in place before the key messages. The box waits for an answer, so without the
    // watch the second SendMessageA would not return.
    MessageBoxWatch watch;
    MessageBoxWatch::seen = 0;
    SendMessageA(button->window(), WM_KEYDOWN, VK_SPACE, 0);
    SendMessageA(button->window(), WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MessageBoxWatch::seen, 1);
    EXPECT_EQ(MessageBoxWatch::title, "Special case");
    EXPECT_EQ(MessageBoxWatch::text, "A special case could not be handled.");
    // The pressed state must be cleared even though the callback threw, or the button would still
    // look held down.
    EXPECT_FALSE(button->pressed());
}

TEST_F(ToolkitPanel, ParentFindsTheComponentOfAToolkitWindowOnly) {
    makePanel(0);
    auto* button = panel->add(std::make_unique<Button>(0, "OK", 0, panel->window()));
    EXPECT_EQ(button->parent(), panel.get());
    EXPECT_EQ(panel->parent(), nullptr);  // the test window is not a component
    // The search climbs past the panel up to the test window, which is no component itself.
    EXPECT_EQ(button->topWindow(), top);
    EXPECT_EQ(componentOf(button->window()), button);
}

TEST_F(ToolkitPanel, DestroyedParentWindowLeavesTheComponentsDetached) {
    // An extra window between the test window and the panel, so that the panel's parent can be
    // destroyed while the shared window lives on.
    WindowHandle host(CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 100, 100, top, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
    panel = std::make_unique<Panel>(0, nullptr, 0, host.get());
    auto* button = panel->add(std::make_unique<Button>(0, "OK", 0, panel->window()));
    // Windows destroys child windows along with their parent, so the panel and the button lose
    // theirs here. The components remain and must forget their handles.
    host.reset();
    EXPECT_EQ(panel->window(), nullptr);
    EXPECT_EQ(button->window(), nullptr);
    panel.reset();  // nothing left to destroy twice
}

}  // namespace
}  // namespace kalko
