// Which family of Windows runs the program: the 9x family lacks some of the
// common controls' starts, and its shortcuts cannot be taken back.
#pragma once

namespace kalko {

// True on the NT family; the 9x family (platform id 0 or 1) or a version that
// cannot be read answers false.
bool isNtFamily();

}  // namespace kalko
