/*
 * Exercises the help window with a generated HTML file, a missing file and the program's own help
 * file, both directly and through the common dialog's help action. The checks read the shared
 * request log and the script of message boxes. Exact counts, such as five requests, need a log
 * that is empty when the test starts.
 */
#include "platform/help.h"

#include "platform/dialogs.h"
#include "platform/fs.h"
#include "testsupport/temp_root.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace help = platform::help;
namespace dialogs = platform::dialogs;

namespace {

// A help file in a temporary folder, named by its Windows path.
class HelpFile : public testing::Test {
protected:
    void SetUp() override {
        QFile f(dir_.filePath("MendWrit.hlp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The topic stands below a screenful of contents.
        QByteArray contents;
        for (int i = 0; i < 100; ++i) {
            contents += "<p>Line " + QByteArray::number(i) + " of the contents</p>";
        }
        // The lone byte E9 is é in Windows-1252 but not valid UTF-8, so finding "Café" in the
        // window also checks how the file's bytes are decoded.
        f.write("<html><body><h1>Contents</h1>" + contents +
                "<h2><a name=\"1033\"></a>Appearance</h2><p>Caf\xE9</p></body></html>");
        path_ = "Z:" + dir_.filePath("MendWrit.hlp").toStdString();
    }

    QTemporaryDir dir_;
    std::string path_;
};

} // namespace

TEST_F(HelpFile, ContentsAndTopicsByContextFallingBackToTheContents) {
    help::ShowContents(path_);
    ASSERT_NE(help::Window(), nullptr);
    EXPECT_TRUE(help::Window()->isVisible());
    EXPECT_TRUE(help::Window()->toPlainText().contains(QString::fromUtf8("Café")));

    auto top = [] { return help::Window()->verticalScrollBar()->value(); };
    EXPECT_EQ(top(), 0);
    help::ShowContext(path_, 1033);
    EXPECT_GT(top(), 0); // scrolled down to the topic
    // No anchor is named 1042, so the view has to come back from the topic the previous call
    // scrolled to.
    help::ShowContext(path_, 1042);
    EXPECT_EQ(top(), 0);
    // Scrolls away first, so that the zero after the unknown command proves a move and not a
    // leftover position.
    help::ShowContext(path_, 1033);
    help::Show(path_, 0x101); // a command the window does not know: the contents
    EXPECT_EQ(top(), 0);

    const auto& r = help::Requests();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].file, path_);
    EXPECT_EQ(r[0].command, help::HELP_CONTENTS);
    EXPECT_EQ(r[0].topic, "");
    EXPECT_EQ(r[1].topic, "1033");
    EXPECT_EQ(r[1].context, 1033);
    EXPECT_EQ(r[2].topic, "");
    EXPECT_EQ(r[4].topic, "");

    help::Show(path_, help::HELP_QUIT);
    // Either outcome counts as closed: Qt defers the deletion, so the pointer may still be set
    // just after close().
    EXPECT_FALSE(help::Window() && help::Window()->isVisible());
}

TEST_F(HelpFile, TheCommonDialogsHelpActionOpensIt) {
    dialogs::CommonDialog cd;
    cd.HelpFile = path_;
    cd.HelpCommand = help::HELP_CONTEXT;
    cd.HelpContext = 1033;
    EXPECT_TRUE(cd.Action(dialogs::CommonDialog::kHelp));
    ASSERT_EQ(help::Requests().size(), 1u);
    EXPECT_EQ(help::Requests()[0].topic, "1033");
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST(Help, AMissingFileGetsAMessageNamingIt) {
    // The answer is queued beforehand because the message box comes up inside ShowContents.
    dialogs::Script().answer(dialogs::vbOK);
    help::ShowContents("C:\\NOWHERE\\MendWrit.hlp");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_NE(dialogs::Script().asked()[0].text.find("C:\\NOWHERE\\MendWrit.hlp"),
              std::string::npos);
    // Reading fails before openWindow is reached, so no window is created.
    EXPECT_EQ(help::Window(), nullptr);
}

TEST(Help, TheProgramsHelpFileOpensAtItsContents) {
    testsupport::TempRoot disk;
    help::ShowContents(platform::fs::ProgramDir() + "\\MendWrit.hlp");
    ASSERT_NE(help::Window(), nullptr);
    EXPECT_TRUE(help::Window()->toPlainText().contains("Mendwright Help"));
}
