/*
 * Checks the bookmark functions on plain strings, with no window involved.
 */
#include "editor/bookmarks.h"

#include <gtest/gtest.h>

namespace {

TEST(Bookmarks, FromCopiedText) {
    EXPECT_EQ(editor::BookmarkOf("  Sub A()\r\n  x = 1\r\n"), "Sub A()");
    // Trimming leaves the leading CR LF, so the text is not empty and its first line is: the
    // result is an empty bookmark, not nullopt.
    EXPECT_EQ(editor::BookmarkOf("\r\nx"), "");
    EXPECT_EQ(editor::BookmarkOf("   "), std::nullopt);
}

TEST(Bookmarks, GotoKeysBraceTheCodeCharacters) {
    EXPECT_EQ(editor::GotoBookmarkKeys("Form_Load(x)", "%EF"),
              "{F7}^{HOME}%EFForm_Load{(}x{)}{TAB}C{ENTER}{ESC}");
    EXPECT_EQ(editor::GotoBookmarkKeys("a+b", "%EF"), "{F7}^{HOME}%EFa{+}b{TAB}C{ENTER}{ESC}");
}

TEST(Bookmarks, StoreAndRestore) {
    const std::string stored = editor::StoreBookmarks({"  Sub A() ", "x = 1"});
    EXPECT_EQ(stored, "Sub A()\r\nx = 1\r\n");
    // The closing CR LF adds no third, empty item.
    EXPECT_EQ(editor::RestoreBookmarks(stored), (std::vector<std::string>{"Sub A()", "x = 1"}));
    EXPECT_TRUE(editor::RestoreBookmarks("  ").empty());
}

} // namespace
