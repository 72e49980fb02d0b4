#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QListWidget;
class QPushButton;

namespace ide {

class Component;
class Instance;

// The project window: the project's components; View Code and View Form open their windows.
class ProjectWindow : public QWidget {
public:
    explicit ProjectWindow(Instance& instance);

    void Refresh();
    std::shared_ptr<Component> Selected() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Instance& instance_;
    QListWidget* list_;
    QPushButton* viewCode_;
    QPushButton* viewForm_;
    std::vector<std::weak_ptr<Component>> shown_;
    QStringList rows_;
    bool refreshing_ = false;
};

} // namespace ide
