// A `Selector`: a list box, or a drop-down combo box (SelectorCombo), of
// texts or of the integers of a range (SelectorRange).
//
//   // 1..12, starting on 5; the callback stores the chosen number:
//   Selector(0, "Digits", SelectorCombo | SelectorRange, parent,
//            Selector::storeInteger(digits), nullptr, 4, 6, 1, 12, 5);
//   // texts, the chosen one copied into a string of the caller's:
//   auto* s = new Selector(0, "Font", 0, parent, {}, &fontName, 20, 5);  s->addItem("Arial");
//
// Width: widthChars average characters plus a scroll bar (and for a combo box
// its edges and field margins), widened where an item would be cut; height:
// rows lines, which a list box's client area and a combo box's open list
// show. A combo asked for fewer than 2 rows gets 3; a list box 1 row, and
// becomes a single-row list (SelectorSingleRow), whose range always runs
// downwards. Enter and Escape go to the parent window, but in an open list
// they only close it. The choice is stored on MSG_STORE_VALUE
// (a panel sends it on a selection change) and when the focus leaves: the
// callback hears the selected index, or the bound string takes its text.
#pragma once

#include <cstdint>
#include <string>

#include "ui/component_win32.h"

namespace kalko {

constexpr std::uint32_t SelectorCombo = 0x8000;
constexpr std::uint32_t SelectorRange = 0x10000;
constexpr std::uint32_t SelectorDescending = 0x20000;
constexpr std::uint32_t SelectorSingleRow = 0x40000;  // derived
constexpr std::uint32_t SelectorMultiple = 0x80000;   // list boxes only

class Selector : public Component {
public:
    Selector(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback onSelect,
             std::string* bound, int widthChars, int rows, int first = 0, int last = -1, int current = 0);

    static void registerClass();

    int kind() const override { return SelectorKind; }

    bool isCombo() const { return flags() & SelectorCombo; }
    // -1 when nothing is selected.
    int selectedIndex() const;
    void select(int index);
    int itemCount() const;
    std::string itemText(int index) const;
    int addItem(const char* text);
    int insertItem(int index, const char* text);
    void removeItem(int index);
    // The index of the item with exactly this text, or -1.
    int findItem(const char* text) const;
    // Stores the choice into the binding (callback or bound string).
    void storeValue();

    // Callbacks that store the selected item's text as a number.
    static Callback storeInteger(int& target);
    static Callback storeDouble(double& target);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT send(UINT comboMessage, UINT listMessage, WPARAM wParam, LPARAM lParam) const;
    // Widens the control where the item would be cut.
    void fitItem(const char* text);

    Callback select_;
    std::string* bound_;  // not owned
    int margin_ = 0;       // the width beside the text: scroll bar or arrow, edges
    int comboHeight_ = 0;  // a combo box's field and open list together
};

}  // namespace kalko
