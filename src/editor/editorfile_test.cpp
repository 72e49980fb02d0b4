/*
 * Checks reading and saving of source files on a temporary disk: what is refused, which backup is
 * left, and that a failed save changes neither file.
 */
#include "editor/editorfile.h"

#include "platform/fs.h"
#include "testsupport/temp_root.h"
#include "testsupport/vberror.h"

#include <gtest/gtest.h>

namespace {

namespace fs = platform::fs;
using EditorFile = testsupport::TempRootTest;

TEST_F(EditorFile, ReadsBytesAndRefusesBinaryOrMissingFiles) {
    disk.write("C:\\A.BAS", "x\r\ny\n");
    EXPECT_EQ(editor::ReadSourceFile("C:\\a.bas"), "x\r\ny\n");
    // The length 3 is needed: without it the string would end at the NUL and the file would hold
    // only "x".
    disk.write("C:\\B.BAS", std::string("x\0y", 3));
    try {
        editor::ReadSourceFile("C:\\B.BAS");
        FAIL();
    } catch (const vbrt::VbError& e) {
        EXPECT_NE(std::string(e.what()).find("C:\\B.BAS"), std::string::npos);
    }
    EXPECT_EQ(testsupport::ErrorOf([] { editor::ReadSourceFile("C:\\NONE.BAS"); }), 53);
}

TEST_F(EditorFile, SaveKeepsBackupAndLosesNothingOnFailure) {
    disk.write("C:\\A.BAS", "old");
    editor::SaveWholeFile("C:\\A.BAS", "new\r\n");
    EXPECT_EQ(disk.read("C:\\A.BAS"), "new\r\n");
    EXPECT_EQ(disk.read("C:\\A.BAK"), "old");

    // Each round starts from the same pair, "new" in the file and "old" in the backup, because the
    // round before must have changed nothing. The faults are cleared at once so that they do not
    // reach the next steps.
    for (fs::Op op : {fs::Op::Write, fs::Op::Copy, fs::Op::Rename}) {
        fs::FailFrom(op, 1); // the file or its backup
        EXPECT_NE(testsupport::ErrorOf([] { editor::SaveWholeFile("C:\\A.BAS", "newer"); }), 0);
        fs::ClearFaults();
        EXPECT_EQ(disk.read("C:\\A.BAS"), "new\r\n");
        EXPECT_EQ(disk.read("C:\\A.BAK"), "old"); // the backup of the file as it is
    }

    // A first save has no old contents, so no backup may appear.
    editor::SaveWholeFile("C:\\NEW.TXT", "\r\n");
    EXPECT_EQ(disk.read("C:\\NEW.TXT"), "\r\n");
    EXPECT_FALSE(disk.exists("C:\\NEW.BAK"));
}

} // namespace
