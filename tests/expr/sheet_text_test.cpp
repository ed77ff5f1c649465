#include "expr/sheet_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kalko {
namespace {

// Pieces written into the room and pieces appended stay whole while the
// storage grows under them, by small steps and by one large request.
TEST(SheetText, KeepsItsTextWhileItGrows) {
    SheetText text;
    std::string model;
    for (int i = 0; i < 3000; ++i) {
        const std::string piece(static_cast<std::size_t>(i % 41), static_cast<char>('a' + i % 26));
        if (i % 2 == 0) {
            char* const room = text.room(piece.size() + 40);
            if (!piece.empty()) std::memcpy(room, piece.data(), piece.size());
            text.keep(piece.size());
        } else {
            text.append(piece);
        }
        text.append('\n');
        model += piece + '\n';
    }
    const std::string large(1 << 20, 'z');
    text.append(large);
    model += large;
    EXPECT_EQ(text.view(), model);

    text.clear();
    text.append("x");
    EXPECT_EQ(text.view(), "x");
}

}  // namespace
}  // namespace kalko
