// Which family of Windows runs the program: on the 9x family shortcuts cannot
// be taken back, so their commands only create.
#pragma once

namespace kalko {

// True on the NT family; the 9x family (platform id 0 or 1) or a version that
// cannot be read answers false.
bool isNtFamily();

}  // namespace kalko
