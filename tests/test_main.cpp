/*
 * Initialises the engine once, before any test in the program runs.
 */
#include <gtest/gtest.h>

#include "expr/engine.h"

int main(int argc, char** argv) {
    kalko::initEngine();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
