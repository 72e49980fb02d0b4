/*
 * Ties four tool names to functions that show the matching window; each window is fetched when its
 * tool runs, not at registration, and the int argument is ignored.
 */
#include "editor/registertools.h"

#include "core/toolregistry.h"
#include "editor/bookmark.h"
#include "editor/codefinder.h"
#include "editor/edit32.h"
#include "editor/multiclips.h"

namespace editor {

void RegisterTools() {
    core::RegisterTool("frmEdit32", [](int) { Editor().Show(); });
    core::RegisterTool("frmBookMark", [](int) { BookMarks().Show(); });
    core::RegisterTool("frmMultiClips", [](int) { MultiClips().Show(); });
    core::RegisterTool("frmCodeFinder", [](int) { CodeFinder().Show(); });
}

} // namespace editor
