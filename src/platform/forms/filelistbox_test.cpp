/*
 * Drives a small window whose drive, folder and file lists are chained by their change handlers,
 * and checks what each list shows after a step. A change of drive sets the folder list's path, and
 * a change of folder sets the file list's path, so the test mostly acts on one list and reads the
 * next. The files come from a temporary disk set up by the fixture, and the last steps check the
 * error numbers for a missing folder and an unknown drive.
 */
#include "platform/forms/filelistbox.h"

#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/form.h"
#include "platform/fs.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

using Names = std::vector<std::string>;
using FileLists = testsupport::TempRootTest;

// An icon-clipper-like window: drive, folder and file lists wired as the tools wire them.
struct frmPicker : Form {
    frmPicker() : Form("frmImageClip") {
        Drive1 = new DriveListBox(this, "Drive1");
        Dir1 = new DirListBox(this, "Dir1");
        Dir1->Move(0, 400, 3000, 2000);
        File1 = new FileListBox(this, "File1");
        File1->Move(3200, 400, 3000, 2000);
        File1->SetPattern("*.exe;*.dll;*.bmp;*.ico");
        // A VbError raised while the folder list moves to the new drive ends in this handler and
        // does not reach the code that changed the drive.
        Drive1->onChange = [this] {
            try {
                Dir1->SetPath(Drive1->Drive());
            } catch (const vbrt::VbError&) {
            }
        };
        Dir1->onChange = [this] { File1->SetPath(Dir1->Path()); };
    }
    DriveListBox* Drive1;
    DirListBox* Dir1;
    FileListBox* File1;
};

// Copies the lines in list order, so a comparison checks the order as well as the names.
Names Items(const FileListBox& list) {
    Names out;
    for (int i = 0; i < list.ListCount(); ++i) {
        out.push_back(list.List(i));
    }
    return out;
}

TEST_F(FileLists, FoldersAndFilesOfTheDriveMap) {
    disk.write("C:\\Proj\\Icons\\a.ico", "");
    disk.write("C:\\Proj\\Icons\\b.BMP", "");
    disk.write("C:\\Proj\\Icons\\notes.txt", "");
    disk.write("C:\\Proj\\Sub\\x.exe", "");
    disk.write("C:\\Proj\\tool.exe", "");
    frmPicker f;
    EXPECT_EQ(DriveListBox::Drives(), (Names{"c:", "z:"}));
    f.Show();

    f.Dir1->SetPath("c:\\proj");
    EXPECT_EQ(f.Dir1->Path(), "C:\\Proj");
    // The two lines counted are the sub-folders Icons and Sub. The open folder and its parent are
    // reached by negative indexes instead: -1 is C:\Proj and -2 is C:\.
    EXPECT_EQ(f.Dir1->ListCount(), 2);
    EXPECT_EQ(f.Dir1->List(0), "C:\\Proj\\Icons");
    EXPECT_EQ(f.Dir1->List(-1), "C:\\Proj");
    EXPECT_EQ(f.Dir1->List(-2), "C:\\");
    EXPECT_EQ(f.Dir1->ListIndex(), -1);
    // Files in Icons and Sub do not count: x.exe matches the pattern but lies one level down.
    EXPECT_EQ(Items(*f.File1), Names{"tool.exe"});

    // A double click opens a sub-folder; the file list follows.
    QListWidget* list = f.Dir1;
    QPoint line = list->visualItemRect(list->item(2)).center(); // C:\, Proj, then Icons
    // The item's centre is in pixels, and the factor 15 turns it into twips at 15 twips a pixel.
    testsupport::DblClick(list, line.x() * 15, line.y() * 15);
    EXPECT_EQ(f.Dir1->Path(), "C:\\Proj\\Icons");
    EXPECT_EQ(f.File1->Path(), "C:\\Proj\\Icons");
    // The pattern *.bmp accepts b.BMP, so case does not matter, while notes.txt matches no part of
    // the pattern.
    EXPECT_EQ(Items(*f.File1), (Names{"a.ico", "b.BMP"}));
    f.File1->SetListIndex(1);
    EXPECT_EQ(f.File1->FileName(), "b.BMP");

    // Enter on a chosen line opens it too: the parent.
    f.Dir1->SetListIndex(-2);
    testsupport::Focus(f.Dir1);
    testsupport::Key(f.Dir1, Qt::Key_Return);
    EXPECT_EQ(f.Dir1->Path(), "C:\\Proj");

    // Drive z: opens its current folder.
    f.Drive1->SetDrive("c:");
    f.Drive1->SetDrive("z: [/]");
    EXPECT_EQ(f.Dir1->Path().substr(0, 2), "Z:");

    for (const std::function<void()>& bad : std::vector<std::function<void()>>{
             [&] { f.Dir1->SetPath("C:\\Nowhere"); }, [&] { f.File1->SetPath("C:\\Nowhere"); }}) {
        // Reaching ADD_FAILURE means that no error was raised.
        try {
            bad();
            ADD_FAILURE();
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), 76);
        }
    }
    try {
        // The drive handler above swallows errors from the folder list, so the 68 seen here has to
        // come from the drive list itself.
        f.Drive1->SetDrive("q:");
        ADD_FAILURE();
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 68);
    }
}

} // namespace
} // namespace platform::forms
