#pragma once

#include "platform/forms/listbox.h"

namespace platform::forms {

// The file list: the files of Path that match Pattern ("*.exe;*.dll"; "*.*" at the start), in
// the file layer's order. FileName is the chosen file's name. Setting Path or Pattern lists
// anew and fires PathChange or PatternChange; a folder that does not exist gives error 76.
class FileListBox : public ListBox {
public:
    FileListBox(QWidget* container, const QString& name, int index = -1);

    std::string Path() const { return path_; }
    void SetPath(const std::string& path);
    std::string Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    std::string FileName() const { return Text(); }
    void Refresh();

    std::function<void()> onPathChange, onPatternChange;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

} // namespace platform::forms
