/*
 * Tests the loading of add-ins from VB.INI through to their disconnection. Fake connectors, menu
 * clicks and a file-event receiver write to one shared Log, so a single comparison checks both
 * what happened and in which order. The first test drives AddInHost directly with the fixture's
 * own registry; the other two start whole Instances, which use the registry returned by Classes().
 */
#include "ide/ui/addinhost.h"

#include "ide/extensibility.h"
#include "ide/ui/instance.h"
#include "ide/ui/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "testsupport/temp_root.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

struct Log {
    std::vector<std::string> lines;
};

struct Clicks : ide::ClickHandler {
    Log& log;
    explicit Clicks(Log& l) : log(l) {}
    void AfterClick() override { log.lines.push_back("click"); }
};

// Records the project names the environment reports.
struct Spy : ide::QuietReceiver {
    Log& log;
    explicit Spy(Log& l) : log(l) {}
    void DoGetOpenProjectName(std::string& ProjectName, bool&) override {
        log.lines.push_back("open " + ProjectName);
    }
};

// An add-in as the environment sees it: a sub-menu with one line and a file-event receiver.
struct TestConnector : ide::AddInObject {
    Log& log;
    std::string name;
    std::shared_ptr<ide::Application> app;
    explicit TestConnector(Log& l, std::string n) : log(l), name(std::move(n)) {}
    void ConnectAddIn(std::shared_ptr<ide::Application> VBDriverInstance) override {
        app = VBDriverInstance;
        log.lines.push_back("connect " + name);
        // The second test reaches this line with the keys %ATH: Alt+A, then T for "Tester" and H,
        // the marked letter of "&Hello".
        auto menu = app->AddInMenu()->Items()->AddMenu("Tester");
        menu->Items()->Add("&Hello")->ConnectEvents(std::make_shared<Clicks>(log));
        app->FileControlObject()->ConnectEvents(std::make_shared<Spy>(log));
    }
    void DisconnectAddIn(std::int16_t&) override { log.lines.push_back("disconnect " + name); }
};

class AddInLoading : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        dialogs::Script().clear();
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << "dialog: " << m; });
        int made = 0;
        // The lambda is mutable and holds its own copy of made, so the count lives on after SetUp
        // returns and the first connector is named "#1".
        classes.Register("Test.Connector", [this, made]() mutable {
            auto c = std::make_shared<TestConnector>(log, "#" + std::to_string(++made));
            connectors.push_back(c);
            return c;
        });
        classes.Register("Off.Connector", [this] {
            // Written on creation, before any connecting, so a log comparison also shows an entry
            // with the value 0 being created by mistake.
            log.lines.push_back("created Off");
            return std::make_shared<TestConnector>(log, "off");
        });
        // The entry under [Other] must not be listed. The lower-case section name, the upper-case
        // key and the blanks around "=" check that matching ignores case and trims.
        disk.write("C:\\WINDOWS\\VB.INI", "[Other]\r\nTest.Connector=1\r\n"
                                          "[add-ins32]\r\n"
                                          "TEST.CONNECTOR = 1\r\n"
                                          "Off.Connector=0\r\n");
    }
    // Declared first and so destroyed last: the factories and connectors below hold references to
    // it.
    Log log;
    ide::ClassRegistry classes;
    std::vector<std::shared_ptr<TestConnector>> connectors;
};

TEST_F(AddInLoading, ConnectsWhatVbIniListsAndDisconnectsAtExit) {
    auto listed = ide::ListedAddIns();
    ASSERT_EQ(listed.size(), 2u);
    // The key keeps the spelling of the file, while the registry still finds it under
    // "Test.Connector".
    EXPECT_EQ(listed[0], (std::pair<std::string, std::string>{"TEST.CONNECTOR", "1"}));
    EXPECT_EQ(listed[1].second, "0");

    ide::Instance ide;
    ide::AddInHost host(ide.Model().ApplicationObject());
    EXPECT_TRUE(host.ConnectListed(classes).empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"connect #1"}));
    ASSERT_EQ(connectors.size(), 1u);
    EXPECT_EQ(connectors[0]->app, ide.Model().ApplicationObject());
    host.DisconnectAll(0);
    // The second call must add nothing to the log, since the first one emptied the list.
    host.DisconnectAll(0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"connect #1", "disconnect #1"}));
}

TEST_F(AddInLoading, TheEnvironmentLoadsItsAddInsAndTwoInstancesGetOneEach) {
    auto& registry = ide::Classes();
    // This registry outlives the test and the factory captures this, hence the Unregister at the
    // end. Off.Connector is not registered here, but its value 0 means it is not looked up.
    registry.Register("Test.Connector", [this] {
        auto c = std::make_shared<TestConnector>(log, "#" + std::to_string(connectors.size() + 1));
        connectors.push_back(c);
        return c;
    });
    disk.write("C:\\P\\One.vbp", "Module=Module1; Module1.bas\r\n");
    disk.write("C:\\P\\Module1.bas", "Attribute VB_Name = \"Module1\"\r\n");
    {
        ide::Instance first;
        first.Start();
        ide::Instance second;
        second.Start();
        ASSERT_EQ(connectors.size(), 2u);
        // Each connector must have been given the Application of its own instance.
        EXPECT_NE(connectors[0]->app, connectors[1]->app);

        // The add-in's menu line is reached by the keys; opening tells the receiver.
        platform::windows::Activate(platform::windows::HandleOf(first.Main()));
        platform::keys::SendKeys("%ATH", true);
        ASSERT_TRUE(first.Open("C:\\P\\One.vbp"));
        // Leaving the second instance first puts "disconnect #2" ahead of "disconnect #1", which
        // follows when the block ends and first is destroyed.
        second.Exit();
    }
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"connect #1", "connect #2", "click", "open C:\\P\\One.vbp",
                                        "disconnect #2", "disconnect #1"}));
    registry.Unregister("Test.Connector");
}

TEST_F(AddInLoading, AnAddInThatCannotBeCreatedIsReported) {
    // Replaces the fixture's file. No class has this identifier, so Create raises error 429 and
    // ConnectListed turns it into a message.
    disk.write("C:\\WINDOWS\\VB.INI", "[Add-Ins32]\r\nMissing.Connector=1\r\n");
    // The answer must be queued before Start, because the dialog appears during it.
    dialogs::Script().answer(dialogs::vbOK);
    ide::Instance ide;
    ide.Start();
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_NE(dialogs::Script().asked()[0].text.find("\"Missing.Connector\""), std::string::npos);
}

} // namespace
