/*
 * Checks forms by logging: two small form classes append a line to a log from their event
 * handlers, and the tests compare the whole sequence, so a missing, extra or misplaced event shows
 * up. A test usually clears the log just before the step it examines. The cancel fields are copied
 * into the cancel arguments of the events, so a test decides beforehand who refuses an unload or
 * the end of the program. Input comes through the testsupport helpers, while window order, topmost
 * state and handles are read back from platform::windows.
 */
#include "platform/forms/form.h"

#include "platform/events.h"
#include "platform/forms/formref.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "vbrt/error.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

// A form that records its events; its button unloads it from inside its own handler.
class frmTest : public Form {
public:
    frmTest() : Form("frmTest") {
        // At 15 twips to the pixel this is a window at 100,50 of 200 by 150 pixels, the numbers
        // the geometry test expects.
        Move(1500, 750, 3000, 2250);
        pbClose = new SSCommand(this, "pbClose");
        pbClose->Move(100, 100, 1200, 400);
        pbClose->SetCaption("&Close");
        pbClose->onClick = [this] {
            log.push_back("Click");
            Unload();
            // Runs after Unload has returned and still uses the form's own members, so the form
            // must outlive its unloading until this handler ends.
            log.push_back(IsLoaded() ? "still loaded" : "unloaded in handler");
        };
    }
    std::vector<std::string> log;
    // Copied into the event's cancel argument when the event fires; nonzero refuses, and a test
    // may change it between two unloads.
    int cancelQuery = 0;
    int cancelUnload = 0;
    // Starts at -1, which is neither vbFormControlMenu (0) nor vbFormCode (1), so a mode seen
    // later must have come from Form_QueryUnload.
    int lastMode = -1;
    SSCommand* pbClose;

protected:
    void Form_Load() override { log.push_back("Load"); }
    void Form_Resize() override { log.push_back("Resize"); }
    void Form_Activate() override { log.push_back("Activate"); }
    void Form_Deactivate() override { log.push_back("Deactivate"); }
    void Form_QueryUnload(int& cancel, int mode) override {
        log.push_back("QueryUnload " + std::to_string(mode));
        lastMode = mode;
        cancel = cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        log.push_back("Unload");
        cancel = cancelUnload;
    }
    void Form_QueryEndSession(int& cancel) override {
        log.push_back("QueryEndSession");
        cancel = cancelEnd;
    }
    void Form_EndSessionCancelled() override { log.push_back("EndSessionCancelled"); }

public:
    int cancelEnd = 0;
};

using Log = std::vector<std::string>;

TEST(Form, ShowingLoadsResizesAndActivatesInThatOrder) {
    frmTest f;
    f.Load();
    EXPECT_EQ(f.log, Log{"Load"});
    EXPECT_FALSE(f.isVisible());
    f.Show();
    EXPECT_EQ(f.log, (Log{"Load", "Resize", "Activate"}));
    EXPECT_EQ(windows::GetClassName(f.hWnd()), "ThunderForm");
    // No caption was set, so the window text is the name given to the constructor.
    EXPECT_EQ(windows::GetWindowText(f.hWnd()), "frmTest");
    EXPECT_EQ(windows::ActiveWindow(), f.hWnd());
    // Lets queued events run first, so that a late Resize or Activate would also appear in the
    // comparison below.
    events::DoEvents();
    f.Show(); // a shown form only comes forward
    EXPECT_EQ(f.log, (Log{"Load", "Resize", "Activate"}));
}

TEST(Form, GeometryIsInTwipsOnTheScreen) {
    frmTest f;
    f.Show();
    EXPECT_EQ(f.geometry(), QRect(100, 50, 200, 150));
    EXPECT_EQ(windows::Geometry(f.hWnd()), f.frameGeometry()); // the window with its frame
    EXPECT_DOUBLE_EQ(f.Left(), 1500);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 3000);
    // The other sides divide the same way: 1200 / 15 is 80 exactly, and 400 / 15 is 26.67, which
    // rounds to 27.
    EXPECT_EQ(f.pbClose->geometry(), QRect(7, 7, 80, 27)); // 100 twips round to 7 pixels
    // The twips stay as they were set; working back from the 7 pixels would give 105.
    EXPECT_DOUBLE_EQ(f.pbClose->Left(), 100);
    f.log.clear();
    f.SetWidth(4500);
    EXPECT_EQ(f.width(), 300);
    EXPECT_EQ(f.log, Log{"Resize"});
    // The window moved by the window system, its frame to 30,40: the twips follow the client
    // area inside the frame.
    windows::SetWindowPos(f.hWnd(), 0, 30, 40, 0, 0,
                          windows::SWP_NOSIZE | windows::SWP_NOZORDER | windows::SWP_NOACTIVATE);
    EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(f.width(), 300);
    // Here the twips come from whole pixels, so the product is exact. The expected value is taken
    // from the client geometry because the thickness of the frame varies.
    EXPECT_DOUBLE_EQ(f.Left(), f.geometry().x() * 15);
    EXPECT_DOUBLE_EQ(f.Top(), f.geometry().y() * 15);
}

TEST(Form, EveryWindowStateChangeFiresResize) {
    frmTest f;
    f.Show();
    // vbNormal stands between the other two states, so each step is a real change from the one
    // before.
    for (int state : {vbMinimized, vbNormal, vbMaximized, vbNormal}) {
        f.log.clear();
        f.SetWindowState(state);
        EXPECT_EQ(f.WindowState(), state);
        // Stops the test on an empty log, since front() on an empty vector is undefined.
        ASSERT_FALSE(f.log.empty()) << state;
        EXPECT_EQ(f.log.front(), "Resize") << state;
    }
}

TEST(Form, QueryUnloadOrUnloadCanCancel) {
    frmTest f;
    f.Show();
    f.cancelQuery = 1;
    EXPECT_FALSE(f.Unload());
    // Form_QueryUnload has to agree now, or the close box would never get as far as the refusal in
    // Form_Unload.
    f.cancelQuery = 0;
    f.cancelUnload = 1;
    testsupport::CloseBox(&f);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lastMode, vbFormControlMenu);
    f.cancelUnload = 0;
    // Kept from before the unload, to ask afterwards whether that very window is gone.
    windows::Hwnd h = f.hWnd();
    f.log.clear();
    EXPECT_TRUE(f.Unload());
    EXPECT_EQ(f.log, (Log{"QueryUnload 1", "Unload"}));
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(windows::IsWindow(h));
    // Loaded again, the form has a new window.
    f.log.clear();
    f.Show();
    EXPECT_EQ(f.log, (Log{"Load", "Resize", "Activate"}));
    EXPECT_TRUE(windows::IsWindow(f.hWnd()));
}

// Before the program ends every loaded form is asked, front first; one refusal calls the end
// off for those that had agreed, and an unloaded form is not asked.
TEST(Form, TheEndOfTheProgramAsksEveryLoadedForm) {
    frmTest back, front, gone;
    back.Show();
    front.Show();
    gone.Show();
    gone.Unload();
    // The form that is asked first agrees and the one behind it refuses, so there is an agreement
    // to take back.
    front.cancelEnd = 0;
    back.cancelEnd = 1;
    front.Show(); // in front
    for (frmTest* f : {&back, &front, &gone}) {
        f->log.clear();
    }
    EXPECT_FALSE(QueryEndSession());
    EXPECT_EQ(front.log, (Log{"QueryEndSession", "EndSessionCancelled"}));
    // The form that refused is not told of the cancelled end, because only those that had agreed
    // are.
    EXPECT_EQ(back.log, (Log{"QueryEndSession"}));
    EXPECT_EQ(gone.log, Log{});
    EXPECT_TRUE(back.IsLoaded() && front.IsLoaded());
    back.cancelEnd = 0;
    back.log.clear();
    EXPECT_TRUE(QueryEndSession());
    EXPECT_EQ(back.log, (Log{"QueryEndSession"}));
    EXPECT_TRUE(back.IsLoaded()); // ending the program is the caller's
}

TEST(Form, AReferenceLoadsTheFormAndUnloadingFreesItLater) {
    FormRef<frmTest> form;
    EXPECT_FALSE(form.IsLoaded());
    EXPECT_EQ(form.IfLoaded(), nullptr);
    form->SetCaption("Mendwright Test"); // implicit load
    EXPECT_TRUE(form.IsLoaded());
    EXPECT_EQ(form->log, Log{"Load"});
    form->Show();
    // A QPointer becomes null when its object is destroyed, which lets the test tell an unloaded
    // form from a freed one.
    QPointer<frmTest> first = form.IfLoaded();

    // Unloading from its own button's handler: the handler runs to its end on a live form.
    testsupport::Click(form->pbClose);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->log.back(), "unloaded in handler");
    // The object still exists here, but the reference already counts it as not loaded, because it
    // asks the form for its state.
    EXPECT_FALSE(form.IsLoaded());
    events::DoEvents();
    EXPECT_FALSE(first); // freed on the event loop

    // The next reference loads a fresh form from its designed state.
    EXPECT_EQ(form->log, Log{"Load"});
    // The caption set earlier belonged to the freed form; the new one starts again from its name.
    EXPECT_EQ(form->Caption(), "frmTest");
}

TEST(Form, AModalShowEndsWhenTheFormGoesAwayWhicheverWay) {
    struct Way {
        const char* name;
        std::function<void(frmTest*)> close;
    };
    std::vector<Way> ways = {
        {"button", [](frmTest* f) { testsupport::Click(f->pbClose); }},
        {"close box", [](frmTest* f) { testsupport::CloseBox(f); }},
        {"hide", [](frmTest* f) { f->Hide(); }},
        {"unload", [](frmTest* f) { f->Unload(); }},
        {"delete", [](frmTest* f) { f->deleteLater(); }},
    };
    for (const Way& way : ways) {
        // Allocated on the heap because the "delete" way destroys the form itself, which a local
        // variable would not survive.
        auto* f = new frmTest;
        QPointer<frmTest> alive(f);
        // Must be queued before Show(1), which does not return until the form goes away; the timer
        // then fires inside the modal wait. With f as its context, the callback is dropped if the
        // form is destroyed first.
        QTimer::singleShot(0, f, [&way, f] {
            EXPECT_TRUE(f->IsModal());
            way.close(f);
        });
        f->Show(1);
        // After the "delete" way the pointer is null, so it is tested before the form is used.
        EXPECT_TRUE(!alive || !alive->isVisible()) << way.name;
        if (alive) {
            EXPECT_FALSE(alive->IsModal()) << way.name;
            delete alive.data();
        }
    }
}

// A modal window opens above a topmost tool window and above the other windows, and leaves the
// topmost band when it goes away; with no topmost window it stays in the normal band.
TEST(Form, AModalFormOpensAboveATopmostToolWindow) {
    for (bool toolOnTop : {true, false}) {
        SCOPED_TRACE(toolOnTop ? "topmost tool window" : "no topmost window");
        // New forms for each pass, so a topmost tool window from the first pass cannot affect the
        // second.
        frmTest tool, other, box;
        tool.Show();
        other.Show();
        if (toolOnTop) {
            // The zero position and size are ignored because of the two flags; only the place in
            // the window order changes.
            windows::SetWindowPos(tool.hWnd(), windows::HWND_TOPMOST, 0, 0, 0, 0,
                                  windows::SWP_NOMOVE | windows::SWP_NOSIZE);
        }
        std::vector<windows::Hwnd> whileShown;
        QTimer::singleShot(0, &box, [&] {
            // The order has to be taken while the box is up, since Show(1) returns only after it
            // is hidden.
            whileShown = windows::ScreenOrder();
            box.Hide();
        });
        box.Show(1);
        ASSERT_FALSE(whileShown.empty());
        EXPECT_EQ(whileShown.front(), box.hWnd());
        EXPECT_FALSE(windows::IsTopmost(box.hWnd()));
        EXPECT_EQ(windows::IsTopmost(tool.hWnd()), toolOnTop);
    }
}

TEST(Form, AnUnloadedFormsTimersStop) {
    // Time now moves only through AdvanceClock, so the tick count does not depend on how fast the
    // test runs.
    events::UseManualClock();
    frmTest f;
    events::Timer Timer1(&f, "Timer1");
    Timer1.SetInterval(2500);
    int ticks = 0;
    Timer1.onTimer = [&] { ++ticks; };
    f.Show();
    events::AdvanceClock(2.5);
    f.Unload();
    events::AdvanceClock(10);
    // The first 2.5 seconds give the single tick of the 2500 ms interval; a timer still running
    // would add four more in the next 10 seconds.
    EXPECT_EQ(ticks, 1);
}

TEST(Form, ShowingAVisibleFormModallyIsAnError) {
    frmTest f;
    f.Show();
    try {
        f.Show(1);
        // Reached only when Show returns without throwing; otherwise a missing error would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 400);
    }
}

TEST(Form, ActivationMovesBetweenForms) {
    frmTest a, b;
    a.Show();
    b.Show();
    // The last entry comes from showing b, which takes the activation away from a.
    EXPECT_EQ(a.log, (Log{"Load", "Resize", "Activate", "Deactivate"}));
    a.log.clear();
    b.log.clear();
    a.Show();
    EXPECT_EQ(a.log, Log{"Activate"});
    EXPECT_EQ(b.log, Log{"Deactivate"});
    EXPECT_EQ(windows::ScreenOrder().front(), a.hWnd());
}

// KeyPreview: the form sees the keys first and can swallow them.
class frmKeys : public Form {
public:
    frmKeys() : Form("frmKeys") {
        Text1 = new TextBox(this, "Text1");
        Text1->Move(0, 0, 2000, 300);
        Text1->onKeyPress = [this](int& ascii) { log.push_back("Text1 " + std::to_string(ascii)); };
        Text1->onKeyDown = [this](int& code, int) {
            log.push_back("Text1 down " + std::to_string(code));
        };
        Text1->onKeyUp = [this](int& code, int) {
            log.push_back("Text1 up " + std::to_string(code));
        };
    }
    TextBox* Text1;
    std::vector<std::string> log;

protected:
    void Form_KeyPress(int& ascii) override {
        log.push_back("Form " + std::to_string(ascii));
        // A zero swallows the character before the text box gets it. The log line above is written
        // first, so the form's entry still shows 120.
        if (ascii == 'x') {
            ascii = 0;
        }
    }
    void Form_KeyDown(int& code, int) override {
        log.push_back("Form down " + std::to_string(code));
        if (code == 113) { // F2
            code = 0;
        }
    }
    void Form_KeyUp(int& code, int) override { log.push_back("Form up " + std::to_string(code)); }
};

TEST(Form, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
    frmKeys f;
    f.Show();
    testsupport::Type(f.Text1, "ax");
    // Without preview the form logs nothing. Key events carry the key's code, 65 for A, while the
    // key press carries the character, 97 for a.
    EXPECT_EQ(f.log, (Log{"Text1 down 65", "Text1 97", "Text1 up 65", "Text1 down 88", "Text1 120",
                          "Text1 up 88"}));
    f.log.clear();
    f.SetKeyPreview(true);
    testsupport::Type(f.Text1, "ax");
    testsupport::Key(f.Text1, Qt::Key_F2);
    // Swallowing stops just the one event: "Text1 120" and "Text1 down 113" are missing, yet the
    // key-up events still reach both. F2 makes no character, so it has no key press entry.
    EXPECT_EQ(f.log, (Log{"Form down 65", "Text1 down 65", "Form 97", "Text1 97", "Form up 65",
                          "Text1 up 65", "Form down 88", "Text1 down 88", "Form 120", "Form up 88",
                          "Text1 up 88", "Form down 113", "Form up 113", "Text1 up 113"}));
    // The first pass typed "ax"; the second added just "a", because its x was swallowed.
    EXPECT_EQ(f.Text1->Text(), "axa");
}

TEST(Form, BorderAndButtonsSetTheWindowFlags) {
    frmTest f;
    f.SetBorderStyle(vbFixedDialog);
    f.SetShowInTaskbar(false);
    Qt::WindowFlags flags = f.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Qt's window types share bits with one another, so the type is compared whole under the mask
    // and not tested as a single flag.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(f.minimumSize(), f.maximumSize()); // fixed border: not sizable
    f.SetBorderStyle(vbBSNone);
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    f.SetBorderStyle(vbSizable);
    f.SetControlBox(false);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    // Going back to a sizable border must also release the size limits that the fixed border had
    // set.
    EXPECT_NE(f.minimumSize(), f.maximumSize());
}

} // namespace
} // namespace platform::forms
