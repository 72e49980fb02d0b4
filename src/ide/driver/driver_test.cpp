/*
 * Runs whole scripts through ide::RunScript and checks the returned status, the printed text and
 * the state left in live Qt widgets. The fixture puts the script on the test disk and hands over
 * its native path, with the sample project when a test needs it. Other tests build their own
 * QWidget, register it with platform::windows and let the script address it by object name. Script
 * and widgets share one process, so signals, focus and event filters can be checked as soon as the
 * run returns.
 */
#include "ide/driver/driver.h"

#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/printer.h"
#include "platform/windows.h"
#include "testsupport/temp_root.h"

#include <QEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <gtest/gtest.h>

#include <sstream>

namespace {

class Driver : public testsupport::TempRootTest {
protected:
    void SetUp() override { disk.copySample(); }

    int Run(const std::string& script, const std::string& project = "") {
        // The script file and both streams are overwritten on each call, so a test may run several
        // scripts and its checks see the last run alone.
        disk.write("C:\\test.script", script);
        out.str("");
        err.str("");
        return ide::RunScript(disk.native("C:\\test.script"), project, out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(Driver, ASessionOnTheSampleProject) {
    int status = Run("# copy two lines, type over a third, save\n"
                     "code modMain CenterOnScreen\n"
                     "select 3 1 5 1\n"
                     "keys %EC\n"
                     "print clipboard\n"
                     "select 1 1 99 1\n"
                     "keys %EC\n"
                     "print clipboard\n"
                     "select 2 1 2 4\n"
                     "type Code_modMain.txtCode Function\n"
                     "save\n"
                     "print file C:\\SAMPLE\\modMain.bas\n"
                     "designer frmMain\n"
                     "pick cmdOptions cmdCount\n"
                     "print windows\n"
                     "print property cmdCount Caption\n"
                     "print property frmMain Name\n"
                     "answer cancel\n"
                     "menu File/Open Project...\n"
                     "advance 2.5\n"
                     "print dialogs\n",
                     disk.native("C:\\SAMPLE\\Sample.vbp"));
    EXPECT_EQ(status, 0) << err.str();
    std::string o = out.str();
    EXPECT_EQ(o.rfind("    frm.Left = (Screen.Width - frm.Width) / 2\n"
                      "    frm.Top = (Screen.Height - frm.Height) / 2\n.\n",
                      0),
              0u)
        << o;
    EXPECT_NE(o.find("\n.\n' Puts a form in the middle of the screen.\nSub CenterOnScreen(frm As "
                     "Form)\n    frm.Left = (Screen.Width - frm.Width) / 2\n    frm.Top = "
                     "(Screen.Height - frm.Height) / 2\nEnd Sub\n\n.\n"),
              std::string::npos)
        << o; // a line past the last: to the end of the procedure
    EXPECT_NE(o.find("\nFunction CenterOnScreen(frm As Form)\n"), std::string::npos) << o;
    // The picked controls are the designer's selection: the properties window shows the first.
    EXPECT_NE(o.find("  wndclass_pbrs \"Properties - cmdOptions\"\n"), std::string::npos) << o;
    EXPECT_NE(o.find("\n.\n&Count\n.\nfrmMain\n.\n"), std::string::npos) << o;
    EXPECT_NE(o.find("\nopen dialog \"Open Project\" "), std::string::npos) << o;
}

TEST_F(Driver, ScriptErrorsNameTheLineAndStop) {
    const std::pair<const char*, const char*> table[] = {
        {"save\nfly away\n", "line 2: unknown command"},
        {"code NoSuchModule\nprint clipboard\n", "line 1: no component NoSuchModule"},
        {"\nselect 1 1 1 2\n", "line 2: no code window"},
        {"keys {NOPE}\n", "line 1: error 5"},
        {"open C:\\SAMPLE\\Missing.vbp\n", "line 1: cannot open"},
        {"\nclick NoWindow.cmdOK\n", "line 2: no window NoWindow"},
    };
    for (const auto& [script, message] : table) {
        EXPECT_EQ(Run(script), 2) << script;
        EXPECT_NE(err.str().find(message), std::string::npos) << script << err.str();
        EXPECT_EQ(out.str(), "") << script;
    }
}

TEST_F(Driver, ClickReachesAControlOnAHiddenTabOfAnyWindow) {
    QWidget window;
    window.setObjectName("frmTabs");
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, "One");
    auto* page = new QWidget;
    auto* button = new QPushButton("Go", page);
    button->setObjectName("cmdGo");
    tabs->addTab(page, "Two");
    platform::windows::Register(&window, "ThunderForm");
    window.show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // The button sits on the second tab while the first is current, so the script's click has to
    // bring its page forward: the index goes from 0 to 1. QPushButton emits clicked for the left
    // button, so a right click must leave the count at 0.
    EXPECT_EQ(Run("click frmTabs.cmdGo right\n"), 0) << err.str();
    EXPECT_EQ(clicks, 0); // a press and release of the right button
    EXPECT_EQ(tabs->currentIndex(), 1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Run("click frmTabs.cmdGo\nprint windows\n"), 0) << err.str();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(out.str().find("ThunderForm \"\""), std::string::npos) << out.str();
}

TEST_F(Driver, ThePrintDialogTakesClicksAndSaysWhenNothingIsChosen) {
    auto& printer = platform::printer::UseRecording();
    // The menu command is still waiting on its dialog while the lines after it click inside it.
    // The first OK meets an unchecked Code box and brings up the message, which takes the queued
    // ok; after chkCode is clicked the second OK prints and closes the dialog.
    EXPECT_EQ(Run("code modMain CenterOnScreen\n"
                  "menu File/Print...\n"
                  "answer ok\n"
                  "click PrintDialog.cmdOK\n"
                  "print dialogs\n"
                  "click PrintDialog.chkCode\n"
                  "click PrintDialog.cmdOK\n"
                  "print windows\n",
                  disk.native("C:\\SAMPLE\\Sample.vbp")),
              0)
        << err.str();
    EXPECT_NE(
        out.str().find("message box \"Microsoft Visual Basic\" 48: There is nothing to print: "
                       "check Code under Print What.\n"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(out.str().find("#32770 \"Print\""), std::string::npos) << out.str();
    // One document in all: the first OK must not have printed. The assertion ends the test on a
    // mismatch, so the index below stays in range.
    ASSERT_EQ(printer.Documents().size(), 1u);
    const auto& doc = printer.Documents()[0];
    EXPECT_EQ(doc.name, "Microsoft Visual Basic - modMain");
    ASSERT_FALSE(doc.pages.at(0).empty());
    EXPECT_EQ(doc.pages[0][0].text, "Option Explicit");
}

TEST_F(Driver, TheNextLinesRunWhileACommandWaitsForAClick) {
    // A box that waits until its other button is pressed: yielding, or in a modal loop.
    for (bool modal : {false, true}) {
        QWidget window;
        window.setObjectName("frmWait");
        auto* wait = new QPushButton("Wait", &window);
        wait->setObjectName("cmdWait");
        auto* done = new QPushButton("Done", &window);
        done->setObjectName("cmdDone");
        done->move(0, 40);
        platform::windows::Register(&window, "ThunderForm");
        window.show();
        bool pressed = false;
        QEventLoop loop;
        // This handler does not return until the other button is pressed, so the script's second
        // line has to run from inside the first click. With modal true the wait is in loop.exec();
        // otherwise DoEvents must let the driver's next line through.
        QObject::connect(wait, &QPushButton::clicked, [&] {
            if (modal) {
                loop.exec();
            }
            while (!pressed) {
                platform::events::DoEvents();
            }
            platform::clipboard::SetText("went on");
        });
        // pressed is set before the loop is told to quit, so after a modal wait the while loop is
        // skipped. When the loop is not running, quit does nothing and the flag alone ends the
        // wait.
        QObject::connect(done, &QPushButton::clicked, [&] {
            pressed = true;
            loop.quit();
        });
        EXPECT_EQ(Run("click frmWait.cmdWait\nclick frmWait.cmdDone\nprint clipboard\n"), 0)
            << err.str();
        EXPECT_EQ(out.str(), "went on\n.\n") << modal;
    }
}

// Logs a click taking the focus from the widgets it watches, and the pointer moving over them.
class Watch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        std::string name = o->objectName().toStdString();
        if (e->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
            log.push_back(name + " LostFocus");
        } else if (e->type() == QEvent::MouseMove) {
            log.push_back(name + " MouseMove");
        }
        // False lets the event go on to the widget, so watching changes nothing in how it behaves.
        return false;
    }
    std::vector<std::string> log;
};

TEST_F(Driver, ClickMovesTheFocusAndHoverMovesThePointer) {
    QWidget window;
    window.setObjectName("frmEntry");
    auto* name = new QLineEdit(&window);
    name->setObjectName("txtName");
    auto* ok = new QPushButton("OK", &window);
    ok->setObjectName("cmdOK");
    ok->move(0, 40);
    // Without tracking, Qt sends a widget mouse moves only while a button is held, and the hover
    // would leave no entry.
    ok->setMouseTracking(true);
    auto* tip = new QPushButton("Tip", &window);
    tip->setObjectName("cmdTip");
    tip->setToolTip("Shows a tip");
    tip->setFocusPolicy(Qt::NoFocus);
    tip->move(0, 80);
    platform::windows::Register(&window, "ThunderForm");
    window.show();
    Watch watch;
    for (QObject* o : {static_cast<QObject*>(name), static_cast<QObject*>(ok)}) {
        o->installEventFilter(&watch);
    }
    // Typing leaves the focus in txtName; the click on cmdTip, which takes none, logs nothing. The
    // hover then logs the move over cmdOK, and the click on cmdOK takes the focus from txtName,
    // giving the two entries in that order.
    EXPECT_EQ(Run("type frmEntry.txtName Ann\nclick frmEntry.cmdTip\nhover frmEntry.cmdOK\n"
                  "click frmEntry.cmdOK\nhover frmEntry.cmdTip\n"),
              0)
        << err.str();
    // A button that takes no focus leaves it where it was.
    EXPECT_EQ(watch.log, (std::vector<std::string>{"cmdOK MouseMove", "txtName LostFocus"}));
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_EQ(QToolTip::text(), "Shows a tip");
}

TEST_F(Driver, PrintsTheGeometryOfWindowsAndControls) {
    QWidget window;
    window.setObjectName("frmPlace");
    window.resize(300, 200);
    auto* frame = new QWidget(&window);
    // The button lies at 5, 6 in a frame at 10, 20, and a control's place is printed relative to
    // its window: 5 + 10 and 6 + 20 give 15 26.
    frame->setGeometry(10, 20, 150, 100);
    auto* ok = new QPushButton("OK", frame);
    ok->setObjectName("cmdOK");
    ok->setGeometry(5, 6, 70, 25);
    auto* later = new QPushButton("Later", &window);
    later->setObjectName("cmdLater");
    later->setGeometry(200, 150, 60, 25);
    later->hide();
    const platform::windows::Hwnd hwnd = platform::windows::Register(&window, "ThunderForm");
    window.show();
    // A window's place is its frame's.
    platform::windows::SetWindowPos(hwnd, 0, 40, 30, 300, 200,
                                    platform::windows::SWP_NOZORDER |
                                        platform::windows::SWP_NOACTIVATE);
    EXPECT_EQ(Run("print geometry frmPlace\nprint geometry FRMPLACE.cmdOK\n"
                  "print geometry frmPlace.cmdLater\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "40 30 300 200\n.\n15 26 70 25\n.\n200 150 60 25 hidden\n.\n");
    EXPECT_EQ(Run("print geometry frmGone\n"), 2);
    EXPECT_NE(err.str().find("line 1: no window frmGone"), std::string::npos) << err.str();
}

} // namespace
