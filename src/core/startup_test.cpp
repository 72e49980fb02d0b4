/*
 * Runs Main against a temporary disk with scripted message boxes. The tests cover a first start
 * followed by a later one, a VB.INI that already has the entry, and a missing settings template.
 * The number of boxes asked tells whether Main spoke to the user.
 */
#include "core/startup.h"

#include "core/services.h"
#include "platform/dialogs.h"
#include "testsupport/temp_root.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

namespace dialogs = platform::dialogs;

#ifdef MW16
const char* const kEntry = "[Add-Ins16]\r\nMW16.Connector=1\r\n";
const char* const kRefused = "[Add-Ins16]\r\nMW16.Connector=0\r\n";
#else
const char* const kEntry = "[Add-Ins32]\r\nMW32.Connector=1\r\n";
const char* const kRefused = "[Add-Ins32]\r\nMW32.Connector=0\r\n";
#endif

class StartupTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        core::ConnectServices();
        // A message the script does not expect is reported as a test failure.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    }
    size_t Asked() const { return dialogs::Script().asked().size(); }
};

TEST_F(StartupTest, FirstStartInstallsTheSettingsAndEntersTheAddIn) {
    dialogs::Script().answer(dialogs::vbOK);
    core::Main();
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright Initialized");
    EXPECT_TRUE(disk.exists("C:\\WINDOWS\\mendwrit.ini"));
    // Searches for the entry instead of comparing the whole file, so other text in VB.INI does not
    // matter here.
    EXPECT_NE(disk.read("C:\\WINDOWS\\VB.INI").find(kEntry), std::string::npos);
    EXPECT_EQ(vbrt::App().HelpFile, vbrt::App().Path + "\\MendWrit.hlp");

    // A later start finds both and says nothing.
    std::string vbIni = disk.read("C:\\WINDOWS\\VB.INI");
    core::Main();
    EXPECT_EQ(Asked(), 1u);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\VB.INI"), vbIni);
}

TEST_F(StartupTest, AnEntryAlreadyInVbIniStaysAsItIs) {
    // The value 0 differs from the 1 that Main writes, so an overwrite would show up in the
    // comparison.
    const std::string vbIni = kRefused;
    disk.write("C:\\WINDOWS\\VB.INI", vbIni);
    disk.write("C:\\WINDOWS\\mendwrit.ini", "[Configuration]\r\nLeft=2000\r\n");
    core::Main();
    EXPECT_EQ(Asked(), 0u);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\VB.INI"), vbIni);
}

TEST_F(StartupTest, NoTemplateStopsBeforeTheVbIniEntry) {
    // Without the template the settings file cannot be installed, and Main returns before it
    // writes VB.INI.
    std::remove(disk.native("C:\\MENDWRIT\\MendWrit.ini").c_str());
    dialogs::Script().answer(dialogs::vbOK);
    core::Main();
    ASSERT_EQ(Asked(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright Initialization Error");
    EXPECT_FALSE(disk.exists("C:\\WINDOWS\\VB.INI"));
}

} // namespace
