#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ide {

// One change of a component's code: at the offset in the whole code, removed gave way to
// inserted. The selection before it (offsets in the whole code, and the index of the section
// shown) is what Undo selects again.
struct CodeEdit {
    size_t at = 0;
    std::string removed;
    std::string inserted;
    size_t section = 0;
    size_t anchor = 0;
    size_t caret = 0;
};

// The Undo and Redo steps of one component's code, the latest last. Each paste, cut or key is
// one step; characters typed one after another go into one step.
class CodeHistory {
public:
    void Record(CodeEdit edit, bool typing);
    // The step to take back (then offered to Redo), or to do again (offered to Undo again).
    std::optional<CodeEdit> Undo();
    std::optional<CodeEdit> Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The code changed otherwise: the steps no longer fit it.
    void Clear();

private:
    std::vector<CodeEdit> undo_;
    std::vector<CodeEdit> redo_;
    bool typing_ = false; // the last step is typing that the next character continues
};

} // namespace ide
