/*
 * Checks that a raised error carries its number and its standard description.
 */
#include "vbrt/error.h"

#include <gtest/gtest.h>

TEST(VbError, CarriesNumberAndStandardDescription) {
    try {
        vbrt::Raise(53);
        // Reached only if Raise returns.
        FAIL();
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 53);
        EXPECT_EQ(e.description(), "File not found");
    }
    EXPECT_EQ(vbrt::ErrorDescription(6), "Overflow");
}
