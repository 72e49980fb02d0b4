#include "ide/ui/projectwindow.h"

#include "ide/ui/instance.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ide {

namespace {

std::string FileNameOf(const std::string& windowsPath) {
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
        if (!refreshing_) {
            instance_.Model().SetProjectSelection(Selected());
        }
    });
    auto viewCode = [this] {
        if (auto c = Selected()) {
            instance_.Model().ShowCode(c, instance_.Model().View(c).procedure);
        }
    };
    auto viewForm = [this] {
        auto c = Selected();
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
    setWindowTitle(platform::toQt("Project - " + instance_.Model().ProjectName()));
    list_->clear();
    shown_.clear();
    std::shared_ptr<Component> current = instance_.Model().ActiveComponent();
    for (const auto& c : instance_.Model().Components()) {
        std::string file = c->path.empty() ? "" : FileNameOf(c->path);
        list_->addItem(platform::toQt(file.empty() ? c->name : file + "  " + c->name));
        shown_.push_back(c);
        if (c == current) {
            list_->setCurrentRow(list_->count() - 1);
        }
    }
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
    return shown_[row].lock();
}

void ProjectWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
