#pragma once

#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

namespace ide {

class Component;
class DesignControl;
class Instance;

// A form designer: the form at its twips size with its controls drawn at their geometry,
// containers holding theirs. A click selects a control (with Ctrl added to the selection, in
// order), dragging moves the selected controls, a click on the form clears the selection.
class DesignerWindow : public QWidget {
public:
    DesignerWindow(Instance& instance, std::shared_ptr<Component> form);

    std::shared_ptr<Component> Form() const { return form_.lock(); }
    // Rebuilds the controls from the form's description.
    void Refresh();
    // Shows the selection.
    void RefreshSelection();

    // Used by the controls' views.
    void Press(DesignControl* control, const QPoint& global, bool ctrl);
    void Drag(const QPoint& global);
    void Release(const QPoint& global);
    bool IsSelected(const DesignControl* control) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build(QWidget* parent, const DesignControl& container);
    QPoint Delta(const QPoint& global) const;

    Instance& instance_;
    std::weak_ptr<Component> form_;
    QWidget* surface_ = nullptr;
    QWidget* menuBar_ = nullptr;
    struct Moving {
        std::weak_ptr<DesignControl> control;
        QWidget* view;
        QPoint origin;
    };
    std::vector<Moving> moving_;
    QPoint pressAt_;
    bool dragging_ = false;
    bool pressed_ = false;
    bool placed_ = false;
};

} // namespace ide
