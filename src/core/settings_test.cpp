#include "core/settings.h"

#include "platform/fs.h"
#include "testsupport/smalldisk.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = platform::fs;
using ::testing::ElementsAre;

namespace {

struct Message {
    std::string text;
    int flags;
    std::string title;
    // Lets ElementsAre compare whole messages.
    bool operator==(const Message&) const = default;
};

class SettingsTest : public testsupport::TempRootTest {
protected:
    SettingsTest() {
        core::Settings().showMessage = [this](const std::string& text, int flags,
                                              const std::string& title) {
            shown.push_back({text, flags, title});
        };
        core::Settings().yield = [this] { ++yields; };
        // The settings path is built from gWinDir, so it has to be set before a test body runs.
        core::GetWindowsDir();
    }
    ~SettingsTest() override {
        // Both callbacks capture this fixture, while the settings state lives outside it; clearing
        // them leaves no pointer to a destroyed object.
        core::Settings().showMessage = nullptr;
        core::Settings().yield = nullptr;
    }

    std::vector<Message> shown;
    int yields = 0;
};

const Message kInstalled{"Mendwright has successfully written it's INI\n"
                         "file and registered itself with Visual Basic.  \n"
                         "Mendwright will now load automatically when\n"
                         "you execute Visual Basic.",
                         64, "Mendwright Initialized"};
// Holds only the fixed part of the text; the real message goes on with a line break and the
// error's description.
const Message kInstallFailed{"Mendwright can't write it's INI file to your\n"
                             "Windows Directory.  Please clear up the \n"
                             "problem and reexecute Mendwright.",
                             16, "Mendwright Initialization Error"};

// The failed install's message, naming the file that failed on its last line.
auto InstallFailedNaming(const std::string& file) {
    // Checks the start and the end of the text and leaves the wording of the error between them
    // open.
    return ::testing::AllOf(
        ::testing::Field(&Message::text, ::testing::StartsWith(kInstallFailed.text + "\n")),
        ::testing::Field(&Message::text, ::testing::EndsWith(file)),
        ::testing::Field(&Message::flags, kInstallFailed.flags),
        ::testing::Field(&Message::title, kInstallFailed.title));
}

} // namespace

TEST_F(SettingsTest, FreshInstallReadsTheTemplateDefaults) {
    EXPECT_EQ(core::Settings().gWinDir, "C:\\WINDOWS");
    // With the file still missing, the lookup gives an empty string rather than an error.
    EXPECT_EQ(core::ReadIniValue("Configuration", "Left"), ""); // no file yet
    ASSERT_TRUE(core::InstallIniFile());
    EXPECT_THAT(shown, ElementsAre(kInstalled));
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), disk.read("C:\\MENDWRIT\\MendWrit.ini"));
    // Nothing was replaced, so there was nothing to back up.
    EXPECT_FALSE(disk.exists("C:\\WINDOWS\\mendwrit.bak"));

    core::ReadAllSettings();
    const core::SettingsState& s = core::Settings();
    EXPECT_EQ(s.gToolbarLeft, 2000);
    EXPECT_EQ(s.gToolbarTop, 0);
    EXPECT_EQ(s.gTabSize, 3);
    const std::pair<std::string, std::string> strings[] = {
        {s.gVBDesignName, "Microsoft Visual Basic [design]"},
        {s.gVBBreakName, "Microsoft Visual Basic [break]"},
        {s.gKeyFileSave, "%FS"},
        {s.gKeyFileRemove, "%FR"},
        {s.gKeyFilePrint, "%FP%C{ENTER}"},
        {s.gKeyViewProject, "%VR"},
        {s.gKeyViewToolbox, "%VX"},
        {s.gKeyCopy, "%EC"},
        {s.gKeyCut, "%ET"},
        {s.gKeyPaste, "%EP"},
        {s.gKeyEditFind, "%EF"},
        {s.gKeyViewCode, ""},
        {s.gKeyViewForm, ""},
        {s.gKeyLastProcedure, ""},
        {s.gKeyCloseWindows, "%-C"},
        {s.gDocCopyright, "Copyright:"},
        {s.gDocParameters, "Parameters:"},
        {s.gDocReturns, "Returns:"},
        {s.gDocName, "Name:"},
        {s.gDocPurpose, "Purpose:"},
        {s.gDocAuthor, "Author:"},
        {s.gDocDateCreated, "Date Created:"},
        {s.gCompanyName, std::string(30, ' ')},
        {s.gUserName, (core::AccountUserName() + std::string(30, ' ')).substr(0, 30)},
    };
    for (const auto& [actual, expected] : strings) {
        EXPECT_EQ(actual, expected);
    }
    // The comparison above would also pass with a blank account name on both sides; this rules
    // that out.
    EXPECT_FALSE(vbrt::Trim(s.gUserName).empty());
}

TEST_F(SettingsTest, InstallKeepsTheReplacedFileAndLosesNothingOnFailure) {
    // Written in upper case while the code asks for lower case: both spellings must reach the same
    // file.
    disk.write("C:\\WINDOWS\\MENDWRIT.INI", "[Configuration]\r\nLeft=1\r\n");
    ASSERT_TRUE(core::InstallIniFile());
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.bak"), "[Configuration]\r\nLeft=1\r\n");
    EXPECT_EQ(disk.read("C:\\WINDOWS\\MENDWRIT.INI"), disk.read("C:\\MENDWRIT\\MendWrit.ini"));

    // A failing rename leaves the settings file as it was.
    disk.write("C:\\WINDOWS\\MENDWRIT.INI", "mine");
    // The install gets as far as replacing the file, so its message names the target. The backup
    // has been made by then.
    fs::FailNth(fs::Op::Rename, 1);
    EXPECT_FALSE(core::InstallIniFile());
    EXPECT_EQ(disk.read("C:\\WINDOWS\\MENDWRIT.INI"), "mine");

    // Without a template nothing is deleted.
    std::filesystem::remove(disk.native("C:\\MENDWRIT\\MendWrit.ini"));
    // Now reading the template fails, before the target is touched. The letter case of the file
    // name in the message tells the two failures apart.
    EXPECT_FALSE(core::InstallIniFile());
    EXPECT_EQ(disk.read("C:\\WINDOWS\\MENDWRIT.INI"), "mine");
    EXPECT_THAT(shown, ElementsAre(kInstalled, InstallFailedNaming("\\mendwrit.ini"),
                                   InstallFailedNaming("\\MendWrit.ini")));
}

TEST_F(SettingsTest, UpdateIniFileRewritesOnlyTheLeftAndTopKeys) {
    // Each case gives a file before and after one update. In "blanks and case", LF, a lone CR and
    // a missing last line end all become CR LF, and both keys are found in spite of blanks and
    // letter case. In "another key", the values stay and only the line ends change.
    struct Case {
        const char* what;
        std::string key, before, after;
    } cases[] = {
        {"position", "Left", "[Configuration]\r\nLeft=2000\r\nTop=0\r\nTabSize=3\r\n",
         "[Configuration]\r\nLeft=00150\r\nTop=00000\r\nTabSize=3\r\n"},
        {"blanks and case", "Left", "  left = 1  \nTOP=2\rx=1",
         "Left=00150\r\nTop=00000\r\nx=1\r\n"},
        {"other keys kept", "Left",
         "[Hot]\r\nToolbarLeft=5\r\nLeftover=1\r\nMyTop=2\r\n; Left=3\r\n[Left=9]\r\n",
         "[Hot]\r\nToolbarLeft=5\r\nLeftover=1\r\nMyTop=2\r\n; Left=3\r\n[Left=9]\r\n"},
        {"no position lines", "Left", "[Configuration]\r\nTabSize=3\r\n",
         "[Configuration]\r\nTabSize=3\r\n"},
        {"any section", "Left", "[A]\r\nLeft=1\r\n[B]\r\nTop=2\r\n",
         "[A]\r\nLeft=00150\r\n[B]\r\nTop=00000\r\n"},
        {"another key", "Top", "Left=1\nTop=2\n", "Left=1\r\nTop=2\r\n"},
        {"empty lines kept", "Left", "\r\n\n\rLeft=1", "\r\n\r\n\r\nLeft=00150\r\n"},
    };
    for (const auto& c : cases) {
        disk.write("C:\\WINDOWS\\mendwrit.ini", c.before);
        // The values are passed and written as text, so their leading zeros must survive.
        core::UpdateIniFile("Configuration", c.key, "00150", "00000");
        EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), c.after) << c.what;
    }
    // One yield for each of the seven cases, also for those that change no value.
    EXPECT_EQ(yields, 7);
    EXPECT_TRUE(shown.empty());
    // Hidden files are listed too, so a temporary file left behind by a replacement would show.
    EXPECT_THAT(fs::DirList("C:\\WINDOWS\\*.*", fs::vbHidden), ElementsAre("mendwrit.ini"));
}

TEST_F(SettingsTest, UpdateIniFileFailuresLeaveTheFile) {
    core::UpdateIniFile("Configuration", "Left", "00001", "00002");
    disk.write("C:\\WINDOWS\\mendwrit.ini", "Left=5\r\n");
    fs::FailNth(fs::Op::Rename, 1);
    core::UpdateIniFile("Configuration", "Left", "00001", "00002");
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), "Left=5\r\n");
    EXPECT_THAT(shown, ElementsAre(Message{"cant open mendwrit.ini", 0, ""},
                                   Message{"cant open mendwrit.ini\nPath/File access error: "
                                           "C:\\WINDOWS\\mendwrit.ini",
                                           0, ""}));
}

// A full disk that stays full: the position is not stored, the file keeps its bytes and the
// message names it; by fault injection, and on a real full disk where one can be mounted.
TEST_F(SettingsTest, ThePositionWriteOnAFullDiskLeavesTheFile) {
    const std::string before = "[Configuration]\r\nLeft=02000\r\nTop=00000\r\nTabSize=3\r\n";
    const Message full{"cant open mendwrit.ini\nDisk full: C:\\WINDOWS\\mendwrit.ini", 0, ""};
    disk.write("C:\\WINDOWS\\mendwrit.ini", before);
    for (fs::Op op : {fs::Op::Write, fs::Op::ShortWrite}) {
        fs::FailFrom(op, 1, fs::kDiskFull);
        core::UpdateIniFile("Configuration", "Left", "00150", "00060");
        fs::ClearFaults();
    }
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), before);
    EXPECT_THAT(shown, ElementsAre(full, full));
    EXPECT_THAT(fs::DirList("C:\\WINDOWS\\*.*", fs::vbHidden), ElementsAre("mendwrit.ini"));

    testsupport::SmallDisk small(disk, "C:\\WINDOWS", 64 * 1024);
    if (!small.mounted()) {
        GTEST_SKIP() << small.reason();
    }
    disk.write("C:\\WINDOWS\\mendwrit.ini", before);
    small.fill();
    shown.clear();
    core::UpdateIniFile("Configuration", "Left", "00150", "00060");
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), before);
    EXPECT_THAT(shown, ElementsAre(full));
    EXPECT_THAT(fs::DirList("C:\\WINDOWS\\*.*", fs::vbHidden),
                ElementsAre("filler", "mendwrit.ini"));
}

TEST_F(SettingsTest, NumbersAreTheLeadingNumberRoundedToSixteenBits) {
    // "  12abc" shows that leading blanks and trailing text are ignored; 2.5 and 3.5 show halves
    // going to the even number.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"", 0},          {"abc", 0},        {"  12abc", 12},
                 {"2.5", 2},       {"3.5", 4},        {"-32768", -32768},
                 {"40000", 32767}, {"-40000", -32768}}; // a place beyond 16 bits: the nearest
    for (const auto& c : cases) {
        disk.write("C:\\WINDOWS\\mendwrit.ini", std::string("[Configuration]\r\nLeft=") + c.text);
        core::ReadConfiguration();
        EXPECT_EQ(core::Settings().gToolbarLeft, c.value) << c.text;
        // The file has no TabSize line, and a missing number reads as 0.
        EXPECT_EQ(core::Settings().gTabSize, 0);
    }
    // One above the 16-bit maximum: a position would be brought down to 32767, but the tab size
    // must raise the overflow error.
    disk.write("C:\\WINDOWS\\mendwrit.ini", "[Configuration]\r\nTabSize=32768\r\n");
    try {
        core::ReadConfiguration();
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no overflow";
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST_F(SettingsTest, NamesAreThirtyCharacters) {
    disk.write("C:\\WINDOWS\\mendwrit.ini",
               "[Configuration]\r\nUserName=Ann Smith\r\n"
               "CompanyName=A company with a name longer than thirty\r\n");
    core::LoadUserNames();
    // Nine characters and 21 blanks; the company name below is cut after its 30th character.
    EXPECT_EQ(core::Settings().gUserName, "Ann Smith                     ");
    EXPECT_EQ(core::Settings().gCompanyName, "A company with a name longer t");
}

TEST_F(SettingsTest, AByteOrderMarkHidesNoSection) {
    // Saved by an editor that marks UTF-8: the mark stands before the first section's name.
    disk.write("C:\\WINDOWS\\mendwrit.ini",
               "\xEF\xBB\xBF[Configuration]\r\nLeft=120\r\nTop=45\r\nTabSize=4\r\n"
               "[LanguageSendkeys]\r\nVBDesignName=[design]\r\n");
    // The section must be found although three bytes stand before its bracket.
    core::ReadConfiguration();
    EXPECT_EQ(core::Settings().gToolbarLeft, 120);
    EXPECT_EQ(core::Settings().gTabSize, 4);
    core::UpdateIniFile("Configuration", "Left", "00300", "00010");
    const std::string after = disk.read("C:\\WINDOWS\\mendwrit.ini");
    // The marked line has no "=", so the update copies it unchanged, mark included, and still
    // rewrites the Left line after it.
    EXPECT_TRUE(after.starts_with("\xEF\xBB\xBF[Configuration]\r\nLeft=00300\r\n")) << after;
}
