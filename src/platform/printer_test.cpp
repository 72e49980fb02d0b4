/*
 * Tests the recording printer, PDF output through Qt, and the reading of the print system's
 * options. The PDF tests look at files on disk, so they count pages only after EndDoc has finished
 * the file. The test without a printer redirects the home folder and is skipped where a default
 * printer is installed.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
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

int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Latin-1 maps every byte to one character, so binary parts of the file cannot upset the
    // search. The [^s] leaves out the "/Pages" node that groups the pages. A file that cannot be
    // opened gives -1, distinct from a file with no pages.
    const QString pdf = QString::fromLatin1(f.readAll());
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

TEST(RecordingPrinter, KeepsLinesWithTheirFontsPerPageAndDocument) {
    // Tests print on a recording printer from the start.
    auto* p0 = dynamic_cast<printer::RecordingPrinter*>(&printer::Current());
    ASSERT_NE(p0, nullptr);
    printer::RecordingPrinter& p = *p0;
    // Has to precede the first line, because a document takes its orientation when it opens.
    p.SetOrientation(printer::vbPRORLandscape);
    p.SetFontName("Courier");
    p.Print("a");
    // Set after "a" was printed: the recorded line holds a copy of the font settings and must stay
    // light.
    p.SetFontBold(true);
    p.NewPage();
    p.Print("b");
    p.EndDoc();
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

    // Three lines have been printed so far (a, b and c, across both documents; page breaks do not
    // count), so the next one is the fourth and fails.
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

    // Clears away the first document, so the check at the end can only be met by what KillDoc does
    // to the second.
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
    // On Linux, Qt finds the documents folder through HOME and XDG_CONFIG_HOME. With these changed
    // it names a folder that is absent from the new home, and the PDF lands in the home folder
    // itself.
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    QFile old(home.filePath("keep.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    // The answer must be queued beforehand, because EndDoc shows a message box.
    dialogs::Script().answer(dialogs::vbOK);
    auto p = printer::MakeQtPrinter();
    p->Print("x");
    p->EndDoc();

    const QStringList pdfs = QDir(home.path()).entryList({"Mendwright *.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const auto& asked = dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find(home.filePath(pdfs[0]).toStdString()), std::string::npos)
        << asked[0].text;
    EXPECT_EQ(pdfPages(home.filePath(pdfs[0])), 1);
}

TEST(QtPrinter, TakesTheOrientationFromThePrintSystemsOptions) {
    const std::string options = "# saved by the printer settings\n"
                                "Default LaserJet orientation-requested=4 media=A4\n"
                                "Dest Office sides=two-sided-long-edge\n"
                                "Dest office/draft Landscape\n"
                                "Dest Plotter orientation-requested=4\r\n"
                                "Dest Plotter orientation-requested=3\r\n";
    // Each fallback is picked so that a wrong match would show. "Office" would turn landscape if
    // the "office/draft" line counted, and "LaserJe" would if the start of a name were enough. For
    // "Plotter" both lines apply, and the second turns landscape back into portrait.
    const struct {
        const char* printer;
        int fallback;
        int expected;
    } cases[] = {
        {"LaserJet", printer::vbPRORPortrait, printer::vbPRORLandscape},
        {"laserjet", printer::vbPRORPortrait, printer::vbPRORLandscape},
        {"Office", printer::vbPRORPortrait, printer::vbPRORPortrait},   // only an instance
        {"Plotter", printer::vbPRORLandscape, printer::vbPRORPortrait}, // the later line wins
        {"Other", printer::vbPRORLandscape, printer::vbPRORLandscape},  // not named
        {"LaserJe", printer::vbPRORPortrait, printer::vbPRORPortrait},  // a longer name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printer::OrientationFromOptions(options, c.printer, c.fallback), c.expected)
            << c.printer;
    }
}
