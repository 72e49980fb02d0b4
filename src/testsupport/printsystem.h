#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

// A print system of the test program's own: cupsd on a private configuration and loopback port,
// with PDF queues whose output lands in a private folder. A program that links this talks to
// no other print system: its CUPS_SERVER and CUPS_SERVERROOT are set before main, and the print
// system's user options file is read from a private home.
class PrintSystem {
public:
    // Starts cupsd, once per program. Returns "" when it runs, otherwise why it cannot.
    static std::string Start();

    // A PDF queue (made the default one), and its removal with the options saved for it
    // (nothing when it is gone already).
    static void AddPdfQueue(const std::string& queue);
    static void RemoveQueue(const std::string& queue);
    // Runs one of the print system's commands (lpadmin, cupsreject, lpoptions ...) against it;
    // fails the test when the command does.
    static std::string Command(const std::vector<std::string>& argv);

    // Waits until no job is left, then returns the PDF files written since the last call,
    // oldest first; fails the test when a job hangs.
    static std::vector<std::string> TakePdfs();

    // A line as the PDF's text gives it back: blanks at both ends dropped, runs of blanks as
    // one (the text's layout places words by their position, not by counted blanks).
    static std::string Words(const std::string& line);

    // The text of a PDF file as pdftotext reads it in its layout: pages of lines.
    static std::vector<std::vector<std::string>> PdfPages(const std::string& path);
    // The document title the PDF file holds.
    static std::string PdfTitle(const std::string& path);
};

// A test on the print system: skipped, saying why, where it cannot run; otherwise with the PDF
// queue kQueue as the default one for the length of the test.
class PrintSystemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static constexpr const char* kQueue = "MendwrightPDF";
    static inline std::string unavailable;
};

} // namespace testsupport
