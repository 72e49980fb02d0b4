#pragma once

#include <string>

namespace editor {

// The editor module's variables: the find state shared by Find, Find Next and Replace, and the
// three extra clipboards. They outlive the windows.
struct EditorState {
    std::string gFindText;
    std::string gReplaceWith;
    bool gMatchCase = false;
    int gFindDirection = 1; // 1 down, 0 up
    size_t gLastFindPos = 0;
    bool gNewSearch = false;
    std::string gClip1, gClip2, gClip3;
    std::string gCodeFindText;
};

EditorState& modEditor();

} // namespace editor
