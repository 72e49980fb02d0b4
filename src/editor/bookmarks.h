#pragma once

#include <optional>
#include <string>
#include <vector>

namespace editor {

// The bookmark a copied text gives: its first line after trimming; nullopt for no text.
std::optional<std::string> BookmarkOf(const std::string& copied);

// The keys that take the environment to a bookmark: code window, top of the module, its Find
// dialog with the text (every character the key notation reads as a code is braced), search,
// close the dialog.
std::string GotoBookmarkKeys(const std::string& bookmark, const std::string& keyEditFind);

// The list kept while the window is closed: each item trimmed, followed by CR LF.
std::string StoreBookmarks(const std::vector<std::string>& items);
std::vector<std::string> RestoreBookmarks(const std::string& stored);

} // namespace editor
