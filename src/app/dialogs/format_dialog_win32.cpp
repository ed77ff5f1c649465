#include "app/dialogs/format_dialog_win32.h"

#include <memory>
#include <utility>

#include "app/dialogs/format_dialog.h"
#include "app/window/private_messages_win32.h"
#include "app/window/special_case_win32.h"
#include "ui/placement_win32.h"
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

int& choiceOf(FormatChoices& choices, FormatField field) {
    switch (field) {
    case FormatField::groupSize: return choices.groupSize;
    case FormatField::significantDigits: return choices.significantDigits;
    case FormatField::exponentLimit: return choices.exponentLimit;
    default: return choices.fractionDigits;
    }
}

class FormatDialog {
public:
    static HWND open(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed);
    static HWND openWindow() { return open_ ? open_->window_ : nullptr; }

private:
    FormatDialog(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed)
        : table_(table), index_(index), owner_(owner), closed_(std::move(closed)),
          choices_(choicesOf(table[static_cast<std::size_t>(index)])) {}

    static bool registerClass(HINSTANCE instance);
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void build();
    void addOption(Panel& column, const FormatOption& option);
    void confirm();
    void close();

    static inline FormatDialog* open_ = nullptr;     // the one dialog; it deletes itself with its window
    static inline FormatDialog* pending_ = nullptr;  // made, not yet taken over by its window

    HWND window_ = nullptr;  // owns the object: WM_NCDESTROY deletes it
    FormatTable& table_;
    int index_;              // the word being edited
    HWND owner_;             // the dialog is centred on its client area
    std::function<void(HWND)> closed_;
    FormatChoices choices_;  // what the controls change
    bool closing_ = false;
    std::unique_ptr<Panel> content_;  // owned: the root panel and all inside it
    Button* ok_ = nullptr;            // owned by the content
};

bool FormatDialog::registerClass(HINSTANCE instance) {
    WNDCLASSEXA existing = {};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, formatDialogClass, &existing)) return true;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = formatDialogClass;
    return RegisterClassExA(&windowClass) != 0;
}

HWND FormatDialog::open(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed) {
    if (open_) {
        BringWindowToTop(open_->window_);
        SetForegroundWindow(open_->window_);
        return open_->window_;
    }
    if (index < 0 || index >= static_cast<int>(formatTypeCount) || !IsWindow(owner)) return nullptr;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    if (!registerClass(instance)) return nullptr;
    auto* dialog = new FormatDialog(table, index, owner, std::move(closed));
    pending_ = dialog;
    // A child window as the owner makes its top-level window the owner.
    HWND window = CreateWindowExA(dialogExtendedStyle, formatDialogClass, formatDialogClass, dialogStyle, 0, 0, 0, 0, owner,
                                  nullptr, instance, dialog);
    // A window that never took the object leaves it here to be freed.
    delete std::exchange(pending_, nullptr);
    if (!window) return nullptr;
    try {
        dialog->build();
    } catch (...) {
        DestroyWindow(window);
        throw;
    }
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    return window;
}

void FormatDialog::build() {
    // The dialog is laid out with wider spacing than the main window's panels.
    struct RestoreSpacing {
        int unit = spacingUnit();
        ~RestoreSpacing() { setSpacingUnit(unit); }
    } restore;
    setSpacingUnit(dialogSpacing);

    const auto type = static_cast<FormatType>(index_);
    const FormatDialogPage& page = formatDialogPage(type);
    content_ = std::make_unique<Panel>(0, nullptr, rowPanel, window_);
    content_->add(std::make_unique<BitMapImage>(bitmapResource, nullptr, bitmapFlags, content_->window(), 0, 0));
    Panel* column = content_->add(std::make_unique<Panel>(0, nullptr, columnPanel, content_->window()));
    column->add(std::make_unique<Label>(0, page.title, titleFlags, column->window(), titleColour));
    for (const char* letter = page.letters; *letter; ++letter) addOption(*column, *formatOption(type, *letter));
    Panel* row = column->add(std::make_unique<Panel>(0, nullptr, buttonRow, column->window()));
    ok_ = row->add(std::make_unique<Button>(0, "Ok", 0, row->window(), [this](Component&, int) { confirm(); },
                                            nullptr, 4));
    row->add(std::make_unique<Button>(0, "Cancel", 0, row->window(), [this](Component&, int) { close(); },
                                      nullptr, 4));

    const Size size = content_->naturalSize();
    setWindowSize(window_, size.width, size.height, ClientSize);
    content_->place(0, 0, size.width, size.height);
    placeByCode(window_, 15, ClientMode, owner_);
    keepInWorkArea(window_, false);
}

void FormatDialog::addOption(Panel& column, const FormatOption& option) {
    HWND parent = column.window();
    switch (option.control) {
    case OptionControl::Check:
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
                if (index >= 0) choices_.truncation = index;
            },
            nullptr, 5, 5));
        for (const char* method : truncationMethods) list->addItem(method);
        list->select(choices_.truncation);
        break;
    }
    }
}

void FormatDialog::confirm() {
    if (closing_) return;
    NumberFormat& word = table_[static_cast<std::size_t>(index_)];
    word = applyChoices(word, choices_);
    close();
}

void FormatDialog::close() {
    if (closing_) return;
    closing_ = true;
    PostMessageA(window_, MSG_CLOSE_DIALOG, 0, 0);
}

LRESULT FormatDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        if (ok_) SetFocus(ok_->window());
        return 0;
    case WM_NCHITTEST: return dragByClientArea(window_, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) confirm();
        if (wParam == VK_ESCAPE) close();
        return 0;
    case WM_CLOSE: close(); return 0;
    case MSG_CLOSE_DIALOG: DestroyWindow(window_); return 0;
    case WM_DESTROY:
        ok_ = nullptr;
        content_.reset();
        return 0;
    default: return DefWindowProcA(window_, message, wParam, lParam);
    }
}

LRESULT CALLBACK FormatDialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FormatDialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<FormatDialog*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        pending_ = nullptr;
        open_ = self;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        if (open_ == self) open_ = nullptr;
        const std::function<void(HWND)> closed = std::move(self->closed_);
        delete self;
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        if (closed) guardMessage(window, [&] { closed(window); return LRESULT{0}; });
        return result;
    }
    return guardMessage(window, [&] { return self->handle(message, wParam, lParam); });
}

}  // namespace

HWND openFormatDialog(FormatTable& table, int index, HWND owner, std::function<void(HWND)> closed) {
    return FormatDialog::open(table, index, owner, std::move(closed));
}

HWND openFormatDialogWindow() { return FormatDialog::openWindow(); }

}  // namespace kalko
