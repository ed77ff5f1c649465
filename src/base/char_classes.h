// The classes of characters the language knows, over single-byte text: only
// the ASCII letters and digits count, whatever the code page.
#pragma once

namespace kalko {

constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetterOrDigit(char c) { return isLetter(c) || isDecimalDigit(c); }

// A blank between tokens.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A control character or a space, which trimming a line removes.
constexpr bool isControlOrSpace(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 1 && u <= 32;
}

constexpr char toLowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The value of c as a digit of any base up to 36 (letters either case), or -1.
constexpr int digitValue(char c) {
    if (isDecimalDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return -1;
}

}  // namespace kalko
