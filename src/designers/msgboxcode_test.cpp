/*
 * Pins the generated code down to its blanks and line breaks by comparing whole strings. The first
 * tests take type numbers, statements and literals for short texts, where no line is split. The
 * last one uses texts longer than a code line, checks the length with LongestLine and undoes the
 * continuations with Joined, so that the result can be compared with the unsplit form built from
 * CodeLiteral.
 */
#include "designers/msgboxcode.h"

#include "vbrt/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using designers::MsgBoxDesign;

TEST(MsgBoxCodeTest, TypeNumberSumsTheChoices) {
    struct Case {
        int buttonSet, icon, systemModal, defaultButton, expected;
    };
    // Button 3 counts 512, so the third row is 512 + 2 + 48 = 562. The rows with 4096 show the
    // icon left out of the sum: 4096 + 5 = 4101, without the 16.
    const Case cases[] = {
        {0, 16, 0, 1, 16},      {4, 32, 0, 2, 292}, {2, 48, 0, 3, 562},
        {3, 64, 4096, 2, 4355}, {0, 0, 0, 1, 0},    {5, 16, 4096, 1, 4101},
    };
    for (const Case& c : cases) {
        MsgBoxDesign d;
        d.buttonSet = c.buttonSet;
        d.icon = c.icon;
        d.systemModal = c.systemModal;
        d.defaultButton = c.defaultButton;
        EXPECT_EQ(designers::MsgBoxTypeNumber(d), c.expected) << c.buttonSet << " " << c.icon;
    }
}

// Relies on the struct's defaults, 'S' and icon 16. The title loses its outer blanks, and the
// message's closing break makes neither a second line nor a Chr(10).
TEST(MsgBoxCodeTest, StartStateGivesTheStatementForm) {
    MsgBoxDesign d;
    d.title = "  MsgBox Caption ";
    d.message = "Type lines and press Enter for Multiline\r\n";
    EXPECT_EQ(designers::MsgBoxCode(d), "Dim sMsg as string\r\n"
                                        "sMsg = \"Type lines and press Enter for Multiline\"\r\n"
                                        "MsgBox sMsg, 16, \"MsgBox Caption\"\r\n\r\n");
}

// Message lines keep their blanks, as " two" shows; only the title is trimmed. Icon 0 leaves the
// bare button set, so the type is 3.
TEST(MsgBoxCodeTest, FunctionFormWithLinesAndSkeleton) {
    MsgBoxDesign d;
    d.boxType = 'F';
    d.buttonSet = 3;
    d.icon = 0;
    d.title = "Say \"Yes\"";
    d.message = "one \"q\"\r\n two\r\nthree";
    EXPECT_EQ(designers::MsgBoxCode(d), "Dim sMsg as string\r\n"
                                        "Dim iRV as integer\r\n"
                                        "sMsg = \"one \"\"q\"\"\" & Chr(10)\r\n"
                                        "sMsg = sMsg & \" two\" & Chr(10)\r\n"
                                        "sMsg = sMsg & \"three\"\r\n"
                                        "iRV = MsgBox(sMsg, 3, \"Say \"\"Yes\"\"\")\r\n\r\n"
                                        "If iRV = 6 Then\r\n"
                                        "   ' Yes Code goes here\r\n"
                                        "ElseIf iRV = 7 Then\r\n"
                                        "   ' No code goes here\r\n"
                                        "Else\r\n"
                                        "   ' Cancel code goes here\r\n"
                                        "End If\r\n");
}

TEST(MsgBoxCodeTest, EachButtonSetHasItsSkeleton) {
    const char* firstLines[] = {"",
                                "If iRV = 1 Then",
                                "If iRV = 3 Then",
                                "If iRV = 6 Then",
                                "If iRV = 6 Then",
                                "If iRV = 4 Then"};
    for (int set = 0; set <= 5; ++set) {
        MsgBoxDesign d;
        d.boxType = 'F';
        d.buttonSet = set;
        const std::string code = designers::MsgBoxCode(d);
        // The icon stays at its default of 16, so the type runs from 16 to 21, and the title left
        // unset is written as an empty literal.
        const std::string head =
            "iRV = MsgBox(sMsg, " + std::to_string(16 + set) + ", \"\")\r\n\r\n";
        // Ends the test here when the head is missing, as the substr below would start from npos.
        ASSERT_NE(code.find(head), std::string::npos) << code;
        EXPECT_EQ(code.substr(code.find(head) + head.size(), std::string(firstLines[set]).size()),
                  firstLines[set]);
        EXPECT_EQ(code.find("sMsg = "), std::string::npos) << "an empty message has no line";
    }
}

TEST(MsgBoxCodeTest, PromptJoinsLinesWithoutATrailingBreak) {
    // The break between the lines comes back and the last one does not, whereas InputBoxCode keeps
    // a break at the end of its prompt.
    EXPECT_EQ(designers::MsgBoxPrompt("a\r\nb\r\n"), "a\r\nb");
    EXPECT_EQ(designers::MsgBoxPrompt(""), "");
}

// Trimming takes blanks only: the CR LF after the prompt survives and is written as Chr$ calls.
TEST(MsgBoxCodeTest, InputBoxCodeTrimsAndWritesBreaksAsCode) {
    // The designer's own start text ends in a line break.
    EXPECT_EQ(designers::InputBoxCode("Your message should be entered here.\r\n",
                                      " Window Caption ", "Default \"x\""),
              "Dim sRV As String\r\n\r\n"
              "sRV = InputBox(\"Your message should be entered here.\" & Chr$(13) & Chr$(10), "
              "\"Window Caption\", \"Default \"\"x\"\"\")\r\n");
}

TEST(MsgBoxCodeTest, LiteralsAreWellFormed) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"", "\"\""},
        {"Plain", "\"Plain\""},
        {"\"", "\"\"\"\""},
        {"Say \"Hi\" now", "\"Say \"\"Hi\"\" now\""},
        {"one\r\ntwo", "\"one\" & Chr$(13) & Chr$(10) & \"two\""},
        {"\r\nafter", "Chr$(13) & Chr$(10) & \"after\""},
        {"a\nb\rc", "\"a\" & Chr$(10) & \"b\" & Chr$(13) & \"c\""},
        {"a\r\n\r\n", "\"a\" & Chr$(13) & Chr$(10) & Chr$(13) & Chr$(10)"},
        {"C:\\Files|*.*", "\"C:\\Files|*.*\""},
    };
    for (const auto& c : cases) {
        const std::string code = designers::CodeLiteral(c.text);
        EXPECT_EQ(code, c.code) << c.text;
        // A raw break in the result would end the statement in the middle of an expression.
        EXPECT_EQ(code.find_first_of("\r\n"), std::string::npos);
    }
}

// The generated text as the language joins its continued lines again.
std::string Joined(std::string code) {
    // The order matters: with the shorter pattern replaced first, a literal cut in two would no
    // longer match the longer one and would stay in two pieces. This works because CodeLiteral
    // never puts two quoted parts side by side without a Chr$ between them.
    for (const auto& [continued, joined] : std::vector<std::pair<std::string, std::string>>{
             {"\" & _\r\n\"", ""}, {" & _\r\n", " & "}}) {
        for (std::size_t at; (at = code.find(continued)) != std::string::npos;) {
            code.replace(at, continued.size(), joined);
        }
    }
    return code;
}

std::size_t LongestLine(const std::string& code) {
    std::size_t longest = 0;
    for (std::size_t start = 0; start < code.size();) {
        // Without a further break, find gives npos and min turns it into the end of the code; end
        // + 2 then ends the loop.
        const std::size_t end = std::min(code.find("\r\n", start), code.size());
        longest = std::max(longest, end - start);
        start = end + 2;
    }
    return longest;
}

TEST(MsgBoxCodeTest, LinesTooLongToLoadAreContinued) {
    // 55 characters, with quotes inside so that the long lines hold doubled quotes.
    const std::string words = "The quarterly report \"Sales, North\" is ready to print. ";
    std::string longText;
    // Stops at 46 repeats, 2530 characters, which takes more than one cut at a limit of 1023.
    while (longText.size() < 2500) {
        longText += words;
    }
    designers::MsgBoxDesign design;
    design.message = "Short line\r\n" + longText + "\r\n";
    // 1100 characters are 20 whole repeats and so end in a blank, which the generator trims; the
    // expected text below trims it too.
    design.title = longText.substr(0, 1100);
    design.boxType = 'F';
    const struct {
        const char* what;
        std::string code;
    } cases[] = {
        {"message line and title", designers::MsgBoxCode(design)},
        {"prompt, caption and default",
         designers::InputBoxCode(longText, longText.substr(0, 1500), "x")},
        {"breaks between the parts", designers::SplitLongLines("x = " + std::string(300, 'a') +
                                                               [] {
                                                                   std::string parts;
                                                                   // Each part has 11 characters, so the line has 304 +
                                                                   // 4400 = 4704 and, with no quote in it, can only be
                                                                   // cut at " & ".
                                                                   for (int i = 0; i < 400; ++i) {
                                                                       parts += " & Chr$(13)";
                                                                   }
                                                                   return parts;
                                                               }() +
                                                               "\r\n")},
    };
    for (const auto& c : cases) {
        EXPECT_LE(LongestLine(c.code), designers::kMaxCodeLine) << c.what;
        // Shows that a split took place, so the length check isn't met merely by lines that were
        // short anyway.
        EXPECT_NE(c.code.find(" & _\r\n"), std::string::npos) << c.what;
    }
    // Joined again, the statements are the ones the designers write for shorter texts.
    EXPECT_EQ(Joined(cases[0].code),
              "Dim sMsg as string\r\nDim iRV as integer\r\nsMsg = \"Short line\" & Chr(10)\r\n"
              "sMsg = sMsg & " +
                  designers::CodeLiteral(longText) + "\r\niRV = MsgBox(sMsg, 16, " +
                  designers::CodeLiteral(vbrt::Trim(design.title)) + ")\r\n\r\n");
    // The caption's 1500 characters end inside a word, so it is compared without trimming, unlike
    // the prompt, which ends in a blank.
    EXPECT_EQ(Joined(cases[1].code), "Dim sRV As String\r\n\r\nsRV = InputBox(" +
                                         designers::CodeLiteral(vbrt::Trim(longText)) + ", " +
                                         designers::CodeLiteral(longText.substr(0, 1500)) +
                                         ", \"x\")\r\n");
    // A short text stays on its line; a doubled quote is never cut apart.
    EXPECT_EQ(designers::SplitLongLines("x = \"a\"\"bcdef\"\r\n", 13),
              "x = \"a\"\"\" & _\r\n\"bcdef\"\r\n");
    EXPECT_EQ(designers::SplitLongLines("MsgBox sMsg\r\n"), "MsgBox sMsg\r\n");
}

} // namespace
