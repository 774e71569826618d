#include <gtest/gtest.h>

TEST(Rig, Runs) {}
