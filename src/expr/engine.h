// Readies the engine: every program entry (the Windows program, kalko, each
// test and benchmark main) calls initEngine() before anything computes.
#pragma once

namespace kalko {

// Puts the x87 unit in full extended precision and seeds the random
// generator from the clock. (The extended limits and the category tree are
// constant data.)
void initEngine();

}  // namespace kalko
