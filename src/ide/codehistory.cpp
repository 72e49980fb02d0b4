#include "ide/codehistory.h"

namespace ide {

void CodeHistory::Record(CodeEdit edit, bool typing) {
    redo_.clear();
    if (typing && typing_ && !undo_.empty() && edit.removed.empty()) {
        CodeEdit& last = undo_.back();
        if (edit.at == last.at + last.inserted.size()) {
            last.inserted += edit.inserted;
            return;
        }
    }
    undo_.push_back(std::move(edit));
    typing_ = typing;
}

std::optional<CodeEdit> CodeHistory::Undo() {
    typing_ = false;
    if (undo_.empty()) {
        return std::nullopt;
    }
    CodeEdit step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(step);
    return step;
}

std::optional<CodeEdit> CodeHistory::Redo() {
    typing_ = false;
    if (redo_.empty()) {
        return std::nullopt;
    }
    CodeEdit step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(step);
    return step;
}

void CodeHistory::Clear() {
    undo_.clear();
    redo_.clear();
    typing_ = false;
}

} // namespace ide
