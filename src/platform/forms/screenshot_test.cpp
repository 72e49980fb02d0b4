/*
 * Builds one form holding the control kinds side by side, shows it, grabs it as an image and saves
 * that as a PNG. The checks then compare the image's size, one pixel of a drawn line, and the
 * places and text of a few controls. The test disk is filled first, and the current drive and
 * directory are set before the drive, directory and file lists are created, because those lists
 * are given no path here.
 */
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/dirlistbox.h"
#include "platform/forms/drivelistbox.h"
#include "platform/forms/filelistbox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/richtextbox.h"
#include "platform/forms/sscheck.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/sspanel.h"
#include "platform/forms/sstab.h"
#include "platform/forms/textbox.h"
#include "platform/fs.h"
#include "testsupport/temp_root.h"
#include "testsupport/testoutput.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <gtest/gtest.h>

namespace platform::forms {
namespace {

using Screenshot = testsupport::TempRootTest;

// Every kind of control on one form, rendered under offscreen Qt to a PNG in the build folder
// for a person to look at; the places and texts a person would check are compared.
TEST_F(Screenshot, AFormWithEveryControlKind) {
    // The pattern set on the file list matches Form1.frm and Module1.bas; the third file exists to
    // make Forms a subdirectory.
    disk.write("C:\\Proj\\Form1.frm", "");
    disk.write("C:\\Proj\\Module1.bas", "");
    disk.write("C:\\Proj\\Forms\\x.frm", "");
    Form form("frmEveryControl");
    form.SetCaption("Mendwright Controls");
    form.Move(0, 0, 9600, 7200);
    auto* mnuFile = new Menu(&form, "mnuFile", "&File");
    new Menu(mnuFile, "mnuFileOpen", "&Open");
    new Menu(&form, "mnuEdit", "&Edit");

    auto* SSTab1 = new SSTab(&form, "SSTab1");
    // The control is 155 pixels wide, so each of its three tabs gets 51.
    SSTab1->Move(120, 120, 2325, 615);
    SSTab1->SetTabs(3);
    const char* tabs[] = {"Desktop", "Controls", "ShortCut"};
    for (int i = 0; i < 3; ++i) {
        SSTab1->SetTabCaption(i, tabs[i]);
    }
    // Tabs count from 0, so this brings up the Controls page, where the picture button is placed,
    // and the button appears in the shot.
    SSTab1->SetTab(1);
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    // The square covers pixels 3 to 12 each way and leaves a transparent rim. The same picture
    // serves the button and the picture box.
    QPainter(&picture).fillRect(3, 3, 10, 10, Qt::darkBlue);
    auto* tbComment = new SSCommand(SSTab1->Page(1), "SSCommand6");
    tbComment->Move(0, 0, 330, 330);
    tbComment->SetPicture(picture);

    auto* pbOk = new SSCommand(&form, "pbOk");
    // These twips are what the geometry check at the end expects: 2600 / 15 is 173.3 and gives
    // 173, 120 gives 8, 1200 gives 80 and 375 gives 25.
    pbOk->Move(2600, 120, 1200, 375);
    pbOk->SetCaption("&Proceed");
    auto* frame = new SSFrame(&form, "SSFrame8");
    frame->Move(120, 900, 2400, 1200);
    frame->SetCaption("Type Comments");
    auto* rbAll = new SSOption(frame, "rbAllComments");
    rbAll->Move(120, 300, 2100, 300);
    rbAll->SetCaption("All Comments");
    auto* rbMine = new SSOption(frame, "rbMendwrightBlocked");
    rbMine->Move(120, 650, 2100, 300);
    rbMine->SetCaption("Mendwright Comments");
    rbMine->SetValue(true);
    auto* panel = new SSPanel(&form, "SSPanel2");
    panel->Move(2600, 600, 2400, 600);
    panel->SetCaption("Radio && Chk Value");
    auto* chk = new SSCheck(&form, "chkEntertoTab");
    chk->Move(2600, 1300, 2400, 300);
    chk->SetCaption("Enter => Tab");
    chk->SetValue(1);

    auto* lbl = new Label(&form, "lblToolTips");
    lbl->Move(120, 2200, 2325, 255);
    lbl->SetCaption("Clone && GenCode");
    lbl->SetBorderStyle(1);
    lbl->SetBackColor(0x0080FFFF);
    auto* txt = new TextBox(&form, "txtMaxLength");
    txt->Move(120, 2550, 2325, 315);
    txt->SetText("255");
    auto* multi = new TextBox(&form, "Text1", -1, true);
    multi->Move(120, 2950, 2325, 900);
    multi->SetScrollBars(2);
    multi->SetText("Your message should be entered here.\r\nSecond line");
    auto* combo = new ComboBox(&form, "cbFilter");
    combo->Move(2600, 1700, 2400, 315);
    combo->AddItem("Text (*.txt)|*.txt");
    combo->SetListIndex(0);
    auto* list = new ListBox(&form, "lbFlagList", -1, 1);
    list->Move(2600, 2100, 2400, 900);
    for (const char* flag : {"cdlOFNReadOnly", "cdlOFNOverwritePrompt", "cdlOFNHideReadOnly"}) {
        list->AddItem(flag);
    }
    // Entries count from 0, so this selects cdlOFNOverwritePrompt.
    list->SetSelected(1, true);
    auto* check = new CheckBox(&form, "chkCase");
    check->Move(2600, 3100, 2400, 300);
    check->SetCaption("Match &Case");
    auto* option = new OptionButton(&form, "optDirection", 1);
    option->Move(2600, 3450, 2400, 300);
    option->SetCaption("&Down");
    // This option sits on the form itself and not in the frame, so the choice made in the frame
    // stays as well.
    option->SetValue(true);
    auto* image = new Image(&form, "Image1");
    image->Move(5200, 120, 480, 480);
    QPixmap icon(32, 32);
    icon.fill(Qt::darkGreen);
    image->SetPicture(icon);
    auto* pic = new PictureBox(&form, "picIcon", 0);
    pic->Move(5800, 120, 495, 495);
    pic->SetBackColor(0xFFFFFF);
    // Clearing comes after the back colour is set, so the image is filled with white, and before
    // the drawing, which it would erase.
    pic->Cls();
    pic->Line(0, 0, 480, 480, 0x0000FF);
    // The picture lands at pixel 8, so its square covers 11 to 20 and hides that stretch of the
    // diagonal line. Pixel 10 falls on the transparent rim, which is why the line can still be
    // checked there.
    pic->PaintPicture(picture, 120, 120);

    fs::ChDrive("C");
    // C:\Proj must be current before the lists below are made.
    fs::ChDir("C:\\Proj");
    auto* drive = new DriveListBox(&form, "Drive1");
    drive->Move(5200, 750, 2400, 315);
    auto* dir = new DirListBox(&form, "Dir1");
    dir->Move(5200, 1150, 2400, 1200);
    auto* file = new FileListBox(&form, "File1");
    file->Move(7700, 1150, 1800, 1200);
    file->SetPattern("*.frm;*.bas");
    auto* rich = new RichTextBox(&form, "txtEdit");
    rich->Move(5200, 2450, 4300, 1400);
    rich->SetFontName("Monospace");
    rich->SetText("Private Sub Form_Load()\r\n    gEditorLoaded = True\r\nEnd Sub");
    new CommonDialog(&form, "CommonDialog1"); // no window of its own

    form.Show();
    QImage shot = form.grab().toImage();
    QString path = testsupport::TestOutputPath("forms_screenshot.png");
    // Stops the test if the file cannot be written, as the size check after it would mean nothing.
    ASSERT_TRUE(shot.save(path, "PNG"));
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    // The grab is in device pixels: a form of 640 by 480 at a ratio of 2 gives 1280 by 960.
    EXPECT_EQ(shot.size(), form.size() * shot.devicePixelRatio());
    // Something was drawn: the picture box's line shows in it.
    QPoint onLine = pic->mapTo(&form, QPoint(10, 10));
    EXPECT_EQ(shot.pixelColor(onLine), QColor(Qt::red));

    // Twips become pixels at 15 a pixel, within the form's client area (under its menu bar).
    EXPECT_EQ(pbOk->geometry(), QRect(173, 8, 80, 25));
    // Twips are rounded, not cut off: 2200 / 15 is 146.7 and gives 147.
    EXPECT_EQ(lbl->geometry(), QRect(8, 147, 155, 17));
    // The button's own y is 8; seen from the form's top edge, the menu bar's height comes on top.
    EXPECT_EQ(pbOk->mapTo(&form, QPoint(0, 0)).y(), form.MenuBar()->height() + 8);
    // A doubled ampersand shows as one.
    EXPECT_EQ(lbl->text(), QString("Clone & GenCode"));
}

} // namespace
} // namespace platform::forms
