#include "core/addin.h"

#include "core/handshake.h"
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
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        core::InstallAddIn();
    }

    // Start-up with its message answered.
    void FirstStart() {
        dialogs::Script().answer(dialogs::vbOK);
        core::Main();
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright Initialized");
    }

    int Run(const std::string& script) {
        disk.write("C:\\session.mws", script);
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
    disk.write("C:\\WINDOWS\\VB.INI", "[Add-Ins32]\r\nMW32.Connector=0\r\n");
    FirstStart();
    EXPECT_EQ(disk.read("C:\\WINDOWS\\VB.INI"), "[Add-Ins32]\r\nMW32.Connector=0\r\n");
    EXPECT_EQ(Run("menu Add-Ins/Mendwright/About Mendwright\n"), 2);
    EXPECT_NE(err.str().find("no menu Mendwright"), std::string::npos) << err.str();
}

TEST_F(AddInTest, HotButtonsTwiceHidesAndShowsTheBar) {
    FirstStart();
    EXPECT_EQ(Run("menu Add-Ins/Mendwright/Hot Buttons\n"
                  "print windows\n"
                  "menu Add-Ins/Mendwright/Hot Buttons\n"
                  "print windows\n"),
              0)
        << err.str();
    const std::string o = out.str();
    const size_t second = o.find(".\n") + 2;
    EXPECT_EQ(o.substr(0, second).find("ThunderForm \"\""), std::string::npos) << o;
    EXPECT_NE(o.find("ThunderForm \"\"", second), std::string::npos) << o;
}

TEST_F(AddInTest, RefreshAsksAndReadsTheProjectAgain) {
    FirstStart();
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
    EXPECT_EQ(o.rfind("message box \"Confirm Refresh\" 33: Refreshing your Project will lose any "
                      "changes\nmade to any Form or Code Module since you\nlast saved your "
                      "Project.  Are you sure you want\nto proceed with the Refresh?\n.\n",
                      0),
              0u)
        << o;
    EXPECT_NE(o.find("Sub CenterOnScreen"), std::string::npos) << o;
    EXPECT_EQ(o.find("Function CenterOnScreen"), std::string::npos) << o;
}

TEST_F(AddInTest, ASecondInstanceIsRefusedAndTheFirstKeepsItsMenu) {
    FirstStart();
    ide::Instance first;
    first.Start();
    ide::Instance second;
    dialogs::Script().answer(dialogs::vbOK);
    second.Start();
    EXPECT_EQ(dialogs::Script().asked().back().title, "Already In Use");
    second.Exit();
    EXPECT_EQ(core::modMain().gConnectionCount, 1);
    bool menu = false;
    for (const ide::MenuItem& item : first.MenuBar()) {
        for (const ide::MenuItem& line : item.items) {
            menu = menu || line.caption == "Mendwright";
        }
    }
    EXPECT_TRUE(menu);
    first.Exit();
    EXPECT_EQ(core::modMain().gConnectionCount, 0);
}

TEST_F(AddInTest, LeavingTheEnvironmentStoresTheBarsPlace) {
    struct Case {
        int state;
        const char* stored;
    };
    const Case cases[] = {
        {platform::forms::vbNormal, "Left=01500\r\nTop=00900\r\n"},
        {platform::forms::vbMaximized, "Left=01500\r\nTop=00900\r\n"},
    };
    FirstStart();
    for (const Case& c : cases) {
        ide::Instance instance;
        instance.Start();
        core::frmHotButtons* bar = core::HotButtons().IfLoaded();
        ASSERT_NE(bar, nullptr);
        bar->Move(1500, 900);
        bar->SetWindowState(c.state);
        instance.Exit();
        EXPECT_EQ(core::HotButtons().IfLoaded(), nullptr);
        const std::string settings = disk.read("C:\\WINDOWS\\mendwrit.ini");
        EXPECT_NE(settings.find(c.stored), std::string::npos) << c.state << "\n" << settings;
        disk.write("C:\\WINDOWS\\mendwrit.ini", disk.read("C:\\MENDWRIT\\MendWrit.ini"));
    }
}

TEST_F(AddInTest, TheHandshakeCapturesTheSavedFormNotItsCompanion) {
    FirstStart();
    platform::events::UseManualClock(0, 0.01);
    ide::Instance instance;
    instance.Start();
    ASSERT_TRUE(instance.Open("C:\\SAMPLE\\Sample.vbp"));
    instance.Model().ShowDesigner(instance.Model().FindComponent("frmMain"));
    core::GetActiveFormName();
    EXPECT_EQ(core::modMain().gActiveFormFile, "C:\\SAMPLE\\frmMain.frm");
    EXPECT_TRUE(disk.exists("C:\\SAMPLE\\frmMain.frx"));
    instance.Exit();
}

TEST_F(AddInTest, TheHandshakeGivesUpOnANeverSavedFormInNoRealTime) {
    FirstStart();
    platform::events::UseManualClock(0, 0.01);
    ide::Instance instance;
    instance.Start();
    ASSERT_TRUE(instance.Open("C:\\SAMPLE\\Sample.vbp"));
    instance.Model().ShowDesigner(instance.Model().NewComponent(ide::ComponentKind::Form));
    dialogs::Script().cancel().answer(dialogs::vbOK); // the Save As dialog, then the message
    core::GetActiveFormName();
    EXPECT_EQ(core::modMain().gActiveFormFile, "");
    EXPECT_GE(platform::events::Clock(), 10);
    const auto& asked = dialogs::Script().asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[asked.size() - 2].kind, dialogs::Kind::Save);
    EXPECT_EQ(asked.back().text, "Mendwright can't capture ActiveForm name.");
    EXPECT_EQ(asked.back().title, "No Action");
    instance.Exit();
}

// The sub-menu of the menu's entry with that caption (access keys ignored), or null.
QMenu* SubMenuOf(const QList<QAction*>& actions, const QString& caption, QRect* where = nullptr,
                 QWidget* owner = nullptr) {
    for (QAction* action : actions) {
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
    platform::events::DoEvents();

    // The desktop: every visible window of the list painted back to front at its place.
    namespace win = platform::windows;
    QImage shot(win::Screen().widthPixels, win::Screen().heightPixels, QImage::Format_RGB32);
    shot.fill(QColor(0, 128, 128));
    QPainter painter(&shot);
    std::vector<win::Hwnd> order = win::ScreenOrder();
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
    EXPECT_EQ(mendwright->actions().size(), 11);
    const QPoint menuBarAt =
        main->menuBar()->mapTo(main, QPoint(0, 0)) + main->geometry().topLeft();
    const QPoint addInsAt = menuBarAt + addInsPlace.bottomLeft();
    addIns->adjustSize();
    mendwright->adjustSize();
    painter.drawPixmap(addInsAt, addIns->grab());
    painter.drawPixmap(addInsAt + QPoint(addIns->width() - 4, subMenuPlace.top()),
                       mendwright->grab());
    painter.end();

    const QString path = QDir::current().absoluteFilePath("mendwright_screenshot.png");
    ASSERT_TRUE(shot.save(path, "PNG"));
    instance.Exit();
}

} // namespace
