/*
 * Checks how help-context files are recognised, read and turned into numbers, using lines held in
 * memory in place of a file. Items() plays the reader over a vector and collects what
 * ReadContextItems hands out. The last-line test builds its own reader, because it needs the items
 * collected before the exception.
 */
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
    // The equals sign does not end up in the item.
    EXPECT_EQ(Items(ContextFileKind::Module, {"Global Const HELP_MAIN = 12"}),
              (std::vector<std::string>{"HELP MAIN, 12"}));
    // The first and last lines lack the "${\footnote" start and give no item. The last one is also
    // read as the line after "No Number", and since it holds no index the title stays bare.
    EXPECT_EQ(Items(ContextFileKind::TopicFile,
                    {"{\\rtf1", "${\\footnote Opening a File}", "+{\\footnote INDEX:00042}",
                     "${\\footnote No Number}", "K{\\footnote x}"}),
              (std::vector<std::string>{"Opening a File, 00042", "No Number"}));
}

TEST(ContextIdsTest, TitleOnTheLastLineReadsPastTheEnd) {
    std::size_t next = 0;
    std::vector<std::string> lines = {"${\\footnote A}", "+{\\footnote INDEX:00001}",
                                      "${\\footnote B}"};
    designers::ContextLineReader reader{[&] { return next >= lines.size(); },
                                        [&]() -> std::string {
                                            if (next >= lines.size()) {
                                                throw vbrt::VbError{62, "Input past end of file"};
                                            }
                                            return lines[next++];
                                        }};
    std::vector<std::string> items;
    EXPECT_THROW(designers::ReadContextItems(ContextFileKind::TopicFile, reader,
                                             [&](const std::string& s) { items.push_back(s); }),
                 vbrt::VbError);
    // The first pair was handed out before the error and is kept; "B" was still waiting for its
    // number line.
    EXPECT_EQ(items, std::vector<std::string>{"A, 00001"});
}

TEST(ContextIdsTest, TopicNumbers) {
    EXPECT_EQ(designers::TopicNumber("IDH FILE OPEN, 100"), 100);
    EXPECT_EQ(designers::TopicNumber("Opening a File, 00042"), 42);
    // The first has no text after the comma, the second yields "with " after its first comma, and
    // 40000 is above the 16-bit limit of 32767.
    for (const char* bad : {", ", "Title, with comma, 5", "Big, 40000"}) {
        EXPECT_THROW(designers::TopicNumber(bad), vbrt::VbError) << bad;
    }
}

} // namespace
