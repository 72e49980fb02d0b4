/*
 * Runs the add-in inside the environment from installation to its menu commands. Each test starts
 * on a fresh disk with the sample project, installs the add-in and lets Main enter it in VB.INI;
 * only then is the environment started, since that entry decides whether the add-in is loaded.
 * Most tests drive the environment by a session script and read its output, while the last one
 * works on an instance directly and paints a picture of the screen.
 */
#include "core/addin.h"

#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/startup.h"
#include "ide/driver/driver.h"
#include "ide/ui/instance.h"
#include "ide/ui/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/form.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "testsupport/temp_root.h"
#include "testsupport/testoutput.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace dialogs = platform::dialogs;

// The add-in in the environment: installed and started as the program does it, on a copy of
// the sample project in C:\SAMPLE.
class AddInTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        disk.copySample();
        dialogs::Script().clear();
        // Whatever the dialog script reports becomes a test failure instead of passing unnoticed.
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        core::InstallAddIn();
    }

    // Start-up with its message answered.
    void FirstStart() {
        // The answer is laid down before Main runs, because the message box is asked and answered
        // within that call.
        dialogs::Script().answer(dialogs::vbOK);
        core::Main();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright Initialized");
    }

    int Run(const std::string& script) {
        disk.write("C:\\session.mws", script);
        // Both streams are emptied, so the checks after a run see that run's output alone.
        out.str("");
        err.str("");
        return ide::RunScript(disk.native("C:\\session.mws"), "C:\\SAMPLE\\Sample.vbp", out, err);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AddInTest, FirstStartEntersTheAddInAndTheEnvironmentLoadsIt) {
    FirstStart();
    EXPECT_NE(disk.read("C:\\WINDOWS\\VB.INI").find("[Add-Ins32]\r\nMW32.Connector=1\r\n"),
              std::string::npos);

    // A later start says nothing; the environment loads the add-in, with its menu and bar.
    core::Main();
    // The list of questions keeps growing over the test, so a count still at one means the second
    // start asked nothing.
    EXPECT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(Run("menu Add-Ins/Mendwright/About Mendwright\n"
                  "print windows\n"),
              0)
        << err.str();
    EXPECT_NE(out.str().find("* ThunderForm \"About Mendwright\"\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("ThunderForm \"\"\n"), std::string::npos) << "the tool bar";
}

TEST_F(AddInTest, AnEntryOfZeroKeepsTheAddInOut) {
    // The entry exists before the first start. Start-up still shows its message but must leave the
    // 0 as it is, and the missing menu then ends the script with code 2.
    disk.write("C:\\WINDOWS\\VB.INI", "[Add-Ins32]\r\nMW32.Connector=0\r\n");
    FirstStart();
    EXPECT_EQ(disk.read("C:\\WINDOWS\\VB.INI"), "[Add-Ins32]\r\nMW32.Connector=0\r\n");
    EXPECT_EQ(Run("menu Add-Ins/Mendwright/About Mendwright\n"), 2);
    EXPECT_NE(err.str().find("no menu Mendwright"), std::string::npos) << err.str();
}

TEST_F(AddInTest, RefreshAsksAndReadsTheProjectAgain) {
    FirstStart();
    // The script replaces the word "Sub" in the second line by "Function" without saving, then
    // confirms the refresh. The answer precedes the menu command, since the box appears while that
    // command runs.
    EXPECT_EQ(Run("code modMain CenterOnScreen\n"
                  "select 2 1 2 4\n"
                  "keys Function\n"
                  "answer OK\n"
                  "menu Add-Ins/Mendwright/Refresh Project\n"
                  "print dialogs\n"
                  "print code modMain\n"),
              0)
        << err.str();
    const std::string o = out.str();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the output begins with the message box.
    EXPECT_EQ(o.rfind("message box \"Confirm Refresh\" 33: Refreshing your Project will lose any "
                      "changes\nmade to any Form or Code Module since you\nlast saved your "
                      "Project.  Are you sure you want\nto proceed with the Refresh?\n.\n",
                      0),
              0u)
        << o;
    // The saved heading is back and the typed one is gone, which shows that the project was read
    // from disk again.
    EXPECT_NE(o.find("Sub CenterOnScreen"), std::string::npos) << o;
    EXPECT_EQ(o.find("Function CenterOnScreen"), std::string::npos) << o;
}

// The sub-menu of the menu's entry with that caption (access keys ignored), or null.
QMenu* SubMenuOf(const QList<QAction*>& actions, const QString& caption, QRect* where = nullptr,
                 QWidget* owner = nullptr) {
    for (QAction* action : actions) {
        // Entries without a sub-menu are passed over, even when the caption fits.
        if (action->menu() && action->text().remove('&') == caption) {
            if (where && owner) {
                if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
                    *where = bar->actionGeometry(action);
                } else if (auto* menu = qobject_cast<QMenu*>(owner)) {
                    *where = menu->actionGeometry(action);
                }
            }
            return action->menu();
        }
    }
    return nullptr;
}

TEST_F(AddInTest, AScreenshotOfTheEnvironmentWithTheAddIn) {
    FirstStart();
    ide::Instance instance;
    instance.Start();
    ASSERT_TRUE(instance.Open("C:\\SAMPLE\\Sample.vbp"));
    // Lets the windows opened so far finish their pending work before their places are checked.
    platform::events::DoEvents();

    // The tool bar at the first start's place (Top=0 puts it in the corner), 2310 by 600 twips.
    core::frmHotButtons* bar = core::HotButtons().IfLoaded();
    ASSERT_NE(bar, nullptr);
    // At 15 twips to the pixel the size would be 154 by 40; the window measures one more each way.
    EXPECT_EQ(platform::windows::Geometry(platform::windows::HandleOf(bar)), QRect(0, 0, 155, 41));

    // The desktop: every visible window of the list painted back to front at its place.
    namespace win = platform::windows;
    QImage shot(win::Screen().widthPixels, win::Screen().heightPixels, QImage::Format_RGB32);
    shot.fill(QColor(0, 128, 128));
    QPainter painter(&shot);
    std::vector<win::Hwnd> order = win::ScreenOrder();
    // The list has the topmost window first, so it is walked from its end and nearer windows cover
    // those behind. Hidden windows and handles without a widget are left out.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QWidget* widget = win::Widget(*it);
        if (widget && win::IsVisible(*it)) {
            painter.drawPixmap(win::Geometry(*it).topLeft(), widget->grab());
        }
    }

    // The Add-Ins menu dropped down with the Mendwright sub-menu open.
    ide::MainWindow* main = instance.Main();
    ASSERT_NE(main, nullptr);
    QRect addInsPlace, subMenuPlace;
    QMenu* addIns = SubMenuOf(main->menuBar()->actions(), "Add-Ins", &addInsPlace, main->menuBar());
    ASSERT_NE(addIns, nullptr);
    QMenu* mendwright = SubMenuOf(addIns->actions(), "Mendwright", &subMenuPlace, addIns);
    ASSERT_NE(mendwright, nullptr);
    QStringList lines;
    for (const QAction* action : mendwright->actions()) {
        lines << action->text();
    }
    // Order and access keys both count here, as the texts are compared with their "&".
    EXPECT_EQ(lines, QStringList({"Hot &Buttons", "&Refresh Project", "&MsgBox Designer",
                                  "&InputBox Designer", "Common&Dialog Designer", "Code &Finder",
                                  "&External Editor", "Icon Cli&pper", "&Select Help Topic",
                                  "&Setup Configuration", "&About Mendwright"}));
    // The place is put together in steps: the menu bar within the main window, then the window on
    // the screen, then below it the lower left corner of the Add-Ins entry.
    const QPoint menuBarAt =
        main->menuBar()->mapTo(main, QPoint(0, 0)) + main->geometry().topLeft();
    const QPoint addInsAt = menuBarAt + addInsPlace.bottomLeft();
    // The menus are never really opened, so they are given their proper size before being painted.
    addIns->adjustSize();
    mendwright->adjustSize();
    painter.drawPixmap(addInsAt, addIns->grab());
    // The sub-menu starts level with its entry and overlaps the menu's right edge by 4 pixels.
    painter.drawPixmap(addInsAt + QPoint(addIns->width() - 4, subMenuPlace.top()),
                       mendwright->grab());
    // Painting is ended before the image is saved, so the painter no longer holds it.
    painter.end();

    const QString path = testsupport::TestOutputPath("mendwright_screenshot.png");
    ASSERT_TRUE(shot.save(path, "PNG"));
    instance.Exit();
}

} // namespace
