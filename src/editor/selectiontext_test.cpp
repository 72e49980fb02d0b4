#include "editor/selectiontext.h"

#include <gtest/gtest.h>

namespace {

TEST(EditorSelectionText, CommentAndUncomment) {
    EXPECT_EQ(editor::CommentEditorText("    a = 1  \r\n\r\nb"), "    'a = 1\r\n'\r\n'b\r\n");
    const struct {
        const char* in;
        const char* out;
    } uncomment[] = {
        {"  ''x", "  'x\r\n"},
        {"a = 1 ' note  ", "a = 1 ' note\r\n"},
        {"   ", "\r\n"},
        {"'*** Added", "*** Added\r\n"},
        {"    Rem Beep  ", "     Beep\r\n"},
        {"rem", "\r\n"},
        {"Remark = 1: Rem ok", "Remark = 1: Rem ok\r\n"},
        {"l1: ' kept", "l1: ' kept\r\n"},
        {"x = 1 + _\r\n  Rem", "x = 1 + _\r\n  Rem\r\n"},
    };
    for (const auto& c : uncomment) {
        EXPECT_EQ(editor::UncommentEditorText(c.in), c.out) << c.in;
    }
    const std::string code = "  If a Then  \r\n     b = 1\r\n  End If";
    EXPECT_EQ(editor::UncommentEditorText(editor::CommentEditorText(code)),
              "  If a Then\r\n     b = 1\r\n  End If\r\n");
}

} // namespace
