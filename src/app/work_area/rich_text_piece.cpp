#include "app/work_area/rich_text_piece.h"

#include <cstdint>

namespace kalko {

namespace {

// Entry 1 + n of the colour table is the colour of channel bits n (blue 1,
// green 2, red 4), as the attributes give them; entry 0 is the automatic one.
constexpr std::string_view header =
    "{\\rtf1\\ansi\\uc1{\\colortbl;"
    "\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue0;\\red0\\green255\\blue255;"
    "\\red255\\green0\\blue0;\\red255\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green255\\blue255;}"
    "\\b0\\i0\\ul0\\strike0\\up0 ";

int colourEntry(TextAttributes attributes) {
    using namespace textAttribute;
    return 1 + ((attributes & Blue) ? 1 : 0) + ((attributes & Green) ? 2 : 0) + ((attributes & Red) ? 4 : 0);
}

}  // namespace

RichTextPiece::RichTextPiece() : rtf_(header) {}

void RichTextPiece::append(std::u16string_view characters, TextAttributes colour) {
    if (characters.empty()) return;
    const int entry = colourEntry(colour);
    if (entry != colour_) {
        rtf_ += "\\cf";
        rtf_ += static_cast<char>('0' + entry);
        rtf_ += ' ';
        colour_ = entry;
    }
    for (const char16_t c : characters) {
        switch (c) {
        case u'\n': rtf_ += "\\par "; break;
        case u'\t': rtf_ += "\\tab "; break;
        case u'\\': rtf_ += "\\\\"; break;
        case u'{': rtf_ += "\\{"; break;
        case u'}': rtf_ += "\\}"; break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                rtf_ += static_cast<char>(c);
            } else {
                // A signed 16-bit code, as the format has it, and "?" for a
                // reader that cannot take it.
                rtf_ += "\\u";
                rtf_ += std::to_string(static_cast<std::int16_t>(c));
                rtf_ += '?';
            }
        }
    }
}

}  // namespace kalko
