#include "ui/selector_win32.h"

#include <cstdlib>
#include <vector>

#include "ui/fonts_win32.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Declared ahead because each class record names its procedure, and the procedure in turn passes
// the record to dispatchToComponent.
LRESULT CALLBACK comboProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK listProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass comboClass = {"Kalko2.Selector.Combo", "COMBOBOX", false, comboProcedure};
PrivateClass listClass = {"Kalko2.Selector.List", "LISTBOX", false, listProcedure};
LRESULT CALLBACK comboProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(comboClass, window, message, wParam, lParam);
}
LRESULT CALLBACK listProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(listClass, window, message, wParam, lParam);
}

constexpr DWORD comboStyle = 0x50200C43;     // drop-down list with a vertical scroll bar
constexpr DWORD listStyle = 0x50201140;      // strings, any height, scroll bar always shown
constexpr DWORD multipleSelection = 0x0808;  // LBS_MULTIPLESEL | LBS_EXTENDEDSEL

// The flags as the control's shape makes them.
std::uint32_t derivedFlags(std::uint32_t flags, int rows) {
    // The combo test comes first, so a combo asked for one row does not turn into a single-row
    // list.
    if (flags & SelectorCombo) return flags & ~(SelectorSingleRow | SelectorMultiple);
    if (rows < 2) return (flags | SelectorSingleRow | SelectorDescending) & ~SelectorMultiple;
    return flags & ~SelectorSingleRow;
}

}  // namespace

void Selector::registerClass() {
    ensureRegistered(comboClass);
    ensureRegistered(listClass);
}

Selector::Selector(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, Callback onSelect,
                   std::string* bound, int widthChars, int rows, int first, int last, int current)
    : Component(id, text, derivedFlags(flags, rows)), select_(std::move(onSelect)), bound_(bound) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    const bool combo = isCombo();
    if (combo && rows < 2) rows = 3;
    if (!combo && rows < 2) rows = 1;

    TextMetrics metrics;
    {
        WindowDC dc(parent);
        SelectedObject font(dc.get(), componentFont(parent));
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc.get(), &tm);
        metrics = {tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmHeight};
    }
    // A drop-down's own edges and the margins of its field come on top, so
    // that the field still shows widthChars characters beside the arrow:
    // without them two digits or "round" were cut.
    const int comboFrame = combo ? 2 * GetSystemMetrics(SM_CXEDGE) + metrics.averageWidth : 0;
    margin_ = GetSystemMetrics(SM_CXVSCROLL) + comboFrame;
    const Size size = {widthChars * metrics.averageWidth + margin_, rows * metrics.height};
    if (combo) {
        createWindow(comboClass, WS_EX_CLIENTEDGE, comboStyle, parent, size);
        // A combo box's height is that of its field and its open list
        // together: the list shows the rows in full, in the control's font.
        if (window()) {
            const int field = windowSize(window(), OuterSize).height;
            const auto row = static_cast<int>(SendMessageA(window(), CB_GETITEMHEIGHT, 0, 0));
            comboHeight_ = field + rows * (row > 0 ? row : metrics.height) + 2 * GetSystemMetrics(SM_CYBORDER);
            SetWindowPos(window(), nullptr, 0, 0, size.width, comboHeight_,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    } else {
        const DWORD style = listStyle | (this->flags() & SelectorMultiple ? multipleSelection : 0);
        createWindow(listClass, WS_EX_CLIENTEDGE, style, parent, size);
        // The rows themselves: the edge comes on top.
        if (window()) setWindowSize(window(), size.width, size.height, ClientSize);
    }

    if (this->flags() & SelectorRange) {
        const bool descending = this->flags() & SelectorDescending;
        for (int i = 0; first + i <= last; ++i) {
            addItem(std::to_string(descending ? last - i : first + i).c_str());
        }
        if (current >= first && current <= last) select(descending ? last - current : current - first);
    }
    rebuildTooltip();
}

LRESULT Selector::send(UINT comboMessage, UINT listMessage, WPARAM wParam, LPARAM lParam) const {
    // Both families report errors as negative numbers, which lets the callers share one check.
    return SendMessageA(window(), isCombo() ? comboMessage : listMessage, wParam, lParam);
}

int Selector::selectedIndex() const {
    if (!isCombo() && (flags() & SelectorMultiple)) {
        // The item with the caret, which the last click selected.
        const auto caret = static_cast<int>(SendMessageA(window(), LB_GETCARETINDEX, 0, 0));
        // The result is above 0 just for a selected item, so an empty list or a caret on an
        // unselected item gives -1. Other selected items are not reported.
        return SendMessageA(window(), LB_GETSEL, caret, 0) > 0 ? caret : -1;
    }
    const auto index = static_cast<int>(send(CB_GETCURSEL, LB_GETCURSEL, 0, 0));
    return index < 0 ? -1 : index;
}

void Selector::select(int index) {
    if (!isCombo() && (flags() & SelectorMultiple)) {
        // Adds to the existing selection instead of replacing it. The caret must follow, because
        // selectedIndex looks there.
        SendMessageA(window(), LB_SETSEL, TRUE, index);
        SendMessageA(window(), LB_SETCARETINDEX, index, FALSE);
        return;
    }
    // An index of -1 clears the selection. Neither message raises a selection-change notification,
    // so the binding keeps its old value until the next store.
    send(CB_SETCURSEL, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Selector::itemCount() const {
    const auto count = static_cast<int>(send(CB_GETCOUNT, LB_GETCOUNT, 0, 0));
    return count < 0 ? 0 : count;
}

std::string Selector::itemText(int index) const {
    // The length leaves out the terminating null, hence the extra byte below. A bad index gives a
    // negative length and so an empty string.
    const auto length = static_cast<int>(send(CB_GETLBTEXTLEN, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    if (length < 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    send(CB_GETLBTEXT, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data());
}

int Selector::addItem(const char* text) {
    fitItem(text);
    return static_cast<int>(send(CB_ADDSTRING, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int Selector::insertItem(int index, const char* text) {
    fitItem(text);
    return static_cast<int>(
        send(CB_INSERTSTRING, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}

void Selector::fitItem(const char* text) {
    if (!window() || !text) return;
    const Size now = windowSize(window(), OuterSize);
    const int wanted = textExtent(window(), text).width + margin_;
    if (wanted <= now.width) return;
    SetWindowPos(window(), nullptr, 0, 0, wanted, isCombo() ? comboHeight_ : now.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Selector::removeItem(int index) { send(CB_DELETESTRING, LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

int Selector::findItem(const char* text) const {
    // Starting at -1 searches the whole list from its first item. The match covers the full text
    // but ignores case.
    const auto index = static_cast<int>(
        send(CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text)));
    return index < 0 ? -1 : index;
}

void Selector::storeValue() {
    const int index = selectedIndex();
    // A callback takes precedence and leaves the bound string untouched. It also hears -1 when
    // nothing is selected, whereas the string then keeps its text.
    if (select_) {
        notify(select_, index);
    } else if (bound_ && index >= 0) {
        *bound_ = itemText(index);
    }
}

Callback Selector::storeInteger(int& target) {
    // Holds a reference, so the target must outlive the callback. The cast requires that the
    // callback be given to a Selector; text that does not start with a number stores 0.
    return [&target](Component& component, int index) {
        if (index < 0) return;
        const std::string text = static_cast<Selector&>(component).itemText(index);
        target = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    };
}

Callback Selector::storeDouble(double& target) {
    return [&target](Component& component, int index) {
        if (index < 0) return;
        const std::string text = static_cast<Selector&>(component).itemText(index);
        target = std::strtod(text.c_str(), nullptr);
    };
}

LRESULT Selector::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case MSG_STORE_VALUE: storeValue(); return 0;
    case WM_KEYDOWN:
        // Enter and Escape in an open list only close it (Enter taking the item).
        if ((wParam == VK_RETURN || wParam == VK_ESCAPE) && isCombo() &&
            SendMessageA(window(), CB_GETDROPPEDSTATE, 0, 0)) {
            return callBase(message, wParam, lParam);
        }
        return Component::handleMessage(message, wParam, lParam);
    case WM_KILLFOCUS: {
        const LRESULT result = callBase(message, wParam, lParam);
        storeValue();
        return result;
    }
    default: return Component::handleMessage(message, wParam, lParam);
    }
}

}  // namespace kalko
