// The form-file commands of the Clone and Gen window end to end: the add-in connected to the
// environment with the Orders project open, each command run from its button, the files on disk
// and the project checked afterwards.
#include "clonegen/clonegenwindow.h"
#include "clonegen/formengine.h"
#include "commands/keycommands.h"
#include "core/addin.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/stopgo.h"
#include "core/toolregistry.h"
#include "ide/extensibility.h"
#include "ide/formdesign.h"
#include "ide/ui/instance.h"
#include "maintenance/deadeventcleanup.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "testsupport/dialogscript.h"
#include "testsupport/formdriver.h"
#include "testsupport/ordersfixture.h"
#include "testsupport/temp_root.h"
#include "testsupport/testenv.h"
#include "vbrt/strings.h"

#include <QTimer>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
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
        // ProcHeaderName gives an empty name for a line that opens no procedure, so bodies and
        // declarations drop out. Names keep the spelling of the source, and a name that occurs
        // twice is listed twice.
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
    // The comparison is exact, letter case included, and looks one way only: with before {A, B}
    // and after {A, C} the result is {B}, and the added C goes unnoticed. Tests that must also
    // rule out additions compare the whole lists instead.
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
    // Call this before the click that opens the box, because that click doesn't return until the
    // box is answered. The choice is captured by value since the callback runs after Answer has
    // returned.
    td::WorkWhenShown<core::frmStopGo>(core::LoadedStopGo, [proceed](core::frmStopGo& box) {
        td::Click(proceed ? box.pbProceed : box.pbCancel);
    });
}

class FormCommands : public td::TempRootTest {
protected:
    void SetUp() override {
        dialogs::Script().clear();
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        ASSERT_TRUE(td::StartWithOrders(disk, ide));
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
    std::string Notice() const {
        auto* notice = core::LoadedPleaseWait();
        return notice && notice->Visible() ? notice->Caption() : std::string();
    }

    // Optional so that the environment is built in SetUp, after the project files are copied and
    // the add-in is installed, and not together with the fixture.
    std::optional<ide::Instance> ide;
};

TEST_F(FormCommands, DeleteControlsTakesOnlyTheCodeOfTheDeletedControls) {
    const std::string before = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    // The picks cover four cases: a plain control, one element of an array, a name that begins
    // another control's name (Text1 and Text10), and a frame that holds further controls.
    Show("frmOrders", {{"cmdSave", -1}, {"Command1", 0}, {"Text1", -1}, {"fraCustomer", -1}});
    Answer(true);
    Press("pbDeleteControls");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    // The doubled ampersand is how a caption writes a single visible one.
    EXPECT_EQ(Notice(), "Controls && Code Deleted");
    // The source spells cmdsave_Click in lower case while the control is cmdSave, so the expected
    // list also proves that code is matched to controls without regard to case.
    const std::string after = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    // Command1(1) stays, so does the array's code; Command10, Text10 and the general
    // procedures with "_" keep theirs; the frame's nested controls go with it.
    EXPECT_EQ(Gone(Procs(before), Procs(after)),
              (std::vector<std::string>{"cmdsave_Click", "Text1_Change", "Text1_KeyPress",
                                        "txtName_GotFocus"}));
    // The backup must hold the text from before the deletion. The form's binary companion is
    // backed up beside it as .bx$ and is expected to equal the current .frx.
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.bk$"), before);
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.bx$"), disk.read("C:\\ORDERS\\FRMORDER.frx"));
    ASSERT_TRUE(ide->Model().FindComponent("frmOrders"));
    // The environment must show the same procedures as the rewritten file; a mismatch would mean
    // it still holds the old code and could save that over the new text.
    EXPECT_EQ(Procs(Code("frmOrders")), Procs(after));
}

TEST_F(FormCommands, DeleteControlsCancelledChangesNothing) {
    const std::string before = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    Show("frmOrders", {{"cmdSave", -1}});
    Answer(false);
    Press("pbDeleteControls");
    // The controls marked for the command must be forgotten on Cancel, or a later command could
    // act on them.
    EXPECT_TRUE(Engine().gCloneMarkedControls.empty());
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.FRM"), before);
    // No backup may exist either, which proves that the question comes before the first file
    // operation.
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\FRMORDER.bk$"));
    EXPECT_TRUE(ide->Model().FindComponent("frmOrders")->design->Find("cmdSave"));
}

TEST_F(FormCommands, PasteMenuJoinsTheMenuAndItsCode) {
    const std::string before = disk.read("C:\\ORDERS\\frmSrch.frm");
    // Copy Menu asks for the form to take the menu from, so the source needn't be open in the
    // designer; the target is the form shown before the paste.
    dialogs::Script().file("C:\\ORDERS\\FRMORDER.FRM");
    Press("pbCopyMenu");
    EXPECT_EQ(Notice(), "Copy Menu");
    dialogs::Script().clear();
    Show("frmSearch", {});
    Press("pbPasteMenu");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    EXPECT_EQ(Notice(), "Menu Copied");
    const std::string after = disk.read("C:\\ORDERS\\frmSrch.frm");
    // The target keeps its own procedures in their old order and the menu's handlers follow at the
    // end. Comparing the full list catches a lost, doubled or misplaced procedure.
    std::vector<std::string> expected = Procs(before);
    expected.push_back("mnuFileSave_Click");
    expected.push_back("mnuFileExit_Click");
    EXPECT_EQ(Procs(after), expected);
    // Checks the nesting as well as the presence: mnuFile sits one level inside the form and
    // mnuFileSave one level inside mnuFile, each with the indentation and the trailing space of
    // the form file format.
    EXPECT_NE(after.find("   Begin VB.Menu mnuFile \r\n      Caption         =   \"&File\"\r\n"
                         "      Begin VB.Menu mnuFileSave \r\n"),
              std::string::npos);
    EXPECT_EQ(after.find("\r\n\r\nEnd\r\n"), std::string::npos); // no blank line added
    EXPECT_EQ(disk.read("C:\\ORDERS\\frmSrch.bk$"), before);
    ASSERT_TRUE(ide->Model().FindComponent("frmSearch"));
    EXPECT_EQ(Procs(Code("frmSearch")), expected);
}

TEST_F(FormCommands, CopyAndPasteCarryExactlyTheCopiedControlsCode) {
    Show("frmOrders", {{"Text1", -1}, {"fraCustomer", -1}});
    // Copying already writes the code to the work file tmp_code.cod, which is where the paste
    // takes it from. Checking that file here separates a fault in the copy from one in the paste.
    Press("pbCopyControls");
    EXPECT_EQ(Notice(), "Copy Controls");
    // The frame's nested controls come along; Text10's code is not Text1's.
    EXPECT_EQ(Procs(disk.read("C:\\MENDWRIT\\tmp_code.cod")),
              (std::vector<std::string>{"Text1_Change", "Text1_KeyPress", "txtName_GotFocus"}));
    const std::vector<std::string> before = Procs(Code("frmSearch"));
    auto search = Show("frmSearch", {});
    Press("pbPasteControls");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
    EXPECT_EQ(Notice(), "Controls and Code Pasted");
    std::vector<std::string> expected = before;
    expected.insert(expected.end(), {"Text1_Change", "Text1_KeyPress", "txtName_GotFocus"});
    EXPECT_EQ(Procs(Code("frmSearch")), expected);
    EXPECT_TRUE(search->design->Find("txtName"));
    // The name lists don't show how a procedure is declared, so this line checks that Private,
    // Static and the parameter come through unchanged.
    EXPECT_NE(Code("frmSearch").find("Private Static Sub Text1_KeyPress(KeyAscii As Integer)"),
              std::string::npos);
}

// A pasted control whose name is taken gets a new one, and its event procedures must follow or
// they would no longer belong to it. In the first case the source has TXTFIND_Change for txtFind;
// the copy is named txtFind1, so the added procedure is txtFind1_Change, spelled like the new
// control.
TEST_F(FormCommands, PastedCodeFollowsTheNameTheControlGets) {
    struct Case {
        const char* from;
        std::pair<const char*, int> pick;
        const char* to;
        std::vector<std::string> added; // the procedures the target gains
    };
    const Case cases[] = {
        // The name is taken: the copy becomes txtFind1, and so does its code.
        {"frmSearch", {"txtFind", -1}, "frmSearch", {"txtFind1_Change", "txtFind1_KeyPress"}},
        // The frame and the controls nested in it get new names; the code follows them.
        {"frmOrders", {"fraCustomer", -1}, "frmOrders", {"txtName1_GotFocus"}},
        // An element joins the array: its code is there already and is not added twice.
        {"frmOrders", {"Command1", 1}, "frmOrders", {}},
    };
    // The cases share one project and build on each other's results, so the expected list starts
    // from the target's code as it is just before each paste, not from the original file.
    for (const Case& c : cases) {
        Show(c.from, {c.pick});
        Press("pbCopyControls");
        const std::vector<std::string> before = Procs(Code(c.to));
        Show(c.to, {});
        Press("pbPasteControls");
        EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked()[0].text;
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(Procs(Code(c.to)), expected) << c.to;
    }
}

// A leftover work file alone must not be enough to paste. Dead Events writes its own text to the
// same tmp_code.cod, so after such a command the file no longer stands for the copied controls.
// Each case makes a good copy, runs one step that spoils it, and expects the paste to be refused.
TEST_F(FormCommands, PasteControlsOnlyAfterASuccessfulCopy) {
    struct Case {
        const char* after;
        std::function<void()> step;
    };
    // The failed copy has to stay last: it leaves the work file read-only, and the copy that opens
    // another round would then fail too.
    const Case cases[] = {
        {"Delete Controls",
         [this] {
             Show("frmCustomer", {{"chkActive", -1}});
             Answer(true);
             Press("pbDeleteControls");
         }},
        {"Dead Events",
         [this] {
             Show("frmCustomer", {});
             maintenance::DeleteDeadEventsProc();
         }},
        {"the work file removed", [this] { fs::Kill("C:\\MENDWRIT\\tmp_code.cod"); }},
        {"a failed copy",
         [this] {
             // The work file can't be replaced; it still holds the code of the copy before.
             ASSERT_EQ(chmod(disk.native("C:\\MENDWRIT\\tmp_code.cod").c_str(), 0444), 0);
             Show("frmOrders", {{"cmdSave", -1}});
             dialogs::Script().answer(dialogs::vbOK);
             Press("pbCopyControls");
             EXPECT_EQ(td::AskedTitles().back(), "Copy Controls Failure");
         }},
    };
    for (const Case& c : cases) {
        Show("frmOrders", {{"Text1", -1}});
        Press("pbCopyControls");
        c.step();
        // The step may leave its notice showing and its messages in the script. Both are removed,
        // so the checks below see only what the paste itself produces.
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
        dialogs::Script().clear();
        const std::string file = disk.read("C:\\ORDERS\\frmSrch.frm");
        const std::string code = Code("frmSearch");
        auto search = Show("frmSearch", {});
        dialogs::Script().answer(dialogs::vbOK);
        Press("pbPasteControls");
        // The refusal must be the only message, and the code, the file and the designer must all
        // be unchanged. Checking the designer matters because controls could be pasted there
        // without the file changing.
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{"Nothing To Paste"}) << c.after;
        EXPECT_EQ(Code("frmSearch"), code) << c.after;
        EXPECT_EQ(disk.read("C:\\ORDERS\\frmSrch.frm"), file) << c.after;
        EXPECT_FALSE(search->design->Find("Text1")) << c.after;
    }
}

TEST_F(FormCommands, PastedCodeThatCantBeWrittenIsReported) {
    // The control is pasted back into its own form, where its name is taken, so its code has to be
    // renamed on the way. The work file is locked only after the copy has succeeded.
    Show("frmSearch", {{"txtFind", -1}});
    Press("pbCopyControls");
    ASSERT_EQ(chmod(disk.native("C:\\MENDWRIT\\tmp_code.cod").c_str(), 0444), 0);
    const std::string code = Code("frmSearch");
    Show("frmSearch", {});
    dialogs::Script().answer(dialogs::vbOK);
    Press("pbPasteControls");
    EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{"Paste Controls Error"});
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text. The system's own error text may follow it.
    EXPECT_EQ(dialogs::Script().asked()[0].text.rfind(
                  "The controls have been pasted, but their code can't be written to "
                  "C:\\MENDWRIT\\tmp_code.cod",
                  0),
              0u);
    // The outcome is a partial one: the controls are on the form while its code stays as it was,
    // so the success notice must not appear.
    EXPECT_EQ(Code("frmSearch"), code);
    EXPECT_NE(Notice(), "Controls and Code Pasted");
}

TEST_F(FormCommands, CloneFormWritesOnlyTheFormsOwnLines) {
    // The answers are queued in the order the command asks: the source file, the target file, the
    // new form name, the caption, and OK for the closing message.
    dialogs::Script()
        .file("C:\\ORDERS\\FRMORDER.FRM")
        .file("C:\\ORDERS\\OrdCopy.frm")
        .input("frmOrderCopy")
        .input("Copy of \"Orders\"")
        .answer(dialogs::vbOK);
    Press("pbCloneForm");
    EXPECT_EQ(td::AskedTitles().back(), "Clone Complete");
    const std::string source = disk.read("C:\\ORDERS\\FRMORDER.FRM");
    std::string expected = source;
    // Replaces the first occurrence only and fails when the text is absent. An ASSERT inside a
    // lambda leaves just the lambda, which is enough to keep replace from being called with npos.
    auto swap = [&](const std::string& from, const std::string& to) {
        const std::size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    swap("Begin VB.Form frmOrders \r\n", "Begin VB.Form frmOrderCopy\r\n");
    // A quote inside a Visual Basic string is written twice, so the caption Copy of "Orders" ends
    // in three quotes in the file: two for the inner quote and one that closes the string.
    swap("   Caption         =   \"Order Entry\"\r\n",
         "   Caption     =  \"Copy of \"\"Orders\"\"\"\r\n");
    swap("   Icon            =   \"FRMORDER.frx\":0000\r\n",
         "   Icon            =   \"OrdCopy.FRX\":0000\r\n");
    swap("   LinkTopic       =   \"Form1\"\r\n", "   LinkTopic   =  \"frmOrderCopy\"\r\n");
    swap("Attribute VB_Name = \"frmOrders\"", "Attribute VB_Name = \"frmOrderCopy\"");
    // The whole file is compared, so a line outside the five swapped ones that differs from the
    // source fails the test.
    EXPECT_EQ(disk.read("C:\\ORDERS\\OrdCopy.frm"), expected);
    EXPECT_EQ(disk.read("C:\\ORDERS\\ORDCOPY.FRX"), disk.read("C:\\ORDERS\\FRMORDER.frx"));
    EXPECT_TRUE(ide->Model().FindComponent("frmOrderCopy"));
}

// Clone Form over a form and its companion on a disk that fills up and stays full (or whose
// renames keep failing): every file is as it was, no work file is left, the form is not added
// to the project and the message names the file.
TEST_F(FormCommands, CloneFormOverAFormOnAFullDiskLosesNothing) {
    disk.write("C:\\ORDERS\\OrdCopy.frm", "VERSION 4.00\r\nBegin VB.Form frmOld\r\nEnd\r\n");
    disk.write("C:\\ORDERS\\ORDCOPY.FRX", std::string("old\0bytes", 9));
    disk.write("C:\\ORDERS\\OrdCopy.bk$", "older backup");
    const std::vector<std::string> files = {"C:\\ORDERS\\OrdCopy.frm", "C:\\ORDERS\\ORDCOPY.FRX",
                                            "C:\\ORDERS\\OrdCopy.bk$", "C:\\ORDERS\\FRMORDER.FRM",
                                            "C:\\ORDERS\\FRMORDER.frx"};
    std::map<std::string, std::string> before;
    for (const std::string& f : files) {
        before[f] = disk.read(f);
    }
    const auto listing = [this] {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(disk.native("C:\\ORDERS"))) {
            names.insert(e.path().filename().string());
        }
        return names;
    };
    const std::set<std::string> folder = listing();
    struct Case {
        fs::Op op;
        int number;
    };
    // From each step of its kind on: the companion's writes, then the form's.
    for (const Case c :
         {Case{fs::Op::Write, fs::kDiskFull}, Case{fs::Op::ShortWrite, 0}, Case{fs::Op::Sync, 0},
          Case{fs::Op::Rename, 0}, Case{fs::Op::Copy, fs::kDiskFull}}) {
        for (int nth = 1;; ++nth) {
            dialogs::Script().clear();
            dialogs::Script()
                .file("C:\\ORDERS\\FRMORDER.FRM")
                .file("C:\\ORDERS\\OrdCopy.frm")
                .input("frmOrderCopy")
                .input("")
                .answer(dialogs::vbYes)
                .answer(dialogs::vbYes)
                .answer(dialogs::vbOK);
            fs::FailFrom(c.op, nth, c.number);
            Press("pbCloneForm");
            const std::string failed = fs::FailedPath();
            fs::ClearFaults();
            const std::string where =
                std::to_string(static_cast<int>(c.op)) + " from " + std::to_string(nth);
            if (failed.empty()) {
                // No step of this kind left: the clone is made; it goes again for the next.
                ASSERT_GT(nth, 1) << where;
                ASSERT_EQ(td::AskedTitles().back(), "Clone Complete") << where;
                ide->Model().RemoveComponent(ide->Model().FindComponent("frmOrderCopy"));
                for (const std::string& f : files) {
                    disk.write(f, before[f]);
                }
                std::filesystem::remove(disk.native("C:\\ORDERS\\OrdCopy.bx$"));
                ASSERT_EQ(listing(), folder);
                break;
            }
            EXPECT_EQ(td::AskedTitles().back(), "Clone Error") << where << " " << failed;
            const std::string& text = dialogs::Script().asked().back().text;
            const std::string name = failed.substr(failed.rfind('\\') + 1);
            EXPECT_NE(vbrt::UCase(text).find(vbrt::UCase(name)), std::string::npos) << text;
            for (const std::string& f : files) {
                EXPECT_TRUE(disk.read(f) == before[f]) << where << ": " << f << " changed";
            }
            EXPECT_EQ(listing(), folder) << where;
            EXPECT_FALSE(ide->Model().FindComponent("frmOrderCopy")) << where;
        }
    }
}

TEST_F(FormCommands, CloneFormRefusesBeforeWritingAnything) {
    disk.write("C:\\ORDERS\\Old.frm", "VERSION 4.00\r\nBegin VB.Form frmOld\r\nEnd\r\n");
    disk.write("C:\\ORDERS\\Locked.frm", "VERSION 4.00\r\nBegin VB.Form frmLocked\r\nEnd\r\n");
    const std::string search = disk.read("C:\\ORDERS\\frmSrch.frm");
    const std::string companion = disk.read("C:\\ORDERS\\FRMORDER.frx");
    ASSERT_EQ(chmod(disk.native("C:\\ORDERS\\Locked.frm").c_str(), 0444), 0);
    struct Case {
        const char* target;
        const char* name;
        int replace; // the answer to the replace question, 0 when none is asked
        const char* title;
        const char* text; // the start of the last message
    };
    const Case cases[] = {
        {"c:\\orders\\..\\Orders\\frmorder.frm", nullptr, 0, "File Name Error", "Cloned Form"},
        {"C:\\ORDERS\\New.frm", "frmSearch", 0, "Input Error", "frmSearch is already"},
        {"C:\\ORDERS\\New.frm", "MODORDERS", 0, "Input Error", "MODORDERS is already"},
        {"C:\\ORDERS\\New.frm", "2nd Form", 0, "Input Error", "2nd Form is not a valid name"},
        {"C:\\ORDERS\\New.frm", "print", 0, "Input Error",
         "print is a reserved word of the language; choose another name."},
        {"C:\\ORDERS\\New.frm", "ORDERS", 0, "Input Error",
         "ORDERS is the name of your project; choose another name."},
        // The VB3 form has no name attribute: its Begin line names it.
        {"C:\\ORDERS\\New.frm", "FRMABOUT", 0, "Input Error", "FRMABOUT is already"},
        // Another form of the project, the source's own companion, and a name whose companion
        // would be the source's.
        {"C:\\ORDERS\\frmSrch.frm", nullptr, 0, "File Name Error",
         "C:\\ORDERS\\frmSrch.frm is a file of your project; choose another name for the clone."},
        {"c:\\orders\\frmorder.frx", nullptr, 0, "File Name Error",
         "c:\\orders\\frmorder.frx is the binary file of C:\\ORDERS\\FRMORDER.FRM; choose another "
         "name for the clone."},
        {"C:\\ORDERS\\FrmOrder.txt", nullptr, 0, "File Name Error",
         "C:\\ORDERS\\FRMORDER.FRX is the binary file of C:\\ORDERS\\FRMORDER.FRM"},
        {"C:\\ORDERS\\Old.frm", "frmNew", dialogs::vbNo, "Clone Form", "C:\\ORDERS\\Old.frm"},
        {"C:\\ORDERS\\Locked.frm", "frmNew", 0, "Clone Form", "C:\\ORDERS\\Locked.frm is read"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        dialogs::Script().file("C:\\ORDERS\\FRMORDER.FRM").file(c.target);
        if (c.name != nullptr) {
            dialogs::Script().input(c.name);
        }
        if (std::string(c.title) == "Clone Form") {
            dialogs::Script().input(""); // the caption
        }
        dialogs::Script().answer(c.replace != 0 ? c.replace : dialogs::vbOK);
        Press("pbCloneForm");
        ASSERT_FALSE(dialogs::Script().asked().empty());
        EXPECT_EQ(td::AskedTitles().back(), c.title) << c.target;
        EXPECT_EQ(dialogs::Script().asked().back().text.rfind(c.text, 0), 0u)
            << dialogs::Script().asked().back().text;
    }
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\New.frm"));
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\FrmOrder.txt"));
    EXPECT_EQ(disk.read("C:\\ORDERS\\frmSrch.frm"), search);
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.frx"), companion);
    EXPECT_EQ(disk.read("C:\\ORDERS\\Old.frm"), "VERSION 4.00\r\nBegin VB.Form frmOld\r\nEnd\r\n");
    EXPECT_EQ(disk.read("C:\\ORDERS\\Locked.frm"),
              "VERSION 4.00\r\nBegin VB.Form frmLocked\r\nEnd\r\n");
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\OLD.FRX"));
    EXPECT_FALSE(ide->Model().FindComponent("frmNew"));

    // Replacing an existing file, once asked, keeps its old text as its backup.
    dialogs::Script().clear();
    dialogs::Script()
        .file("C:\\ORDERS\\FRMORDER.FRM")
        .file("C:\\ORDERS\\Old.frm")
        .input("frmNew")
        .input("")
        .answer(dialogs::vbYes)
        .answer(dialogs::vbOK);
    Press("pbCloneForm");
    EXPECT_EQ(td::AskedTitles().back(), "Clone Complete");
    EXPECT_EQ(disk.read("C:\\ORDERS\\Old.bk$"), "VERSION 4.00\r\nBegin VB.Form frmOld\r\nEnd\r\n");
    EXPECT_NE(disk.read("C:\\ORDERS\\Old.frm").find("Begin VB.Form frmNew\r\n"), std::string::npos);
}

// Every form of the project: Dead Events, Delete Controls and Copy/Paste Controls take or move
// only the code of the controls concerned.
TEST_F(FormCommands, EveryFormLosesOnlyTheCodeOfItsGoneControls) {
    // The procedures are listed in file order, because Gone keeps the order of its first list and
    // the vectors are compared element by element.
    struct Form {
        const char* name;
        const char* file;
        std::vector<std::string> dead; // the procedures Dead Events removes
        std::vector<std::pair<const char*, int>> deleted;
        std::vector<std::string> deletedCode; // the procedures Delete Controls removes
    };
    // Several names test whole-name matching: cmdOKAll_Click is dead although cmdOK exists, and
    // deleting cmdOK must not depend on that longer name. Deleting optKind(0) leaves
    // OPTKIND_Click, since another element of the array still uses it.
    const Form forms[] = {
        {"frmOrders",
         "FRMORDER.FRM",
         {"cmdDelete_Click", "cmd_Click", "lblOld_DblClick"},
         {{"cmdSaveAs", -1}, {"Command10", -1}, {"tmrClock", -1}},
         {"cmdSaveAs_Click", "Command10_Click", "tmrClock_Timer"}},
        {"frmCustomer",
         "Customer.frm",
         {"cmdOKAll_Click"},
         {{"optKind", 0}, {"picLogo", -1}, {"cmdOK", -1}},
         {"picLogo_Paint", "lblLogo_Click", "cmdOK_Click"}},
        {"frmSearch",
         "frmSrch.frm",
         {"Label3_Click"},
         {{"Label1", -1}, {"txtFind", -1}},
         {"TXTFIND_Change", "txtFind_KeyPress", "Label1_Click"}},
    };
    for (const Form& f : forms) {
        const std::string path = std::string("C:\\ORDERS\\") + f.file;
        const std::vector<std::string> original = Procs(disk.read(path));
        Show(f.name, {});
        maintenance::DeleteDeadEventsProc();
        EXPECT_EQ(Notice(), "Dead Events Deleted") << f.name;
        const std::vector<std::string> alive = Procs(disk.read(path));
        EXPECT_EQ(Gone(original, alive), f.dead) << f.name;
        EXPECT_EQ(Procs(Code(f.name)), alive) << f.name;

        // Run again, there is nothing left to delete and nothing is written.
        dialogs::Script().answer(dialogs::vbOK);
        // The backup's name is the path up to its last dot plus .bk$, so Customer.frm gives
        // Customer.bk$. It must still hold the text from before the first run; a second run that
        // made a backup would replace it with the text already stripped.
        const std::string backup = disk.read(path.substr(0, path.rfind('.')) + ".bk$");
        const std::string text = disk.read(path);
        Show(f.name, {});
        maintenance::DeleteDeadEventsProc();
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{"No Dead Events"}) << f.name;
        EXPECT_EQ(disk.read(path), text);
        EXPECT_EQ(disk.read(path.substr(0, path.rfind('.')) + ".bk$"), backup);
        dialogs::Script().clear();

        std::vector<std::pair<const char*, int>> picks = f.deleted;
        auto component = ide->Model().FindComponent(f.name);
        ide->Model().ShowDesigner(component);
        std::vector<ide::DesignControl*> controls;
        for (const auto& [name, index] : picks) {
            controls.push_back(component->design->Find(name, index));
        }
        component->design->Select(controls);
        Answer(true);
        Press("pbDeleteControls");
        EXPECT_EQ(Notice(), "Controls && Code Deleted") << f.name;
        const std::vector<std::string> left = Procs(disk.read(path));
        // Measured against the procedures that survived Dead Events, so the two commands' removals
        // are told apart.
        EXPECT_EQ(Gone(alive, left), f.deletedCode) << f.name;
        EXPECT_EQ(Procs(Code(f.name)), left) << f.name;
        EXPECT_TRUE(dialogs::Script().asked().empty()) << f.name;
    }

    // A control copied from one form to another brings exactly its own code.
    const std::vector<std::string> customer = Procs(Code("frmCustomer"));
    const std::vector<std::string> search = Procs(Code("frmSearch"));
    Show("frmCustomer", {{"chkActive", -1}, {"optKind", 1}});
    Press("pbCopyControls");
    Show("frmSearch", {});
    Press("pbPasteControls");
    std::vector<std::string> expected = search;
    // The procedures arrive in the order of the source file, not of the selection, where chkActive
    // was picked first. OPTKIND_Click is still there to copy because only element 0 of the array
    // was deleted above.
    expected.insert(expected.end(), {"OPTKIND_Click", "chkActive_Click"});
    EXPECT_EQ(Procs(Code("frmSearch")), expected);
    EXPECT_EQ(Procs(Code("frmCustomer")), customer);
}

// Dead Events on a VB5 form: the events of its WithEvents variable and the procedures that
// other code calls stay, and the notice says why; every other form is left as it was.
TEST_F(FormCommands, DeadEventsKeepsLiveCodeAndSaysWhy) {
    const std::string path = "C:\\ORDERS\\frmChat.frm";
    const std::vector<std::string> before = Procs(disk.read(path));
    const std::string others =
        disk.read("C:\\ORDERS\\FRMORDER.FRM") + disk.read("C:\\ORDERS\\frmSrch.frm");
    Show("frmChat", {});
    maintenance::DeleteDeadEventsProc();
    ASSERT_EQ(Notice(), "Dead Events Deleted");
    EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(),
              "Your old copy of \nC:\\ORDERS\\frmChat.frm\nis now called C:\\ORDERS\\frmChat.bk$\n"
              "in case you want to restore it.\n\n"
              "Kept, since other code of the form calls them: cmdClose_Click, "
              "mnuFileExit_Click.\n\n"
              "Kept, since they are events of the form's WithEvents variables: mTxt_Change, "
              "mTxt_KeyPress.");
    // The box is tall enough for all of it, the button below the text.
    const core::frmPleaseWait& box = *core::LoadedPleaseWait();
    EXPECT_GE(box.Label1->height(), box.Label1->heightForWidth(box.Label1->width()));
    EXPECT_GE(box.pbOk->Top(), box.Label1->Top() + box.Label1->Height());
    EXPECT_LE(box.pbOk->geometry().bottom(), box.ClientArea()->height());
    const std::string after = disk.read(path);
    EXPECT_EQ(Gone(before, Procs(after)), std::vector<std::string>{"cmdClear_Click"});
    EXPECT_EQ(Procs(Code("frmChat")), Procs(after));
    // The procedure took its blank line along.
    EXPECT_NE(after.find("End Sub\r\n\r\nPrivate Sub mTxt_Change()"), std::string::npos);
    EXPECT_EQ(after.find("\r\n\r\n\r\n"), std::string::npos);
    EXPECT_EQ(disk.read("C:\\ORDERS\\FRMORDER.FRM") + disk.read("C:\\ORDERS\\frmSrch.frm"), others);
}

// A form the environment read from a file in the binary format is never saved; Dead Events
// names the file and says why.
TEST_F(FormCommands, DeadEventsOnABinaryFormSaysWhy) {
    disk.write("C:\\OLD\\Budget.vbp", "Form=BUDGET.FRM\r\nName=\"Budget\"\r\n");
    disk.write("C:\\OLD\\BUDGET.FRM", std::string("\xFC\x01\x00\x07"
                                                  "BUDGET\x00\x41\x02",
                                                  13) +
                                          "\r\nSub cmdGone_Click ()\r\nEnd Sub\r\n");
    const std::string bytes = disk.read("C:\\OLD\\BUDGET.FRM");
    // What the environment says on opening it is its own.
    dialogs::UseScript([](const std::string&) {});
    ASSERT_TRUE(ide->Open("C:\\OLD\\Budget.vbp"));
    ASSERT_EQ(core::modMain().gProjectFile, "C:\\OLD\\Budget.vbp");
    dialogs::Script().clear();
    Show("BUDGET", {});
    maintenance::DeleteDeadEventsProc();
    ASSERT_FALSE(dialogs::Script().asked().empty());
    EXPECT_EQ(dialogs::Script().asked().back().text,
              "C:\\OLD\\BUDGET.FRM is saved in the binary format, which Mendwright can't read, "
              "so no dead events were deleted.");
    EXPECT_EQ(disk.read("C:\\OLD\\BUDGET.FRM"), bytes);
    EXPECT_TRUE(ide->Model().FindComponent("BUDGET"));
}

// Delete Controls while another component's code window holds an unsaved edit: the edit stays
// in memory and unwritten, and only the form of the active designer leaves the project and
// comes back. With that code window in front, nothing is cut or saved.
TEST_F(FormCommands, DeleteControlsLeavesAnotherComponentsUnsavedEditAlone) {
    commands::RegisterKeyCommandTools(); // the tool bar's own Close Windows
    const std::string orders = "C:\\ORDERS\\FRMORDER.FRM";
    const std::string search = "C:\\ORDERS\\frmSrch.frm";
    const std::string ordersFile = disk.read(orders);
    const std::string searchFile = disk.read(search);
    auto searchForm = ide->Model().FindComponent("frmSearch");
    ide->Model().ShowCode(searchForm, "cmdFind_Click");
    ide->Model().ReplaceSelection("    ' checked by hand\r\n");
    const std::string edited = Code("frmSearch");
    ASSERT_NE(edited.find("' checked by hand"), std::string::npos);

    // Its code window in front of the designer.
    Show("frmOrders", {{"cmdSaveAs", -1}});
    ide->Model().ShowCode(searchForm, "cmdFind_Click");
    Answer(true);
    dialogs::Script().answer(dialogs::vbOK);
    Press("pbDeleteControls");
    EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{"Controls Not Deleted"});
    EXPECT_EQ(dialogs::Script().asked().at(0).text,
              "frmSearch (Code) is the active window of the environment, so Delete Controls "
              "would save and take out its component.  Click the designer of the form whose "
              "controls you delete, then try again.");
    EXPECT_EQ(disk.read(orders), ordersFile);
    EXPECT_FALSE(disk.exists("C:\\ORDERS\\FRMORDER.bk$"));
    EXPECT_TRUE(ide->Model().FindComponent("frmOrders")->design->Find("cmdSaveAs"));
    EXPECT_EQ(Code("frmSearch"), edited);
    EXPECT_EQ(disk.read(search), searchFile);

    // The designer in front: its form goes and comes back without the control's code.
    dialogs::Script().clear();
    Show("frmOrders", {{"cmdSaveAs", -1}});
    Answer(true);
    Press("pbDeleteControls");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked().at(0).text;
    EXPECT_EQ(Notice(), "Controls && Code Deleted");
    EXPECT_EQ(Gone(Procs(ordersFile), Procs(disk.read(orders))),
              std::vector<std::string>{"cmdSaveAs_Click"});
    EXPECT_EQ(Procs(Code("frmOrders")), Procs(disk.read(orders)));
    EXPECT_EQ(ide->Model().FindComponent("frmSearch"), searchForm);
    EXPECT_TRUE(searchForm->modified);
    EXPECT_EQ(Code("frmSearch"), edited);
    EXPECT_EQ(disk.read(search), searchFile);
}

// A custom control's events are every Sub named after it: Copy carries them, Delete removes
// them, and an intrinsic control's other procedures stay.
TEST_F(FormCommands, ACustomControlsCodeGoesWithIt) {
    const std::string path = "C:\\ORDERS\\frmChat.frm";
    const std::vector<std::string> sockets = {"sck_ConnectionRequest", "sck_DataArrival",
                                              "sck_Close", "sck_SendComplete"};
    Show("frmChat", {{"sck", -1}});
    Press("pbCopyControls");
    EXPECT_EQ(Notice(), "Copy Controls");
    EXPECT_EQ(Procs(disk.read("C:\\MENDWRIT\\tmp_code.cod")), sockets);

    const std::vector<std::string> before = Procs(disk.read(path));
    Show("frmChat", {{"sck", -1}});
    Answer(true);
    Press("pbDeleteControls");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked().at(0).text;
    EXPECT_EQ(Notice(), "Controls && Code Deleted");
    EXPECT_EQ(Gone(before, Procs(disk.read(path))), sockets);
    EXPECT_EQ(Procs(Code("frmChat")), Procs(disk.read(path)));
    EXPECT_EQ(disk.read(path).find("\r\n\r\n\r\n"), std::string::npos);
}

// The environment refuses to paste custom controls onto a form without their libraries: no
// control arrives, so no code joins the form, the user is told, and the copy can still be
// pasted elsewhere.
TEST_F(FormCommands, PastedCodeOnlyForControlsThatArrived) {
    Show("frmChat", {{"grdLog", -1}, {"cmdSend", -1}});
    Press("pbCopyControls");
    ASSERT_EQ(Procs(disk.read("C:\\MENDWRIT\\tmp_code.cod")),
              (std::vector<std::string>{"cmdSend_Click", "grdLog_EnterCell", "grdLog_DblClick"}));
    if (auto* notice = core::LoadedPleaseWait()) {
        notice->Unload();
    }
    const std::string file = disk.read("C:\\ORDERS\\frmSrch.frm");
    const std::string code = Code("frmSearch");
    auto search = Show("frmSearch", {});
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
    Press("pbPasteControls");
    ASSERT_EQ(dialogs::Script().asked().size(), 2u);
    EXPECT_EQ(dialogs::Script().asked()[0].text, "frmSearch: Invalid property value");
    EXPECT_EQ(dialogs::Script().asked()[1].title, "Controls Not Pasted");
    EXPECT_EQ(dialogs::Script().asked()[1].text,
              "None of the copied controls arrived on C:\\ORDERS\\frmSrch.frm, so no code was "
              "pasted.");
    EXPECT_EQ(Code("frmSearch"), code);
    EXPECT_EQ(disk.read("C:\\ORDERS\\frmSrch.frm"), file);
    EXPECT_FALSE(search->design->Find("cmdSend"));
    EXPECT_NE(Notice(), "Controls and Code Pasted");
    EXPECT_FALSE(Engine().gCloneMarkedControls.empty());
}

// Paste Menu onto a form that has one of the menu's procedures already: it is not added a
// second time, and the notice names it.
TEST_F(FormCommands, PasteMenuSkipsProceduresTheFormHas) {
    const std::string path = "C:\\ORDERS\\frmChat.frm";
    const std::vector<std::string> before = Procs(disk.read(path));
    dialogs::Script().file("C:\\ORDERS\\FRMORDER.FRM");
    Press("pbCopyMenu");
    dialogs::Script().clear();
    Show("frmChat", {});
    Press("pbPasteMenu");
    EXPECT_TRUE(dialogs::Script().asked().empty()) << dialogs::Script().asked().at(0).text;
    ASSERT_EQ(Notice(), "Menu Copied");
    EXPECT_EQ(core::LoadedPleaseWait()->Label1->Caption(),
              "Menu and code have been copied.\n\nC:\\ORDERS\\frmChat.frm already has "
              "mnuFileExit_Click; that procedure was not copied.");
    std::vector<std::string> expected = before;
    expected.push_back("mnuFileSave_Click");
    const std::string after = disk.read(path);
    EXPECT_EQ(Procs(after), expected);
    EXPECT_NE(after.find("End Sub\r\n\r\nPrivate Sub mnuFileSave_Click()\r\n"), std::string::npos);
    EXPECT_EQ(Procs(Code("frmChat")), expected);
}

// A failing write step of each command: the user is told, the form file keeps its code and the
// form stays in the project.
TEST_F(FormCommands, AFailedStepLeavesTheFileAndTheProjectAsTheyWere) {
    struct Case {
        const char* what;
        fs::Op op;
        int nth;
        const char* form;
        const char* file;
        std::function<void()> run;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"Dead Events, the backup", fs::Op::Copy, 1, "frmOrders", "FRMORDER.FRM",
         [] { maintenance::DeleteDeadEventsProc(); }, "Process Terminated",
         "Can't copy temporary code file!\nPath/File access error: C:\\ORDERS\\FRMORDER.bk$"},
        {"Dead Events, the companion's backup", fs::Op::Copy, 2, "frmOrders", "FRMORDER.FRM",
         [] { maintenance::DeleteDeadEventsProc(); }, "Process Terminated",
         "Can't copy temporary code file!\nPath/File access error: C:\\ORDERS\\FRMORDER.bx$"},
        // The form has left the project when the work file fails; it comes back.
        {"Dead Events, the work file", fs::Op::Write, 3, "frmOrders", "FRMORDER.FRM",
         [] { maintenance::DeleteDeadEventsProc(); }, "Mendwright: System Error",
         "The Following Error \"57: Device I/O error: C:\\MENDWRIT\\tmp_code.cod\"\n\r"
         "Occured in Function/Sub \"DeleteDeadEventsProc\""},
        // The environment's save writes the form and its companion first.
        {"Delete Controls, the backup", fs::Op::Write, 3, "frmOrders", "FRMORDER.FRM",
         [this] {
             Answer(true);
             Press("pbDeleteControls");
         },
         "Delete Code Failure",
         "Can't back up C:\\ORDERS\\FRMORDER.FRM\nDevice I/O error: "
         "C:\\ORDERS\\FRMORDER.bk$"},
        {"Paste Menu, the backup", fs::Op::Copy, 1, "frmSearch", "frmSrch.frm",
         [this] {
             Engine().gCopyMenu = true;
             Engine().gMenuSourceFile = "C:\\ORDERS\\FRMORDER.FRM";
             Press("pbPasteMenu");
         },
         "Paste Menu Error",
         "Can't back up C:\\ORDERS\\frmSrch.frm\nPath/File access error: "
         "C:\\ORDERS\\frmSrch.bk$"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        const std::string path = std::string("C:\\ORDERS\\") + c.file;
        const std::vector<std::string> before = Procs(disk.read(path));
        auto component = Show(c.form, {});
        if (std::string(c.form) == "frmOrders") {
            component->design->Select({component->design->Find("cmdSaveAs")});
        }
        dialogs::Script().answer(dialogs::vbOK);
        fs::FailNth(c.op, c.nth);
        c.run();
        fs::ClearFaults();
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{c.title}) << c.what;
        EXPECT_EQ(dialogs::Script().asked().at(0).text, c.text) << c.what;
        EXPECT_EQ(Procs(disk.read(path)), before) << c.what;
        ASSERT_TRUE(ide->Model().FindComponent(c.form)) << c.what;
        EXPECT_EQ(Procs(Code(c.form)), before) << c.what;
        EXPECT_TRUE(ide->Model().FindComponent("frmOrders")->design->Find("cmdSaveAs")) << c.what;
    }
}

// Makes a file read-only once the environment has written it, as another program may.
class LockAfterWrite : public ide::QuietReceiver {
public:
    // Takes the same file twice: under the path the environment reports, for the comparison, and
    // under its native path, which chmod needs.
    LockAfterWrite(std::string path, std::string native)
        : path_(std::move(path)), native_(std::move(native)) {}
    // Acts only on a successful write of the watched file, compared without regard to case, so
    // other files saved along with the form stay writable.
    void AfterWriteFile(std::string& FileName, std::int16_t& Success) override {
        if (Success != 0 && vbrt::UCase(FileName) == vbrt::UCase(path_)) {
            chmod(native_.c_str(), 0444);
        }
    }

private:
    std::string path_;
    std::string native_;
};

// A read-only form is never rewritten: the user is told, naming the file. Read-only before the
// save, the environment refuses to write it; made read-only after the save, each command does.
TEST_F(FormCommands, AReadOnlyFormIsLeftAsItIs) {
    const std::string path = "C:\\ORDERS\\frmSrch.frm";
    const std::string before = disk.read(path);
    struct Command {
        std::function<void()> run;
        const char* title;         // of the command's own refusal
        const char* notSavedTitle; // when the save fails
        const char* notSaved;      // the start of that message
    };
    const Command commands[] = {
        // Dead Events names the file it could not have saved.
        {[] { maintenance::DeleteDeadEventsProc(); }, "Process Terminated", "No Action",
         "C:\\ORDERS\\frmSrch.frm is read-only, so it has not been changed."},
        {[this] {
             Show("frmSearch", {{"Label1", -1}});
             Answer(true);
             Press("pbDeleteControls");
         },
         "Controls Not Deleted", "Controls Not Deleted",
         "Mendwright can't capture the name of the\nfile"},
        {[this] {
             Engine().gCopyMenu = true;
             Engine().gMenuSourceFile = "C:\\ORDERS\\FRMORDER.FRM";
             Press("pbPasteMenu");
         },
         "Paste Menu Error", "Paste Menu Error", "Can't capture ActiveForm Filename, try again!"},
    };
    auto check = [&](const char* when) {
        EXPECT_EQ(disk.read(path), before) << when;
        ASSERT_TRUE(ide->Model().FindComponent("frmSearch")) << when;
        EXPECT_TRUE(ide->Model().FindComponent("frmSearch")->design->Find("Label1")) << when;
        EXPECT_FALSE(disk.exists("C:\\ORDERS\\frmSrch.bk$")) << when;
        EXPECT_NE(Notice(), "Menu Copied") << when;
    };

    ASSERT_EQ(chmod(disk.native(path).c_str(), 0444), 0);
    for (const Command& c : commands) {
        dialogs::Script().clear();
        Show("frmSearch", {});
        dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
        c.run();
        const auto& asked = dialogs::Script().asked();
        ASSERT_EQ(asked.size(), 2u) << c.title;
        EXPECT_EQ(asked[0].text,
                  "C:\\ORDERS\\frmSrch.frm: Path/File access error: C:\\ORDERS\\frmSrch.frm");
        EXPECT_EQ(asked[1].title, c.notSavedTitle);
        EXPECT_EQ(asked[1].text.rfind(c.notSaved, 0), 0u) << asked[1].text;
        check("read-only before the save");
    }

    ide->Model().ConnectFileEvents(std::make_shared<LockAfterWrite>(path, disk.native(path)));
    for (const Command& c : commands) {
        ASSERT_EQ(chmod(disk.native(path).c_str(), 0644), 0);
        dialogs::Script().clear();
        Show("frmSearch", {});
        dialogs::Script().answer(dialogs::vbOK);
        c.run();
        EXPECT_EQ(td::AskedTitles(), std::vector<std::string>{c.title});
        EXPECT_EQ(dialogs::Script().asked().at(0).text,
                  "C:\\ORDERS\\frmSrch.frm is read-only, so it has not been changed.");
        check("read-only after the save");
    }
}

} // namespace
} // namespace clonegen
