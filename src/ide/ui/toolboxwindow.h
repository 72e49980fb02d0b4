#pragma once

#include <QWidget>

namespace ide {

class Instance;

// The toolbox: the pointer and the intrinsic control kinds.
class ToolboxWindow : public QWidget {
public:
    explicit ToolboxWindow(Instance& instance);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Instance& instance_;
};

} // namespace ide
