// Readies the engine: every program entry (the Windows program, kalko, each
// test and benchmark main) calls initEngine() before anything computes.
#pragma once

namespace kalko {

// Puts the x87 unit in full extended precision, reads the extended limits,
// builds the category tree, and seeds the random
// generator from the clock.
void initEngine();

}  // namespace kalko
