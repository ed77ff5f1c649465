/*
 * Lets the user replace the stored hot key. The key is read from the settings on construction and
 * shown in a HotKeyField. confirm stores a changed key and posts the new and the old one to the
 * owner window, while cancel leaves the settings alone. Both then post MSG_CLOSE_DIALOG, whose
 * handler takes the dialog down and returns the focus to the work area.
 */
#include "app/dialogs/hot_key_dialog_win32.h"

#include <memory>

#include "app/settings/settings_store.h"
#include "app/window/main_window_win32.h"
#include "app/window/private_messages_win32.h"
#include "ui/placement_win32.h"
#include "ui/platform/top_level_window_win32.h"
#include "ui/toolkit_win32.h"

namespace kalko {

namespace {

constexpr const char* dialogClass = "Kalko 2 hot key dialog";
constexpr DWORD dialogStyle = 0x80400002;  // a pop-up with a thin dialog frame
constexpr WORD bitmapResource = 301;
constexpr Colour headingColour = 0x99533C;

class HotKeyDialog : public SingleWindow<HotKeyDialog> {
public:
    // The cast keeps the low 16 bits of the stored integer, which is all that a WORD holds:
    // 0x12345 would become 0x2345.
    HotKeyDialog(HWND workArea, SettingsStore& settings)
        : workArea_(workArea), settings_(settings), oldKey_(static_cast<WORD>(settings.readInt(setting::Hotkey))) {}

    static HWND open(HWND workArea, SettingsStore& settings);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void build() override;
    void confirm();
    void cancel();
    void close();

    HWND workArea_;          // the parent, which gets the focus back
    SettingsStore& settings_;
    // The key in force when the dialog opened: confirm compares the field with it and sends it
    // along, so the receiver learns which key was replaced.
    WORD oldKey_;
    bool closing_ = false;
    std::unique_ptr<Panel> content_;  // owned: the outer panel and all inside it
    HotKeyField* field_ = nullptr;    // owned by the content
};

HWND HotKeyDialog::open(HWND workArea, SettingsStore& settings) {
    // With a dialog already open, the arguments of this call go unused and the open dialog keeps
    // its own.
    if (const HWND raised = raiseOpen()) return raised;
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(workArea, GWLP_HINSTANCE));
    const HWND window = openNew(std::make_unique<HotKeyDialog>(workArea, settings), instance,
                                {dialogClass, COLOR_BTNFACE}, {"Hot Key", dialogStyle, 0, workArea});
    if (!window) return nullptr;
    ShowWindow(window, SW_SHOW);
    SetFocus(window);
    return window;
}

void HotKeyDialog::build() {
    // The dialog is laid out with wider spacing than the main window's panels.
    const int spacing = spacingUnit();
    setSpacingUnit(10);
    struct Restore {
        int unit;
        // Restores the spacing on every way out of build, after the sizes below have been measured
        // with the wider unit.
        ~Restore() { setSpacingUnit(unit); }
    } restore{spacing};

    content_ = std::make_unique<Panel>(0, nullptr, 0x8000, window());
    // Tab passes the bitmap and the labels by: they cannot show the focus.
    content_->add(std::make_unique<BitMapImage>(bitmapResource, nullptr, NeverKeepsFocus, content_->window(), 0, 0));
    Panel* inner = content_->add(std::make_unique<Panel>(0, nullptr, 0x790000, content_->window()));
    inner->add(std::make_unique<Label>(0, "Hot Key", 0x780020 | NeverKeepsFocus, inner->window(), headingColour));
    inner->add(std::make_unique<Label>(0, "Press a key combination", 0x200000 | NeverKeepsFocus, inner->window(), 0));
    inner->add(std::make_unique<Label>(0, "for the desired hot key", 0x400000 | NeverKeepsFocus, inner->window(), 0));
    field_ = inner->add(std::make_unique<HotKeyField>(0, "Title: Tooltip", 0, inner->window(), oldKey_));
    Panel* row = inner->add(std::make_unique<Panel>(0, nullptr, 0x7E8000, inner->window()));
    row->add(std::make_unique<Button>(0, "OK", 3, row->window(), [this](Component&, int) { confirm(); }, nullptr, 4));
    row->add(std::make_unique<Button>(0, "Cancel", 3, row->window(), [this](Component&, int) { cancel(); }, nullptr,
                                      4));

    const Size outer = content_->naturalSize();
    const Size column = inner->naturalSize();
    // The width covers bitmap and column, but the height is the column's alone, so a taller bitmap
    // is cut off instead of stretching the dialog.
    setWindowSize(window(), outer.width, column.height, ClientSize);
    content_->place(0, 0, outer.width, column.height);
    placeByCode(window(), 15, ClientMode, workArea_);
    keepInWorkArea(window(), false);
}

void HotKeyDialog::confirm() {
    if (closing_) return;
    const WORD key = field_->hotKey();
    // Confirming an unchanged key writes nothing and posts nothing.
    if (key != oldKey_) {
        settings_.writeInt(setting::Hotkey, key);
        // Windows makes a pop-up's owner a top-level window. If workArea_ is a child window, the
        // message therefore goes to the main window around it. The setting is written first, so it
        // already holds the new key when the message is handled.
        PostMessageA(GetWindow(window(), GW_OWNER), MSG_HOTKEY_CHANGED, key, oldKey_);
    }
    close();
}

void HotKeyDialog::cancel() {
    if (!closing_) close();
}

void HotKeyDialog::close() {
    closing_ = true;
    // The buttons call this from their own handlers, so the controls must last until the handler
    // has returned; posting delays their destruction until then. closing_ makes confirm and cancel
    // ignore input that arrives meanwhile.
    PostMessageA(window(), MSG_CLOSE_DIALOG, 0, 0);
}

LRESULT HotKeyDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
        // open gives the focus to the dialog's window, which passes it on here so that the user
        // can press the new combination at once.
        if (field_) SetFocus(field_->window());
        return 0;
    case WM_NCHITTEST: return dragByClientArea(window(), wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) confirm();
        if (wParam == VK_ESCAPE) cancel();
        return 0;
    case MSG_CLOSE_DIALOG: {
        // Copied to a local because destroying the window also ends this object, and its members
        // cannot be read for the SetFocus that follows.
        HWND workArea = workArea_;
        content_.reset();
        field_ = nullptr;
        DestroyWindow(window());
        SetFocus(workArea);
        return 0;
    }
    default: return TopLevelWindow::handleMessage(message, wParam, lParam);
    }
}

}  // namespace

HWND openHotKeyDialog(HWND workArea, SettingsStore& settings) { return HotKeyDialog::open(workArea, settings); }

}  // namespace kalko
