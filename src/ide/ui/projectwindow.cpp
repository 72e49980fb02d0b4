/*
 * Lists the project's components and turns picks and clicks into calls on the model. shown_
 * mirrors the list widget row for row, and RefreshRows changes the two together; Selected depends
 * on that match to get from a row to its component. Picking a row sets the model's selection,
 * while Refresh carries the selection the other way, with refreshing_ set so that the list's own
 * signals are not taken for a pick. Rows hold weak pointers, so the window keeps no component
 * alive.
 */
#include "ide/ui/projectwindow.h"

#include "ide/ui/instance.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

namespace ide {

namespace {

// Takes either slash: "C:\app\Main.frm" gives "Main.frm", a bare name gives itself, and an empty
// path gives an empty view. The view points into the argument and is valid only while that string
// lives unchanged.
std::string_view FileNameOf(const std::string& windowsPath) {
    const size_t slash = windowsPath.find_last_of("\\/");
    return std::string_view(windowsPath).substr(slash == std::string::npos ? 0 : slash + 1);
}

// A component's row: its file's name and its name, or its name alone while it has no file.
std::string RowText(const Component& c) {
    const std::string_view file = FileNameOf(c.path);
    return file.empty() ? c.name : std::string(file) + "  " + c.name;
}

} // namespace

ProjectWindow::ProjectWindow(Instance& instance) : instance_(instance) {
    setObjectName("ProjectWindow");
    setGeometry(760, 160, 260, 250);
    viewCode_ = new QPushButton("View Code", this);
    viewCode_->setObjectName("cmdViewCode");
    viewForm_ = new QPushButton("View Form", this);
    viewForm_->setObjectName("cmdViewForm");
    list_ = new QListWidget(this);
    list_->setObjectName("lstComponents");
    list_->setUniformItemSizes(true); // rows of one line each: no layout of every row
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewCode_);
    buttons->addWidget(viewForm_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(list_);

    connect(list_, &QListWidget::itemPressed, this, [this] { instance_.ActivateChild(this); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        // Refresh moves the current row and adds or removes rows, all of which can raise this
        // signal. Without the flag those changes would be written back to the model as if the user
        // had picked a row.
        if (!refreshing_) {
            instance_.Model().SetProjectSelection(Selected());
        }
    });
    auto viewCode = [this] {
        // Nothing is selected when the list has no current row or the row's component is gone.
        if (auto c = Selected()) {
            instance_.Model().ShowCode(c, instance_.Model().View(c).procedure);
        }
    };
    auto viewForm = [this] {
        auto c = Selected();
        // Checked here as well as by the button's enabled state, since a double click calls this
        // too.
        if (c && c->IsForm()) {
            instance_.Model().ShowDesigner(c);
        }
    };
    connect(viewCode_, &QPushButton::clicked, this, viewCode);
    connect(viewForm_, &QPushButton::clicked, this, viewForm);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this, viewCode, viewForm] {
        auto c = Selected();
        if (c && c->IsForm()) {
            viewForm();
        } else {
            viewCode();
        }
    });
    SetTitle(instance_.Model().ProjectName());
    Refresh(true);
}

void ProjectWindow::RefreshRows() {
    const std::vector<std::shared_ptr<Component>>& components =
        instance_.Model().Project().components;
    // Only the rows between the unchanged head and tail are made anew, so a component added
    // or removed costs the same in a project of any size.
    auto same = [&](size_t shownAt, size_t at) {
        // The pointer is only compared, not followed. Name and path are compared with the copies
        // the row was made from, so a renamed or newly saved component gets a new row.
        const Row& r = shown_[shownAt];
        const Component& c = *components[at];
        return r.shows == &c && r.name == c.name && r.path == c.path;
    };
    size_t head = 0;
    while (head < shown_.size() && head < components.size() && same(head, head)) {
        ++head;
    }
    // The tail is counted only over what the head left, so no row falls into both. With A B C
    // shown and A X B C in the project, head is 1 and tail is 2, and just X is inserted, at 1.
    size_t tail = 0;
    while (tail < shown_.size() - head && tail < components.size() - head &&
           same(shown_.size() - 1 - tail, components.size() - 1 - tail)) {
        ++tail;
    }
    // Goes from the back so that the row numbers still to be removed stay valid. takeItem gives up
    // ownership, hence the delete. Until the erase below, shown_ still has the removed rows, so
    // the list and shown_ do not match; refreshing_, set by the caller, keeps the row handler
    // quiet meanwhile.
    for (size_t i = shown_.size() - tail; i > head; --i) {
        delete list_->takeItem(static_cast<int>(i - 1));
    }
    shown_.erase(shown_.begin() + static_cast<std::ptrdiff_t>(head),
                 shown_.end() - static_cast<std::ptrdiff_t>(tail));
    // Head and tail are in place by now, so each new row goes to its final index, the same in the
    // list and in shown_.
    for (size_t at = head; at < components.size() - tail; ++at) {
        const Component& c = *components[at];
        Row row{components[at], &c, c.name, c.path};
        list_->insertItem(static_cast<int>(at), platform::toQt(RowText(c)));
        shown_.insert(shown_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    }
}

void ProjectWindow::SetTitle(const std::string& projectName) {
    QString title = platform::toQt("Project - " + projectName);
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

void ProjectWindow::Refresh(bool rows) {
    refreshing_ = true;
    // The row the user picked stays; activating a window picks its component's row.
    std::shared_ptr<Component> current = instance_.Model().ProjectSelection();
    if (!current) {
        current = instance_.Model().ActiveComponent();
    }
    const std::vector<std::shared_ptr<Component>>& components =
        instance_.Model().Project().components;
    // A changed count refreshes the rows even if the caller did not ask for it. A rename, or a
    // swap that leaves the count the same, is noticed only when rows is true.
    if (rows || shown_.size() != components.size()) {
        RefreshRows();
    }
    // Stays -1 when there is no current component or it is not in the project, which clears the
    // list's current row.
    int row = -1;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == current) {
            row = static_cast<int>(i);
        }
    }
    if (list_->currentRow() != row) {
        list_->setCurrentRow(row);
    }
    // Has to follow the row change above, because Selected reads the list's current row.
    std::shared_ptr<Component> selected = Selected();
    viewForm_->setEnabled(selected && selected->IsForm());
    viewCode_->setEnabled(selected != nullptr);
    refreshing_ = false;
}

std::shared_ptr<Component> ProjectWindow::Selected() const {
    int row = list_->currentRow();
    // Covers no current row (-1) and a row that shown_ does not have. The lock then gives null if
    // the component has been destroyed.
    if (row < 0 || row >= static_cast<int>(shown_.size())) {
        return nullptr;
    }
    return shown_[static_cast<size_t>(row)].component.lock();
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    // The widget does not close itself; the instance decides what closing means for its child
    // windows.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
