#pragma once

#include "platform/forms/control.h"

#include <QListWidget>

#include <vector>

namespace platform::forms {

// The directory list: the folders from the drive's root down to Path, then Path's sub-folders.
// ListIndex -1 is Path itself, -2 its parent and so on up; 0 to ListCount - 1 are the
// sub-folders. A click chooses a line (Click); a double click or Enter opens it: Path changes
// and Change fires. Setting Path to a drive alone ("c:", or a drive list's "c: [...]") opens
// the drive's current folder; a folder that does not exist gives error 76.
class DirListBox : public ControlOf<QListWidget> {
public:
    DirListBox(QWidget* container, const QString& name, int index = -1);

    std::string Path() const { return path_; }
    void SetPath(const std::string& path);
    int ListCount() const { return static_cast<int>(subfolders_.size()); }
    std::string List(int index) const;
    int ListIndex() const;
    void SetListIndex(int index);
    void Refresh();

    std::function<void()> onChange, onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowOf(int listIndex) const;
    void fill();
    void open(int row);

    std::string path_;
    std::vector<std::string> ancestors_; // full paths, the root first, Path last
    std::vector<std::string> subfolders_;
};

// A folder's full path with the letter case of its names on disk.
std::string OnDisk(const std::string& folder);

} // namespace platform::forms
