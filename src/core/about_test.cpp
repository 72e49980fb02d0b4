/*
 * Opens the About box, compares its texts and place, then clicks the icon and the Close button to
 * see the help request and the unloading.
 */
#include "core/about.h"

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/help.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

namespace {

#ifdef MW16
const char* const kEnvironment = "Visual Basic 4.0/16";
#else
const char* const kEnvironment = "Visual Basic 4.0/32";
#endif

TEST(About, ShowsTheProductVersionAndEnvironment) {
    // The help file's full name is built from this path, so it is set before the icon is clicked.
    vbrt::App().Path = "C:\\MENDWRIT";
    core::ShowAbout();
    core::frmAbout* about = core::LoadedAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Caption(), "About Mendwright");
    EXPECT_EQ(about->Label1->Caption(), "Mendwright");
    EXPECT_EQ(about->Label8->Caption(), "Version 1.0");
    EXPECT_EQ(about->Label7->Caption(), kEnvironment);
    const auto& screen = platform::windows::Screen();
    // Half the box's size is taken from the middle of the screen: 6000 / 2 = 3000 across and 2985
    // / 2 = 1492.5 down.
    EXPECT_EQ(about->Left(), screen.Width() / 2.0 - 3000);
    EXPECT_EQ(about->Top(), screen.Height() / 2.0 - 1492.5);

    testsupport::Click(about->Image1);
    ASSERT_FALSE(platform::help::Requests().empty());
    EXPECT_EQ(platform::help::Requests().back().file, "C:\\MENDWRIT\\MendWrit.hlp");
    EXPECT_EQ(platform::help::Requests().back().command, platform::help::HELP_CONTENTS);

    testsupport::Click(about->Command3D2);
    EXPECT_EQ(core::LoadedAbout(), nullptr);
}

} // namespace
