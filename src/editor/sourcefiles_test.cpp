#include "editor/sourcefiles.h"

#include "testsupport/temp_root.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SourceFilesTest = testsupport::TempRootTest;

TEST_F(SourceFilesTest, EachFileIsReadFromItsOwnFolder) {
    // More folders than are kept open, each visited twice apart.
    std::vector<std::string> names;
    for (int round = 0; round < 2; ++round) {
        for (int f = 0; f < 40; ++f) {
            names.push_back("..\\Teil " + std::to_string(f) + "\\modTeil.bas");
        }
    }
    for (int f = 0; f < 40; ++f) {
        disk.write("C:\\Teil " + std::to_string(f) + "\\MODTEIL.BAS",
                   "' Teil " + std::to_string(f));
    }
    editor::SourceFiles files("C:\\PROJ\\", names);
    ASSERT_EQ(files.size(), names.size());
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files.Name(i), names[i]);
        EXPECT_EQ(files.Path(i), "C:\\Teil " + std::to_string(i % 40) + "\\modTeil.bas");
        EXPECT_EQ(files.Read(i), "' Teil " + std::to_string(i % 40)) << names[i];
    }
}

TEST_F(SourceFilesTest, AFileThatCantBeReadIsRaisedByItsPath) {
    disk.write("C:\\PROJ\\Main.frm", "Sub Main()\r\nEnd Sub\r\n");
    disk.write("C:\\PROJ\\Binary.frm", std::string("VB\0\x01", 4));
    editor::SourceFiles files(
        "C:\\PROJ", {"Main.frm", "None\\Gone.bas", "Binary.frm", "Gone.bas", "\\PROJ\\MAIN.FRM"});
    const struct {
        size_t file;
        int error;
        const char* path;
    } cases[] = {
        {1, 76, "C:\\PROJ\\None\\Gone.bas"},
        {2, 5, "C:\\PROJ\\Binary.frm"},
        {3, 53, "C:\\PROJ\\Gone.bas"},
    };
    for (const auto& c : cases) {
        try {
            files.Read(c.file);
            ADD_FAILURE() << c.path << " read";
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.path;
            EXPECT_NE(e.description().find(c.path), std::string::npos) << e.description();
        }
    }
    EXPECT_EQ(files.Read(0), "Sub Main()\r\nEnd Sub\r\n");
    EXPECT_EQ(files.Read(4), files.Read(0));
    EXPECT_EQ(files.Path(4), "C:\\PROJ\\MAIN.FRM");
}

} // namespace
