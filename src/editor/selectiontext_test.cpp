/*
 * Covers the editor's comment and uncomment transforms, and the indenter's handling of Case lines
 * that end in a colon. All inputs are short literals compared with the full result or, for Case
 * lines, with one telling line.
 */
#include "editor/selectiontext.h"

#include "commands/indent.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorSelectionText, CommentAndUncomment) {
    EXPECT_EQ(editor::CommentEditorText("    a = 1  \r\n\r\nb"), "    'a = 1\r\n'\r\n'b\r\n");
    // An apostrophe after code is a trailing comment and stays; a line of blanks shrinks to its
    // line end.
    const struct {
        const char* in;
        const char* out;
    } uncomment[] = {
        {"  ''x", "  'x\r\n"},
        {"a = 1 ' note  ", "a = 1 ' note\r\n"},
        {"   ", "\r\n"},
        {"'*** Added", "*** Added\r\n"},
    };
    for (const auto& c : uncomment) {
        EXPECT_EQ(editor::UncommentEditorText(c.in), c.out) << c.in;
    }
    // The round trip restores the indentation but not the trailing blanks, and it adds a final CR
    // LF.
    const std::string code = "  If a Then  \r\n     b = 1\r\n  End If";
    EXPECT_EQ(editor::UncommentEditorText(editor::CommentEditorText(code)),
              "  If a Then\r\n     b = 1\r\n  End If\r\n");
}

TEST(EditorSelectionText, IndentTakesCaseLinesEndingInAColonAsLabels) {
    const std::string code = "Sub A()\r\nSelect Case x\r\nCase 1:\r\nEnd Select\r\nEnd Sub";
    // With true as third argument "Case 1:" stands at the left margin like a label; without it the
    // line doesn't.
    const std::string editor = commands::IndentCode(code, 3, true);
    const std::string toolbar = commands::IndentCode(code, 3);
    EXPECT_NE(editor.find("\r\nCase 1:\r\n"), std::string::npos) << editor;
    EXPECT_EQ(toolbar.find("\r\nCase 1:\r\n"), std::string::npos) << toolbar;
    EXPECT_EQ(commands::IndentCode("Sub A()\r\nIf x Then\r\ny\r\nEnd If\r\nEnd Sub", 3, true),
              "Sub A()\r\n   If x Then\r\n      y\r\n   End If\r\nEnd Sub");
}

} // namespace
