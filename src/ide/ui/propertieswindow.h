#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;

namespace ide {

class Component;
class DesignControl;
class Instance;

// The properties window: the properties of the first selected control of the active form (of
// the form itself when none is selected); a value typed in is written to the control.
class PropertiesWindow : public QWidget {
public:
    explicit PropertiesWindow(Instance& instance);

    void Refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Edited(int row, int column);

    Instance& instance_;
    QLabel* object_;
    QTableWidget* grid_;
    std::weak_ptr<Component> form_;
    std::weak_ptr<DesignControl> control_;
    unsigned long revision_ = 0; // of the form's description shown
    bool shown_ = false;
    bool showsControl_ = false; // a control was shown (it may be gone since)
    bool refreshing_ = false;
    bool editing_ = false;
};

} // namespace ide
