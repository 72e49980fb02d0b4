/*
 * Runs the real modal picker on a temporary disk and checks what each way of leaving it does to
 * the search path and the current directory. Each test hands its steps to one helper, which queues
 * them, shows the form and then checks that it has gone.
 */
#include "core/selectdirectory.h"

#include "core/mainstate.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/sscommand.h"
#include "platform/fs.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SelectDirectoryTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        disk.write("C:\\PROJ\\SUB\\a.bas", "");
        platform::fs::ChDir("C:\\");
        // A known old value lets a test tell whether the path was written.
        core::modMain().gSearchPath = "C:\\OLD";
    }

    // Shows the picker modal and works it from inside its wait.
    void Pick(std::function<void(core::frmSelectDirectory&)> work) {
        // The work is queued first because the next call blocks until the form has gone; the work
        // itself must therefore close the form.
        testsupport::WorkWhenShown(core::LoadedSelectDirectory, work);
        core::ShowSelectDirectory();
        EXPECT_EQ(core::LoadedSelectDirectory(), nullptr);
    }
};

TEST_F(SelectDirectoryTest, OkKeepsTheChosenDirectory) {
    Pick([](core::frmSelectDirectory& picker) {
        EXPECT_EQ(picker.Left(), 3090);
        EXPECT_EQ(picker.Top(), 2625);
        picker.Dir1->SetPath("C:\\PROJ\\SUB");
        testsupport::Click(picker.Command3D1);
    });
    EXPECT_EQ(core::modMain().gSearchPath, "C:\\PROJ\\SUB");
    EXPECT_EQ(platform::fs::CurDir("C:"), "C:\\PROJ\\SUB");
}

TEST_F(SelectDirectoryTest, TheCloseBoxKeepsTheOldSearchPathButNotTheOldDirectory) {
    Pick([](core::frmSelectDirectory& picker) {
        // This fires the change handler at once, so the current directory moves before the form
        // closes.
        picker.Dir1->SetPath("C:\\PROJ");
        testsupport::CloseBox(&picker);
    });
    EXPECT_EQ(core::modMain().gSearchPath, "C:\\OLD");
    EXPECT_EQ(platform::fs::CurDir("C:"), "C:\\PROJ");
}

TEST_F(SelectDirectoryTest, ADriveChangeShowsThatDrive) {
    Pick([](core::frmSelectDirectory& picker) {
        picker.Drive1->SetDrive("z:");
        // Only the drive part is compared, which also shows that a lower-case "z:" arrives as
        // "Z:".
        EXPECT_EQ(picker.Dir1->Path().substr(0, 2), "Z:");
        testsupport::CloseBox(&picker);
    });
}

} // namespace
