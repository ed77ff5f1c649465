/*
 * Drives selectors, check boxes, radio buttons, text fields, labels, images and keyboard focus
 * through real windows: a test builds a control on a panel, sends it window messages and reads
 * back its state, its size and the variable bound to it. The first fixture gives a test a fresh
 * vertical panel inside the shared test window, with spacing 2 and button size 20 so that sizes
 * can be worked out. The second adds a tree of nested panels on top of it and follows the focus
 * from stop to stop. Panels own their controls, so the raw pointers that add() returns are good
 * until TearDown.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit_win32.h"
#include "ui_test_window.h"

namespace kalko {
namespace {

class ToolkitControls : public ::testing::Test {
protected:
    HWND top = nullptr;
    std::unique_ptr<Panel> panel;
    std::vector<int> heard;

    // Spacing and button size are set before the panel is made, because the expected sizes in the
    // tests count on 2 and 20.
    void SetUp() override {
        setSpacingUnit(2);
        setButtonSize(20);
        top = testWindow();
        panel = std::make_unique<Panel>(0, nullptr, PanelVertical, top);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // inside() without checking it.
        ASSERT_NE(panel->window(), nullptr);
    }
    // `heard` is declared after `panel` and would be destroyed before it. Dropping the panel here
    // means that a callback from recorder() still has its vector while the controls go away.
    void TearDown() override { panel.reset(); }
    // Runs once after the last test of a suite. ToolkitFocus inherits it, so the window is closed
    // after that suite too, and the next SetUp asks testWindow() for one again.
    static void TearDownTestSuite() { closeTestWindow(); }
    HWND inside() const { return panel->window(); }
    Callback recorder() {
        return [this](Component&, int code) { heard.push_back(code); };
    }
    // A window's device context starts with the system font, so the component's own font has to be
    // selected before measuring. `font` is destroyed before `dc`, while the context still exists.
    static TEXTMETRICA metricsOf(HWND window) {
        WindowDC dc(window);
        SelectedObject font(dc.get(), componentFont(window));
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc.get(), &tm);
        return tm;
    }
    // A client rectangle starts at (0, 0), so right and bottom are already the width and height.
    static Size clientSize(HWND window) {
        RECT r;
        GetClientRect(window, &r);
        return {r.right, r.bottom};
    }
    static Size outerSize(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return {r.right - r.left, r.bottom - r.top};
    }
};

TEST_F(ToolkitControls, NumericSelectorStartsOnTheCurrentValue) {
    int chosen = 0;
    // The numbers ask for 4 characters by 6 rows and the values 1 to 12 with 5 as the current one.
    // Item i reads 1 + i, so 5 is found at index 4.
    auto* list = panel->add(std::make_unique<Selector>(0, "Digits", SelectorRange, inside(),
                                                       Selector::storeInteger(chosen), nullptr, 4, 6, 1, 12, 5));
    EXPECT_EQ(list->itemCount(), 12);
    EXPECT_EQ(list->selectedIndex(), 4);
    EXPECT_EQ(list->itemText(4), "5");
    const TEXTMETRICA tm = metricsOf(inside());
    // Four characters and the scroll bar, which the client rectangle leaves out.
    EXPECT_EQ(clientSize(list->window()), (Size{4 * tm.tmAveCharWidth, 6 * tm.tmHeight}));

    list->select(8);
    // The callback made by storeInteger() writes the value, not the index: index 8 stands for 1 +
    // 8 = 9.
    SendMessageA(list->window(), MSG_STORE_VALUE, 0, 0);
    EXPECT_EQ(chosen, 9);
}

TEST_F(ToolkitControls, DescendingComboAndSingleRowList) {
    // Descending over 1 to 12, item i reads 12 - i, which puts the current 5 at index 7. A combo
    // box drops the request for multiple selection.
    auto* combo = panel->add(std::make_unique<Selector>(0, nullptr, SelectorCombo | SelectorRange |
                                                        SelectorDescending | SelectorMultiple, inside(),
                                                        Callback(), nullptr, 4, 1, 1, 12, 5));
    EXPECT_TRUE(combo->isCombo());
    EXPECT_FALSE(combo->flags() & SelectorMultiple);
    EXPECT_EQ(combo->itemText(0), "12");
    EXPECT_EQ(combo->selectedIndex(), 7);

    // Zero rows turn the list into a single-row one, although the caller never passes that flag,
    // and multiple selection is dropped here as well.
    auto* single = panel->add(std::make_unique<Selector>(0, nullptr, SelectorRange | SelectorMultiple, inside(),
                                                         Callback(), nullptr, 4, 0, 0, 9, 3));
    EXPECT_TRUE(single->flags() & SelectorSingleRow);
    EXPECT_FALSE(single->flags() & SelectorMultiple);
    EXPECT_EQ(single->itemText(0), "9");  // a single-row list always runs downwards
    EXPECT_EQ(single->itemText(single->selectedIndex()), "3");
    EXPECT_EQ(clientSize(single->window()).height, metricsOf(inside()).tmHeight);
}

TEST_F(ToolkitControls, TextSelectorStoresIntoItsStringOnSelectionChangeAndFocusLoss) {
    std::string font = "none";
    auto* list = panel->add(std::make_unique<Selector>(0, nullptr, 0, inside(), Callback(), &font, 12, 4));
    for (const char* name : {"Courier", "Arial", "Times"}) list->addItem(name);
    // Inserting at 0 moves the others down: Fixed, Courier, Arial, Times. Arial is therefore at 2,
    // and removing item 0 later makes index 2 mean Times.
    list->insertItem(0, "Fixed");
    EXPECT_EQ(list->findItem("Arial"), 2);
    EXPECT_EQ(list->findItem("Arial Black"), -1);
    list->removeItem(0);
    list->select(2);
    // What a panel does when its control reports a selection change.
    SendMessageA(inside(), WM_COMMAND, MAKEWPARAM(0, 1), reinterpret_cast<LPARAM>(list->window()));
    EXPECT_EQ(font, "Times");
    // The list must hold the focus first, or moving it to the top window would not make the list
    // lose it. Selecting by code sends no selection message, so the focus loss is what stores
    // Courier.
    SetFocus(list->window());
    list->select(0);
    SetFocus(top);
    EXPECT_EQ(font, "Courier");
}

TEST_F(ToolkitControls, CheckBoxFollowsAndChangesItsBits) {
    // Both boxes share this word. Bit 0x0100 is set and 0x0010 is not, while 0x0001 belongs to
    // neither box and must survive the clicks: 0x0101, 0x0001, 0x0101 and finally 0x0111.
    std::uint32_t word = 0x0101;
    auto* on = panel->add(std::make_unique<CheckBox>(0, "Group", 0, inside(), recorder(), &word, 0x0100));
    auto* off = panel->add(std::make_unique<CheckBox>(0, "Other", 0, inside(), Callback(), &word, 0x0010));
    EXPECT_TRUE(on->checked());
    EXPECT_FALSE(off->checked());
    EXPECT_EQ(SendMessageA(on->window(), BM_GETCHECK, 0, 0), BST_CHECKED);

    SendMessageA(on->window(), BM_CLICK, 0, 0);
    EXPECT_EQ(word, 0x0001u);
    EXPECT_FALSE(on->checked());
    SendMessageA(on->window(), BM_CLICK, 0, 0);
    EXPECT_EQ(word, 0x0101u);
    // The callback's code is the new state, so unchecking and checking again is heard as 0, then
    // 1.
    EXPECT_EQ(heard, (std::vector<int>{0, 1}));

    // Without a callback the parent hears the state in the high word.
    SendMessageA(off->window(), BM_CLICK, 0, 0);
    EXPECT_EQ(word, 0x0111u);
    EXPECT_EQ(testWindowLog.lastCommand, MAKEWPARAM(0, 1));

    const Size caption = textExtent(inside(), "Group");
    const int height = metricsOf(inside()).tmHeight;
    // The multiplication comes first: a text height of 13 gives 39 / 2 = 19 extra pixels beside
    // the caption, not 13.
    EXPECT_EQ(outerSize(on->window()), (Size{caption.width + height * 3 / 2, height}));
}

TEST_F(ToolkitControls, LabelCodeOfACheckControlOnlyChoosesTheCaptionSide) {
    auto* left = panel->add(std::make_unique<CheckBox>(0, "Left", 0, inside()));
    auto* right = panel->add(std::make_unique<CheckBox>(0, "Right", LabelRightCentre, inside()));
    auto* radio = panel->add(std::make_unique<RadioButton>(0, "Left", LabelLeftTop, inside()));
    // Label code 0 puts the caption on the left, the same as an explicit left code. Only the
    // button style changes with the code.
    EXPECT_TRUE(GetWindowLongA(left->window(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_FALSE(GetWindowLongA(right->window(), GWL_STYLE) & BS_LEFTTEXT);
    EXPECT_TRUE(GetWindowLongA(radio->window(), GWL_STYLE) & BS_LEFTTEXT);
    // The control shows its caption itself: no second one beside it.
    EXPECT_EQ(right->naturalSize(), outerSize(right->window()));
    EXPECT_FALSE(right->paintLabel());
}

TEST_F(ToolkitControls, RadioButtonsSetTheirValueAndFollowTheGroup) {
    std::uint32_t unit = 2;
    // The two unit buttons get a panel of their own, so that a click among them cannot uncheck the
    // two buttons on the outer panel.
    auto* group = panel->add(std::make_unique<Panel>(0, nullptr, PanelVertical, inside()));
    auto* degrees = group->add(std::make_unique<RadioButton>(0, "Degrees", 0, group->window(), recorder(), &unit, 1));
    auto* radians = group->add(std::make_unique<RadioButton>(0, "Radians", 0, group->window(), recorder(), &unit, 2));
    // 0x10 shares a bit with 0x30, which checks "Any", and has none in common with 0x01, which
    // checks "None".
    std::uint32_t bits = 0x10;
    auto* any = panel->add(std::make_unique<RadioButton>(0, "Any", RadioWhenAnyBit, inside(), Callback(), &bits, 0x30));
    auto* none = panel->add(std::make_unique<RadioButton>(0, "None", RadioWhenNoBit, inside(), Callback(), &bits, 0x01));
    EXPECT_FALSE(degrees->checked());
    EXPECT_TRUE(radians->checked());
    EXPECT_TRUE(any->checked());
    EXPECT_TRUE(none->checked());

    SendMessageA(degrees->window(), BM_CLICK, 0, 0);
    EXPECT_EQ(unit, 1u);
    EXPECT_TRUE(degrees->checked());
    EXPECT_FALSE(radians->checked()) << "the group unchecked it";
    // Radians has the recorder too, but being unchecked by its group is not reported: one click
    // gives one code.
    EXPECT_EQ(heard, std::vector<int>{1});
}

TEST_F(ToolkitControls, TextAreaHotKeyAndLabelSizes) {
    auto* area = panel->add(std::make_unique<TextArea>(0, "Count", LabelLeftCentre, inside(), "42", TextDigitsOnly,
                                                       10, 1));
    ASSERT_NE(area->window(), nullptr);
    EXPECT_EQ(area->value(), "42");
    long count = 0;
    // Binding names the target. The number has to be there once the store message has been
    // handled, which is why setValue() is followed by that message.
    area->bindInteger(&count);
    area->setValue("1234");
    SendMessageA(area->window(), MSG_STORE_VALUE, 0, 0);
    EXPECT_EQ(count, 1234);
    EXPECT_TRUE(GetWindowLongA(area->window(), GWL_STYLE) & ES_NUMBER);
    const TEXTMETRICA tm = metricsOf(inside());
    EXPECT_EQ(clientSize(area->window()), (Size{10 * tm.tmAveCharWidth, tm.tmHeight + 1}));

    // The low byte holds the key and the high byte the modifiers, here Alt and Control together.
    const WORD altF5 = MAKEWORD(VK_F5, HOTKEYF_ALT | HOTKEYF_CONTROL);
    auto* field = panel->add(std::make_unique<HotKeyField>(0, "Hot key", 0, inside(), altF5));
    EXPECT_EQ(field->hotKey(), altF5);
    EXPECT_EQ(clientSize(field->window()), (Size{28 * tm.tmAveCharWidth, tm.tmHeight + 1}));

    auto* plain = panel->add(std::make_unique<Label>(0, "Size", 0, inside()));
    auto* doubled = panel->add(std::make_unique<Label>(0, "Size", 0x20, inside()));
    EXPECT_EQ(outerSize(plain->window()).height, tm.tmHeight);
    // The font mapper may pick a face that is slightly off twice the height, hence the tolerance
    // of two pixels.
    EXPECT_NEAR(outerSize(doubled->window()).height, 2 * tm.tmHeight, 2);
    EXPECT_GT(outerSize(doubled->window()).width, outerSize(plain->window()).width);
}

TEST_F(ToolkitControls, BitMapImageWithoutItsResourceTakesTheAskedSize) {
    auto* image = panel->add(std::make_unique<BitMapImage>(999, nullptr, SunkenEdge, inside(), 40, 30));
    ASSERT_NE(image->window(), nullptr);
    RECT client;
    GetClientRect(image->window(), &client);
    // The sunken edge is added around the image: the client area keeps the full 40 by 30.
    EXPECT_EQ(client.right, 40);
    EXPECT_EQ(client.bottom, 30);
    EXPECT_TRUE(GetWindowLongA(image->window(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// Panels nested two deep with a radio group of their own:
//   outer: A, inner [B, group [R1, R2, R3], C], D (never keeps the focus), E
class ToolkitFocus : public ToolkitControls {
protected:
    Component *a, *b, *r1, *r2, *r3, *c, *d, *e;
    Panel *inner, *group;

    void SetUp() override {
        // The base has to run first, since inside() reads the panel it creates.
        ToolkitControls::SetUp();
        a = panel->add(std::make_unique<Button>(0, "A", 0, inside()));
        inner = panel->add(std::make_unique<Panel>(0, nullptr, 0, inside()));
        b = inner->add(std::make_unique<CheckBox>(0, "B", 0, inner->window()));
        group = inner->add(std::make_unique<Panel>(0, nullptr, PanelVertical, inner->window()));
        r1 = group->add(std::make_unique<RadioButton>(0, "R1", 0, group->window()));
        r2 = group->add(std::make_unique<RadioButton>(0, "R2", RadioChecked, group->window()));
        r3 = group->add(std::make_unique<RadioButton>(0, "R3", 0, group->window()));
        c = inner->add(std::make_unique<Button>(0, "C", 0, inner->window()));
        d = panel->add(std::make_unique<Button>(0, "D", NeverKeepsFocus, inside()));
        e = panel->add(std::make_unique<TextArea>(0, nullptr, 0, inside(), "", 0, 5, 1));
        // Called for its effect: it sizes and places the children, and the returned size is not
        // needed.
        panel->naturalSize();
    }
    Component* focused() const { return componentOf(GetFocus()); }
    // Each step starts from the component that really got the focus, not from the expected one. If
    // the focus lands outside the components, the null is recorded and the walk ends before it
    // could be dereferenced.
    std::vector<Component*> walk(Component* from, bool backwards, int steps) {
        std::vector<Component*> seen;
        Component* at = from;
        for (int i = 0; i < steps; ++i) {
            at->moveFocus(backwards);
            at = focused();
            seen.push_back(at);
            if (!at) break;
        }
        return seen;
    }
};

TEST_F(ToolkitFocus, ForwardsEntersPanelsAndTakesTheCheckedRadioButton) {
    EXPECT_FALSE(d->flags() & KeyboardStop);
    // The walk enters the inner panel at B, visits the group at its checked R2 only, passes over D
    // and wraps from E to A.
    EXPECT_EQ(walk(a, false, 6), (std::vector<Component*>{b, r2, c, e, a, b}));
    // From inside the group the whole group is left.
    EXPECT_EQ(walk(r1, false, 1), std::vector<Component*>{c});
}

TEST_F(ToolkitFocus, BackwardsMirrorsAndWrapsToTheLastStop) {
    EXPECT_EQ(walk(a, true, 5), (std::vector<Component*>{e, c, r2, b, a}));
}

TEST_F(ToolkitFocus, GroupWithoutACheckedButtonIsEnteredAtItsFirst) {
    static_cast<RadioButton*>(r2)->setChecked(false);
    EXPECT_EQ(walk(b, false, 1), std::vector<Component*>{r1});
    // Backwards an unchecked group is passed over.
    EXPECT_EQ(walk(c, true, 1), std::vector<Component*>{b});
}

TEST_F(ToolkitFocus, TabAndShiftTabKeys) {
    // From C the next stop is E, because D is passed over; Shift+Tab from E then leads back to C.
    SetFocus(c->window());
    SendMessageA(c->window(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(focused(), e);
    BYTE keys[256];
    GetKeyboardState(keys);
    // A key message does not carry the Shift state, so it is set in the thread's keyboard table,
    // where the high bit means down. It is cleared again afterwards, or later Tab keys on this
    // thread would go backwards.
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(e->window(), WM_KEYDOWN, VK_TAB, 0);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(focused(), c);
    // A button that never keeps the focus hands it to its parent window.
    SetFocus(d->window());
    EXPECT_EQ(GetFocus(), inside());
}

}  // namespace
}  // namespace kalko
