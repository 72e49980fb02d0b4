/*
 * Exercises printing at three levels: a recording printer that keeps documents in memory, a Qt
 * printer that writes a PDF file, and the Qt printer on a print queue set up for the test. The
 * same life cycle runs through them: Print opens a document when none is open, NewPage divides it,
 * and EndDoc finishes it or KillDoc drops it, after which the same object can begin another.
 * Failures are expected as vbrt::VbError with a number. Orientation options and tab expansion are
 * plain functions, checked with tables of cases.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/fs.h"
#include "testsupport/printsystem.h"
#include "vbrt/error.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace printer = platform::printer;
namespace dialogs = platform::dialogs;

namespace {

// Counts page objects in the raw PDF. The [^s] leaves out the /Type /Pages tree node, so two pages
// under one such node give 2, not 3. A file that cannot be opened gives -1, which matches no
// expected count.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString pdf = QString::fromLatin1(f.readAll());
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST(RecordingPrinter, KeepsLinesWithTheirFontsPerPageAndDocument) {
    // Tests print on a recording printer from the start.
    auto* p0 = dynamic_cast<printer::RecordingPrinter*>(&printer::Current());
    ASSERT_NE(p0, nullptr);
    printer::RecordingPrinter& p = *p0;
    p.SetOrientation(printer::vbPRORLandscape);
    p.SetFontName("Courier");
    p.Print("a");
    // Bold is set after "a" and must not reach back to that line, while Courier has to carry over
    // the page break to "b".
    p.SetFontBold(true);
    p.NewPage();
    p.Print("b");
    p.EndDoc();
    // EndDoc closed the first document, so "c" opens a second one. KillDoc marks that one killed
    // but leaves it in Documents(), hence the size of 2 below.
    p.Print("c");
    p.KillDoc();

    ASSERT_EQ(p.Documents().size(), 2u);
    const auto& first = p.Documents()[0];
    EXPECT_TRUE(first.ended);
    EXPECT_EQ(first.orientation, printer::vbPRORLandscape);
    ASSERT_EQ(first.pages.size(), 2u);
    EXPECT_EQ(first.pages[0][0].text, "a");
    EXPECT_FALSE(first.pages[0][0].bold);
    EXPECT_EQ(first.pages[1][0].fontName, "Courier");
    EXPECT_TRUE(first.pages[1][0].bold);
    EXPECT_TRUE(p.Documents()[1].killed);
    EXPECT_FALSE(p.Open());

    // "a", "b" and "c" were three Print calls, so "d" is the fourth, the one that has to raise
    // 482.
    p.FailAt(4);
    try {
        p.Print("d");
        ADD_FAILURE() << "no error";
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 482);
    }
    try {
        p.SetOrientation(3);
        ADD_FAILURE() << "no error";
    } catch (const vbrt::VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

TEST(QtPrinter, WritesPdfPagesAndThrowsAKilledDocumentAway) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    auto p = printer::MakeQtPrinter(path);
    p->SetFontName("Courier");
    p->Print("Sub Main()");
    p->NewPage();
    p->Print("End Sub");
    p->EndDoc();
    EXPECT_EQ(pdfPages(path), 2);

    // With the first document's file gone, a file found at the end could only come from the killed
    // document.
    QFile::remove(path);
    p->Print("never printed");
    p->KillDoc();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(QtPrinter, WithoutAPrinterTheListingGoesToANewPdfWhosePathIsShown) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "a printer is installed";
    }
    QTemporaryDir home;
    // Both variables steer folder lookups into the temporary directory: without XDG_CONFIG_HOME
    // the configuration is looked for under HOME, so the user's own folder settings have no say.
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // An unrelated PDF in the same folder. The name filter below passes over it, so the count of 1
    // stands for the new listing alone.
    QFile old(home.filePath("keep.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    // The answer has to be queued before EndDoc, which shows the message naming the saved file.
    dialogs::Script().answer(dialogs::vbOK);
    auto p = printer::MakeQtPrinter();
    p->Print("x");
    p->EndDoc();

    const QStringList pdfs = QDir(home.path()).entryList({"Mendwright *.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const auto& asked = dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 1u);
    // The path as every other message shows one.
    EXPECT_EQ(asked[0].text, "The printout was saved as " +
                                 platform::fs::ToWindows(home.filePath(pdfs[0]).toStdString()) +
                                 ".");
    EXPECT_EQ(asked[0].text.find('/'), std::string::npos) << asked[0].text;
    EXPECT_EQ(pdfPages(home.filePath(pdfs[0])), 1);
}

TEST(QtPrinter, ReadsEveryFormOfTheOrientationOption) {
    const int P = printer::vbPRORPortrait;
    const int L = printer::vbPRORLandscape;
    // Where an option should decide, the fallback is the opposite of the expected result, so
    // ignoring the option fails the row: "landscape=false" starts from L and must give P. With the
    // value 9, with unrelated options or with none, the fallback itself must come back.
    const struct {
        printer::PrintOptions options;
        int fallback;
        int expected;
    } cases[] = {
        {{{"landscape", "true"}}, P, L}, // lpoptions -o landscape
        {{{"landscape", ""}}, P, L},
        {{{"Landscape", "Yes"}}, P, L},
        {{{"landscape", "on"}}, P, L},
        {{{"landscape", "false"}}, L, P},
        {{{"landscape", "no"}}, L, P},
        {{{"orientation-requested", "4"}}, P, L},
        {{{"orientation-requested", "5"}}, P, L}, // reverse landscape
        {{{"orientation-requested", "reverse-landscape"}}, P, L},
        {{{"orientation-requested", "3"}}, L, P},
        {{{"orientation-requested", "6"}}, L, P},
        {{{"orientation-requested", "portrait"}}, L, P},
        {{{"landscape", "true"}, {"orientation-requested", "3"}}, P, L}, // landscape goes first
        {{{"orientation-requested", "9"}}, L, L},
        {{{"media", "A4"}, {"sides", "two-sided-long-edge"}}, L, L},
        {{}, P, P},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.options) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(printer::OrientationFromOptions(c.options, c.fallback), c.expected) << shown;
    }
}

TEST(QtPrinter, TabsExpandToTheNextTabStop) {
    // A tab fills up to the next multiple of "every", not by a fixed width: "ab" ends at column 2
    // and gets six spaces, while "abcdefgh" already stands on a stop and gets eight. \xE9 is a
    // single byte and takes one column.
    const struct {
        const char* line;
        size_t every;
        const char* expected;
    } cases[] = {
        {"\tIf x Then", 8, "        If x Then"},
        {"\t\tx = 1", 8, "                x = 1"},
        {"ab\tc", 8, "ab      c"},
        {"abcdefgh\tc", 8, "abcdefgh        c"},
        {"x = 1\t' note\t\xE9t\xE9", 8, "x = 1   ' note  \xE9t\xE9"},
        {"\tx", 4, "    x"},
        {"no tabs", 8, "no tabs"},
        {"", 8, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printer::ExpandTabs(c.line, c.every), c.expected) << c.line;
    }
}

namespace {

// The program's printer on a print system of the test's own.
class PrintSystemTest : public testsupport::PrintSystemTest {
protected:
    // The error a finished document gives.
    static std::string EndDocError(printer::Printer& p) {
        // Returns an empty string when EndDoc succeeds, so a caller that expects a message fails
        // its own check.
        try {
            p.EndDoc();
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), 482);
            return e.description();
        }
        return "";
    }
};

} // namespace

TEST_F(PrintSystemTest, AJobIsTitledAfterItsDocumentAndKeepsTabbedText) {
    auto p = printer::MakeQtPrinter();
    p->SetDocName("Mendwright - MODPRINT.BAS");
    p->SetFontName("Courier");
    p->Print("Sub Main()");
    p->Print("\tIf bDone Then Exit Sub\t' done");
    p->EndDoc();
    EXPECT_TRUE(dialogs::Script().asked().empty()); // a queue, no PDF of its own

    const auto pdfs = testsupport::PrintSystem::TakePdfs();
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(testsupport::PrintSystem::PdfTitle(pdfs[0]), "Mendwright - MODPRINT.BAS");
    const auto pages = testsupport::PrintSystem::PdfPages(pdfs[0]);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_GE(pages[0].size(), 2u);
    EXPECT_EQ(pages[0][0], "Sub Main()");
    // The expected text has single spaces where tabs were printed, so this compares the words; the
    // indent is checked separately below.
    EXPECT_EQ(testsupport::PrintSystem::Words(pages[0][1]), "If bDone Then Exit Sub ' done");
    EXPECT_TRUE(pages[0][1].starts_with("    ")) << pages[0][1]; // indented by the tab
}

TEST_F(PrintSystemTest, TheQueuesSavedOrientationIsRead) {
    // One printer object serves the whole test, so each change has to be picked up when
    // Orientation is called, not remembered from creation.
    auto p = printer::MakeQtPrinter();
    EXPECT_EQ(p->Orientation(), printer::vbPRORPortrait);
    testsupport::PrintSystem::Command({"lpoptions", "-p", kQueue, "-o", "landscape"});
    EXPECT_EQ(p->Orientation(), printer::vbPRORLandscape);
    // "landscape" must be removed here: it goes before orientation-requested, so the later value 3
    // would otherwise still read as landscape.
    testsupport::PrintSystem::Command(
        {"lpoptions", "-p", kQueue, "-r", "landscape", "-o", "orientation-requested=4"});
    EXPECT_EQ(p->Orientation(), printer::vbPRORLandscape);
    testsupport::PrintSystem::Command({"lpoptions", "-p", kQueue, "-o", "orientation-requested=3"});
    EXPECT_EQ(p->Orientation(), printer::vbPRORPortrait);
    testsupport::PrintSystem::Command({"lpoptions", "-x", kQueue});
}

TEST_F(PrintSystemTest, ARefusedOrVanishedQueueIsAnError) {
    testsupport::PrintSystem::Command({"cupsreject", kQueue});
    // Print succeeds on a rejecting queue and the refusal surfaces at EndDoc. The same object then
    // takes the next document.
    auto p = printer::MakeQtPrinter();
    p->Print("x = 1");
    EXPECT_NE(EndDocError(*p).find("not accepting jobs"), std::string::npos);

    testsupport::PrintSystem::Command({"cupsaccept", kQueue});
    p->Print("x = 2");
    // The queue disappears while a document is open, so EndDoc has to notice it.
    testsupport::PrintSystem::RemoveQueue(kQueue);
    EXPECT_EQ(EndDocError(*p), "The print queue \"MendwrightPDF\" does not exist.");

    // Without a queue the next listing goes to a PDF file of its own.
    EXPECT_TRUE(testsupport::PrintSystem::TakePdfs().empty());
}
