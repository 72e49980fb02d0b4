#include "editor/editorstate.h"

namespace editor {

EditorState& modEditor() {
    static EditorState state;
    return state;
}

} // namespace editor
