/*
 * Lists the files of one folder that match a pattern. Changing either rebuilds the list first and
 * then fires its own event, so a handler sees the new files; setting the same value again only
 * re-reads the folder.
 */
#include "platform/forms/filelistbox.h"

#include "platform/forms/dirlistbox.h"
#include "platform/fs.h"
#include "vbrt/error.h"

namespace platform::forms {

FileListBox::FileListBox(QWidget* container, const QString& name, int index)
    : ListBox(container, name, index) {
    path_ = fs::CurDir();
    Refresh();
}

void FileListBox::SetPath(const std::string& path) {
    std::string wanted = fs::FullPath(path);
    if (!fs::DirExists(wanted)) {
        vbrt::Raise(76, "Path not found");
    }
    // Brought to the form path_ is kept in, so the comparison does not depend on how the caller
    // spelled the folder.
    wanted = OnDisk(wanted);
    bool changed = wanted != path_;
    path_ = wanted;
    Refresh();
    if (changed && onPathChange) {
        onPathChange();
    }
}

void FileListBox::SetPattern(const std::string& pattern) {
    bool changed = pattern != pattern_;
    pattern_ = pattern;
    Refresh();
    if (changed && onPatternChange) {
        onPatternChange();
    }
}

void FileListBox::Refresh() {
    Clear();
    std::string folder = path_.empty() || path_.back() == '\\' ? path_ : path_ + "\\";
    for (const std::string& name : fs::DirList(folder + pattern_)) {
        // Names that are not files are left out.
        if (fs::FileExists(folder + name)) {
            AddItem(name);
        }
    }
}

} // namespace platform::forms
