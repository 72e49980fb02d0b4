#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace editor {

// Reads a file's bytes line by line as sequential input does: a line ends at CR LF, a lone LF
// or a lone CR. Positions are 1-based byte positions.
class SourceLines {
public:
    explicit SourceLines(std::string_view bytes) : bytes_(bytes) {}
    bool Eof() const { return next_ >= bytes_.size(); }
    // The position of the next line's first byte.
    size_t Pos() const { return next_ + 1; }
    void Seek(size_t pos) { next_ = pos == 0 ? 0 : pos - 1; }
    // The next line without its line end; error 62 at the end of the bytes.
    std::string Read();

private:
    std::string_view bytes_;
    size_t next_ = 0;
};

} // namespace editor
