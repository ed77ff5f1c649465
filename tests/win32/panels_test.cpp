/*
 * Builds button panels as real windows under one hidden parent window and reads the result back
 * from the component tree and from Windows itself. The suite makes the parent once; before a test
 * the fixture fixes the spacing at 2 and the button size at 20, from which the expected pixel
 * numbers follow. A test passes a category to buildPanel and walks panel, rows and buttons through
 * the two list helpers, which return plain pointers into the panel, so the panel must stay in
 * scope while they are used.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/panels/button_panels_win32.h"
#include "app/panels/catalogue_entries.h"
#include "app/panels/row_plan.h"
#include "base/scanner.h"
#include "expr/category_lookup.h"
#include "ui/button_win32.h"
#include "ui/metrics.h"

namespace kalko {
namespace {

// The window the panels are built in, shared by the suite.
HWND parentWindow = nullptr;

HWND panelParent() { return parentWindow; }

std::vector<Component*> childrenOf(const Panel& panel) {
    std::vector<Component*> children;
    for (Component* child = panel.firstChild(); child; child = child->next()) children.push_back(child);
    return children;
}

// The casts are unchecked: row must be a Panel and its children Buttons, as in the panels built
// here.
std::vector<Button*> buttonsOf(const Component* row) {
    std::vector<Button*> buttons;
    for (Component* child : childrenOf(*static_cast<const Panel*>(row))) buttons.push_back(static_cast<Button*>(child));
    return buttons;
}

// The outer size, edges included. GetWindowRect answers in screen coordinates, but the differences
// do not depend on where the window stands.
Size windowSize(const Component& component) {
    RECT rect;
    GetWindowRect(component.window(), &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

class ButtonPanels : public ::testing::Test {
protected:
    // Runs once, before the first test. Creation is not checked here; a failure leaves
    // parentWindow null and SetUp reports it.
    static void SetUpTestSuite() {
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Button panels test parent";
        RegisterClassExA(&windowClass);
        parentWindow = CreateWindowExA(0, "Button panels test parent", "", WS_POPUP, 0, 0, 800, 600, nullptr,
                                       nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        DestroyWindow(parentWindow);
        parentWindow = nullptr;
    }
    // A fatal failure here makes the framework skip the test body, so no test builds a panel
    // without a parent.
    void SetUp() override {
        ASSERT_NE(panelParent(), nullptr);
        setSpacingUnit(2);
        setButtonSize(20);
    }
    // The marks are set without naming a panel, so they are shared between tests. TearDown also
    // runs after a failed assertion, which keeps a swap out of the next test.
    void TearDown() override { resetMarks(); }
};

TEST_F(ButtonPanels, TheBasicKeypadHasFourRowsOfSixSquareKeys) {
    const auto panel = buildPanel(&categories::keypadsBasic, panelParent());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), "Keypads.Basic");
    // KeyboardStop is masked out, so the comparison passes whether that bit is set or not.
    EXPECT_EQ(panel->flags() & ~KeyboardStop, 0xFB0100u);
    EXPECT_EQ(GetParent(panel->window()), panelParent());
    const auto rows = childrenOf(*panel);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r]->kind(), PanelKind);
        EXPECT_EQ(rows[r]->flags() & ~KeyboardStop, 0x48000u);
        EXPECT_EQ(rows[r]->rectInParent().left, 2);
        // A step is a key of 20 and a gap of 2, so the four rows start at 2, 24, 46 and 68.
        EXPECT_EQ(rows[r]->rectInParent().top, 2 + 22 * static_cast<int>(r));
        const auto keys = buttonsOf(rows[r]);
        ASSERT_EQ(keys.size(), 6u);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(windowSize(*keys[k]), (Size{20, 20}));
            // Counted from the row, which already stands 2 inside the panel: 0, 22, 44 and so on
            // to 110.
            EXPECT_EQ(keys[k]->rectInParent().left, 22 * static_cast<int>(k));
        }
    }
    // Six keys of 20 with gaps of 2, a margin of 2 and the sunken edge around.
    RECT client;
    GetClientRect(panel->window(), &client);
    // 134 wide and, on the next line, 90 high. A client rectangle starts at 0, 0, so right and
    // bottom are its size.
    EXPECT_EQ(client.right, 2 + 6 * 20 + 5 * 2 + 2);
    EXPECT_EQ(client.bottom, 2 + 4 * 20 + 3 * 2 + 2);

    const auto digit = buttonsOf(rows[0])[0];
    EXPECT_EQ(digit->text(), "7");
    EXPECT_TRUE(digit->flags() & ButtonRepeats);
    EXPECT_EQ(digit->faceColour(), 0xFF7F00u);
    const auto enter = buttonsOf(rows[3])[5];
    // Glyphs are compared by address, so the key must refer to this very glyph.
    EXPECT_EQ(enter->glyph(), &Shape::enterArrow);
    EXPECT_EQ(enter->tooltipText(), "Enter (evaluate)");
    EXPECT_EQ(enter->faceColour(), 0x00007Fu);
}

TEST_F(ButtonPanels, GlyphKeysOfTheEditingKeypad) {
    const auto panel = buildPanel(&categories::keypadsEditing, panelParent());
    ASSERT_NE(panel, nullptr);
    // The number of rows is not asserted first; at() throws on an empty panel, which the framework
    // reports as a failure.
    const auto keys = buttonsOf(childrenOf(*panel).at(0));
    ASSERT_EQ(keys.size(), 6u);
    const Shape::Glyph* glyphs[] = {&Shape::leftArrow, &Shape::rightArrow, &Shape::clearSign,
                                    &Shape::undoArrow, &Shape::redoArrow, &Shape::enterArrow};
    for (std::size_t k = 0; k < keys.size(); ++k) {
        EXPECT_EQ(keys[k]->glyph(), glyphs[k]);
        EXPECT_TRUE(keys[k]->caption().empty());
    }
    EXPECT_TRUE(keys[0]->flags() & ButtonRepeats);
    // 0xFFFFFF less 0xFFFF80 gives a face of 0x00007F.
    EXPECT_EQ(keys[3]->textColour(), 0xFFFF80u);  // the inverse of the face
}

TEST_F(ButtonPanels, BaseKeysAreWiderWithBlackText) {
    const auto panel = buildPanel(&categories::keypadsHexadecimal, panelParent());
    ASSERT_NE(panel, nullptr);
    const auto first = buttonsOf(childrenOf(*panel).at(0));
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0]->caption(), "16'");
    // 31 pixels, one and a half keys and half a gap. Two such keys with their gap take 64, as do
    // three plain keys with two gaps, so the columns still line up.
    EXPECT_EQ(windowSize(*first[0]), (Size{(3 * 20 + 2) / 2, 20}));
    EXPECT_EQ(first[0]->textColour(), 0u);
    EXPECT_EQ(first[1]->caption(), "'16");
    EXPECT_EQ(first[1]->faceColour(), 0x007F7Fu);
}

TEST_F(ButtonPanels, TheCommaSettingSwapsTheMarkKeysAndTheirTooltips) {
    // Swapped before the panel is built; a change under an existing panel is not covered here.
    swapDecimalMarks(true, false);
    const auto panel = buildPanel(&categories::keypadsBasic, panelParent());
    ASSERT_NE(panel, nullptr);
    const auto rows = childrenOf(*panel);
    // The keys are found by position, since their captions are what changes. The tooltip follows
    // the role of the key: the group key shows a point and the decimal key a comma.
    const Button* group = buttonsOf(rows[1]).back();
    const Button* decimal = buttonsOf(rows[3])[1];
    EXPECT_EQ(group->caption(), ".");
    EXPECT_EQ(group->tooltipText(), "Group mark");
    EXPECT_EQ(decimal->caption(), ",");
    EXPECT_EQ(decimal->tooltipText(), "Decimal mark");
    EXPECT_NE(decimal->tooltip(), nullptr);
    char shown[8] = {};
    // Asks the window too, so that the caption the component reports and the text Windows holds
    // cannot differ unnoticed.
    GetWindowTextA(decimal->window(), shown, sizeof shown);
    EXPECT_STREQ(shown, ",");
}

// Null is a regular answer of buildPanel, so a caller must test the result before using it.
TEST_F(ButtonPanels, SomeCategoriesHaveNoPanel) {
    EXPECT_EQ(buildPanel(nullptr, panelParent()), nullptr);
    EXPECT_EQ(buildPanel(&noCategory, panelParent()), nullptr);
    EXPECT_EQ(buildPanel(&categories::constantsHidden, panelParent()), nullptr);
    EXPECT_EQ(buildPanel(&categories::keypads, panelParent()), nullptr);
}

// Units per row of a board, read back from its buttons.
std::vector<int> rowUnitsOf(const Panel& board) {
    std::vector<int> sums;
    for (Component* row : childrenOf(board)) {
        int sum = 0;
        // Widths pass through rowUnits before they are added, because the sums are compared with
        // maxRowUnits.
        for (Button* button : buttonsOf(row)) sum += rowUnits(button->widthUnits());
        sums.push_back(sum);
    }
    return sums;
}

TEST_F(ButtonPanels, ALargeBoardIsLaidOutInFullRows) {
    const Category* length = findCategory("Units.L.Length");
    const auto board = buildPanel(length, panelParent());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(), "Units.L.Length");
    const auto rows = childrenOf(*board);
    EXPECT_LE(rows.size(), 20u);
    // Gathered row by row, so that one comparison with the entries shows a missing, doubled or
    // misplaced button.
    std::vector<std::string> captions;
    for (Component* row : rows) {
        const auto buttons = buttonsOf(row);
        EXPECT_LE(buttons.size(), 6u);
        for (Button* button : buttons) {
            captions.emplace_back(button->caption());
            EXPECT_EQ(button->faceColour(), 0xC08060u);
            EXPECT_GE(button->freeWidth(), 0) << button->caption();
        }
    }
    std::vector<std::string> entries;
    // The caption is the part of an entry before its first colon. Without a colon find gives npos,
    // and substr then takes the whole text.
    for (const char* block : categoryEntries(*length)) entries.push_back(std::string(block).substr(0, std::string(block).find(':')));
    EXPECT_EQ(captions, entries);
    // Exactly full, the last row included; a row left short fails.
    for (const int sum : rowUnitsOf(*board)) EXPECT_EQ(sum, maxRowUnits);
    // Full rows are equally wide.
    for (Component* row : rows) EXPECT_EQ(windowSize(*row).width, windowSize(*rows[0]).width);
}

TEST_F(ButtonPanels, EveryCategoryOfTheCatalogueBuildsItsBoard) {
    // Walks the category tree with a stack of its own instead of recursion. A category is pushed
    // by its previous sibling or, if it is a first child, by its parent, so it is visited once.
    std::vector<const Category*> pending = {firstTopCategory()};
    int boards = 0;
    while (!pending.empty()) {
        const Category* category = pending.back();
        pending.pop_back();
        // The sibling is pushed before the two continue statements below; otherwise skipping a
        // group or a keypad would lose the categories after it.
        if (category->next) pending.push_back(category->next);
        if (category->firstChild) {
            pending.push_back(category->firstChild);
            continue;
        }
        // Keypads are not built from catalogue entries in this comparison, and the hidden
        // constants have no panel at all.
        if (isWithin(category, &categories::keypads) || category == &categories::constantsHidden) continue;
        SCOPED_TRACE(categoryPath(*category));
        const auto board = buildPanel(category, panelParent());
        ASSERT_NE(board, nullptr);
        std::size_t buttons = 0;
        for (Component* row : childrenOf(*board)) buttons += buttonsOf(row).size();
        EXPECT_EQ(buttons, categoryEntries(*category).size());
        EXPECT_LE(childrenOf(*board).size(), 20u);
        ++boards;
    }
    // 76 boards. The count guards against a walk that ends early, and must be changed when a leaf
    // category is added or removed.
    EXPECT_EQ(boards, 18 + 15 + 43);  // the leaves under Constants (but Hidden), Functions and Units
}

}  // namespace
}  // namespace kalko
