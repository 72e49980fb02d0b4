#pragma once

#include <QWidget>

#include <memory>
#include <string>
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

    void SetTitle(const std::string& projectName);
    // The selected row; the rows too when components may have changed.
    void Refresh(bool rows);
    std::shared_ptr<Component> Selected() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RefreshRows();

    Instance& instance_;
    QListWidget* list_;
    QPushButton* viewCode_;
    QPushButton* viewForm_;
    struct Row {
        std::weak_ptr<Component> component;
        const Component* shows; // the same, compared without locking it
        std::string name, path; // what the row's text was made of
    };
    std::vector<Row> shown_; // the rows of the list

    bool refreshing_ = false;
};

} // namespace ide
