#include "designers/contextids.h"

#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using designers::ContextFileKind;

// Both reader lambdas share next and lines by reference, which works because ReadContextItems
// finishes before this function returns.
std::vector<std::string> Items(ContextFileKind kind, std::vector<std::string> lines) {
    std::size_t next = 0;
    designers::ContextLineReader reader{[&] { return next >= lines.size(); },
                                        [&] {
                                            if (next >= lines.size()) {
                                                // Raises like a file read past its end, which a loop
                                                // that forgot eof() would run into.
                                                throw vbrt::VbError{62, "Input past end of file"};
                                            }
                                            return lines[next++];
                                        }};
    std::vector<std::string> items;
    designers::ReadContextItems(kind, reader, [&](const std::string& s) { items.push_back(s); });
    return items;
}

TEST(ContextIdsTest, KindByWholePath) {
    EXPECT_EQ(designers::ContextFileKindOf("C:\\A\\HELP.HH"), ContextFileKind::NumberedNames);
    // The folder name contains ".bas", which is tested before ".rtf", so the real extension does
    // not count.
    EXPECT_EQ(designers::ContextFileKindOf("c:\\help.bas\\topics.rtf"), ContextFileKind::Module);
    EXPECT_EQ(designers::ContextFileKindOf("C:\\TOPICS.Rtf"), ContextFileKind::TopicFile);
    EXPECT_EQ(designers::ContextFileKindOf("C:\\TOPICS.TXT"), ContextFileKind::Unknown);
}

TEST(ContextIdsTest, ItemsOfEachKind) {
    // A line without a name and a number gives no item that could never be set.
    EXPECT_EQ(Items(ContextFileKind::NumberedNames,
                    {"#define IDH_FILE_OPEN 100", "", "   ", "#define IDH_LATER", "#define 12"}),
              (std::vector<std::string>{"IDH FILE OPEN, 100"}));
    // A name keeps its Windows-1252 letters.
    EXPECT_EQ(Items(ContextFileKind::NumberedNames, {"#define IDH_\xC9TAT_\xDC\t120"}),
              (std::vector<std::string>{"IDH \xC9TAT \xDC, 120"}));
    EXPECT_EQ(Items(ContextFileKind::Module, {"Global Const HELP_MAIN = 12"}),
              (std::vector<std::string>{"HELP MAIN, 12"}));
    // Only the constant lines of a module, whatever else it declares or says.
    EXPECT_EQ(
        Items(ContextFileKind::Module,
              {"Attribute VB_Name = \"modHelp\"", "Option Explicit", "",
               "' Help context IDs of the order screens", "Global gHelpFile As String",
               "Global Const Hlp_Orders = 10    ' the order list", "Public Const HLP_\xC9TAT% = 20",
               "Const APP_TITLE = \"Orders\"", "Rem Global Const Hlp_Old = 99",
               "Declare Function WinHelp Lib \"User\" (ByVal hWnd As Integer, "
               "ByVal lpHelpFile As String, ByVal wCommand As Integer, dwData As Any) "
               "As Integer"}),
        (std::vector<std::string>{"Hlp Orders, 10", "HLP \xC9TAT, 20"}));
    EXPECT_EQ(Items(ContextFileKind::TopicFile,
                    {"{\\rtf1", "${\\footnote Opening a File}", "+{\\footnote INDEX:00042}",
                     "${\\footnote No Number}", "K{\\footnote x}"}),
              (std::vector<std::string>{"Opening a File, 00042", "No Number"}));
    // Footnotes as a help authoring tool writes them: in the middle of lines.
    EXPECT_EQ(Items(ContextFileKind::TopicFile,
                    {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}",
                     "\\pard #{\\footnote IDH_SAVE} ${\\footnote Saving, carefully} "
                     "+{\\footnote INDEX:00043} K{\\footnote save}",
                     "\\plain Save often.\\par", "\\page #{\\footnote IDH_PRINT}",
                     "${\\footnote Printing} K{\\footnote print}\\par", "}"}),
              (std::vector<std::string>{"Saving, carefully, 00043", "Printing"}));
    EXPECT_EQ(Items(ContextFileKind::TopicFile, {"${\\FOOTNOTE}", "${\\footnote  }"}),
              std::vector<std::string>{}); // no title, no topic
}

TEST(ContextIdsTest, ATitleOnTheLastLineIsRead) {
    EXPECT_EQ(Items(ContextFileKind::TopicFile,
                    {"${\\footnote A}", "+{\\footnote INDEX:00001}", "${\\footnote B}"}),
              (std::vector<std::string>{"A, 00001", "B"}));
}

TEST(ContextIdsTest, TopicNumbers) {
    EXPECT_EQ(designers::TopicNumber("IDH FILE OPEN, 100"), 100);
    EXPECT_EQ(designers::TopicNumber("Opening a File, 00042"), 42);
    EXPECT_EQ(designers::TopicNumber("Saving, carefully, 00043"), 43); // after the last ", "
    for (const char* bad : {"", ", ", "Saving, carefully", "Big, 40000"}) {
        EXPECT_THROW(designers::TopicNumber(bad), vbrt::VbError) << bad;
    }
}

} // namespace
