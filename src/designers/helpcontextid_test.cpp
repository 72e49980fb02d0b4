#include "designers/helpcontextid.h"

#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/menucommands.h"
#include "core/settings.h"
#include "designers/registertools.h"
#include "ide/component.h"
#include "ide/formdesign.h"
#include "ide/ui/instance.h"
#include "platform/dialogs.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"
#include "vbrt/variant.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace dialogs = platform::dialogs;
namespace td = testsupport;
using designers::modHelpContext;

class HelpContextIDTest : public td::TempRootTest {
protected:
    HelpContextIDTest() {
        // The dialog script is shared, so answers and records left by another test must go first.
        dialogs::Script().clear();
        designers::RegisterTools();
    }
    ~HelpContextIDTest() override {
        // The window is unloaded and freed before the environment it may refer to exits.
        designers::HelpContextID().Unload();
        td::FreeUnloaded();
        if (ide) {
            ide->Exit();
        }
    }
    // Opens the file through the window; a message that follows is answered when asked.
    designers::frmHelpContextID* Open(const std::string& file, const std::string& bytes,
                                      bool message = false) {
        disk.write(file, bytes);
        // Dereferencing the reference yields the current window, loading one if none is there.
        designers::frmHelpContextID* w = &*designers::HelpContextID();
        // Answers are queued in the order the dialogs appear: the file choice, then the message
        // box.
        dialogs::Script().file(file);
        if (message) {
            dialogs::Script().answer(dialogs::vbOK);
        }
        td::Click(w->pbOpenRTF);
        return w;
    }
    std::vector<std::string> Items(designers::frmHelpContextID* w) {
        std::vector<std::string> items;
        for (int i = 0; i < w->cbSelectHelpTopic->ListCount(); ++i) {
            items.push_back(w->cbSelectHelpTopic->List(i));
        }
        return items;
    }
    // File dialogs are recorded in asked() too, so only the message boxes are counted.
    std::size_t Errors() {
        std::size_t n = 0;
        for (const dialogs::Asked& a : dialogs::Script().asked()) {
            n += a.kind == dialogs::Kind::MsgBox;
        }
        return n;
    }

    // Empty except in the test that needs a running environment; the destructor exits it only when
    // set.
    std::optional<ide::Instance> ide;
};

TEST_F(HelpContextIDTest, ListsTheTopicsOfEachKindOfFile) {
    designers::frmHelpContextID* w =
        Open("C:\\HELP\\APP.HH", "#define IDH_FILE_SAVE 200\r\n#define IDH_FILE_OPEN 100\r\n");
    EXPECT_EQ(w->Caption(), "Mendwright Set Help Context ID");
    EXPECT_TRUE(core::modMain().gHelpTopicFormOpen);
    EXPECT_EQ(Items(w), (std::vector<std::string>{"IDH FILE OPEN, 100", "IDH FILE SAVE, 200"}));
    EXPECT_EQ(w->cbSelectHelpTopic->Text(), "IDH FILE OPEN, 100");
    EXPECT_EQ(modHelpContext().gHelpContextID, 100);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Open File");

    Open("C:\\HELP.BAS\\TOPICS.RTF", "Global Const HELP_MAIN = 12\r\n");
    EXPECT_EQ(Items(w), std::vector<std::string>{"HELP MAIN, 12"});
    EXPECT_EQ(modHelpContext().gHelpContextID, 12);

    Open("C:\\HELP\\TOPICS.RTF", "${\\footnote Opening a File}\r\n+{\\footnote INDEX:00042}\r\n"
                                 "${\\footnote Zebra}\r\nx\r\n");
    EXPECT_EQ(Items(w), (std::vector<std::string>{"Opening a File, 00042", "Zebra"}));
    EXPECT_EQ(modHelpContext().gHelpContextID, 42);

    // A real module of help constants, with comments and other declarations.
    Open("C:\\ORDERS\\MODHELP.BAS",
         "Attribute VB_Name = \"modHelp\"\r\nOption Explicit\r\n\r\n"
         "' Help context IDs (ORDERS.HLP)\r\nGlobal Const gHelpFile = \"ORDERS.HLP\"\r\n"
         "Global Const Hlp_\xC9tat_Commande = 30   ' order state\r\n"
         "Global Const Hlp_Orders = 10\r\nDim mLast As Integer\r\n");
    EXPECT_EQ(Items(w), (std::vector<std::string>{"Hlp Orders, 10", "Hlp \xC9tat Commande, 30"}));
    EXPECT_EQ(modHelpContext().gHelpContextID, 10);

    // A title with commas: its number is the one after the last ", ".
    Open("C:\\HELP\\SAVING.RTF",
         "{\\rtf1\\ansi\r\n\\pard #{\\footnote IDH_SAVE} ${\\footnote Saving, carefully} "
         "+{\\footnote INDEX:00043}\\par\r\n}\r\n");
    w->cbSelectHelpTopic->SetText("Saving, carefully, 00043");
    w->cbSelectHelpTopic->onClick();
    EXPECT_EQ(modHelpContext().gHelpContextID, 43);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(HelpContextIDTest, TopicClickTakesTheNumberOrSaysThereIsNone) {
    designers::frmHelpContextID* w =
        Open("C:\\T.RTF",
             "${\\footnote Bare}\r\nx\r\n${\\footnote Bad}\r\n"
             "+{\\footnote INDEX:abcde}\r\n${\\footnote Good}\r\n"
             "+{\\footnote INDEX:00007}\r\n"); // "Bad, abcde" sorts first: no number, no message
    w->cbSelectHelpTopic->SetText("Good, 00007");
    w->cbSelectHelpTopic->onClick();
    EXPECT_EQ(modHelpContext().gHelpContextID, 7);
    w->cbSelectHelpTopic->SetText("Bad, abcde");
    w->cbSelectHelpTopic->onClick();
    EXPECT_EQ(modHelpContext().gHelpContextID, 7);
    dialogs::Script().answer(dialogs::vbOK);
    w->cbSelectHelpTopic->SetText("Bare");
    w->cbSelectHelpTopic->onClick();
    ASSERT_FALSE(dialogs::Script().asked().empty());
    EXPECT_EQ(dialogs::Script().asked().back().text, "Your RTF File has no Context IDs!");
    EXPECT_EQ(dialogs::Script().asked().back().title, "Invalid RTF");
}

TEST_F(HelpContextIDTest, BadFilesEndInTheirMessages) {
    struct Case {
        const char* file;
        const char* bytes;
        std::size_t errors; // messages shown
        bool stays;         // the window stays open
        std::size_t items;  // items listed
        const char* shown;  // the last message's title and procedure or text
    };
    const Case cases[] = {
        {"C:\\BLANK.HH", "#define A_B 1\r\n\r\n", 0, true, 1, ""}, // the empty line gives no item
        {"C:\\EMPTY.HH", "", 1, true, 0,
         "No Help Topics: No help topics were found in C:\\EMPTY.HH."},
        // A title on the file's last line is read like any other.
        {"C:\\CUT.RTF", "${\\footnote A}\r\n+{\\footnote INDEX:00001}\r\n${\\footnote B}", 0, true,
         2, ""},
        {"C:\\PLAIN.RTF", "{\\rtf1\\ansi Just text.\\par\r\n}\r\n", 1, true, 0,
         "No Help Topics: No help topics were found in C:\\PLAIN.RTF."},
        {"C:\\VARS.BAS", "Attribute VB_Name = \"modVars\"\r\nGlobal gName As String\r\n", 1, true,
         0, "No Help Topics: No help topics were found in C:\\VARS.BAS."},
        {"C:\\NOTES.TXT", "x\r\n", 1, false, 0, "Unknown File Type: Unknown Context ID File Type!"},
    };
    for (const Case& c : cases) {
        dialogs::Script().clear();
        designers::frmHelpContextID* w = Open(c.file, c.bytes, true);
        EXPECT_EQ(Errors(), c.errors) << c.file;
        const auto& asked = dialogs::Script().asked();
        EXPECT_EQ(asked.empty() || asked.back().kind != dialogs::Kind::MsgBox
                      ? std::string()
                      : asked.back().title + ": " + asked.back().text,
                  c.shown)
            << c.file;
        EXPECT_EQ(designers::HelpContextID().IsLoaded(), c.stays) << c.file;
        if (c.stays) {
            EXPECT_EQ(Items(w).size(), c.items) << c.file;
        }
        td::FreeUnloaded();
    }
}

TEST_F(HelpContextIDTest, CancelAndMissingFileCloseTheWindow) {
    designers::frmHelpContextID* w = &*designers::HelpContextID();
    dialogs::Script().cancel();
    td::Click(w->pbOpenRTF);
    EXPECT_FALSE(designers::HelpContextID().IsLoaded());
    // Form_Unload must have run for this entry to be gone, so a cancel takes the full unload path.
    EXPECT_FALSE(core::IsFormLoaded("frmHelpContextID"));
    td::FreeUnloaded();

    w = &*designers::HelpContextID();
    // This file is never written to the disk, so the dialog succeeds and the open itself fails.
    dialogs::Script().file("C:\\GONE.HH").answer(dialogs::vbOK);
    td::Click(w->pbOpenRTF);
    ASSERT_FALSE(dialogs::Script().asked().empty());
    EXPECT_EQ(dialogs::Script().asked().back().text, "Can't open Help Context File: \nC:\\GONE.HH");
    EXPECT_EQ(dialogs::Script().asked().back().title, "Project File Error");
    EXPECT_FALSE(designers::HelpContextID().IsLoaded());
    EXPECT_FALSE(core::modMain().gHelpTopicFormOpen);
}

TEST_F(HelpContextIDTest, SetIndexWritesTheNumberIntoTheSelectedControls) {
    disk.copySample();
    core::Settings().gVBDesignName = "Microsoft Visual Basic [design]";
    ide.emplace();
    ide->Start();
    ASSERT_TRUE(ide->Open("C:\\SAMPLE\\Sample.vbp"));
    core::modMain().gAddInEnabled = true;
    // SetIndex starts its walk at this object; with it null, the click would return before
    // reaching any form.
    core::modMain().gVBInstance = ide->Model().ApplicationObject();

    designers::frmHelpContextID* w = &*designers::HelpContextID();
    td::Click(w->pbSetIndex); // no form open: nothing happens

    auto form = ide->Model().FindComponent("frmMain");
    ASSERT_TRUE(form);
    ide->Model().ShowDesigner(form);
    form->design->Select({form->design->Find("cmdCount"), form->design->Find("lblCount")});
    // Starting from 0 ensures that the 321 found below came from the file just opened.
    modHelpContext().gHelpContextID = 0;
    w = Open("C:\\APP.HH", "#define IDH_COUNT 321\r\n");
    td::Click(w->pbSetIndex);
    // Both properties are checked because they are written separately, and a refused write would
    // pass without a message.
    EXPECT_EQ(vbrt::CLng(form->design->Find("cmdCount")->Get("HelpContextID")), 321);
    EXPECT_EQ(vbrt::CLng(form->design->Find("cmdCount")->Get("WhatsThisHelpID")), 321);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(HelpContextIDTest, MenuLineOpensOneWindowAtATime) {
    core::modMain().gAddInEnabled = true;
    core::SelectHelpTopicObj line;
    line.AfterClick();
    ASSERT_TRUE(designers::HelpContextID().IsLoaded());
    EXPECT_TRUE(designers::HelpContextID()->Visible());
    EXPECT_TRUE(core::modMain().gHelpTopicFormOpen);

    // While the window is open (here hidden by the user's other work) the line opens no other.
    designers::HelpContextID()->Hide();
    line.AfterClick();
    // Still hidden after the second click: the line neither showed the existing window again nor
    // replaced it with a visible one.
    EXPECT_FALSE(designers::HelpContextID()->Visible());
}

} // namespace
