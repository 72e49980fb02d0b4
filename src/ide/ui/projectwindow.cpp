/*
 * Lists the project's components and opens their code or designer through the model. Refresh
 * brings the title, rows, current row and buttons in line with the model, while a row picked by
 * the user goes the other way, as the model's project selection. The rows and shown_ have the same
 * order, so Selected can turn a row number into a component; refreshing_ keeps the two directions
 * apart.
 */
#include "ide/ui/projectwindow.h"

#include "ide/ui/instance.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace ide {

namespace {

std::string FileNameOf(const std::string& windowsPath) {
    // Both kinds of slash count: "C:\Work\Main.frm" gives "Main.frm". A path that ends in a slash
    // gives an empty name, and Refresh then shows the component's name alone.
    size_t slash = windowsPath.find_last_of("\\/");
    return slash == std::string::npos ? windowsPath : windowsPath.substr(slash + 1);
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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(viewCode_);
    buttons->addWidget(viewForm_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(list_);

    connect(list_, &QListWidget::itemPressed, this, [this] { instance_.ActivateChild(this); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        // Clearing and filling the list also changes the current row. Without this test Refresh
        // would overwrite the model's selection with such passing states.
        if (!refreshing_) {
            instance_.Model().SetProjectSelection(Selected());
        }
    });
    // The two lambdas capture only this and are copied into the connections, so they may outlive
    // the constructor.
    auto viewCode = [this] {
        if (auto c = Selected()) {
            instance_.Model().ShowCode(c, instance_.Model().View(c).procedure);
        }
    };
    auto viewForm = [this] {
        auto c = Selected();
        // A double click checks the kind itself, but the button's handler needs this test too, as
        // a component that is no form has no designer to show.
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
    Refresh();
}

void ProjectWindow::Refresh() {
    refreshing_ = true;
    QString title = platform::toQt("Project - " + instance_.Model().ProjectName());
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    // The row the user picked stays; activating a window picks its component's row.
    std::shared_ptr<Component> current = instance_.Model().ProjectSelection();
    // The active component is used only while the project has no selection of its own.
    if (!current) {
        current = instance_.Model().ActiveComponent();
    }
    std::vector<std::shared_ptr<Component>> components = instance_.Model().Components();
    QStringList rows;
    for (const auto& c : components) {
        std::string file = c->path.empty() ? "" : FileNameOf(c->path);
        rows << platform::toQt(file.empty() ? c->name : file + "  " + c->name);
    }
    // The list is filled anew only when its rows changed.
    bool same = rows == rows_ && components.size() == shown_.size();
    for (size_t i = 0; same && i < components.size(); ++i) {
        // Equal texts are not enough: a component may have been replaced by another of the same
        // name and file, and shown_ would still point to the old one. A component that is gone
        // locks to null and so counts as a change.
        same = shown_[i].lock() == components[i];
    }
    if (!same) {
        list_->clear();
        list_->addItems(rows);
        rows_ = rows;
        // Must be renewed together with the rows, since Selected looks up a row number here.
        shown_.assign(components.begin(), components.end());
    }
    // Stays -1 when the current component is not in the list, which leaves no row selected.
    int row = -1;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i] == current) {
            row = static_cast<int>(i);
        }
    }
    if (list_->currentRow() != row) {
        list_->setCurrentRow(row);
    }
    // Read back from the list, so the buttons follow the row really shown and are off when there
    // is none.
    std::shared_ptr<Component> selected = Selected();
    viewForm_->setEnabled(selected && selected->IsForm());
    viewCode_->setEnabled(selected != nullptr);
    refreshing_ = false;
}

std::shared_ptr<Component> ProjectWindow::Selected() const {
    int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(shown_.size())) {
        return nullptr;
    }
    // The weak pointer may have expired since the last Refresh, so callers must expect null even
    // for a valid row.
    return shown_[row].lock();
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    // The window is not closed by Qt; the instance decides what happens to it.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
