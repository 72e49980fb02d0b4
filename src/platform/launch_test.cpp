/*
 * Checks that requests are recorded, that real programs receive their arguments unchanged, and
 * that text files reach the desktop's viewer or the fallback window. The tests expect recording to
 * be on and the request list to be empty when they begin. Those that need real launches turn
 * recording off and put it back at the end.
 */
#include "platform/launch.h"

#include "platform/events.h"
#include "platform/textviewer.h"
#include "testsupport/temp_root.h"
#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace launch = platform::launch;

namespace {

using testsupport::ErrorOf;

} // namespace

TEST(Launch, ProgramsGetTheirArgumentsAsTheyStand) {
    launch::Start("gedit", {"C:\\A B\\x.txt", "; rm -rf ~", "$(id)"});
    ASSERT_EQ(launch::Requests().size(), 1u);
    EXPECT_EQ(launch::Requests()[0].kind, launch::Request::Program);
    EXPECT_EQ(launch::Requests()[0].program, "gedit");
    EXPECT_EQ(launch::Requests()[0].arguments,
              (std::vector<std::string>{"C:\\A B\\x.txt", "; rm -rf ~", "$(id)"}));

    // While recording, Start returns before it tries the program, so the failures below could not
    // occur.
    launch::RecordOnly(false);
    EXPECT_EQ(ErrorOf([] { launch::Start("no-such-program-mendwright"); }), 53);
    EXPECT_EQ(ErrorOf([] { launch::Start(""); }), 53);

    // A real program gets each argument whole: blanks, a semicolon and $( ) reach no shell.
    testsupport::TempRoot disk;
    const std::string dir = disk.native("C:\\");
    launch::Start("touch", {dir + "/A B;touch x", dir + "/$(id)"});
    // The program runs detached and Start does not wait for it. touch handles its arguments in
    // order, so once the second file exists the first has been made as well.
    platform::events::WaitUntil([&] { return disk.exists("C:\\$(id)"); }, 10);
    EXPECT_TRUE(disk.exists("C:\\A B;touch x"));
    EXPECT_TRUE(disk.exists("C:\\$(id)"));
    // A shell would have split the first argument at its blank and left a file named "A".
    EXPECT_FALSE(disk.exists("C:\\A"));
    launch::RecordOnly(true);
}

TEST(Launch, ATextFileGoesToTheViewerOnlyWhenItExists) {
    testsupport::TempRoot disk;
    disk.write("C:\\MENDWRIT\\ChgdCode.Txt", "report\r\n");
    launch::ShowTextFile("C:\\MENDWRIT\\ChgdCode.Txt");
    EXPECT_EQ(ErrorOf([] { launch::ShowTextFile("C:\\MENDWRIT\\None.Txt"); }), 53);
    // The failed request counts too, because it is recorded before the file is looked for.
    ASSERT_EQ(launch::Requests().size(), 2u);
    EXPECT_EQ(launch::Requests()[0].kind, launch::Request::TextFile);
    EXPECT_EQ(launch::Requests()[0].file, "C:\\MENDWRIT\\ChgdCode.Txt");
}

// The desktop's viewer when it takes the file; else the program's own text window with the
// file's text under its Windows path.
TEST(Launch, ATextFileWithNoDesktopViewerOpensInAPlainTextWindow) {
    testsupport::TempRoot disk;
    disk.write("C:\\MENDWRIT\\ChgdCode.Txt", "Programmer: Ann\r\nForm1.frm  Added 03/14/1997\r\n");
    launch::RecordOnly(false);
    std::vector<std::string> opened;
    for (bool desktop : {true, false}) {
        SCOPED_TRACE(desktop ? "desktop viewer" : "no desktop viewer");
        // The lambda refers to this pass's desktop variable, so each pass has to install its own
        // opener before it shows the file.
        launch::UseDesktopOpener([&](const std::string& linuxPath) {
            opened.push_back(linuxPath);
            return desktop;
        });
        // The spelling differs from the file on disk on purpose: the opener must get the name as
        // it stands on disk, while the window title keeps the spelling that was asked for.
        launch::ShowTextFile("C:\\mendwrit\\chgdcode.txt");
        platform::TextViewer* viewer = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* v = dynamic_cast<platform::TextViewer*>(w); v && v->isVisible()) {
                viewer = v;
            }
        }
        ASSERT_EQ(viewer != nullptr, !desktop);
        EXPECT_EQ(opened.back(), disk.native("C:\\MENDWRIT\\ChgdCode.Txt"));
        if (viewer) {
            EXPECT_EQ(viewer->windowTitle(), "C:\\mendwrit\\chgdcode.txt");
            // The text widget reports each CR LF of the file as a single LF.
            EXPECT_EQ(viewer->toPlainText(), "Programmer: Ann\nForm1.frm  Added 03/14/1997\n");
            EXPECT_TRUE(viewer->isReadOnly());
            viewer->close();
        }
    }
    // Even with no opener at all, a missing file must end in the error and not in an empty text
    // window.
    launch::UseDesktopOpener(nullptr);
    EXPECT_EQ(ErrorOf([] { launch::ShowTextFile("C:\\MENDWRIT\\None.Txt"); }), 53);
    launch::RecordOnly(true);
}
