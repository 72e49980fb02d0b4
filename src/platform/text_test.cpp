/*
 * Checks that bytes 1 to 255 survive the trip both ways, and that an unmappable character becomes
 * a question mark.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

TEST(CodePageText, RoundTripsEveryByteThatHasACodePoint) {
    std::string all;
    for (int c = 1; c < 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(platform::fromQt(platform::toQt(all)), all);
    EXPECT_EQ(platform::toQt("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::fromQt(QString(QChar(0x4E2D))), "?");
}
