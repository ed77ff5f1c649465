// A piece of rich text that the work area reads in one edit: runs of
// characters, each in a colour of the text attributes. Plain text in, rich
// text out; no control involved.
#pragma once

#include <string>
#include <string_view>

#include "app/work_area/text_attributes.h"

namespace kalko {

class RichTextPiece {
public:
    // Every effect of the piece is off, as in all that the work area writes;
    // the font and its size are not in the piece: it takes those of the place
    // it is read into.
    RichTextPiece();

    // Characters in UTF-16, "\n" a paragraph break, in the colour of the
    // attributes' three colour bits (black when none is set).
    void append(std::u16string_view characters, TextAttributes colour);

    // The piece so far, closed.
    std::string text() const { return rtf_ + "}"; }

private:
    std::string rtf_;
    int colour_ = -1;  // the colour table's entry of the last run
};

}  // namespace kalko
