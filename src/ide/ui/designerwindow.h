#pragma once

#include "platform/forms/look.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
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
// containers holding theirs, each drawn as the forms runtime shows it (platform/forms/look) in
// its colours and font; a control that shows nothing at run time stands as its toolbox
// picture with its name. A click selects a control (with Ctrl added to the selection, in
// order), dragging moves the selected controls, a click on the form clears the selection.
// The controls are drawn by the window itself, one after another in the file's order, so that
// a form of many thousands of controls is drawn in time that grows with their number. A form
// saved off the screen opens on it.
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
    enum class Kind {
        Button,
        Check,
        Option,
        Frame,
        Label,
        TextBox,
        ListBox,
        ComboBox,
        ScrollBar,
        Panel,
        Picture,
        Tabs,
        Image,
        Shape,
        Line,
        Icon, // shows nothing at run time
    };
    // A shape's or a line's outline and filling.
    struct Outline {
        int shape = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4 and 5 rounded
        QColor color;
        int width = 1;
        Qt::PenStyle style = Qt::SolidLine;
        Qt::BrushStyle fill = Qt::NoBrush;
        QColor fillColor;
        bool down = true; // a line from top left to bottom right
        QRect name;       // where an icon's name stands
    };
    // One control as drawn: its place and what it shows.
    struct Item {
        std::weak_ptr<DesignControl> control;
        const DesignControl* raw = nullptr;
        int parent = -1; // the item of its container; -1 for the form
        QRect rect;      // window coordinates
        QRect clip;      // the part of the window its containers show
        QRect painted;   // what its drawing covers: rect, and an icon's name under it
        Kind kind = Kind::Panel;
        platform::forms::Look look;
        Outline outline;
        QPixmap picture;
        bool moving = false;
    };

    void Build(const FormDesign& design);
    void Describe(Item& item, const DesignControl& control, const QFont& ambient,
                  const QColor& behind);
    void PlaceOnScreen(const DesignControl& root);
    void SpreadIconNames();
    void Draw(QPainter& painter, const Item& item, const QPoint& shift) const;
    void Press(DesignControl* control, const QPoint& global, bool ctrl);
    void Drag(const QPoint& global);
    void Release(const QPoint& global);
    int ItemAt(const QPoint& point) const;

    Instance& instance_;
    std::weak_ptr<Component> form_;
    QWidget* menuBar_ = nullptr;
    int top_ = 0; // the client area starts below the menu bar
    QColor back_; // the form's BackColor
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
