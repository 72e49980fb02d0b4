/*
 * Covers the command button's mouse events, access key, picture, default and cancel keys, and its
 * use in control arrays. Most checks compare a log of strings that the handlers fill, so both the
 * events and their order count. The first three tests share a fixture that has a shown form with
 * one wired button. The last two build their own forms, because they need several buttons.
 */
#include "platform/forms/sscommand.h"

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/textbox.h"
#include "testsupport/formdriver.h"
#include "vbrt/error.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

using Log = std::vector<std::string>;

// The handlers hold the fixture's address, so it must stay where it was built.
struct Fixture {
    Form form{"frmHotButtons"};
    SSCommand* button = new SSCommand(&form, "tbPrintOrient");
    Log log;
    Fixture() {
        form.Move(0, 0, 3000, 1500);
        button->Move(1650, 0, 330, 330);
        // Makes a handler that logs its event name, button, shift state and position, with twips
        // cut to whole numbers. Keeping the name as a pointer works because literals are passed.
        auto record = [this](const char* what) {
            return [this, what](int b, int s, double x, double y) {
                log.push_back(std::string(what) + " " + std::to_string(b) + " " +
                              std::to_string(s) + " " + std::to_string(static_cast<int>(x)) + "," +
                              std::to_string(static_cast<int>(y)));
            };
        };
        button->onMouseDown = record("Down");
        button->onMouseMove = record("Move");
        button->onMouseUp = record("Up");
        button->onClick = [this] { log.push_back("Click"); };
        form.Show();
    }
};

TEST(SSCommand, MouseEventsCarryButtonShiftAndTwipsThenClick) {
    Fixture f;
    testsupport::MouseMove(f.button, 0, 0, 150, 45);
    testsupport::MouseDown(f.button, 2, 1, 15, 30);
    testsupport::MouseMove(f.button, 2, 1, 600, -30); // captured while pressed
    testsupport::MouseUp(f.button, 2, 1, 15, 30);
    testsupport::Click(f.button);
    // The right button gives Down and Up but no Click. The left click lands in the middle of the
    // button: 330 twips are 22 pixels, and pixel 11 is 165 twips.
    EXPECT_EQ(f.log, (Log{"Move 0 0 150,45", "Down 2 1 15,30", "Move 2 1 600,-30", "Up 2 1 15,30",
                          "Down 1 0 165,165", "Up 1 0 165,165", "Click"}));
}

TEST(SSCommand, ThePressedButtonKeepsTheMouseOutsideItself) {
    Fixture f;
    QWindow* window = f.form.windowHandle();
    // A widget gets its window handle once shown, and the events below are sent to that window
    // rather than to the button, so Qt itself decides who receives them.
    ASSERT_NE(window, nullptr);
    QPoint inside = f.button->mapTo(&f.form, QPoint(5, 5));
    // Counted from the button's corner this is pixel 65,45, logged as 975,675; the press at 5,5 is
    // logged as 75,75.
    QPoint outside = inside + QPoint(60, 40);
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
    // The window system's own move to the press point comes first.
    ASSERT_GE(f.log.size(), 3u);
    EXPECT_EQ(Log(f.log.end() - 3, f.log.end()),
              (Log{"Down 1 0 75,75", "Move 1 0 975,675", "Up 1 0 975,675"})); // no Click
}

TEST(SSCommand, CaptionAccessKeyAndPicture) {
    Fixture f;
    f.button->SetCaption("Clone && &Gen");
    EXPECT_EQ(f.button->Caption(), "Clone && &Gen");
    // Alt+G finds the access key after the doubled ampersand, and the log shows a Click with no
    // mouse events.
    testsupport::Key(f.button, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(f.log, Log{"Click"});
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    f.button->SetPicture(picture);
    EXPECT_FALSE(f.button->icon().isNull());
    EXPECT_EQ(f.button->Picture().size(), QSize(16, 16));
}

TEST(SSCommand, EnterAndEscAnswerTheDefaultAndCancelButtons) {
    Form form("frmFind");
    TextBox Text1(&form, "Text1");
    SSCommand cmdFind(&form, "cmdFind");
    SSCommand cmdcancel(&form, "cmdcancel");
    SSCommand other(&form, "other");
    cmdFind.SetDefault(true);
    cmdcancel.SetCancel(true);
    Log log;
    for (SSCommand* b : {&cmdFind, &cmdcancel, &other}) {
        b->onClick = [&log, b] { log.push_back(b->Name()); };
    }
    form.Show();
    struct Case {
        QWidget* focus;
        Qt::Key key;
        const char* clicked;
    };
    // The third case shows that a focused button takes Enter itself, although cmdFind is still the
    // default.
    for (const Case& c :
         {Case{&Text1, Qt::Key_Return, "cmdFind"}, Case{&Text1, Qt::Key_Escape, "cmdcancel"},
          Case{&other, Qt::Key_Return, "other"}}) {
        log.clear();
        testsupport::Focus(c.focus);
        testsupport::Key(c.focus, c.key);
        EXPECT_EQ(log, Log{c.clicked});
    }
    // Setting the flag here clears it on cmdFind.
    other.SetDefault(true); // one default button a form
    EXPECT_FALSE(cmdFind.Default());
}

TEST(SSCommand, ControlArraysByIndex) {
    Form form("frmApperTab");
    ControlArray<SSCommand> pbAlign;
    for (int i = 0; i < 2; ++i) {
        pbAlign.Add(new SSCommand(&form, "pbAlign", i))->Move(i * 400, 0, 330, 330);
    }
    std::vector<int> clicked;
    // The wiring also reaches an element loaded later: the click on 5 is logged further down.
    pbAlign.Wire(
        [&](SSCommand& b) { b.onClick = [&clicked, &b] { clicked.push_back(b.Index()); }; });
    pbAlign[0].SetCaption("Left");
    // The new element takes the caption of element 0, so that is set first. It starts hidden and
    // must be made visible before it can be clicked.
    SSCommand& loaded = pbAlign.Load(5);
    EXPECT_EQ(loaded.Caption(), "Left");
    EXPECT_FALSE(loaded.Visible());
    EXPECT_EQ(loaded.Name(), "pbAlign");
    // UBound is the highest index, not a count: 2 to 4 do not exist.
    EXPECT_EQ(pbAlign.UBound(), 5);
    form.Show();
    loaded.SetVisible(true);
    testsupport::Click(testsupport::Find(&form, "pbAlign", 1));
    testsupport::Click(testsupport::Find(&form, "pbAlign", 5));
    EXPECT_EQ(clicked, (std::vector<int>{1, 5}));

    struct Bad {
        std::function<void()> call;
        int error;
    };
    // Index 3 was never made, index 1 already exists, and index 0 came from Add rather than Load,
    // so it cannot be unloaded; 5 was loaded and can.
    for (const Bad& bad : {Bad{[&] { pbAlign[3]; }, 340}, Bad{[&] { pbAlign.Load(1); }, 360},
                           Bad{[&] { pbAlign.Unload(0); }, 362}}) {
        try {
            bad.call();
            // Reached only when the call raised nothing; the loop still goes on to the next case.
            ADD_FAILURE() << bad.error;
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), bad.error);
        }
    }
    pbAlign.Unload(5);
    EXPECT_FALSE(pbAlign.Exists(5));
}

} // namespace
} // namespace platform::forms
