/*
 * Wraps the system's hot key control as a toolkit component. The constructor sizes the field by
 * the parent's font, creates the window and loads the initial key; from then on the control holds
 * the current value, and `hotKey_` catches up only on MSG_STORE_VALUE.
 */
#include "ui/hot_key_field_win32.h"

#include <commctrl.h>

#include "ui/fonts_win32.h"
#include "ui/placement_win32.h"

namespace kalko {

namespace {

// Declared ahead because the class record names the procedure and the procedure passes that record
// on.
LRESULT CALLBACK hotKeyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
PrivateClass hotKeyClass = {"Kalko2.HotKeyField", HOTKEY_CLASSA, false, hotKeyProcedure};
LRESULT CALLBACK hotKeyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return dispatchToComponent(hotKeyClass, window, message, wParam, lParam);
}

constexpr DWORD hotKeyStyle = 0x50010080;

}  // namespace

void HotKeyField::registerClass() { ensureRegistered(hotKeyClass); }

HotKeyField::HotKeyField(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent,
                         std::uint16_t hotKey)
    : Component(id, text, flags), hotKey_(hotKey) {
    setKeyboardStop(!(flags & NeverKeepsFocus));
    TEXTMETRICA tm = {};
    {
        WindowDC dc(parent);
        SelectedObject font(dc.get(), componentFont(parent));
        GetTextMetricsA(dc.get(), &tm);
    }
    // The size of the text itself: the edge comes on top.
    const Size field = {28 * tm.tmAveCharWidth, tm.tmHeight + 1};
    createWindow(hotKeyClass, WS_EX_CLIENTEDGE, hotKeyStyle, parent, field);
    if (window()) {
        // Creation counted the edge within the size; this makes the client area itself 28 average
        // characters wide.
        setWindowSize(window(), field.width, field.height, ClientSize);
        // A key pressed alone or with Shift gets Alt added: K becomes Alt+K.
        SendMessageA(window(), HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(HOTKEYF_ALT, 0));
        SendMessageA(window(), HKM_SETHOTKEY, hotKey, 0);
    }
    rebuildTooltip();
}

// The low byte is the virtual key, the high byte the modifiers: Alt+K is 0x044B.
std::uint16_t HotKeyField::hotKey() const {
    return static_cast<std::uint16_t>(SendMessageA(window(), HKM_GETHOTKEY, 0, 0));
}

LRESULT HotKeyField::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == MSG_STORE_VALUE) {
        hotKey_ = hotKey();
        return 0;
    }
    return Component::handleMessage(message, wParam, lParam);
}

}  // namespace kalko
