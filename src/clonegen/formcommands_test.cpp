// The form-file commands of the Clone and Gen window end to end: the add-in connected to the
// environment with the Orders project open, each command run from its button, the files on disk
// and the project checked afterwards.
#include "clonegen/clonegenwindow.h"
#include "clonegen/formengine.h"
#include "core/addin.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/stopgo.h"
#include "ide/formdesign.h"
#include "ide/ui/instance.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "testsupport/formdriver.h"
#include "testsupport/ordersfixture.h"
#include "testsupport/temp_root.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

namespace clonegen {
namespace {

namespace dialogs = platform::dialogs;
namespace fs = platform::fs;
namespace td = testsupport;

// The names of the procedures of a source text, in file order.
std::vector<std::string> Procs(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string name = ProcHeaderName(line);
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

// What is in before and not in after.
std::vector<std::string> Gone(const std::vector<std::string>& before,
                              const std::vector<std::string>& after) {
    std::vector<std::string> gone;
    for (const std::string& name : before) {
        if (std::find(after.begin(), after.end(), name) == after.end()) {
            gone.push_back(name);
        }
    }
    return gone;
}

// Answers the confirmation box once it shows, from inside its wait.
void Answer(bool proceed) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, proceed] {
        if (core::frmStopGo* box = core::LoadedStopGo(); box && box->Visible()) {
            timer->stop();
            timer->deleteLater();
            td::Click(proceed ? box->pbProceed : box->pbCancel);
        }
    });
    timer->start(0);
}

class FormCommands : public td::TempRootTest {
protected:
    void SetUp() override {
        td::CopyOrders(disk);
        dialogs::Script().clear();
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        core::InstallAddIn();
        dialogs::Script().answer(dialogs::vbOK);
        core::Main();
        dialogs::Script().clear();
        platform::events::UseManualClock(0, 0.01);
        ide.emplace();
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\ORDERS\\Orders.vbp"));
        ASSERT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    }
    void TearDown() override {
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
        CloneGen().Unload();
        ide->Exit();
        td::FreeUnloaded();
    }
    std::shared_ptr<ide::Component> Show(const std::string& form,
                                         std::initializer_list<std::pair<const char*, int>> picks) {
        auto component = ide->Model().FindComponent(form);
        EXPECT_TRUE(component) << form;
        if (!component) {
            return nullptr;
        }
        ide->Model().ShowDesigner(component);
        std::vector<ide::DesignControl*> controls;
        for (const auto& [name, index] : picks) {
            controls.push_back(component->design->Find(name, index));
            EXPECT_TRUE(controls.back()) << name;
        }
        component->design->Select(controls);
        return component;
    }
    void Press(const char* button) { td::Click(td::Find(&*CloneGen(), button)); }
    std::string Code(const std::string& form) {
        auto component = ide->Model().FindComponent(form);
        return component ? ide->Model().CodeText(component) : std::string();
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const dialogs::Asked& a : dialogs::Script().asked()) {
            t.push_back(a.title);
        }
        return t;
    }
    std::string Notice() const {
        auto* notice = core::LoadedPleaseWait();
        return notice && notice->Visible() ? notice->Caption() : std::string();
    }

    std::optional<ide::Instance> ide;
};

TEST_F(FormCommands, DeleteControlsTakesOnlyTheCodeOfTheDeletedControls) {
    const std::string before = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    Show("frmOrders", {{"cmdSave", -1}, {"Command1", 0}, {"Text1", -1}, {"fraCustomer", -1}});
    Answer(true);
    Press("pbDeleteControls");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    EXPECT_EQ(Notice(), "Controls && Code Deleted");
    const std::string after = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    // Command1(1) stays, so does the array's code; Command10, Text10 and the general
    // procedures with "_" keep theirs; the frame's nested controls go with it.
    EXPECT_EQ(Gone(Procs(before), Procs(after)),
              (std::vector<std::string>{"cmdsave_Click", "Text1_Change", "Text1_KeyPress",
                                        "txtName_GotFocus"}));
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.bk$"), before);
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.bx$"), disk.read("C:\\ORDERS\\FRMORDER.frx"));
    ASSERT_TRUE(ide->Model().FindComponent("frmOrders"));
    EXPECT_EQ(Procs(Code("frmOrders")), Procs(after));
}

TEST_F(FormCommands, DeleteControlsCancelledChangesNothing) {
    const std::string before = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    Show("frmOrders", {{"cmdSave", -1}});
    Answer(false);
    Press("pbDeleteControls");
    EXPECT_TRUE(Engine().gCloneMarkedControls.empty());
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.FRM"), before);
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\FRMORDER.bk$"));
    EXPECT_TRUE(ide->Model().FindComponent("frmOrders")->design->Find("cmdSave"));
}

TEST_F(FormCommands, PasteMenuJoinsTheMenuAndItsCode) {
    const std::string before = disk.read("C:\\ORDERS\\frmSrch.frm");
    dialogs::Script().file("C:\\ORDERS\\FRMORDER.FRM");
    Press("pbCopyMenu");
    EXPECT_EQ(Notice(), "Copy Menu");
    dialogs::Script().clear();
    Show("frmSearch", {});
    Press("pbPasteMenu");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    EXPECT_EQ(Notice(), "Menu Copied");
    const std::string after = disk.read("C:\\ORDERS\\frmSrch.frm");
    std::vector<std::string> expected = Procs(before);
    expected.push_back("mnuFileSave_Click");
    expected.push_back("mnuFileExit_Click");
    EXPECT_EQ(Procs(after), expected);
    EXPECT_NE(after.find("   Begin VB.Menu mnuFile \r\n      Caption         =   \"&File\"\r\n"
                         "      Begin VB.Menu mnuFileSave \r\n"),
              std::string::npos);
    EXPECT_EQ(after.find("\r\n\r\nEnd\r\n"), std::string::npos); // no blank line added
    EXPECT_EQ(disk.read("C:\\ORDERS\\frmSrch.bk$"), before);
    ASSERT_TRUE(ide->Model().FindComponent("frmSearch"));
    EXPECT_EQ(Procs(Code("frmSearch")), expected);
}

} // namespace
} // namespace clonegen
