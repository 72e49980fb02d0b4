/*
 * Takes a Connector through connecting, menu clicks and disconnecting, with scripted message
 * boxes, a recording tool bar and a disk of its own. A test usually writes the settings file,
 * connects, clicks lines by caption and then looks at the menu tree, the shared state in
 * core::modMain and core::Settings, the bar's counters and the file. Answers have to be queued
 * before the step that opens the box. The failure tests make a file, a tool or the bar go wrong
 * and check what remains of the menu and the settings.
 */
#include "core/connector.h"

#include "core/mainstate.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "core/toolregistry.h"
#include "ide/environment.h"
#include "platform/dialogs.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

namespace dialogs = platform::dialogs;

// A tool bar that records what the connection does with it.
class RecordingToolBar : public core::ToolBarHost {
public:
    // Raises before it changes anything while failShows is above zero, so shows counts only
    // successful calls. Each failure uses up one, which lets a second attempt succeed.
    void Show() override {
        if (failShows > 0) {
            --failShows;
            vbrt::Raise(5);
        }
        loaded = true;
        ++shows;
    }
    void Unload() override {
        loaded = false;
        ++unloads;
    }
    bool IsLoaded() const override { return loaded; }
    int WindowState() const override { return state; }
    // Behaves like a window that returns to its normal place when it leaves the maximized state.
    // Leaving the minimized state moves nothing.
    void SetWindowState(int s) override {
        if (state == kMaximized && s == kNormal) {
            left = normalLeft;
            top = normalTop;
        }
        state = s;
    }
    int Left() const override { return left; }
    int Top() const override { return top; }

    bool loaded = false;
    int shows = 0;
    int unloads = 0;
    int failShows = 0;
    int state = kNormal;
    int left = 0, top = 0, normalLeft = 0, normalTop = 0;
};

class ConnectorTest : public testsupport::TempRootTest {
protected:
    // The callback turns a complaint from the dialog script into a test failure instead of letting
    // it pass unnoticed.
    void SetUp() override {
        core::ConnectServices();
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        core::SetToolBarHost(&bar);
    }
    // The host is set outside the fixture, while bar is a member that dies with it, so the pointer
    // has to be taken back here.
    void TearDown() override { core::SetToolBarHost(nullptr); }

    std::shared_ptr<core::Connector> Connect() {
        // make_shared is needed because Connector derives from enable_shared_from_this; an object
        // that no shared_ptr owns cannot hand out a pointer to itself.
        auto connector = std::make_shared<core::Connector>();
        connector->ConnectAddIn(env.ApplicationObject());
        return connector;
    }
    static void Disconnect(core::Connector& connector) {
        // DisconnectAddIn takes its argument by reference, so a variable is needed although its
        // value is not read afterwards.
        int16_t mode = 0;
        connector.DisconnectAddIn(mode);
    }
    // The add-in's sub-menus under Add-Ins.
    std::vector<ide::MenuNode*> SubMenus() {
        // The nodes still belong to the menu tree. Ask again after a disconnect instead of keeping
        // these pointers.
        std::vector<ide::MenuNode*> found;
        for (auto& child : env.AddInsMenu().children) {
            if (child->subMenu && child->caption == "Mendwright") {
                found.push_back(child.get());
            }
        }
        return found;
    }
    std::vector<std::string> LineCaptions() {
        std::vector<std::string> captions;
        // at(0) throws when there is no sub-menu, so a missing menu fails the test here instead of
        // reading past the vector.
        for (auto& line : SubMenus().at(0)->children) {
            captions.push_back(line->caption);
        }
        return captions;
    }
    // The caption has to match exactly, its "&" included. A caption that no line carries is a
    // failure, since otherwise a misspelt one would look like a click without effect.
    void Click(const std::string& caption) {
        for (auto& line : SubMenus().at(0)->children) {
            if (line->caption == caption) {
                env.ClickMenuLine(*line);
                return;
            }
        }
        ADD_FAILURE() << "no line " << caption;
    }
    std::string LastTitle() const {
        const auto& asked = dialogs::Script().asked();
        return asked.empty() ? "" : asked.back().title;
    }
    void WriteSettings(const std::string& configuration) {
        // The next section follows directly on the argument, so its last line must end in CR LF or
        // the section's heading would be glued to the last value.
        disk.write("C:\\WINDOWS\\mendwrit.ini", "[Configuration]\r\n" + configuration +
                                                    "[LanguageSendkeys]\r\nFileSave=%FS\r\n");
    }

    RecordingToolBar bar;
    ide::Environment env;
};

// The order in which the lines stand in the menu, which is not the order in which they are
// connected.
const std::vector<std::string> kAddOrder = {
    "Hot &Buttons",           "&Refresh Project",     "&MsgBox Designer", "&InputBox Designer",
    "Common&Dialog Designer", "Code &Finder",         "&External Editor", "Icon Cli&pper",
    "&Select Help Topic",     "&Setup Configuration", "&About Mendwright"};

TEST_F(ConnectorTest, ConnectsWithTheElevenLinesInTheirOrders) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=4\r\n");
    auto connector = Connect();
    EXPECT_TRUE(dialogs::Script().asked().empty());
    ASSERT_EQ(SubMenus().size(), 1u);
    EXPECT_EQ(LineCaptions(), kAddOrder);

    // Connected in slot order 0, 1, 2, 3, 7, 5, 4, 6, 8, 10, 9: the numbers rise that way.
    std::vector<std::pair<int32_t, std::string>> byCookie;
    for (auto& line : SubMenus()[0]->children) {
        ASSERT_EQ(line->connections.size(), 1u) << line->caption;
        byCookie.emplace_back(line->connections[0].cookie, line->caption);
    }
    // Pairs sort by their first member, the cookie, so the captions come out in the order of
    // connecting, whatever their place in the menu.
    std::sort(byCookie.begin(), byCookie.end());
    std::vector<std::string> connectOrder;
    for (auto& [cookie, caption] : byCookie) {
        connectOrder.push_back(caption);
    }
    EXPECT_EQ(connectOrder, (std::vector<std::string>{
                                "&MsgBox Designer", "&InputBox Designer", "Common&Dialog Designer",
                                "Code &Finder", "&Refresh Project", "&External Editor",
                                "Icon Cli&pper", "&About Mendwright", "&Select Help Topic",
                                "Hot &Buttons", "&Setup Configuration"}));

    const core::SettingsState& s = core::Settings();
    // These differ from the 2000, 0 and 3 of a fresh installation, so they show that the file was
    // read.
    EXPECT_EQ(s.gToolbarLeft, 1500);
    EXPECT_EQ(s.gToolbarTop, 700);
    EXPECT_EQ(s.gTabSize, 4);
    EXPECT_EQ(s.gKeyFileSave, "%FS");
    EXPECT_TRUE(core::modMain().gAddInEnabled);
    EXPECT_TRUE(core::modMain().gToolbarVisible);
    EXPECT_EQ(bar.shows, 1);
}

TEST_F(ConnectorTest, EachLineRunsItsOwnCommand) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    std::vector<std::string> ran;
    for (const char* tool : {"frmMsgBox", "frmInputBox", "frmCMDDesigner", "frmCodeFinder",
                             "frmEdit32", "frmImageClip", "frmHelpContextID", "frmIntVersion"}) {
        std::string name = tool;
        // The name is captured by value because the tool runs long after this turn of the loop is
        // over.
        core::RegisterTool(name, [name, &ran](int) { ran.push_back(name); });
    }
    auto connector = Connect();
    const std::pair<const char*, const char*> lines[] = {
        {"&MsgBox Designer", "frmMsgBox"},
        {"&InputBox Designer", "frmInputBox"},
        {"Common&Dialog Designer", "frmCMDDesigner"},
        {"Code &Finder", "frmCodeFinder"},
        {"&External Editor", "frmEdit32"},
        {"Icon Cli&pper", "frmImageClip"},
        {"&Select Help Topic", "frmHelpContextID"},
        {"&Setup Configuration", "frmIntVersion"},
    };
    for (auto [caption, tool] : lines) {
        ran.clear();
        Click(caption);
        EXPECT_EQ(ran, std::vector<std::string>{tool}) << caption;
    }
    EXPECT_TRUE(core::modMain().gSearchProject);

    // The editor and the help-topic window open only while they are not open already.
    ran.clear();
    // The tools registered above only note their names and do not set these flags, so the test
    // sets them itself to play two open windows.
    core::modMain().gEditorOpen = true;
    core::modMain().gHelpTopicFormOpen = true;
    Click("&External Editor");
    Click("&Select Help Topic");
    EXPECT_TRUE(ran.empty());

    // Refresh asks first; Cancel leaves the project alone.
    dialogs::Script().cancel();
    Click("&Refresh Project");
    EXPECT_EQ(LastTitle(), "Confirm Refresh");
    EXPECT_EQ(dialogs::Script().asked().back().flags, 33);
}

TEST_F(ConnectorTest, AFailingToolIsReportedNotPassedToTheEnvironment) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    // The error starts in the tool, and the handler of the line catches it and names itself in the
    // box. Without that the error would leave Click and break off the test.
    core::RegisterTool("frmMsgBox", [](int) { vbrt::Raise(53, "File not found: C:\\X.TXT"); });
    auto connector = Connect();
    dialogs::Script().answer(dialogs::vbOK);
    Click("&MsgBox Designer");
    EXPECT_EQ(LastTitle(), "Mendwright: System Error");
    EXPECT_NE(dialogs::Script().asked().back().text.find("\"MsgBoxObj.AfterClick\""),
              std::string::npos);
}

TEST_F(ConnectorTest, RefreshOfANeverSavedProjectReportsTheError) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    auto connector = Connect();
    // Two answers, because two boxes follow: the first confirms the refresh and the second closes
    // the error message.
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
    Click("&Refresh Project");
    EXPECT_EQ(LastTitle(), "Refresh Error");
    EXPECT_EQ(dialogs::Script().asked().back().flags, 16);
}

TEST_F(ConnectorTest, HotButtonsHidesThenShowsTheBarWithoutStoringItsPlace) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    auto connector = Connect();
    // The place is moved away from the stored 1500 and 700, so that a write on hiding the bar
    // would show up in the comparison at the end.
    bar.left = 3000;
    bar.top = 900;
    const std::string before = disk.read("C:\\WINDOWS\\mendwrit.ini");
    Click("Hot &Buttons");
    EXPECT_FALSE(core::modMain().gToolbarVisible);
    EXPECT_FALSE(bar.loaded);
    Click("Hot &Buttons");
    EXPECT_TRUE(core::modMain().gToolbarVisible);
    EXPECT_TRUE(bar.loaded);
    // One show comes from connecting and one from the second click.
    EXPECT_EQ(bar.shows, 2);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), before);
}

TEST_F(ConnectorTest, ASecondInstanceIsRefusedAndHarmless) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    auto first = Connect();
    // The two environments have separate menus but share core::modMain, and the count there is
    // what gives the second connection away.
    ide::Environment other;
    auto second = std::make_shared<core::Connector>();
    dialogs::Script().answer(dialogs::vbOK);
    second->ConnectAddIn(other.ApplicationObject());
    EXPECT_EQ(LastTitle(), "Already In Use");
    EXPECT_EQ(dialogs::Script().asked().back().text,
              "Mendwright can only be used in one instance of VB.");
    EXPECT_EQ(dialogs::Script().asked().back().flags, 64);
    EXPECT_EQ(core::modMain().gConnectionCount, 1);

    // The refused object holds no live connection, so its disconnect must not lower the count,
    // remove the first one's menu or unload the bar they share. Only the disconnect of the first
    // object brings the count from 1 to 0.
    Disconnect(*second);
    EXPECT_EQ(core::modMain().gConnectionCount, 1);
    ASSERT_EQ(SubMenus().size(), 1u);
    EXPECT_EQ(bar.unloads, 0);

    Disconnect(*first);
    EXPECT_EQ(core::modMain().gConnectionCount, 0);
    EXPECT_TRUE(SubMenus().empty());
}

TEST_F(ConnectorTest, FirstConnectionInstallsTheSettingsWithTheDefaultPlace) {
    // No settings file has been written here, so connecting installs one and reports it in the box
    // answered by this line.
    dialogs::Script().answer(dialogs::vbOK);
    auto connector = Connect();
    EXPECT_EQ(LastTitle(), "Mendwright Initialized");
    const core::SettingsState& s = core::Settings();
    EXPECT_EQ(s.gToolbarLeft, 2000);
    EXPECT_EQ(s.gToolbarTop, 0);
    EXPECT_EQ(s.gTabSize, 3);
    EXPECT_EQ(SubMenus().size(), 1u);
}

TEST_F(ConnectorTest, NoTemplateMeansNoMenuAndNoBar) {
    // The user's settings file is missing too, so without the template there is nothing to install
    // from, and connecting ends before the menu is added.
    std::remove(disk.native("C:\\MENDWRIT\\MendWrit.ini").c_str());
    dialogs::Script().answer(dialogs::vbOK);
    auto connector = Connect();
    EXPECT_EQ(LastTitle(), "Mendwright Initialization Error");
    EXPECT_TRUE(SubMenus().empty());
    EXPECT_EQ(bar.shows, 0);
    // The flag is set even after a failed start, so it does not prove that the menu exists.
    EXPECT_TRUE(core::modMain().gAddInEnabled);
}

// A place stored on a wider screen is read as the nearest 16-bit value: the user's settings
// stay.
TEST_F(ConnectorTest, APlaceBeyondSixteenBitsIsReadAsTheNearestThatFits) {
    // 40000 lies above 32767 and -40000 below -32768, so each goes to the nearer end of the range.
    // No answer is queued, since this case is settled without a message.
    const std::string user = "[Configuration]\r\nLeft=40000\r\nTop=-40000\r\nTabSize=4\r\n";
    disk.write("C:\\WINDOWS\\mendwrit.ini", user);
    auto connector = Connect();
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), user);
    const core::SettingsState& s = core::Settings();
    EXPECT_EQ(s.gToolbarLeft, 32767);
    EXPECT_EQ(s.gToolbarTop, -32768);
    EXPECT_EQ(s.gTabSize, 4);
}

TEST_F(ConnectorTest, AnOutOfRangeValueReinstallsTheTemplateAndGoesOn) {
    // Unlike a place, a tab size beyond 16 bits is not brought into range. The user's file is kept
    // as mendwrit.bak, the template takes its place and connecting goes on with that. The valid
    // Left=400 is given up with the rest, which is why 2000 is expected below.
    const std::string user = "[Configuration]\r\nLeft=400\r\nTop=10\r\nTabSize=40000\r\n";
    disk.write("C:\\WINDOWS\\mendwrit.ini", user);
    dialogs::Script().answer(dialogs::vbOK);
    auto connector = Connect();
    EXPECT_EQ(LastTitle(), "Mendwright Initialized");
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.bak"), user);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), disk.read("C:\\MENDWRIT\\MendWrit.ini"));
    const core::SettingsState& s = core::Settings();
    EXPECT_EQ(s.gToolbarLeft, 2000);
    EXPECT_EQ(s.gToolbarTop, 0);
    EXPECT_EQ(s.gTabSize, 3);
    ASSERT_EQ(SubMenus().size(), 1u);
    EXPECT_EQ(LineCaptions(), kAddOrder);
    EXPECT_TRUE(core::modMain().gToolbarVisible);
}

TEST_F(ConnectorTest, AFailureAfterTheMenuWasAddedLeavesOneMenu) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    // The first Show fails when the menu already stands. What the first attempt added has to be
    // taken back before the second, or there would be two sub-menus or lines with two connections.
    bar.failShows = 1;
    dialogs::Script().answer(dialogs::vbOK);
    auto connector = Connect();
    EXPECT_EQ(LastTitle(), "Mendwright Initialized");
    ASSERT_EQ(SubMenus().size(), 1u);
    EXPECT_EQ(LineCaptions(), kAddOrder);
    for (auto& line : SubMenus()[0]->children) {
        EXPECT_EQ(line->connections.size(), 1u) << line->caption;
    }
    // The failed call is not counted, so the one show belongs to the second attempt.
    EXPECT_EQ(bar.shows, 1);
}

TEST_F(ConnectorTest, DisconnectStoresTheBarsPlace) {
    struct Case {
        const char* name;
        int state;
        int left, top;
        int normalLeft, normalTop;
        // A place is stored as five digits with leading zeros, 700 as 00700. Values are held
        // between 0 and 32767 first: -4800 becomes 00000, and both 40000 and 123456 become 32767,
        // so the field never needs a sixth digit or a sign.
        const char* stored;
    };
    const Case cases[] = {
        {"normal", core::ToolBarHost::kNormal, 1500, 700, 0, 0, "Left=01500\r\nTop=00700\r\n"},
        {"maximized", core::ToolBarHost::kMaximized, 0, 0, 2400, 1200,
         "Left=02400\r\nTop=01200\r\n"},
        {"minimized", core::ToolBarHost::kMinimized, -4800, 11520, 0, 0,
         "Left=00000\r\nTop=11520\r\n"},
        {"beyond 16 bits", core::ToolBarHost::kNormal, 40000, 5, 0, 0,
         "Left=32767\r\nTop=00005\r\n"},
        {"beyond five digits", core::ToolBarHost::kNormal, 123456, 5, 0, 0,
         "Left=32767\r\nTop=00005\r\n"},
    };
    for (const Case& c : cases) {
        // Written again for each row, because the disconnect of the row before has left its own
        // place in the file. The bar is shared by the rows as well, so its fields are set anew
        // below.
        WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
        auto connector = Connect();
        bar.state = c.state;
        bar.left = c.left;
        bar.top = c.top;
        bar.normalLeft = c.normalLeft;
        bar.normalTop = c.normalTop;
        Disconnect(*connector);
        EXPECT_FALSE(bar.loaded) << c.name;
        EXPECT_NE(disk.read("C:\\WINDOWS\\mendwrit.ini").find(c.stored), std::string::npos)
            << c.name << ": " << disk.read("C:\\WINDOWS\\mendwrit.ini");
        // A maximized bar has to go back to normal before its place is read, or 0 and 0 would be
        // stored instead of 2400 and 1200. A minimized one is read as it is and stays minimized.
        if (c.state == core::ToolBarHost::kMaximized) {
            EXPECT_EQ(bar.state, core::ToolBarHost::kNormal);
        }
        if (c.state == core::ToolBarHost::kMinimized) {
            EXPECT_EQ(bar.state, core::ToolBarHost::kMinimized);
        }
    }
}

TEST_F(ConnectorTest, DisconnectLeavesAReadOnlySettingsFileAsItWas) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    auto connector = Connect();
    bar.left = 3000;
    bar.top = 900;
    const std::string before = disk.read("C:\\WINDOWS\\mendwrit.ini");
    ::chmod(disk.native("C:\\WINDOWS\\mendwrit.ini").c_str(), 0444);
    // Clears what was asked during connecting, so that the count of one below covers the
    // disconnect alone.
    dialogs::Script().clear();
    dialogs::Script().answer(dialogs::vbOK);
    Disconnect(*connector);
    ::chmod(disk.native("C:\\WINDOWS\\mendwrit.ini").c_str(), 0644);
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text,
              "cant open mendwrit.ini\nPath/File access error: C:\\WINDOWS\\mendwrit.ini");
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), before);
    // The bar has to go even when its place could not be stored.
    EXPECT_FALSE(bar.loaded);
}

TEST_F(ConnectorTest, DisconnectWithTheBarHiddenStoresNothing) {
    WriteSettings("Left=1500\r\nTop=700\r\nTabSize=3\r\n");
    auto connector = Connect();
    Click("Hot &Buttons");
    bar.loaded = true; // loaded again without being shown, e.g. for its handle
    // Being loaded is not enough for the place to be stored. The bar was hidden by the click, so
    // the disconnect unloads it and removes the menu but leaves the file alone.
    const std::string before = disk.read("C:\\WINDOWS\\mendwrit.ini");
    Disconnect(*connector);
    EXPECT_FALSE(bar.loaded);
    EXPECT_EQ(disk.read("C:\\WINDOWS\\mendwrit.ini"), before);
    EXPECT_TRUE(SubMenus().empty());
}

} // namespace
