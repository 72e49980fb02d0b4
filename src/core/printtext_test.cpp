#include "core/printtext.h"

#include "platform/dialogs.h"
#include "platform/printer.h"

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
    const Case cases[] = {
        {printer::vbPRORPortrait, 0, {0}},           {printer::vbPRORPortrait, 68, {68}},
        {printer::vbPRORPortrait, 69, {69, 0}},      {printer::vbPRORPortrait, 70, {69, 1}},
        {printer::vbPRORPortrait, 139, {69, 69, 1}}, {printer::vbPRORLandscape, 53, {53, 0}},
        {printer::vbPRORLandscape, 54, {53, 1}},
    };
    for (const Case& c : cases) {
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
    core::Printing().gWorkText =
        "   ' indented comment\r\nx = 1 ' after code\r\n'top\r\n\r\nEnd Sub";
    core::PrintText();
    const auto& page = p.Documents().at(0).pages.at(0);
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
        core::Printing().gWorkText = "Sub Main()\r\n    ' start\r\n" + numberedLines(lines - 2);
        core::PrintText();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString pdf = QString::fromLatin1(f.readAll());
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), pages)
            << lines << " lines, orientation " << orientation;
    }
    EXPECT_TRUE(dialogs::Script().asked().empty());
}
