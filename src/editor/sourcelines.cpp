/*
 * Cuts lines from a byte view: Read returns the bytes up to the next CR or LF and moves next_ past
 * the line end, so callers loop until Eof.
 */
#include "editor/sourcelines.h"

#include "platform/fs.h"
#include "vbrt/error.h"

namespace editor {

std::string SourceLines::Read() {
    if (Eof()) {
        throw vbrt::VbError{platform::fs::kPastEnd, "Input past end of file"};
    }
    size_t end = next_;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') {
        ++end;
    }
    std::string line(bytes_.substr(next_, end - next_));
    if (end < bytes_.size() && bytes_[end] == '\r') {
        ++end;
        // CR LF counts as one line end; otherwise "a\r\nb" would give an empty line between "a"
        // and "b".
        if (end < bytes_.size() && bytes_[end] == '\n') {
            ++end;
        }
    } else if (end < bytes_.size()) {
        ++end; // a lone LF
    }
    next_ = end;
    return line;
}

} // namespace editor
