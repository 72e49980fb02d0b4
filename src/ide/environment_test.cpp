/*
 * Drives an Environment through whole operations on a sample project copied to the test disk:
 * opening, saving, removing, reloading, editing code, searching and pasting controls. SetUp writes
 * the files, connects a recording receiver and opens the project, so a test begins with a loaded
 * project, no messages waiting and an empty event list. The tests act through env and then compare
 * the bytes on disk, the recorded events and the messages taken. Expected texts, names and
 * positions come from the sample sources, so editing those sources can change results here.
 */
#include "ide/environment.h"

#include "platform/clipboard.h"
#include "platform/fs.h"
#include "testsupport/temp_root.h"
#include "testsupport/testenv.h"
#include "vbrt/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ide {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// SetUp copies these seven files and the unchanged-save test compares them again. They load as
// five components: the .vbp is the project itself and frmMain.frx belongs to frmMain.
const char* const kSampleFiles[] = {"Sample.vbp",    "frmMain.frm",    "frmMain.frx",
                                    "frmAbout.frm",  "frmOptions.frm", "modMain.bas",
                                    "clsCounter.cls"};

// Binary mode keeps CR LF pairs and the bytes of the .frx as they are, which the byte comparisons
// depend on. A file that cannot be opened gives an empty string.
std::string ReadSource(const std::string& name) {
    std::ifstream in(std::string(MW_SOURCE_DIR) + "/examples/sample/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class EnvironmentTest : public testsupport::TempRootTest {
protected:
    void SetUp() override {
        for (const char* name : kSampleFiles)
            disk.write(std::string("C:\\SAMPLE\\") + name, ReadSource(name));
        // The receiver is connected before the project opens, so loading may record events too;
        // they are cleared at the end of SetUp so that a test's ElementsAre lists just its own.
        receiver = std::make_shared<RecordingReceiver>();
        env.ConnectFileEvents(receiver);
        ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Sample.vbp"));
        ASSERT_THAT(env.TakeMessages(), ElementsAre());
        receiver->events.clear();
    }
    // A function that returns a value cannot use ASSERT_, so an unknown name is recorded as a
    // failure and the null pointer still goes back to the caller.
    std::shared_ptr<Component> Get(const std::string& name) {
        auto c = env.FindComponent(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // Opens the component's code window on the procedure with the text between the marks
    // selected.
    void SelectIn(const std::string& component, const std::string& procedure,
                  const std::string& text) {
        auto c = Get(component);
        env.ShowCode(c, procedure);
        std::string shown = env.ShownText(c);
        // Positions count within the text shown, not the whole module. An empty text is found at
        // 0, which gives an empty selection at the start of the procedure.
        size_t at = shown.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        env.SetSelection(c, at, at + text.size());
    }
    Environment env;
    // Shared with env, so a test can set cancelWrites or read events while the environment is
    // using the same object.
    std::shared_ptr<RecordingReceiver> receiver;
};

TEST_F(EnvironmentTest, SavingEveryComponentUnchangedGivesTheSameBytes) {
    ASSERT_EQ(env.Components().size(), 5u);
    for (const auto& c : env.Components())
        EXPECT_TRUE(env.SaveComponent(c).ok) << c->name;
    EXPECT_TRUE(env.SaveProject().ok);
    for (const char* name : kSampleFiles)
        EXPECT_EQ(disk.read(std::string("C:\\SAMPLE\\") + name), ReadSource(name)) << name;
}

// An unmodified component is still written when it is saved. A form with a companion gives two
// events, the .frm before the .frx, and -1 is the success flag.
TEST_F(EnvironmentTest, SaveReportsEveryFileWrittenWithItsFullName) {
    EXPECT_TRUE(env.SaveComponent(Get("frmMain")).ok);
    EXPECT_TRUE(env.SaveComponent(Get("modMain")).ok);
    EXPECT_THAT(receiver->events, ElementsAre("AfterWriteFile C:\\SAMPLE\\frmMain.frm -1",
                                              "AfterWriteFile C:\\SAMPLE\\frmMain.frx -1",
                                              "AfterWriteFile C:\\SAMPLE\\modMain.bas -1"));
}

TEST_F(EnvironmentTest, FailedWriteReportsZeroAndKeepsTheFile) {
    auto main = Get("frmMain");
    main->design->Root().Set("Caption", Value("Changed"));
    // The first rename fails, so the test covers a save that breaks at that step: the old bytes
    // must still be under the file's name and the event must carry 0 instead of -1.
    platform::fs::FailNth(platform::fs::Op::Rename, 1);
    SaveResult r = env.SaveComponent(main);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(receiver->events.front(), "AfterWriteFile C:\\SAMPLE\\frmMain.frm 0");
    EXPECT_EQ(disk.read("C:\\SAMPLE\\frmMain.frm"), ReadSource("frmMain.frm"));
    // The flag has to survive a failed save, otherwise the change would look as if it were already
    // on disk.
    EXPECT_TRUE(main->modified);
}

TEST_F(EnvironmentTest, AWriteAReceiverCancelsLeavesTheFilesAsTheyWere) {
    auto main = Get("frmMain");
    main->design->Root().Set("Caption", Value("Changed"));
    // Changing the companion's bytes as well lets the test notice an .frx written although the
    // .frm was cancelled.
    main->design->frx = "new pictures";
    receiver->cancelWrites = true;
    SaveResult r = env.SaveComponent(main);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "C:\\SAMPLE\\frmMain.frm: writing cancelled");
    // A cancelled write gives no AfterWriteFile at all, unlike a failed one, which is reported
    // with 0.
    EXPECT_THAT(receiver->events, ElementsAre());
    EXPECT_EQ(disk.read("C:\\SAMPLE\\frmMain.frm"), ReadSource("frmMain.frm"));
    EXPECT_EQ(disk.read("C:\\SAMPLE\\frmMain.frx"), ReadSource("frmMain.frx"));
    EXPECT_TRUE(main->modified);
}

TEST_F(EnvironmentTest, NeverSavedAndIncompleteComponentsAreNotWritten) {
    auto fresh = env.NewComponent(ComponentKind::Module);
    EXPECT_FALSE(env.SaveComponent(fresh).ok);
    auto about = Get("frmAbout");
    // Set by hand here; the file readers set it when they meet a problem in the file.
    about->incomplete = true;
    EXPECT_FALSE(env.SaveComponent(about).ok);
    EXPECT_THAT(receiver->events, ElementsAre());
    // One message for two refused saves: the incomplete form is named, while the component that
    // has no file yet is refused without a message.
    EXPECT_THAT(env.TakeMessages(), ElementsAre(HasSubstr("frmAbout.frm")));
}

TEST_F(EnvironmentTest, RemoveLeavesTheFileAndAddFileBringsItBack) {
    auto options = Get("frmOptions");
    env.ShowDesigner(options);
    env.RemoveComponent(options);
    EXPECT_FALSE(env.FindComponent("frmOptions"));
    // The designer was the one window open, so removing its component must leave no active window
    // behind.
    EXPECT_FALSE(env.ActiveWindow());
    EXPECT_TRUE(disk.exists("C:\\SAMPLE\\frmOptions.frm"));
    // The path differs from the file's name in letter case: the file is found all the same, and
    // the event repeats the path as it was given.
    env.AddFile("c:\\sample\\FRMOPTIONS.FRM");
    EXPECT_TRUE(env.FindComponent("frmOptions"));
    EXPECT_THAT(receiver->events, ElementsAre("AfterRemoveFile C:\\SAMPLE\\frmOptions.frm",
                                              "AfterAddFile c:\\sample\\FRMOPTIONS.FRM"));
    try {
        env.AddFile("C:\\SAMPLE\\Missing.bas");
        FAIL();
    } catch (const vbrt::VbError& e) {
        // 53 is the language's number for a file not found.
        EXPECT_EQ(e.number(), 53);
    }
}

TEST_F(EnvironmentTest, ReloadDropsUnsavedChanges) {
    // Changes the code behind the environment's back. After Reload the component is looked up
    // again by name, because the old pointer need not be the one now in the project.
    Get("modMain")->code.SetText("' nothing\r\n");
    env.Reload();
    EXPECT_THAT(env.CodeText(Get("modMain")), HasSubstr("CenterOnScreen"));
    // An environment in which no project was opened has nothing to reload and must throw.
    Environment fresh;
    try {
        fresh.Reload();
        FAIL();
    } catch (const vbrt::VbError& e) {
        EXPECT_GT(e.number(), 0);
    }
}

TEST_F(EnvironmentTest, CopyCutAndPasteOfCodeGoThroughTheClipboard) {
    platform::clipboard::SetText("before");
    SelectIn("frmAbout", "cmdClose_Click", "");
    env.EditCopy(); // nothing selected: the clipboard stays
    EXPECT_EQ(platform::clipboard::GetText(), "before");

    SelectIn("frmAbout", "cmdClose_Click", "Unload Me");
    env.EditCut();
    EXPECT_EQ(platform::clipboard::GetText(), "Unload Me");
    EXPECT_THAT(env.ShownText(Get("frmAbout")), ::testing::Not(HasSubstr("Unload")));
    // The cut leaves the caret where the text was and each paste moves it behind what was
    // inserted, so two pastes give the text twice in a row.
    env.EditPaste();
    env.EditPaste();
    EXPECT_THAT(env.ShownText(Get("frmAbout")), HasSubstr("Unload MeUnload Me\r\n"));
    EXPECT_TRUE(Get("frmAbout")->modified);

    platform::clipboard::SetText("a\nb");
    env.EditPaste(); // lines end in CR LF in the code
    EXPECT_THAT(env.ShownText(Get("frmAbout")), HasSubstr("a\r\nb"));
}

// The code window shows one section; what is typed or pasted at its end stays on lines of that
// section and never joins the first line of the next one.
TEST_F(EnvironmentTest, TextAtTheEndOfASectionKeepsItsOwnLine) {
    auto mod = Get("modMain");
    const std::string before = mod->code.Text();
    const std::string next = "' Puts a form in the middle of the screen.\r\n";
    // An empty procedure name shows the declarations at the top of the module.
    env.ShowCode(mod, "");
    // The position just past the section's last line end, where an insertion could run into the
    // comment line that opens the next section.
    const size_t end = env.ShownText(mod).size();
    env.SetSelection(mod, end, end);
    // Each character is an edit of its own at the current caret, as when typing. The last argument
    // marks it as typed, and such a run is undone in one step.
    for (char ch : std::string("Dim x"))
        env.EditText(mod, env.View(mod).caret, 0, std::string(1, ch), true);
    EXPECT_THAT(mod->code.Text(), HasSubstr("Global gSpeed As Integer\r\n\r\nDim x\r\n" + next));
    EXPECT_EQ(env.View(mod).caret, end + 5); // after the typed text, before its line end
    EXPECT_THAT(env.ShownText(mod), ::testing::EndsWith("Dim x\r\n"));

    // The typed run is one step.
    EXPECT_TRUE(env.Undo());
    EXPECT_EQ(mod->code.Text(), before);

    // A selection to the end replaced, and the last line end deleted.
    const std::string shown = env.ShownText(mod);
    // The search starts at gSpeed so that an earlier Integer is not taken. The range replaced runs
    // to the end of the section, line ends included, and one line end must come back after Long.
    const size_t from = shown.find("Integer\r\n\r\n", shown.find("gSpeed"));
    env.EditText(mod, from, shown.size() - from, "Long", false);
    EXPECT_THAT(mod->code.Text(), HasSubstr("Global gSpeed As Long\r\n" + next));
    // Deletes just the section's final CR LF; the text must stay the same, since the next section
    // has to begin on its own line.
    env.EditText(mod, env.ShownText(mod).size() - 2, 2, "", false);
    EXPECT_THAT(mod->code.Text(), HasSubstr("Global gSpeed As Long\r\n" + next));
}

TEST_F(EnvironmentTest, SelectAllTakesTheProcedureShown) {
    auto main = Get("frmMain");
    env.ShowCode(main, "cmdOptions_Click");
    env.SelectAllShown();
    env.EditCopy();
    // The blank line after End Sub belongs to the procedure shown, so it is copied too.
    EXPECT_EQ(platform::clipboard::GetText(),
              "Private Sub cmdOptions_Click()\r\n    frmOptions.Show 1\r\nEnd Sub\r\n\r\n");
}

TEST_F(EnvironmentTest, F7ShowsTheCodeOfTheActiveDesigner) {
    env.ShowDesigner(Get("frmOptions"));
    env.ShowActiveFormCode();
    ASSERT_TRUE(env.ActiveWindow());
    EXPECT_EQ(env.ActiveWindow()->kind, WindowKind::Code);
    EXPECT_EQ(env.ActiveWindow()->component->name, "frmOptions");
}

TEST_F(EnvironmentTest, LastPositionGoesBackThroughTheProceduresShown) {
    auto main = Get("frmMain");
    env.ShowCode(main, "Form_Load");
    // The caret is placed before leaving Form_Load so that the way back can be seen to restore it.
    // Three places are shown, so two steps back succeed and the third finds nothing.
    env.SetSelection(main, 5, 5);
    env.ShowCode(main, "cmdCount_Click");
    env.ShowCode(Get("modMain"), "");
    EXPECT_TRUE(env.LastPosition());
    ASSERT_TRUE(env.ActiveWindow());
    EXPECT_EQ(*env.ActiveWindow(), (WindowRef{WindowKind::Code, main})); // its window again
    EXPECT_EQ(env.View(main).procedure, "cmdCount_Click");
    EXPECT_TRUE(env.LastPosition());
    EXPECT_EQ(env.View(main).procedure, "Form_Load");
    EXPECT_EQ(env.View(main).caret, 5u);
    EXPECT_FALSE(env.LastPosition());
}

TEST_F(EnvironmentTest, FindNextSearchesTheModuleAndWraps) {
    auto main = Get("frmMain");
    env.ShowCode(main, "");
    // Lower-case text finds dlgFile.Action, so letter case is ignored. The match lies in another
    // procedure, and the view has to switch to it.
    ASSERT_TRUE(env.FindNext("dlgfile.action"));
    EXPECT_EQ(env.View(main).procedure, "mnuFileOpen_Click");
    std::string shown = env.ShownText(main);
    EXPECT_EQ(shown.substr(env.View(main).SelStart(), env.View(main).SelLength()),
              "dlgFile.Action");
    ASSERT_TRUE(env.FindNext("mCounter"));
    EXPECT_EQ(env.View(main).procedure, ""); // wrapped round to the declarations
    ASSERT_TRUE(env.FindNext("mCounter"));
    EXPECT_EQ(env.View(main).procedure, "cmdCount_Click");
    // Text that is nowhere in the module must end the search with false after wrapping.
    EXPECT_FALSE(env.FindNext("NoSuchText"));
}

TEST_F(EnvironmentTest, MissingComponentIsReportedWithTheProjectLine) {
    disk.write("C:\\SAMPLE\\Broken.vbp",
               "Form=frmMain.frm\r\nModule=modGone; modGone.bas\r\nName=\"Broken\"\r\n");
    ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Broken.vbp"));
    EXPECT_THAT(env.TakeMessages(),
                ElementsAre(HasSubstr("C:\\SAMPLE\\Broken.vbp(2): File not found")));
    EXPECT_EQ(env.Components().size(), 1u);
    EXPECT_EQ(env.ProjectName(), "Broken");
}

TEST_F(EnvironmentTest, BrokenComponentOpensButIsNeverWritten) {
    std::string broken = ReadSource("frmAbout.frm");
    broken.erase(broken.find("   End\r\n   Begin VB.Label lblTitle"), 9); // cmdClose's End
    disk.write("C:\\SAMPLE\\frmAbout.frm", broken);
    ASSERT_TRUE(env.OpenProject("C:\\SAMPLE\\Sample.vbp"));
    EXPECT_THAT(env.TakeMessages(),
                Contains(HasSubstr("C:\\SAMPLE\\frmAbout.frm(2): Begin without End")));
    EXPECT_EQ(env.Components().size(), 5u);
    auto about = Get("frmAbout");
    EXPECT_TRUE(about->incomplete);
    EXPECT_FALSE(env.SaveComponent(about).ok);
    // The refused save must leave the damaged text exactly as it was.
    EXPECT_EQ(disk.read("C:\\SAMPLE\\frmAbout.frm"), broken);
}

TEST_F(EnvironmentTest, CustomControlsBringTheirObjectLineWhenPasted) {
    auto main = Get("frmMain"), about = Get("frmAbout");
    env.ShowDesigner(main);
    main->design->Select({main->design->Find("dlgFile")});
    env.EditCopy();
    env.ShowDesigner(about);
    env.EditPaste();
    ASSERT_TRUE(about->design->Find("dlgFile"));
    EXPECT_EQ(about->design->Find("dlgFile")->ClassName(), "MSComDlg.CommonDialog");
    EXPECT_EQ(vbrt::CLng(about->design->Find("dlgFile")->Get("_Version")), 65536);
    ASSERT_TRUE(env.SaveComponent(about).ok);
    std::string text = disk.read("C:\\SAMPLE\\frmAbout.frm");
    // The Object line has to follow the VERSION line directly, ahead of the form's Begin line.
    EXPECT_EQ(text.find("VERSION 4.00\r\nObject = \"{F9043C88"), 0u);
    // A second environment reads the saved files, so the pasted block must also load without a
    // message.
    Environment again;
    ASSERT_TRUE(again.OpenProject("C:\\SAMPLE\\Sample.vbp"));
    EXPECT_THAT(again.TakeMessages(), ElementsAre());
}

} // namespace
} // namespace ide
