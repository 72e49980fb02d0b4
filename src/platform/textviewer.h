#pragma once

#include <QPlainTextEdit>

#include <string>

namespace platform {

// The program's own window for a text file, where the desktop has no viewer for it: the file's
// text, read only, under a caption naming it. It frees itself when closed.
class TextViewer : public QPlainTextEdit {
public:
    // path: the Windows path, for the caption; text: the file's bytes.
    TextViewer(const std::string& path, const std::string& text);
};

} // namespace platform
