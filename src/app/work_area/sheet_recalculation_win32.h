// "Recalculate All" in the work area: every line of the sheet evaluated
// again, in one edit.
#pragma once

namespace kalko {

struct WorkArea;

// Writes each line of the sheet as the recalculation has it (recalculatedLine),
// from the first line that changes to the last, as one edit that Escape
// undoes; nothing at all when no line changes. The caret stays in its line at
// its column, or at the line's end where the line got shorter, and the view
// keeps its first line.
void recalculateAll(WorkArea& workArea);

}  // namespace kalko
