/*
 * Checks ParseScript on well-formed and faulty scripts, and PrintBlock on line ends, without
 * starting the environment.
 */
#include "ide/driver/script.h"

#include <gtest/gtest.h>

namespace {

TEST(Script, ReadsCommandsWithTheirWordsAndText) {
    auto commands = ide::ParseScript("# a session\r\n"
                                     "open  C:\\My Projects\\Sample.vbp\r\n"
                                     "\r\n"
                                     "type frmMsgBox.txtTitle  Two  words\n"
                                     "keys %EF{TAB}C{ENTER}\n"
                                     "print property cmdOK Caption\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].line, 2u);
    // One of the two blanks after the verb is the separator, and the other belongs to the text.
    EXPECT_EQ(commands[0].rest, " C:\\My Projects\\Sample.vbp");
    EXPECT_EQ(commands[1].verb, "type");
    EXPECT_EQ(commands[1].words[0], "frmMsgBox.txtTitle");
    EXPECT_EQ(commands[1].rest, " Two  words");
    EXPECT_EQ(commands[2].rest, "%EF{TAB}C{ENTER}");
    EXPECT_EQ(commands[3].line, 6u);
}

TEST(Script, FaultsNameTheirLine) {
    // Each row pairs a script with the line its error must name. The designer row has two blank
    // lines first, so the answer is 3.
    const std::pair<const char*, size_t> bad[] = {
        {"save\nfrobnicate\n", 2},  {"select 1 2 3\n", 1}, {"select 0 1 1 1\n", 1},
        {"click cmdOK\n", 1},       {"click a.b up\n", 1}, {"print\n", 1},
        {"print code\n", 1},        {"advance soon\n", 1}, {"\n\ndesigner\n", 3},
        {"print windows now\n", 1}, {"hover cmdOK\n", 1},  {"print geometry\n", 1},
    };
    for (const auto& [text, line] : bad) {
        try {
            ide::ParseScript(text);
            // Reached when nothing was thrown, so a fault that is accepted fails the test and
            // names its script.
            ADD_FAILURE() << text;
        } catch (const ide::ScriptError& e) {
            EXPECT_EQ(e.line(), line) << text;
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(line) + ": ", 0), 0u);
        }
    }
}

TEST(Script, PrintBlockShowsLineEndsAsNewlines) {
    EXPECT_EQ(ide::PrintBlock("a\r\nb"), "a\nb\n.\n");
    EXPECT_EQ(ide::PrintBlock("a\r\n"), "a\n.\n");
    EXPECT_EQ(ide::PrintBlock(""), ".\n");
}

} // namespace
