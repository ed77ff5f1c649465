#include "app/window/program_name.h"

#include <gtest/gtest.h>

#include "app/access/access_methods.h"

namespace kalko {
namespace {

// Running instances, shortcuts made by older versions and the tray find the
// program by these names, which never change.
TEST(ProgramName, NamesThatOthersRelyOn) {
    EXPECT_STREQ(programName, "Kalko 2 by Tivra");
    EXPECT_STREQ(instanceMutexName.data(), "Local\\Kalko 2 by Tivra");
    EXPECT_EQ(instanceMutexName.size(), sizeof "Local\\Kalko 2 by Tivra");
    EXPECT_STREQ(shortcutDescription, "Kalko 2 by Tivra");
}

}  // namespace
}  // namespace kalko
