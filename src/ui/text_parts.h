// The caption and tooltip of a component's text: the part before the first
// ": " (colon and blank) is the caption, the part after it the tooltip; a text
// without ": " is all caption. "Sum: add all values" -> "Sum", "add all values".
#pragma once

#include <string_view>

namespace kalko {

std::string_view captionPart(std::string_view text);
std::string_view tooltipPart(std::string_view text);

// The test of `Component::find`: with `prefixOnly` the first pattern.size()
// characters of the text are compared, otherwise the whole text. An empty
// text never matches; an empty prefix pattern matches every other text.
bool textMatches(std::string_view text, std::string_view pattern, bool prefixOnly, bool ignoreCase);

}  // namespace kalko
