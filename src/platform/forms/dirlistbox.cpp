/*
 * Shows a folder's ancestors and sub-folders as one indented list and lets the user walk through
 * them. SetPath, Refresh and the constructor all go through fill, which rebuilds both path vectors
 * and the rows together. Rows are the ancestors followed by the sub-folders, so row numbers,
 * ListIndex values and vector positions convert by simple offsets as long as the three stay in
 * step. Opening a row leads back to SetPath, which fires onChange only when the path differs.
 */
#include "platform/forms/dirlistbox.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "vbrt/error.h"

#include <QKeyEvent>

#include <cctype>

namespace platform::forms {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
    // A root already ends in a backslash and must not get a second one.
    return folder.empty() || folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// The last component of a path ("C:\" for a root).
std::string LastPart(const std::string& path) {
    size_t cut = path.find_last_of('\\');
    if (cut == std::string::npos || cut + 1 == path.size()) {
        return path;
    }
    return path.substr(cut + 1);
}

} // namespace

std::string OnDisk(const std::string& folder) {
    return fs::ToWindows(fs::ToLinux(folder));
}

DirListBox::DirListBox(QWidget* container, const QString& name, int index)
    : ControlOf<QListWidget>(container, name, index) {
    // Qt delivers a list's mouse events through its viewport, so tracking on the list alone would
    // not report moves without a button held.
    viewport()->setMouseTracking(true);
    path_ = fs::CurDir();
    fill();
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && onClick) {
            onClick();
        }
    });
    QObject::connect(this, &QListWidget::itemDoubleClicked, this,
                     [this](QListWidgetItem* item) { open(row(item)); });
}

void DirListBox::SetPath(const std::string& path) {
    std::string wanted = path;
    // Matches "c:" and "c: [label]" but not "c:\docs", which is taken as a full path.
    bool driveOnly =
        wanted.size() >= 2 && wanted[1] == ':' && (wanted.size() == 2 || wanted[2] == ' ');
    if (driveOnly) {
        wanted = fs::CurDir(wanted.substr(0, 1));
    }
    wanted = fs::FullPath(wanted);
    if (!fs::DirExists(wanted)) {
        vbrt::Raise(76, "Path not found");
    }
    wanted = OnDisk(wanted);
    bool changed = wanted != path_;
    path_ = wanted;
    fill();
    // Runs after fill, so the handler already sees the new list.
    if (changed && onChange) {
        onChange();
    }
}

std::string DirListBox::List(int index) const {
    if (index >= 0) {
        return index < ListCount() ? subfolders_[static_cast<size_t>(index)] : "";
    }
    // With Path C:\A\B there are three ancestors; index -2 gives up = 1 and at = 1, which is C:\A.
    // Going above the root gives an empty text.
    int up = -index - 1; // -1 is Path, -2 its parent
    int at = static_cast<int>(ancestors_.size()) - 1 - up;
    return at >= 0 ? ancestors_[static_cast<size_t>(at)] : "";
}

int DirListBox::rowOf(int listIndex) const {
    int current = static_cast<int>(ancestors_.size()) - 1;
    // With three ancestors Path is row 2, so ListIndex -1 gives row 2 and 0 gives row 3.
    return current + 1 + listIndex;
}

int DirListBox::ListIndex() const {
    int row = currentRow();
    if (row < 0) {
        return -1;
    }
    int current = static_cast<int>(ancestors_.size()) - 1;
    return row - current - 1;
}

void DirListBox::SetListIndex(int index) {
    int row = rowOf(index);
    if (row < 0 || row >= count()) {
        vbrt::Raise(380);
    }
    setCurrentRow(row);
}

void DirListBox::Refresh() {
    fill();
}

void DirListBox::fill() {
    ancestors_.clear();
    std::string walk = path_;
    while (true) {
        ancestors_.insert(ancestors_.begin(), walk);
        size_t cut = walk.find_last_of('\\');
        if (cut == std::string::npos || cut + 1 == walk.size()) {
            break;
        }
        walk = cut == 2 ? walk.substr(0, 3) : walk.substr(0, cut); // "C:\" is the root
    }
    subfolders_.clear();
    for (const std::string& name : fs::DirList(Join(path_, "*"), fs::vbDirectory)) {
        std::string full = Join(path_, name);
        if (fs::DirExists(full)) {
            subfolders_.push_back(full);
        }
    }
    // Clearing and choosing a row would otherwise emit currentRowChanged and fire onClick without
    // a click.
    QSignalBlocker block(this);
    clear();
    int depth = 0;
    for (const std::string& folder : ancestors_) {
        std::string shown = depth == 0 ? folder : LastPart(folder);
        addItem(QString(depth * 2, ' ') + platform::toQt(shown));
        ++depth;
    }
    for (const std::string& folder : subfolders_) {
        addItem(QString(depth * 2, ' ') + platform::toQt(LastPart(folder)));
    }
    setCurrentRow(static_cast<int>(ancestors_.size()) - 1);
}

void DirListBox::open(int row) {
    if (row < 0 || row >= count()) {
        return;
    }
    int current = static_cast<int>(ancestors_.size()) - 1;
    std::string target = row <= current ? ancestors_[static_cast<size_t>(row)]
                                        : subfolders_[static_cast<size_t>(row - current - 1)];
    SetPath(target);
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is handled before the list sees it. The KeyDown handlers run first, and one that
        // swallows the key keeps the folder from opening.
        if (!KeyDown(*event)) {
            return;
        }
        open(currentRow());
        return;
    }
    ControlOf<QListWidget>::keyPressEvent(event);
}

} // namespace platform::forms
