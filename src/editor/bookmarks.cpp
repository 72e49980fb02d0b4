/*
 * Turns copied text into a bookmark, a bookmark into the keystrokes that find it, and the bookmark
 * list into CR LF text and back.
 */
#include "editor/bookmarks.h"

#include "core/stringlib.h"
#include "platform/keys.h"
#include "vbrt/strings.h"

namespace editor {

std::optional<std::string> BookmarkOf(const std::string& copied) {
    const std::string text = vbrt::Trim(copied);
    if (text.empty()) {
        return std::nullopt;
    }
    // Without a CR LF, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find("\r\n"));
}

std::string GotoBookmarkKeys(const std::string& bookmark, const std::string& keyEditFind) {
    // keyEditFind is itself key notation, so it goes in unescaped; the bookmark is literal text.
    return "{F7}^{HOME}" + keyEditFind + platform::keys::EscapeSendKeys(bookmark) +
           "{TAB}C{ENTER}{ESC}";
}

std::string StoreBookmarks(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out.append(vbrt::Trim(item)).append("\r\n");
    }
    return out;
}

std::vector<std::string> RestoreBookmarks(const std::string& stored) {
    std::vector<std::string> items;
    if (vbrt::Trim(stored).empty()) {
        return items;
    }
    const size_t count = core::LineCount(stored, 0);
    // GetLine counts from 1.
    for (size_t i = 1; i <= count; ++i) {
        items.push_back(core::GetLine(stored, 0, i));
    }
    return items;
}

} // namespace editor
