// The naming rules of work area files, as plain text.
#pragma once

#include <string>
#include <string_view>

namespace kalko {

// A name that ends with ".rtf", in any case, is rich text; any other plain.
bool isRichTextName(std::string_view path);

// The folder part of a path, its last separator included ("C:\a\" of
// "C:\a\b.rtf", ".\" of ".\WorkArea.rtf"); "." for a bare file name.
std::string folderOf(std::string_view path);

}  // namespace kalko
