// A `HotKeyField`: the platform's hot key control, its client area 28
// average characters by one line plus 1. A key alone or with Shift alone is refused and Alt added to it.
//
//   HotKeyField(0, "Hot key", LabelLeftCentre, parent, settings.hotKey);
//   ... field->hotKey()    // virtual key in the low byte, modifiers in the high byte
#pragma once

#include <cstdint>

#include "ui/component_win32.h"

namespace kalko {

class HotKeyField : public Component {
public:
    HotKeyField(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, std::uint16_t hotKey);

    static void registerClass();

    int kind() const override { return HotKeyFieldKind; }
    // The value the control shows now.
    std::uint16_t hotKey() const;
    // The value stored by the last MSG_STORE_VALUE (or given at the start).
    std::uint16_t storedHotKey() const { return hotKey_; }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::uint16_t hotKey_;
};

}  // namespace kalko
