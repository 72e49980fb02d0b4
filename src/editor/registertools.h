#pragma once

namespace editor {

// Enters the editor, the Bookmarks and Multiclip windows and the Code Finder in the add-in
// core's tool registry.
void RegisterTools();

} // namespace editor
