/*
 * Checks that joining adds no separator and that either side may be empty.
 */
#include "commands/concatenate.h"

#include <gtest/gtest.h>

namespace commands {
namespace {

TEST(ConcatenateText, AppendsWithoutSeparator) {
    EXPECT_EQ(ConcatenateText("A", "B"), "AB");
    EXPECT_EQ(ConcatenateText("A", ""), "A");
    EXPECT_EQ(ConcatenateText("", "x\r\n"), "x\r\n");
}

} // namespace
} // namespace commands
