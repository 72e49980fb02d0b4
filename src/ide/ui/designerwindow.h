#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;

namespace ide {

class Component;
class DesignControl;
class FormDesign;
class Instance;

// A form designer: the form at its twips size with its controls drawn at their geometry,
// containers holding theirs. A click selects a control (with Ctrl added to the selection, in
// order), dragging moves the selected controls, a click on the form clears the selection.
// The controls are drawn by the window itself, one after another in the file's order, so that
// a form of many thousands of controls is drawn in time that grows with their number.
class DesignerWindow : public QWidget {
public:
    DesignerWindow(Instance& instance, std::shared_ptr<Component> form);

    std::shared_ptr<Component> Form() const { return form_.lock(); }
    // Rebuilds the picture of the controls when the form's description changed since.
    void Refresh();
    // Repaints the controls whose selection changed.
    void RefreshSelection();
    bool IsSelected(const DesignControl* control) const;

    // Where the control is drawn, in the window's coordinates; empty when it is not drawn
    // (a menu, a control of another form).
    QRect PlaceOf(const DesignControl* control) const;
    // The topmost control drawn at a point of the window; nullptr on the form itself.
    DesignControl* ControlAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Look { Box, Frame, Line };
    // One control as drawn: its place and what it shows.
    struct Item {
        std::weak_ptr<DesignControl> control;
        const DesignControl* raw = nullptr;
        int parent = -1; // the item of its container; -1 for the form
        QRect rect;      // window coordinates
        QRect clip;      // the part of the window its containers show
        Look look = Look::Box;
        bool down = true; // a line from top left to bottom right
        QString text;
        QColor fore, back; // invalid: the window's own colours
        QFont font;
        bool moving = false;
    };

    void Build(const FormDesign& design);
    void Draw(QPainter& painter, const Item& item, const QPoint& shift) const;
    void Press(DesignControl* control, const QPoint& global, bool ctrl);
    void Drag(const QPoint& global);
    void Release(const QPoint& global);
    int ItemAt(const QPoint& point) const;

    Instance& instance_;
    std::weak_ptr<Component> form_;
    QWidget* menuBar_ = nullptr;
    int top_ = 0; // the client area starts below the menu bar
    std::vector<Item> items_;
    std::unordered_map<const DesignControl*, size_t> index_;
    std::unordered_set<const DesignControl*> selected_;
    const FormDesign* builtDesign_ = nullptr;
    unsigned long builtRevision_ = 0;
    std::vector<std::weak_ptr<DesignControl>> moving_;
    QPoint pressAt_;
    QPoint shift_; // of the controls being dragged
    bool dragging_ = false;
    bool pressed_ = false;
    bool placed_ = false;
};

} // namespace ide
