/*
 * Opens the Setup window through the tool registry, types into its boxes and compares the settings
 * file before and after each button. The fixture starts each test from a copy of the template
 * settings, which the expected values such as %FS and a tab length of 3 come from. Later tests
 * make the write fail by injected faults, a full disk or a read-only file, and expect one message,
 * unchanged bytes and a window that stays open.
 */
#include "core/intversion.h"

#include "core/hotbuttons.h"
#include "core/settings.h"
#include "core/setupboxes.h"
#include "core/toolregistry.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/profile.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "testsupport/smalldisk.h"
#include "testsupport/temp_root.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <sys/stat.h>

#include <functional>

namespace {

namespace dialogs = platform::dialogs;
namespace forms = platform::forms;
namespace td = testsupport;
using ::testing::HasSubstr;

const char* const kFile = "C:\\WINDOWS\\mendwrit.ini";

class IntVersionTest : public td::TempRootTest {
protected:
    IntVersionTest() {
        core::GetWindowsDir();
        // Gives the test settings of its own, so writes never reach the template.
        disk.write(kFile, disk.read("C:\\MENDWRIT\\MendWrit.ini"));
    }
    ~IntVersionTest() override {
        core::IntVersion().Unload();
        td::FreeUnloaded();
    }

    // Installing the tool bar enters the Setup window in the registry; RunTool then finds it by
    // name, the way a tool is started.
    core::frmIntVersion& Open() {
        core::InstallToolBar();
        core::RunTool("frmIntVersion");
        return *core::IntVersion();
    }
    forms::TextBox* Box(const char* name) { return core::IntVersion()->Box(name); }
    // The old text is cleared directly, the new one arrives as typed keys, so the box's length
    // limit applies to it.
    void Retype(const char* name, const std::string& text) {
        Box(name)->SetText("");
        td::Type(Box(name), text);
    }
    std::string Value(const char* section, const char* key) {
        return core::ReadIniValue(section, key);
    }
};

// The window shows the settings the file holds: the user's own keys, not the design texts.
TEST_F(IntVersionTest, OpensCentredWithTheSettingsTheFileHolds) {
    // Written before Open, because the boxes read the file once, while the window loads.
    platform::profile::WritePrivateProfileString("LanguageSendkeys", "FileSave", "%DS", kFile);
    platform::profile::WritePrivateProfileString("LanguageSendkeys", "VBDesignName",
                                                 "Microsoft Visual Basic [Entwurf]", kFile);
    platform::profile::WritePrivateProfileString("Configuration", "TabSize", "8", kFile);
    platform::profile::WritePrivateProfileString("Configuration", "UserName", "Ann Lee", kFile);
    core::frmIntVersion& setup = Open();
    EXPECT_EQ(setup.Caption(), "Setup");
    EXPECT_FALSE(setup.MinButton());
    EXPECT_FALSE(setup.MaxButton());
    const auto& screen = platform::windows::Screen();
    // A tolerance of 15 twips is one pixel at 15 twips to the pixel.
    EXPECT_NEAR(setup.Left() + setup.Width() / 2, screen.Width() / 2.0, 15);
    EXPECT_NEAR(setup.Top() + setup.Height() / 2, screen.Height() / 2.0, 15);
    for (const core::SetupBoxLayout& layout : core::LanguageBoxTable()) {
        EXPECT_EQ(Box(layout.name)->Text(), Value("LanguageSendkeys", layout.key)) << layout.name;
        EXPECT_TRUE(Box(layout.name)->FontBold()) << layout.name;
    }
    EXPECT_EQ(Box("txtFileSave")->Text(), "%DS");
    EXPECT_EQ(Box("txtVBDesign")->Text(), "Microsoft Visual Basic [Entwurf]");
    EXPECT_EQ(Box("txtEditCopy")->Text(), "%EC"); // as the template has it
    EXPECT_EQ(Box("txtTabSize")->Text(), "8");
    EXPECT_EQ(Box("txtUserName")->Text(), "Ann Lee");
    EXPECT_EQ(Box("txtCompanyName")->Text(), "");
}

// Nothing typed: every button leaves the file byte for byte as it was, whatever it holds.
TEST_F(IntVersionTest, TheSettingsAreWrittenBackUnchangedWhenNothingWasTyped) {
    // The text holds what a careless rewrite would lose: a comment line, spaces around an equals
    // sign and absent keys. Its FilePrint value has 19 characters, more than the 12 that can be
    // typed into txtFilePrintCode.
    const std::string mine = "; Ann's own keys\r\n[LanguageSendkeys]\r\nFileSave = %DS\r\n"
                             "FilePrint=%DD%C{ENTER}{ENTER}\r\nVBDesignName=Microsoft Visual "
                             "Basic [Entwurf]\r\n[Configuration]\r\nTabSize=4\r\nLeft=02000\r\n";
    for (const char* button : {"pbOk", "pbSetTabSize", "pbSetUser"}) {
        SCOPED_TRACE(button);
        disk.write(kFile, mine);
        core::frmIntVersion& setup = Open();
        // Gaining the focus selects the text and leaving turns keystrokes to upper case; these are
        // upper case already, so neither step makes a difference to save.
        td::Focus(Box("txtFileSave")); // passing through a box types nothing
        td::Focus(Box("txtFilePrintCode"));
        td::Click(td::Find(&setup, button));
        // With nothing to write, each of the three buttons still closes the window.
        EXPECT_FALSE(core::IntVersion().IsLoaded());
        EXPECT_EQ(disk.read(kFile), mine);
        td::FreeUnloaded();
    }
}

// Typed values reach the file with keystrokes in upper case and without outer spaces: "%ed"
// becomes %ED. A cleared box keeps its key with an empty value, and a key that was absent and left
// empty is not added. New keys go to the end of their section, VBBreakName before EditFind
// although EditFind was typed first. The 9 typed as tab length is dropped.
TEST_F(IntVersionTest, SetNonEnglishVersionWritesWhatWasTypedAndNeverTabSize) {
    disk.write(kFile, "[Configuration]\r\nTabSize=5\r\n[LanguageSendkeys]\r\nViewCode=%VC\r\n"
                      "FileSave=%DS\r\nCloseWindows=%-S\r\n");
    core::frmIntVersion& setup = Open();
    Retype("txtEditFind", "%ed");
    Retype("txtVBBreak", " Programme [pause] ");
    Retype("txtTabSize", "9");
    Box("txtCloseWindows")->SetText("");
    td::Click(td::Find(&setup, "pbOk"));
    EXPECT_FALSE(core::IntVersion().IsLoaded());
    EXPECT_EQ(disk.read(kFile), "[Configuration]\r\nTabSize=5\r\n[LanguageSendkeys]\r\n"
                                "ViewCode=%VC\r\nFileSave=%DS\r\nCloseWindows=\r\n"
                                "VBBreakName=Programme [pause]\r\nEditFind=%ED\r\n");
}

TEST_F(IntVersionTest, SetOptionsWritesOnlyTheTabLengthAndLeavesTheLoadedStepAlone) {
    core::Settings().gTabSize = 3;
    const std::string before = disk.read(kFile);
    core::frmIntVersion& setup = Open();
    Retype("txtTabSize", "4");
    // Typed but not set: this button saves its own box, so the file keeps %FS.
    Retype("txtFileSave", "%xs");
    td::Click(td::Find(&setup, "pbSetTabSize"));
    EXPECT_FALSE(core::IntVersion().IsLoaded());
    EXPECT_EQ(Value("Configuration", "TabSize"), "4");
    EXPECT_EQ(Value("LanguageSendkeys", "FileSave"), "%FS");
    EXPECT_EQ(core::Settings().gTabSize, 3); // until the next connection
}

// The company name typed has 33 characters and stops at 30, after "Thi". The cut already shows in
// the box before the button is clicked.
TEST_F(IntVersionTest, SetUserWritesTheNameAndCompanyCutToThirtyCharacters) {
    core::frmIntVersion& setup = Open();
    Retype("txtUserName", "Ann Lee");
    Retype("txtCompanyName", "A Company Name Longer Than Thirty");
    EXPECT_EQ(Box("txtCompanyName")->Text(), "A Company Name Longer Than Thi");
    td::Click(td::Find(&setup, "pbSetUser"));
    EXPECT_FALSE(core::IntVersion().IsLoaded());
    EXPECT_EQ(Value("Configuration", "UserName"), "Ann Lee");
    EXPECT_EQ(Value("Configuration", "CompanyName"), "A Company Name Longer Than Thi");
    // The tab length sits in the same section and must come through the write untouched.
    EXPECT_EQ(Value("Configuration", "TabSize"), "3");
}

TEST_F(IntVersionTest, CloseWritesNothing) {
    const std::string before = disk.read(kFile);
    core::frmIntVersion& setup = Open();
    Retype("txtTabSize", "7");
    td::Click(td::Find(&setup, "pbCancel"));
    EXPECT_FALSE(core::IntVersion().IsLoaded());
    EXPECT_EQ(disk.read(kFile), before);
}

TEST_F(IntVersionTest, BoxesKeepTheirLimits) {
    Open();
    // Each kept text fills its box exactly: 3, 12, 1 and 30 characters. The caption is the
    // exception, whose box keeps whatever is typed.
    const std::pair<const char*, std::string> cases[] = {
        {"txtFileSave", "%FS"},
        {"txtFilePrintCode", "%FP%C{ENTER}"},
        {"txtTabSize", "1"},
        {"txtVBDesign", "A caption longer than any limit of the keystroke boxes"},
        {"txtUserName", "Someone Whose Name Is Rather L"},
    };
    for (const auto& [name, kept] : cases) {
        // The tab length is overfilled with a second digit, the others with three letters that
        // must not appear.
        Retype(name, kept == "1" ? "12" : kept + "XYZ");
        const std::string expected = std::string(name) == "txtVBDesign" ? kept + "XYZ" : kept;
        EXPECT_EQ(Box(name)->Text(), expected) << name;
    }
}

TEST_F(IntVersionTest, KeystrokesTakeUpperCaseOnLeavingTheirBoxCaptionsDoNot) {
    Open();
    for (const core::SetupBoxLayout& layout : core::LanguageBoxTable()) {
        Retype(layout.name, "%ab");
        // Moving the focus away is what triggers the upper case; reading the text earlier would
        // still give "%ab".
        td::Focus(Box("txtTabSize"));
        EXPECT_EQ(Box(layout.name)->Text(), layout.keystroke ? "%AB" : "%ab") << layout.name;
    }
    Retype("txtUserName", "ann");
    td::Focus(Box("txtTabSize"));
    EXPECT_EQ(Box("txtUserName")->Text(), "ann");
}

TEST_F(IntVersionTest, EnterMovesToTheNextBoxWithoutTypingAndFocusSelectsTheTrimmedText) {
    Open();
    td::Focus(Box("txtFileSave"));
    // One key press covers both halves of the handling: the text stays as it was and the focus
    // arrives in the next box, where all three characters are selected.
    td::Key(Box("txtFileSave"), Qt::Key_Return);
    EXPECT_EQ(Box("txtFileSave")->Text(), "%FS");
    EXPECT_EQ(QApplication::focusWidget(), Box("txtFileRemove"));
    EXPECT_EQ(Box("txtFileRemove")->SelStart(), 0u);
    EXPECT_EQ(Box("txtFileRemove")->SelLength(), 3u);

    // Without its outer spaces the text has 10 characters, and the selection takes that many from
    // position 0. The two leading blanks are among them, so the last two letters reached are "e"
    // and "a".
    Box("txtVBBreak")->SetText("  VB [break]  ");
    td::Focus(Box("txtVBBreak"));
    EXPECT_EQ(Box("txtVBBreak")->SelStart(), 0u);
    EXPECT_EQ(Box("txtVBBreak")->SelText(), "  VB [brea"); // as many as the trimmed text has
}

TEST_F(IntVersionTest, AFailedWriteNamesTheFileAndKeepsTheWindowOpen) {
    core::frmIntVersion& setup = Open();
    Retype("txtTabSize", "6");
    // Both faults are set after the window is open and the text is typed, so they strike the save
    // and not the preparation.
    platform::fs::FailNth(platform::fs::Op::Rename, 1);
    platform::fs::FailNth(platform::fs::Op::Write, 1);
    dialogs::Script().clear();
    // The scripted answer closes the message box that the failed write raises.
    dialogs::Script().answer(dialogs::vbOK);
    td::Click(td::Find(&setup, "pbSetTabSize"));
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_THAT(dialogs::Script().asked()[0].text, HasSubstr(kFile));
    EXPECT_TRUE(core::IntVersion().IsLoaded());
    EXPECT_EQ(Value("Configuration", "TabSize"), "3");
}

// A full disk that stays full: the settings file keeps its bytes and the message names it; by
// fault injection, and on a real full disk where a small one can be mounted.
TEST_F(IntVersionTest, AFullDiskLeavesTheSettingsAsTheyWere) {
    // The disk is filled only once the window is open and its texts are typed. Both buttons are
    // then tried in the same window, which works because a failure leaves it open with the texts
    // in place.
    auto setOnFullDisk = [&](const std::function<void()>& fill) {
        core::frmIntVersion& setup = Open();
        Retype("txtFileSave", "%DS");
        Retype("txtTabSize", "6");
        const std::string before = disk.read(kFile);
        fill();
        for (const char* button : {"pbOk", "pbSetTabSize"}) {
            dialogs::Script().clear();
            dialogs::Script().answer(dialogs::vbOK);
            td::Click(td::Find(&setup, button));
            ASSERT_EQ(dialogs::Script().asked().size(), 1u) << button;
            EXPECT_EQ(dialogs::Script().asked()[0].text,
                      "Mendwright can't write its settings to C:\\WINDOWS\\mendwrit.ini.");
            EXPECT_TRUE(core::IntVersion().IsLoaded()) << button;
            EXPECT_EQ(disk.read(kFile), before) << button;
        }
        platform::fs::ClearFaults();
        // The window is still open after the failures, so it has to be unloaded before the next
        // round opens it again.
        core::IntVersion().Unload();
        td::FreeUnloaded();
    };
    // From the first write on, every write fails, unlike FailNth in the test above, which fails a
    // single one.
    setOnFullDisk(
        [] { platform::fs::FailFrom(platform::fs::Op::Write, 1, platform::fs::kDiskFull); });

    // Read before the small disk takes the place of C:\WINDOWS, then written onto it, so the
    // second round starts from the same settings.
    const std::string settings = disk.read(kFile);
    testsupport::SmallDisk small(disk, "C:\\WINDOWS");
    // The round with injected faults has already run here, so a skip gives up only the real disk.
    if (!small.mounted()) {
        GTEST_SKIP() << small.reason();
    }
    disk.write(kFile, settings);
    setOnFullDisk([&] { small.fill(); });
}

// A settings file without write bits is read-only, also when the program runs as root.
TEST_F(IntVersionTest, AReadOnlySettingsFileIsReportedAndLeftAsItWas) {
    for (const char* button : {"pbOk", "pbSetTabSize", "pbSetUser"}) {
        SCOPED_TRACE(button);
        core::frmIntVersion& setup = Open();
        // All three groups get a change, so whichever button is clicked has something to write;
        // without one the window would close with no attempt at the file.
        Retype("txtTabSize", "6");
        Retype("txtUserName", "Ann Lee");
        Retype("txtFileSave", "%XS");
        const std::string before = disk.read(kFile);
        ::chmod(disk.native(kFile).c_str(), 0444);
        dialogs::Script().clear();
        dialogs::Script().answer(dialogs::vbOK);
        td::Click(td::Find(&setup, button));
        ::chmod(disk.native(kFile).c_str(), 0644);
        // The write bits are restored before this check, because a failing ASSERT leaves the test
        // at once and would otherwise leave the file read-only.
        ASSERT_EQ(dialogs::Script().asked().size(), 1u);
        EXPECT_EQ(dialogs::Script().asked()[0].text,
                  "Mendwright can't write its settings to C:\\WINDOWS\\mendwrit.ini.");
        EXPECT_TRUE(core::IntVersion().IsLoaded());
        EXPECT_EQ(disk.read(kFile), before);
        core::IntVersion().Unload();
        td::FreeUnloaded();
    }
}

} // namespace
