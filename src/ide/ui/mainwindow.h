#pragma once

#include <QMainWindow>

#include <string>

namespace ide {

class Instance;

// The environment's main window: its caption names the project, its menu bar shows the
// instance's menus (the Add-Ins menu as the add-ins made it).
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Instance& instance);

    void UpdateCaption(const std::string& projectName);
    void RebuildMenus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Rebuild();
    Instance& instance_;
    bool rebuildPosted_ = false;
};

} // namespace ide
