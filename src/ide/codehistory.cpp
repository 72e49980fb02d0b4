#include "ide/codehistory.h"

namespace ide {

void CodeHistory::Record(CodeEdit edit, bool typing) {
    redo_.clear();
    if (typing && typing_ && !undo_.empty() && edit.removed.empty()) {
        CodeEdit& last = undo_.back();
        // Typing goes on inside the run typed so far (before the line end a section's last line
        // keeps, say): the run takes it in.
        if (edit.at >= last.at && edit.at <= last.at + last.inserted.size()) {
            last.inserted.insert(edit.at - last.at, edit.inserted);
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
