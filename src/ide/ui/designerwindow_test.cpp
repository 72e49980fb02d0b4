// The designer on a realistic form of the Orders project (grey, saved on a second screen, with
// a frame of options, a check box, labels of each alignment, 3-D and common dialog custom
// controls and a timer): each control stands where its twips put it and is drawn as the
// runtime's own control of the same design draws itself. A picture goes to test-output/.

#include "ide/ui/designerwindow.h"

#include "ide/ui/instance.h"
#include "platform/dialogs.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/windows.h"
#include "testsupport/ordersfixture.h"
#include "testsupport/testoutput.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <optional>

namespace {

namespace forms = platform::forms;

constexpr long kGrey = 0x00C0C0C0;

class DesignerLook : public testsupport::TempRootTest {
protected:
    static void SetUpTestSuite() { forms::UseEraFonts(); }
    void SetUp() override {
        testsupport::CopyOrders(disk);
        ide.emplace();
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\ORDERS\\Orders.vbp"));
        form = ide->Model().FindComponent("frmPrint");
        ASSERT_TRUE(form);
        ide->Model().ShowDesigner(form);
        designer = ide->DesignerOf(form);
        ASSERT_TRUE(designer);
        shot = designer->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(testsupport::TestOutputPath("designer_frmPrint.png"), "PNG");
    }
    void TearDown() override { ide->Exit(); }

    QRect Place(const char* name, int index = -1) {
        const ide::DesignControl* c = form->design->Find(name, index);
        EXPECT_TRUE(c) << name;
        return c ? designer->PlaceOf(c) : QRect();
    }

    // Pixels of the designer's picture that differ from the runtime control's own, at the
    // control's place.
    int Differences(const char* name, const forms::Control& runtime, const forms::Form& owner) {
        const QRect place = Place(name);
        const QWidget* w = runtime.Widget();
        EXPECT_EQ(place.size(), w->size()) << name;
        const QImage shown = const_cast<forms::Form&>(owner)
                                 .grab(QRect(w->mapTo(&owner, QPoint(0, 0)), w->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = shot.copy(place);
        int differ = 0;
        for (int y = 0; y < std::min(shown.height(), drawn.height()); ++y) {
            for (int x = 0; x < std::min(shown.width(), drawn.width()); ++x) {
                differ += shown.pixel(x, y) != drawn.pixel(x, y);
            }
        }
        return differ;
    }

    std::optional<ide::Instance> ide;
    std::shared_ptr<ide::Component> form;
    ide::DesignerWindow* designer = nullptr;
    QImage shot;
};

TEST_F(DesignerLook, ControlsStandAtTheirTwipsInsideTheirContainers) {
    // Twips at 15 a pixel; the options inside the frame from its top-left corner.
    EXPECT_EQ(Place("fraRange"), QRect(8, 8, 177, 81));
    EXPECT_EQ(Place("optRange", 1), QRect(24, 56, 145, 17));
    EXPECT_EQ(Place("cmdPrint"), QRect(184, 144, 73, 25));
    EXPECT_EQ(Place("lblCopies"), QRect(200, 18, 81, 17));
    EXPECT_EQ(Place("pnlStatus"), QRect(0, 186, 353, 25));
    // Controls that show nothing at run time stand as pictures of their own size.
    EXPECT_EQ(Place("tmrStatus"), QRect(264, 96, 28, 28));
    EXPECT_EQ(Place("dlgPrint"), QRect(304, 96, 28, 28));
}

TEST_F(DesignerLook, TheFormShowsItsBackColorAndTheControlsTheirLook) {
    // The form's grey where no control stands, not the window's own colour.
    EXPECT_EQ(QColor(shot.pixel(190, 100)), QColor(192, 192, 192));
    // The transparent label shows the form behind its right-aligned caption; the opaque one
    // its yellow.
    const QRect copies = Place("lblCopies");
    EXPECT_EQ(QColor(shot.pixel(copies.left() + 2, copies.top() + 2)), QColor(192, 192, 192));
    // The right-justified text box shows its text at its right.
    const QRect copiesBox = Place("txtCopies");
    int inkLeft = 0, inkRight = 0;
    for (int y = copiesBox.top() + 2; y < copiesBox.bottom() - 1; ++y) {
        for (int x = copiesBox.left() + 2; x < copiesBox.right() - 1; ++x) {
            if (qGray(shot.pixel(x, y)) < 110) {
                (x < copiesBox.center().x() ? inkLeft : inkRight) += 1;
            }
        }
    }
    EXPECT_EQ(inkLeft, 0);
    EXPECT_GT(inkRight, 5);
    const QRect note = Place("lblNote");
    EXPECT_EQ(QColor(shot.pixel(note.left() + 3, note.bottom() - 3)), QColor(255, 255, 128));
    // A button is raised: its face is not the form, and its edges are not its face.
    const QRect print = Place("cmdPrint");
    const QColor face(shot.pixel(print.center().x(), print.top() + 4));
    EXPECT_NE(face, QColor(192, 192, 192));
    EXPECT_NE(QColor(shot.pixel(print.center().x(), print.top())), face);
    EXPECT_NE(QColor(shot.pixel(print.center().x(), print.bottom())), face);

    // The same controls built by the runtime, as the add-in's windows build theirs, look the
    // same pixel for pixel.
    forms::Form runtime("frmPrint");
    runtime.SetBackColor(kGrey);
    runtime.Move(0, 0, 5415, 3570);
    auto* cmdPrint = new forms::SSCommand(&runtime, "cmdPrint");
    cmdPrint->Move(2760, 2160, 1095, 375);
    cmdPrint->SetCaption("&Print");
    auto* fraRange = new forms::SSFrame(&runtime, "fraRange");
    fraRange->Move(120, 120, 2655, 1215);
    fraRange->SetCaption("Print &Range");
    fraRange->SetBackColor(kGrey);
    const char* const options[] = {"&All orders", "&Selected order"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new forms::OptionButton(fraRange, "optRange", i);
        option->Move(240, 360 + i * 360, 2175, 255);
        option->SetCaption(options[i]);
        option->SetBackColor(kGrey);
        option->SetValue(i == 0);
    }
    auto* chkTotals = new forms::CheckBox(&runtime, "chkTotals");
    chkTotals->Move(120, 1440, 2655, 255);
    chkTotals->SetCaption("Print &totals");
    chkTotals->SetBackColor(kGrey);
    chkTotals->SetValue(1);
    auto* lblNote = new forms::Label(&runtime, "lblNote");
    lblNote->Move(3000, 720, 2055, 495);
    lblNote->SetCaption("Orders && invoices print on the default printer");
    lblNote->SetAlignment(2);
    lblNote->SetBorderStyle(1);
    lblNote->SetBackColor(0x0080FFFF);
    auto* lblCopies = new forms::Label(&runtime, "lblCopies");
    lblCopies->Move(3000, 270, 1215, 255);
    lblCopies->SetCaption("&Copies:");
    lblCopies->SetAlignment(1);
    runtime.Show();

    EXPECT_EQ(Differences("cmdPrint", *cmdPrint, runtime), 0);
    EXPECT_EQ(Differences("fraRange", *fraRange, runtime), 0);
    EXPECT_EQ(Differences("chkTotals", *chkTotals, runtime), 0);
    EXPECT_EQ(Differences("lblNote", *lblNote, runtime), 0);
    EXPECT_EQ(Differences("lblCopies", *lblCopies, runtime), 0);
    runtime.Unload();
}

// A text box's scroll bar is drawn whole inside the box, its arrows included; nothing of it
// lands at the form's corner.
TEST_F(DesignerLook, AScrollBarStandsInsideItsTextBox) {
    ide::DesignControl* box = form->design->Find("txtCopies");
    ASSERT_TRUE(box);
    box->Set("MultiLine", ide::Value(true));
    box->Set("ScrollBars", ide::Value(2));
    box->Set("Height", ide::Value(1500));
    ide->Model().Touch(form, ide::Change::Design);
    shot = designer->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = Place("txtCopies");
    auto dark = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += qGray(shot.pixel(x, y)) < 110;
            }
        }
        return n;
    };
    // The up arrow at the box's top right.
    EXPECT_GT(dark(QRect(place.right() - 16, place.top() + 2, 14, 14)), 0);
    // The form's left edge, where no control stands.
    EXPECT_EQ(dark(QRect(0, 0, 6, place.height())), 0);
}

TEST_F(DesignerLook, ControlsThatShowNothingStandAsPicturesWithTheirWholeNames) {
    const QFontMetrics small(forms::EraFont("Small Fonts", 6.75));
    for (const char* name : {"tmrStatus", "dlgPrint"}) {
        const QRect icon = Place(name);
        // Ink in the band under the picture, from the first letter of the name to its last.
        const int width = small.horizontalAdvance(name);
        const int from = icon.center().x() - width / 2, to = from + width;
        int left = to, right = from;
        for (int y = icon.bottom() + 2; y <= icon.bottom() + 2 + small.height(); ++y) {
            for (int x = from - 2; x <= to + 2; ++x) {
                if (qGray(shot.pixel(x, y)) < 110) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_LE(left, from + 3) << name;
        EXPECT_GE(right, to - 3) << name;
    }
}

TEST_F(DesignerLook, AFormSavedOffTheScreenOpensOnIt) {
    // Saved at Left 12105 on a screen of 1024 pixels: the whole window shows.
    const auto& screen = platform::windows::Screen();
    const QRect frame = designer->frameGeometry();
    EXPECT_GE(frame.left(), 0);
    EXPECT_LE(frame.right(), screen.widthPixels - 1);
    EXPECT_LE(frame.bottom(), screen.heightPixels - 1);
    // A form saved on the screen keeps its place.
    auto orders = ide->Model().FindComponent("frmOrders");
    ide->Model().ShowDesigner(orders);
    EXPECT_EQ(ide->DesignerOf(orders)->pos(), QPoint(72, 79));
}

} // namespace
