/*
 * Shows one output format's options as controls and edits them in a private copy, choices_. open
 * builds the dialog from the format's option letters, and the controls then change only that copy.
 * confirm packs the copy into the table's word, while cancelling leaves the table untouched. Both
 * ways end in close, which posts a message to the dialog itself; the window is destroyed when that
 * message arrives, and windowGone then tells the caller.
 */
#include "app/dialogs/format_dialog_win32.h"

#include <memory>
#include <utility>

#include "app/dialogs/format_dialog.h"
#include "app/window/private_messages_win32.h"
#include "ui/placement_win32.h"
#include "ui/platform/top_level_window_win32.h"
#include "ui/toolkit_win32.h"

namespace kalko {

namespace {

constexpr DWORD dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;  // a dialog frame with a close box
constexpr DWORD dialogExtendedStyle = WS_EX_DLGMODALFRAME;         // no icon in the caption
constexpr WORD bitmapResource = 301;
constexpr Colour titleColour = 0x99533C;  // RGB 60, 83, 153

// Flags of the content.
constexpr std::uint32_t rowPanel = 0x8000;        // children left to right
constexpr std::uint32_t columnPanel = 0x790000;   // top to bottom, margins all round
constexpr std::uint32_t buttonRow = 0x788000;     // left to right, margins all round
// One and a half times the dialog's font. Neither the title nor the bitmap
// can show the focus: Tab passes them by.
constexpr std::uint32_t titleFlags = 0x10 | NeverKeepsFocus;
constexpr std::uint32_t bitmapFlags = NeverKeepsFocus;
constexpr std::uint32_t checkBoxFlags = 0x802;
constexpr std::uint32_t numberFlags = 0x18802;    // a drop-down of a range, label on the left
constexpr std::uint32_t truncationFlags = 0x8802;
constexpr int dialogSpacing = 10;

// Serves the numeric drop-downs only. The default stands for fractionDigits, so a new numeric
// field needs a case of its own or its control would edit the fraction digits.
int& choiceOf(FormatChoices& choices, FormatField field) {
    switch (field) {
    case FormatField::groupSize: return choices.groupSize;
    case FormatField::significantDigits: return choices.significantDigits;
    case FormatField::exponentLimit: return choices.exponentLimit;
    default: return choices.fractionDigits;
    }
}

class FormatDialog : public SingleWindow<FormatDialog> {
public:
    // The word is unpacked once, here. Later changes to the table do not reach the open dialog,
    // and "Ok" overwrites the fields it edits.
    FormatDialog(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed)
        : table_(table), index_(index), owner_(owner), closed_(std::move(closed)),
          choices_(choicesOf(table[static_cast<std::size_t>(index)])) {}

    static HWND open(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void build() override;
    void windowGone(HWND window) override;
    void addOption(Panel& column, const FormatOption& option);
    void confirm();
    void close();

    FormatTable& table_;
    int index_;              // the word being edited
    HWND owner_;             // the dialog is centred on its client area
    std::function<void(HWND)> closed_;
    FormatChoices choices_;  // what the controls change
    bool closing_ = false;
    // Declared after choices_ and so destroyed before it: the check boxes hold a pointer to
    // choices_.flags.
    std::unique_ptr<Panel> content_;  // owned: the root panel and all inside it
    Button* ok_ = nullptr;            // owned by the content
};

HWND FormatDialog::open(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed) {
    if (const HWND raised = raiseOpen()) return raised;
    // This test must come before the dialog is constructed, because the constructor already reads
    // table[index].
    if (index < 0 || index >= static_cast<int>(formatTypeCount) || !IsWindow(owner)) return nullptr;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    const HWND window =
        openNew(std::make_unique<FormatDialog>(table, index, owner, std::move(closed)), instance,
                {formatDialogClass, COLOR_BTNFACE}, {formatDialogClass, dialogStyle, dialogExtendedStyle, owner});
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    return window;
}

void FormatDialog::build() {
    // The dialog is laid out with wider spacing than the main window's panels.
    struct RestoreSpacing {
        int unit = spacingUnit();
        // The destructor puts the old unit back however build ends, an exception included. Without
        // it the wider spacing would stay in force for panels laid out later.
        ~RestoreSpacing() { setSpacingUnit(unit); }
    } restore;
    setSpacingUnit(dialogSpacing);

    const auto type = static_cast<FormatType>(index_);
    const FormatDialogPage& page = formatDialogPage(type);
    content_ = std::make_unique<Panel>(0, nullptr, rowPanel, window());
    content_->add(std::make_unique<BitMapImage>(bitmapResource, nullptr, bitmapFlags, content_->window(), 0, 0));
    Panel* column = content_->add(std::make_unique<Panel>(0, nullptr, columnPanel, content_->window()));
    column->add(std::make_unique<Label>(0, page.title, titleFlags, column->window(), titleColour));
    // The dereference relies on the static_assert in format_dialog.cpp, which proves that each
    // page letter has an option. Controls appear in letter order: "GTW+" gives the group size, the
    // truncation list and two check boxes.
    for (const char* letter = page.letters; *letter; ++letter) addOption(*column, *formatOption(type, *letter));
    Panel* row = column->add(std::make_unique<Panel>(0, nullptr, buttonRow, column->window()));
    ok_ = row->add(std::make_unique<Button>(0, "Ok", 0, row->window(), [this](Component&, int) { confirm(); },
                                            nullptr, 4));
    row->add(std::make_unique<Button>(0, "Cancel", 0, row->window(), [this](Component&, int) { close(); },
                                      nullptr, 4));

    const Size size = content_->naturalSize();
    // The window gets its size before it is placed, since centring it on the owner depends on that
    // size.
    setWindowSize(window(), size.width, size.height, ClientSize);
    content_->place(0, 0, size.width, size.height);
    placeByCode(window(), 15, ClientMode, owner_);
    keepInWorkArea(window(), false);
}

void FormatDialog::addOption(Panel& column, const FormatOption& option) {
    HWND parent = column.window();
    switch (option.control) {
    case OptionControl::Check:
        // The check boxes of a page all edit the same flags word, each through the single bit that
        // its field's value names.
        column.add(std::make_unique<CheckBox>(0, option.caption, checkBoxFlags, parent, Callback{}, &choices_.flags,
                                              static_cast<std::uint32_t>(option.field)));
        break;
    case OptionControl::Number: {
        int& choice = choiceOf(choices_, option.field);
        column.add(std::make_unique<Selector>(0, option.caption, numberFlags, parent, Selector::storeInteger(choice),
                                              nullptr, 2, 5, option.first, option.last, choice));
        break;
    }
    case OptionControl::Truncation: {
        auto* list = column.add(std::make_unique<Selector>(
            0, option.caption, truncationFlags, parent,
            [this](Component&, int index) {
                // A negative index means that no item is selected; the last choice then stays.
                // Otherwise the index is the field's value, so "floor" stores 2.
                if (index >= 0) choices_.truncation = index;
            },
            nullptr, 5, 5));
        for (const char* method : truncationMethods) list->addItem(method);
        // The items must be in the list before the stored method can be selected by its index.
        list->select(choices_.truncation);
        break;
    }
    }
}

void FormatDialog::confirm() {
    // Input can still arrive between close and the posted message, so a second Enter or click must
    // not write the word again.
    if (closing_) return;
    NumberFormat& word = table_[static_cast<std::size_t>(index_)];
    // applyChoices works on its own copy of the word. If it raises an error for a choice too wide
    // for its field, the table keeps the old word and the dialog stays open.
    word = applyChoices(word, choices_);
    close();
}

void FormatDialog::close() {
    if (closing_) return;
    closing_ = true;
    // Posted, not done at once: close also runs inside the handlers of "Ok" and "Cancel", and
    // destroying the window there would delete the button whose handler is still running.
    PostMessageA(window(), MSG_CLOSE_DIALOG, 0, 0);
}

LRESULT FormatDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        if (ok_) SetFocus(ok_->window());
        return 0;
    case WM_NCHITTEST: return dragByClientArea(window(), wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) confirm();
        if (wParam == VK_ESCAPE) close();
        return 0;
    case WM_CLOSE: close(); return 0;
    case MSG_CLOSE_DIALOG: DestroyWindow(window()); return 0;
    case WM_DESTROY:
        // WM_DESTROY reaches the dialog while its child windows still exist, so the controls go
        // first. ok_ is cleared before them so that WM_SETFOCUS cannot use a deleted button.
        ok_ = nullptr;
        content_.reset();
        return 0;
    default: return TopLevelWindow::handleMessage(message, wParam, lParam);
    }
}

// The caller hears of the end once the dialog is no longer the open one.
void FormatDialog::windowGone(HWND window) {
    // Moved into a local because the member dies with the object on the next line; after that only
    // locals may be used. Calling it last also lets the callback open a new dialog instead of
    // raising this one.
    const std::function<void(HWND)> closed = std::move(closed_);
    SingleWindow::windowGone(window);  // deletes this
    if (closed) closed(window);
}

}  // namespace

HWND openFormatDialog(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed) {
    return FormatDialog::open(table, index, owner, std::move(closed));
}

HWND openFormatDialogWindow() { return FormatDialog::openWindow(); }

}  // namespace kalko
