/*
 * Checks WriteSetupEntries by seeding a settings file, writing entries to one section and
 * comparing the whole file byte for byte. One test covers trimming and neighbouring keys, the
 * other a failing disk.
 */
#include "core/setupboxes.h"

#include "core/settings.h"
#include "platform/fs.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace {

class SetupBoxesTest : public testsupport::TempRootTest {
protected:
    SetupBoxesTest() { core::GetWindowsDir(); }
    const std::string kFile = "C:\\WINDOWS\\mendwrit.ini";
};

TEST_F(SetupBoxesTest, WritesTrimmedValuesInPlaceAndKeepsTheRest) {
    disk.write(kFile, "[Configuration]\r\nLeft=00120\r\nTabSize=3\r\n"
                      "[LanguageSendkeys]\r\nFileSave=%FS\r\n");
    // The padded value is stored as "%DS", and EditFind, which the section lacks, is added at its
    // end with an empty value.
    ASSERT_TRUE(
        core::WriteSetupEntries("LanguageSendkeys", {{"FileSave", "  %DS "}, {"EditFind", ""}}));
    ASSERT_TRUE(core::WriteSetupEntries("Configuration", {{"TabSize", " 4"}}));
    EXPECT_EQ(disk.read(kFile), "[Configuration]\r\nLeft=00120\r\nTabSize=4\r\n"
                                "[LanguageSendkeys]\r\nFileSave=%DS\r\nEditFind=\r\n");
}

TEST_F(SetupBoxesTest, StopsAtAValueThatCannotBeWritten) {
    const std::string before = "[LanguageSendkeys]\r\nFileSave=%FS\r\n";
    disk.write(kFile, before);
    // With rename and write both made to fail, the file must keep its old bytes, so neither the
    // first entry nor the second gets in.
    platform::fs::FailNth(platform::fs::Op::Rename, 1);
    platform::fs::FailNth(platform::fs::Op::Write, 1);
    EXPECT_FALSE(
        core::WriteSetupEntries("LanguageSendkeys", {{"FileSave", "%XS"}, {"FileRemove", "%XR"}}));
    EXPECT_EQ(disk.read(kFile), before);
}

} // namespace
