/*
 * Calls the handlers of FileControlSpy directly, with no environment running, and reads the
 * outcome from modMain(). That state outlives each spy, so a test has to set the fields it
 * compares before the call.
 */
#include "core/filecontrolspy.h"

#include "core/mainstate.h"

#include <gtest/gtest.h>

namespace {

// A failed write is recorded apart, so that a tool can name the file it could not have saved.
TEST(FileControlSpy, RecordsTheLastWrittenFileButNotItsCompanionOrAFailedWrite) {
    struct Case {
        std::string file;
        int16_t success;
        bool recorded;
    };
    const Case cases[] = {
        {"C:\\PROJ\\Form1.frm", -1, true},
        {"C:\\PROJ\\Module1.BAS", -1, true},
        {"C:\\PROJ\\Form1.frx", -1, false},
        {"C:\\PROJ\\Form1.FrX", -1, false},
        {"C:\\OLD.FRX\\Form1.frm", -1, true}, // ".FRX" in a folder name is no companion
        {"C:\\PROJ\\Form1.frx.bak", -1, true},
        {"C:\\PROJ\\Form1.frm", 0, false}, // the environment could not write it
        {"C:\\PROJ\\Form1.frx", 0, false},
    };
    for (const Case& c : cases) {
        // Both fields start from a known value in each round; a name left by the previous case
        // could otherwise pass for a fresh record or hide a missing one.
        core::modMain().gActiveFormFile = "before";
        core::modMain().gUnwrittenFile = "before";
        core::FileControlSpy spy;
        // The handlers take non-const references, so the constant case is copied first; the copy
        // also shows below that the name came back unaltered.
        std::string name = c.file;
        int16_t success = c.success;
        spy.AfterWriteFile(name, success);
        EXPECT_EQ(core::modMain().gActiveFormFile, c.recorded ? c.file : "before") << c.file;
        // Of the two failed writes, Form1.frm must land in gUnwrittenFile, while Form1.frx must
        // leave both fields at "before".
        const bool unwritten = c.success == 0 && c.file.find(".frx") == std::string::npos;
        EXPECT_EQ(core::modMain().gUnwrittenFile, unwritten ? c.file : "before") << c.file;
        EXPECT_EQ(name, c.file);
    }
}

TEST(FileControlSpy, RecordsTheOpenedProjectAndCancelsNothing) {
    core::FileControlSpy spy;
    std::string project = "C:\\PROJ\\Sample.vbp";
    bool cancelDefault = false;
    spy.DoGetOpenProjectName(project, cancelDefault);
    EXPECT_EQ(core::modMain().gProjectFile, "C:\\PROJ\\Sample.vbp");
    EXPECT_FALSE(cancelDefault);

    std::string file = "C:\\PROJ\\Form1.frm";
    std::string other = "C:\\PROJ\\Form2.frm";
    std::vector<std::string> files = {file};
    int16_t type = 1;
    bool cancel = false;
    // The flags go in as false and must come out so: a true would tell the environment to drop its
    // own action.
    spy.RequestWriteFile(file, cancel);
    spy.RequestChangeFileName(type, file, other, cancel);
    spy.DoGetAddFileName(files, cancelDefault);
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(cancelDefault);
    EXPECT_EQ(file, "C:\\PROJ\\Form1.frm");
    EXPECT_EQ(files.size(), 1u);
}

} // namespace
