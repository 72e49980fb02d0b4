/*
 * Checks that reading the locale replaces the date settings.
 */
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace vbrt;

TEST(Runtime, DateSettingsComeFromTheLocale) {
    // Start values that differ from the expected ones show that both were written.
    Runtime().dateOrder = DateOrder::DMY;
    Runtime().dateSeparator = ".";
    std::setlocale(LC_TIME, "C"); // "%m/%d/%y"
    ReadSystemDateSettings();
    EXPECT_EQ(Runtime().dateOrder, DateOrder::MDY);
    EXPECT_EQ(Runtime().dateSeparator, "/");
    EXPECT_EQ(App().Title, "Mendwright");
}
