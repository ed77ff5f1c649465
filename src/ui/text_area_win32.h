// A `TextArea`: a rich-text edit field whose client area is `columns` average
// characters by `rows` lines plus 1; below 2 rows a single line that scrolls
// sideways.
//
//   TextArea(0, "Name", LabelLeftCentre, parent, "initial", TextDigitsOnly, 8, 1);
//   area->bindInteger(&value);   // MSG_STORE_VALUE stores the text as a decimal number
//
// The caption is only ever a side label; the field holds the initial text.
#pragma once

#include <cstdint>
#include <string>

#include "ui/component_win32.h"

namespace kalko {

// Options (the edit styles they add).
constexpr std::uint32_t TextReadOnly = ES_READONLY;
constexpr std::uint32_t TextUpperCase = ES_UPPERCASE;
constexpr std::uint32_t TextLowerCase = ES_LOWERCASE;
constexpr std::uint32_t TextDigitsOnly = ES_NUMBER;
constexpr std::uint32_t TextHorizontalScroll = WS_HSCROLL | ES_AUTOHSCROLL;  // multi-line areas

class TextArea : public Component {
public:
    TextArea(std::uint16_t id, const char* text, std::uint32_t flags, HWND parent, const char* initial,
             std::uint32_t options, int columns, int rows);

    static void registerClass();

    int kind() const override { return TextAreaKind; }
    std::string value() const;
    void setValue(const char* text);
    // Where MSG_STORE_VALUE stores the text (strtol, decimal / strtod); not owned.
    void bindInteger(long* target);
    void bindDouble(double* target);
    void storeValue();

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    long* integer_ = nullptr;   // not owned
    double* real_ = nullptr;    // not owned
};

}  // namespace kalko
