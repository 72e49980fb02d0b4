/*
 * Checks line ranges, removal and appending on small module texts, with blank lines as the main
 * concern. The removal cases build their spans with ProcedureSpans, so they rest on the behavior
 * the first test checks. Inputs use bare LF in the first two tests, and the expected output of
 * JoinWithout has CR LF.
 */
#include "core/procedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

TEST(ProcedureSpans, FromTheHeaderToItsEnd) {
    const std::string text = "Option Explicit\n"                  // 0
                             "Private Sub A()\n"                  // 1
                             "    MsgBox \"End Sub\" ' End Sub\n" // 2
                             "End Sub\n"                          // 3
                             "Property Get P() As Long\n"         // 4
                             "End Property\n"                     // 5
                             "Function F()\n"                     // 6
                             "    If x Then End\n"                // 7
                             "Sub NoEnd()\n"                      // 8: F has no End
                             "    x = 1\n"                        // 9
                             "10  End Sub\n"                      // 10: after a line number
                             "Sub Last(a As Integer)\n"           // 11
                             "    a = 1\n";                       // 12: to the end
    // The lines are views into text, so text has to outlive them.
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::string> got;
    for (const ProcedureSpan& s : ProcedureSpans(lines)) {
        got.push_back(s.name + " " + std::to_string(s.first) + "-" + std::to_string(s.last));
    }
    EXPECT_EQ(got,
              (std::vector<std::string>{"A 1-3", "P 4-5", "F 6-7", "NoEnd 8-10", "Last 11-12"}));
}

TEST(JoinWithout, ARemovedProcedureTakesOneBlankLineWithIt) {
    struct Case {
        const char* what;
        const char* text;
        const char* expected;
    };
    // Drop is the procedure named Gone.
    const Case cases[] = {
        {"between two", "Sub A()\nEnd Sub\n\nSub Gone()\nEnd Sub\n\nSub B()\nEnd Sub\n",
         "Sub A()\r\nEnd Sub\r\n\r\nSub B()\r\nEnd Sub\r\n"},
        {"last", "Sub A()\nEnd Sub\n\nSub Gone()\nEnd Sub\n", "Sub A()\r\nEnd Sub\r\n"},
        {"first after the declarations", "Option Explicit\n\nSub Gone()\nEnd Sub\n\nSub B()\n",
         "Option Explicit\r\n\r\nSub B()\r\n"},
        {"no blank before", "Sub A()\nEnd Sub\nSub Gone()\nEnd Sub\n\nSub B()\n",
         "Sub A()\r\nEnd Sub\r\nSub B()\r\n"},
        {"two in a row",
         "Sub A()\nEnd Sub\n\nSub Gone()\nEnd Sub\n\nSub Gone()\nEnd Sub\n\n"
         "Sub B()\n",
         "Sub A()\r\nEnd Sub\r\n\r\nSub B()\r\n"},
        {"no blank at all", "Sub Gone()\nEnd Sub\nSub B()\n", "Sub B()\r\n"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string_view> lines = SplitLines(c.text);
        std::vector<ProcedureSpan> gone;
        for (const ProcedureSpan& s : ProcedureSpans(lines)) {
            // More than one can match, as in "two in a row"; they are passed on together and in
            // line order.
            if (s.name == "Gone") {
                gone.push_back(s);
            }
        }
        EXPECT_EQ(JoinWithout(lines, gone), c.expected) << c.what;
    }
}

TEST(AppendProcedures, OneBlankLineBetweenProcedures) {
    const std::string procs = "Private Sub A()\r\nEnd Sub\r\nPrivate Sub B()\r\nEnd Sub\r\n";
    const std::string both = "Private Sub A()\r\nEnd Sub\r\n\r\nPrivate Sub B()\r\nEnd Sub\r\n";
    // A blank line goes in after End Sub, none is added where the text already ends in one, and an
    // empty text gets none at its top.
    EXPECT_EQ(AppendProcedures("End Sub\r\n", procs), "End Sub\r\n\r\n" + both);
    EXPECT_EQ(AppendProcedures("End Sub\r\n\r\n", procs), "End Sub\r\n\r\n" + both);
    EXPECT_EQ(AppendProcedures("", procs), both);
    // Blank lines outside procedures are dropped, so a lone one appends nothing.
    EXPECT_EQ(AppendProcedures("Option Explicit\r\n", "\r\n"), "Option Explicit\r\n");
    // A comment above a procedure stays on it.
    EXPECT_EQ(AppendProcedures("End Sub\r\n", "' Saves\r\nSub S()\r\nEnd Sub\r\n"),
              "End Sub\r\n\r\n' Saves\r\nSub S()\r\nEnd Sub\r\n");
}

} // namespace
} // namespace core
