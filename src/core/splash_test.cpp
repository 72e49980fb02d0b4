/*
 * Shows and unloads the splash once per revision number and checks captions, position and the
 * lookup after unloading.
 */
#include "core/splash.h"

#include "platform/forms/label.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

namespace {

#ifdef MW16
const char* const kBuild = "(16 Bit)";
#else
const char* const kBuild = "(32 Bit)";
#endif

TEST(Splash, ShowsTheVersionAndTheBuild) {
    struct Case {
        int revision;
        const char* title;
    };
    for (Case c : {Case{0, "Mendwright 1.0"}, Case{3, "Mendwright 1.0.3"}}) {
        // Set before the splash is shown, because Form_Load builds the title from it.
        vbrt::App().Revision = static_cast<vbrt::Integer>(c.revision);
        core::ShowSplash();
        core::frmSplash* splash = core::LoadedSplash();
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->Label1->Caption(), c.title);
        EXPECT_EQ(splash->Label6->Caption(), kBuild);
        // The form is 4815 wide, so a centred one starts 2407.5 left of the screen's middle.
        EXPECT_EQ(splash->Left(), platform::windows::Screen().Width() / 2.0 - 2407.5);
        core::UnloadSplash();
        EXPECT_EQ(core::LoadedSplash(), nullptr);
        testsupport::FreeUnloaded();
    }
}

} // namespace
