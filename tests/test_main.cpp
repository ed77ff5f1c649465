#include <gtest/gtest.h>

#include "numbers/fpu.h"

int main(int argc, char** argv) {
    kalko::initFloatingPoint();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
