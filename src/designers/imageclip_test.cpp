#include "designers/imageclip.h"

#include "core/loadedforms.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "testsupport/formdriver.h"
#include "testsupport/iconfixture.h"
#include "testsupport/temp_root.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;

class ImageClipTest : public td::TempRootTest {
protected:
    ImageClipTest() : w(&*designers::ImageClip()) {
        dialogs::Script().clear();
        // The current folder is on the test's own drive, not the working folder.
        platform::fs::ChDrive("C");
        platform::fs::ChDir("C:\\");
    }
    ~ImageClipTest() override {
        designers::ImageClip().Unload();
        td::FreeUnloaded();
    }
    // Puts the file in its folder and clicks it in the file list.
    void Choose(const std::string& folder, const std::string& name, const std::string& bytes) {
        disk.write(folder + "\\" + name, bytes);
        w->File1->SetPath(folder);
        for (int i = 0; i < w->File1->ListCount(); ++i) {
            if (w->File1->List(i) == name) {
                w->File1->SetListIndex(i); // a click, as the user's
                return;
            }
        }
        ADD_FAILURE() << name << " not listed";
    }
    int VisibleBoxes() {
        int n = 0;
        for (const auto& [index, box] : w->picIcon) {
            n += box->Visible();
        }
        return n;
    }
    designers::frmImageClip* w;
};

TEST_F(ImageClipTest, ShowsUpToThirtySixIconsInRowsOfTwelve) {
    w->Show();
    EXPECT_EQ(w->Caption(), "Mendwright Picture Clipper");
    EXPECT_TRUE(core::IsFormLoaded("frmImageClip"));
    struct Case {
        int icons, boxes;
        double height;
    };
    for (const Case& c : {Case{40, 36, 4635}, Case{12, 12, 3615}, Case{13, 13, 4125}}) {
        Choose("C:\\PROGS", "P" + std::to_string(c.icons) + ".EXE",
               designers::test::ProgramFile(c.icons));
        EXPECT_EQ(w->LoadedBoxes(), c.boxes) << c.icons;
        EXPECT_EQ(VisibleBoxes(), c.boxes) << c.icons;
        EXPECT_EQ(w->Height(), c.height) << c.icons;
    }
    EXPECT_EQ(w->picIcon[12].Left(), 90);
    EXPECT_EQ(w->picIcon[12].Top(), 3150);
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(ImageClipTest, IconFileAndBitmapShowInBoxZero) {
    Choose("C:\\PROGS", "P5.EXE", designers::test::ProgramFile(5));
    Choose("C:\\ICONS", "ONE.ICO", designers::test::IconFile(0xFF336699));
    EXPECT_EQ(w->LoadedBoxes(), 1);
    EXPECT_TRUE(w->picIcon[0].Visible());
    EXPECT_EQ(w->picIcon[0].Image().pixel(2, 2), 0xFF336699u);

    // A program in a folder whose name holds ".bmp" is taken for a bitmap.
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(0xFF00FF00);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "BMP");
    Choose("C:\\ART.BMP", "PIC.EXE", std::string(bmp.constData(), bmp.size()));
    EXPECT_TRUE(w->picIcon[0].Visible());
    EXPECT_EQ(w->picIcon[0].Image().pixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(VisibleBoxes(), 1);
}

TEST_F(ImageClipTest, FilesWithoutIconsSayWhy) {
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK).answer(dialogs::vbOK);
    Choose("C:\\PROGS", "JUNK.EXE", "not a program");
    Choose("C:\\PROGS", "BARE.DLL", designers::test::ProgramFile(0));
    std::string cut = designers::test::NeProgramFile({{{32, 0xFF0000FF}}});
    cut.resize(0x90);
    Choose("C:\\PROGS", "OLD16.EXE", cut);
    const auto& asked = dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].text, "Invalid picture: C:\\PROGS\\JUNK.EXE holds no readable icons");
    EXPECT_EQ(asked[1].text, "C:\\PROGS\\BARE.DLL holds no icons.");
    EXPECT_EQ(asked[2].text, "Invalid picture: C:\\PROGS\\OLD16.EXE holds no readable icons");
    EXPECT_EQ(asked[2].title, asked[0].title);
    EXPECT_EQ(VisibleBoxes(), 0);
}

TEST_F(ImageClipTest, SixteenBitLibrariesShowTheirIconsWhole) {
    // A library of the era: one icon drawn at 32x32 only, one in 16x16 and 256x256 sizes.
    w->Show();
    Choose("C:\\WINDOWS", "MORICONS.DLL",
           designers::test::NeProgramFile(
               {{{32, 0xFF0000FF}}, {{16, 0xFF00FF00}, {256, 0xFFFF0000}}}));
    EXPECT_EQ(VisibleBoxes(), 2);
    EXPECT_EQ(w->picIcon[0].Image().pixel(31, 31), 0xFF0000FFu);
    // The nearest size, 16x16, scaled to fill the icon's 32x32 place.
    EXPECT_EQ(w->picIcon[1].Image().pixel(31, 31), 0xFF00FF00u);
    EXPECT_EQ(w->picIcon[1].Image().pixel(1, 1), 0xFF00FF00u);
}

TEST_F(ImageClipTest, CopyPutsTheSelectedBoxOnTheClipboard) {
    td::Click(w->pbCopyToClip); // before any file: the empty image of box 0
    EXPECT_TRUE(platform::clipboard::HasPicture());
    EXPECT_TRUE(disk.exists("C:\\test.BMP")); // in the current folder

    Choose("C:\\PROGS", "P3.EXE", designers::test::ProgramFile(3));
    w->Show();
    td::Click(&w->picIcon[2]);
    EXPECT_EQ(w->SelectedBox(), 2);
    td::Click(w->pbCopyToClip);
    const QImage copied = platform::clipboard::GetPicture();
    EXPECT_EQ(copied.pixel(1, 1) | 0xFF000000u, 0xFF000000u | (2 * 0x050301u));

    // The selected box gone with a smaller file: box 0 is copied.
    Choose("C:\\ICONS", "ONE.ICO", designers::test::IconFile(0xFF336699));
    td::Click(w->pbCopyToClip);
    EXPECT_EQ(platform::clipboard::GetPicture().pixel(1, 1), 0xFF336699u);
}

} // namespace
