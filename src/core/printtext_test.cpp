/*
 * Checks listings at three depths: against a recording printer that keeps each page's lines and
 * fonts, against PDF files written by the Qt printer, and against a CUPS print system with a queue
 * for the tests. In each test the text goes into the shared gWorkText before PrintText is called,
 * and message boxes are answered and inspected through the dialog script. The helpers compute the
 * pages a listing should have and read back those it got.
 */
#include "core/printtext.h"

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "testsupport/printsystem.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace printer = platform::printer;
namespace dialogs = platform::dialogs;

namespace {

std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "x = " + std::to_string(i) + "\r\n";
    }
    return text;
}

// The page sizes of the one document printed: text lines after the two blank ones.
std::vector<size_t> textLinesPerPage(const printer::RecordingPrinter& p) {
    // A page break must stay within the document, so more pages never mean more documents.
    EXPECT_EQ(p.Documents().size(), 1u);
    std::vector<size_t> sizes;
    for (const auto& page : p.Documents().back().pages) {
        EXPECT_GE(page.size(), 2u);
        EXPECT_EQ(page[0].text, " ");
        EXPECT_EQ(page[1].text, " ");
        sizes.push_back(page.size() - 2);
    }
    return sizes;
}

} // namespace

TEST(PrintText, PagesHold69LinesInPortraitAnd53InLandscape) {
    struct Case {
        int orientation;
        int lines;
        std::vector<size_t> pages;
    };
    // The counter starts at 5 and may reach 73 in portrait: 68 lines end on 73 and stay on one
    // page, while 69 end on 74 and open a page that holds no text line.
    const Case cases[] = {
        {printer::vbPRORPortrait, 0, {0}},           {printer::vbPRORPortrait, 68, {68}},
        {printer::vbPRORPortrait, 69, {69, 0}},      {printer::vbPRORPortrait, 70, {69, 1}},
        {printer::vbPRORPortrait, 139, {69, 69, 1}}, {printer::vbPRORLandscape, 53, {53, 0}},
        {printer::vbPRORLandscape, 54, {53, 1}},
    };
    for (const Case& c : cases) {
        // A recorder per case, since textLinesPerPage expects exactly one document.
        printer::RecordingPrinter& p = printer::UseRecording();
        p.SetOrientation(c.orientation);
        core::Printing().gWorkText = numberedLines(c.lines);
        core::PrintText();
        EXPECT_EQ(textLinesPerPage(p), c.pages)
            << c.lines << " lines, orientation " << c.orientation;
        EXPECT_TRUE(p.Documents().back().ended);
    }
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST(PrintText, CommentLinesPrintInBoldCourier) {
    printer::RecordingPrinter& p = printer::UseRecording();
    // Bold goes by the first character that is not blank, so a comment after code stays plain. The
    // last line has no CR LF and still counts.
    core::Printing().gWorkText =
        "   ' indented comment\r\nx = 1 ' after code\r\n'top\r\n\r\nEnd Sub";
    core::PrintText();
    const auto& page = p.Documents().at(0).pages.at(0);
    // Two blank lines at the top and five text lines; ASSERT, because the loop indexes up to
    // page[6].
    ASSERT_EQ(page.size(), 7u);
    const std::pair<std::string, bool> want[] = {{"   ' indented comment", true},
                                                 {"x = 1 ' after code", false},
                                                 {"'top", true},
                                                 {"", false},
                                                 {"End Sub", false}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(page[i + 2].text, want[i].first);
        EXPECT_EQ(page[i + 2].bold, want[i].second) << want[i].first;
        EXPECT_EQ(page[i + 2].fontName, "Courier");
        EXPECT_EQ(page[i + 2].fontSize, 10);
    }
}

TEST(PrintText, AnErrorThrowsTheDocumentAwayBeforeTheMessage) {
    printer::RecordingPrinter& p = printer::UseRecording();
    p.FailAt(4);
    // The answer is queued first, because PrintText asks from inside its error handler.
    dialogs::Script().answer(dialogs::vbOK);
    core::Printing().gWorkText = numberedLines(5);
    core::PrintText();
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text, "Printer error");
    EXPECT_EQ(dialogs::Script().asked()[0].flags, 16);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Print Error");
    ASSERT_EQ(p.Documents().size(), 1u);
    EXPECT_TRUE(p.Documents()[0].killed);
    EXPECT_FALSE(p.Documents()[0].ended);

    // The next listing is a document of its own.
    core::Printing().gWorkText = "y\r\n";
    core::PrintText();
    ASSERT_EQ(p.Documents().size(), 2u);
    EXPECT_TRUE(p.Documents()[1].ended);
    // The two blank lines and y: nothing of the failed listing is left in front.
    EXPECT_EQ(p.Documents()[1].pages.at(0).size(), 3u);
}

TEST(PrintText, RealPdfPagesHoldAFullListingPage) {
    const std::tuple<int, int, int> cases[] = {
        {printer::vbPRORPortrait, 4, 1},
        {printer::vbPRORPortrait, 69, 2},
        {printer::vbPRORLandscape, 53, 2},
    };
    for (const auto& [orientation, lines, pages] : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("listing.pdf");
        printer::Install(printer::MakeQtPrinter(path));
        printer::Current().SetOrientation(orientation);
        // The two lines in front are part of the count: 69 becomes 2 + 67, which fills a portrait
        // page and so gives a second one.
        core::Printing().gWorkText = "Sub Main()\r\n    ' start\r\n" + numberedLines(lines - 2);
        core::PrintText();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString pdf = QString::fromLatin1(f.readAll());
        // [^s] keeps the /Pages tree node out of the count, which leaves one match for each page
        // object.
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), pages)
            << lines << " lines, orientation " << orientation;
    }
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

namespace {

// Listings on a print system of the test's own.
class PrintTextOnAPrintSystem : public testsupport::PrintSystemTest {
protected:
    void SetUp() override {
        testsupport::PrintSystemTest::SetUp();
        printer::Install(printer::MakeQtPrinter());
    }
};

std::string readFixture(const std::string& name) {
    QFile f(QStringLiteral(MW_SOURCE_DIR "/src/testsupport/fixtures/") +
            QString::fromStdString(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
}

// The text lines of a listing that pages of `perPage` lines should show, as the PDF's text
// gives them back: blank lines leave no trace there.
std::vector<std::vector<std::string>> expectedPages(const std::string& text, size_t perPage) {
    std::vector<std::vector<std::string>> pages(1);
    size_t onPage = 0;
    for (size_t start = 0; start < text.size();) {
        // Each line must end in CR LF, the last one too, as the next start is taken from the
        // match.
        size_t end = text.find("\r\n", start);
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        // The page turns only when another line follows, while PrintText turns it right after the
        // full line. The two therefore agree as long as the last page is not exactly full.
        if (onPage == perPage) {
            pages.emplace_back();
            onPage = 0;
        }
        // Counted before the blank check: a blank line takes up room on the page though it adds no
        // text.
        ++onPage;
        // Both sides pass through Words so that they compare in the same form; toQt and
        // toStdString first turn the file's bytes into UTF-8.
        const std::string words =
            testsupport::PrintSystem::Words(platform::toQt(line).toStdString());
        if (!words.empty()) {
            pages.back().push_back(words);
        }
    }
    return pages;
}

std::vector<std::vector<std::string>> printedPages(const std::string& pdf) {
    std::vector<std::vector<std::string>> pages;
    for (const auto& page : testsupport::PrintSystem::PdfPages(pdf)) {
        // Added before its lines are looked at, so a page without text still counts as a page.
        pages.emplace_back();
        for (const std::string& line : page) {
            if (const std::string words = testsupport::PrintSystem::Words(line); !words.empty()) {
                pages.back().push_back(words);
            }
        }
    }
    return pages;
}

} // namespace

TEST_F(PrintTextOnAPrintSystem, ATabIndentedModulePrintsWholeOnPagesOf69And53Lines) {
    // Tab-indented code with Windows-1252 letters and curly quotes, long lines and comments.
    const std::string module = readFixture("printing/MODPRINT.BAS");
    ASSERT_NE(module.find("\t\t\t"), std::string::npos);
    // Portrait goes first, because the landscape option is saved on the queue.
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        if (landscape) {
            // As the print system's own tool saves it: "landscape=true".
            testsupport::PrintSystem::Command({"lpoptions", "-p", kQueue, "-o", "landscape"});
        }
        core::Printing().gWorkText = module;
        core::PrintText("MODPRINT.BAS");
        EXPECT_TRUE(dialogs::Script().asked().empty());

        const auto pdfs = testsupport::PrintSystem::TakePdfs();
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(testsupport::PrintSystem::PdfTitle(pdfs[0]), "Mendwright - MODPRINT.BAS");
        const auto expected = expectedPages(module, landscape ? 53 : 69);
        // Three pages in both orientations fit only a module of 139 to 159 lines: more than 2 x 69
        // in portrait and at most 3 x 53 in landscape.
        EXPECT_EQ(expected.size(), 3u);
        EXPECT_EQ(printedPages(pdfs[0]), expected);
    }
}

TEST_F(PrintTextOnAPrintSystem, ARefusedQueueGivesPrintError) {
    // The queue exists but refuses jobs, so the failure comes from the print system and not from
    // the recording printer's FailAt.
    testsupport::PrintSystem::Command({"cupsreject", "-r", "out of paper", kQueue});
    dialogs::Script().answer(dialogs::vbOK);
    core::Printing().gWorkText = "Sub Main()\r\n\tBeep\r\nEnd Sub\r\n";
    core::PrintText("MAIN.BAS");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    const auto& box = dialogs::Script().asked()[0];
    EXPECT_EQ(box.title, "Print Error");
    EXPECT_EQ(box.flags, 16);
    EXPECT_NE(box.text.find("not accepting jobs"), std::string::npos) << box.text;
    EXPECT_TRUE(testsupport::PrintSystem::TakePdfs().empty());
}
