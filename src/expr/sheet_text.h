// The text that a sheet's answered lines are written into before they go
// out: plain storage that grows, so that a line's pieces are written where
// they go, without a string's checks and terminator after every piece.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace kalko {

class SheetText {
public:
    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }

    // At least `count` characters of room after the text, for the caller to
    // fill and then keep with keep(); growing moves the text.
    char* room(std::size_t count) {
        if (capacity_ - size_ < count) reserve(size_ + count);
        return data_.get() + size_;
    }
    void keep(std::size_t count) { size_ += count; }

    void append(std::string_view piece) {
        if (piece.empty()) return;  // memcpy takes no null pointer, not even for nothing
        std::memcpy(room(piece.size()), piece.data(), piece.size());
        size_ += piece.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }
    void clear() { size_ = 0; }

    // Room for at least `capacity` characters in all.
    void reserve(std::size_t capacity);

private:
    std::unique_ptr<char[]> data_;  // owned; capacity_ characters, size_ of them the text
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace kalko
