/*
 * Gives the editor's code its shared EditorState through vbrt::ModuleState.
 */
#include "editor/editorstate.h"

#include "vbrt/modulestate.h"

namespace editor {

EditorState& modEditor() {
    return vbrt::ModuleState<EditorState>();
}

} // namespace editor
