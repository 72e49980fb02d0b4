/*
 * Shows a form design as a flat list of items, containers before what they hold, and turns mouse
 * input into changes of the model. Refresh compares the design and its revision with those last
 * built and lets Build make the list anew. Painting walks the list forward and hit testing
 * backward, so what is drawn last is hit first. A press sets the selection and marks the items to
 * move, dragging shifts their picture, and the release writes the new Left and Top and tells the
 * model. Items refer to their containers by index, which holds until the next rebuild.
 */
#include "ide/ui/designerwindow.h"

#include "ide/ui/codewindow.h"
#include "ide/ui/instance.h"
#include "platform/forms/convert.h"
#include "platform/forms/fonts.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/variant.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ide {

namespace {

// Rounds to the nearest pixel rather than cutting off: at 15 twips to the pixel, 1215 twips give
// 81 pixels and 1223 give 82.
int PixelsX(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelX));
}
int PixelsY(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelY));
}

// A missing property and one that raises a VbError when read or converted both come back empty, so
// one odd value does not keep the form from being drawn.
std::string TextOf(const DesignControl& c, const char* property) {
    if (!c.HasProperty(property)) {
        return "";
    }
    try {
        return vbrt::CStr(c.Get(property));
    } catch (const vbrt::VbError&) {
        return "";
    }
}

// Works like TextOf with 0 for a missing or unreadable value. Build relies on this: it takes a
// client size of 0 as not given.
double Number(const DesignControl& c, const char* property) {
    if (!c.HasProperty(property)) {
        return 0;
    }
    try {
        return vbrt::CDbl(c.Get(property));
    } catch (const vbrt::VbError&) {
        return 0;
    }
}

// A colour property as the designer draws it; fallback when the control has none.
QColor ColorOf(const DesignControl& c, const char* property, const QColor& fallback) {
    // The fallback stands for a missing property only; a value that does not convert comes out of
    // Number as colour 0.
    if (!c.HasProperty(property)) {
        return fallback;
    }
    return platform::forms::ToQColor(static_cast<long>(Number(c, property)));
}

// The control's font, on the fonts installed here; fallback when it has none.
QFont FontOf(const DesignControl& c, const QFont& fallback) {
    try {
        // The font is used as a whole or not at all: an error in any of these reads drops what was
        // set so far and gives the fallback.
        QFont f =
            platform::forms::EraFont(vbrt::CStr(c.GetFont("Name")), vbrt::CDbl(c.GetFont("Size")));
        f.setBold(vbrt::CBool(c.GetFont("Bold")));
        f.setItalic(vbrt::CBool(c.GetFont("Italic")));
        f.setUnderline(vbrt::CBool(c.GetFont("Underline")));
        f.setStrikeOut(vbrt::CBool(c.GetFont("Strikethrough")));
        return f;
    } catch (const vbrt::VbError&) {
        return fallback; // a control without a font
    }
}

} // namespace

// The object name is taken from the form once, here, and Refresh does not renew it. builtDesign_
// is still null, so this first Refresh builds whenever the form has a design.
DesignerWindow::DesignerWindow(Instance& instance, std::shared_ptr<Component> form)
    : instance_(instance), form_(form) {
    setObjectName(platform::toQt(form->name));
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

void DesignerWindow::Refresh() {
    auto form = form_.lock();
    const FormDesign* design = form ? form->design.get() : nullptr;
    // Both are compared because another design may carry the same revision number. Without a
    // design the test fails, so the old items are cleared below.
    if (design && design == builtDesign_ && design->Revision() == builtRevision_) {
        return; // nothing changed that it shows
    }
    // All of this refers to the old items by index or pointer and has to go together. A drag under
    // way ends here: with pressed_ false, later calls of Drag and Release return at once.
    moving_.clear();
    shift_ = QPoint();
    dragging_ = pressed_ = false;
    items_.clear();
    index_.clear();
    selected_.clear();
    builtDesign_ = design;
    if (menuBar_) {
        // At the next turn of the event loop: its own handler may be running.
        menuBar_->hide();
        menuBar_->deleteLater();
        menuBar_ = nullptr;
    }
    // Build raises this again only if the form has menus to show.
    top_ = 0;
    if (design) {
        builtRevision_ = design->Revision();
        // The order matters: RefreshSelection looks controls up in index_, which Build fills.
        Build(*design);
        RefreshSelection();
    }
    update();
}

// Works in two steps: first the window itself, with its title, menu bar and size, then one item
// for each control drawn. Refresh has emptied items_ and index_ before the call.
void DesignerWindow::Build(const FormDesign& design) {
    const DesignControl& root = design.Root();
    std::string caption = TextOf(root, "Caption");
    setWindowTitle(platform::toQt(caption.empty() ? root.Name() : caption));
    QStringList menus;
    for (const auto& child : root.Children()) {
        if (child->IsMenu()) {
            // The marks of the access keys are taken out, so "&File" reads "File".
            menus << platform::toQt(TextOf(*child, "Caption")).remove('&');
        }
    }
    if (!menus.isEmpty()) {
        // The form's menu bar: the captions of its top menus.
        auto* bar = new QLabel(menus.join("   "), this);
        bar->setObjectName("menubar");
        bar->setIndent(6);
        // Has to be known before the window is sized and the client rectangle is laid out, as both
        // add it at the top.
        top_ = bar->sizeHint().height() + 4;
        menuBar_ = bar;
    }
    // The client area at its twips size (the outer size when the form gives none).
    int w = PixelsX(Number(root, "ClientWidth"));
    int h = PixelsY(Number(root, "ClientHeight"));
    // One missing measure replaces both, so width and height come from the same pair of
    // properties.
    if (w <= 0 || h <= 0) {
        w = PixelsX(root.Width());
        h = PixelsY(root.Height());
    }
    resize(w > 0 ? w : 320, (h > 0 ? h : 240) + top_);
    // The form's own position counts at the first build only; later rebuilds leave the window
    // where it has been moved to since.
    if (!placed_) {
        placed_ = true;
        move(PixelsX(root.Left()), PixelsY(root.Top()));
    }
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), top_);
        menuBar_->show();
    }
    // Depth first in the file's order, containers before what they hold: the order of
    // drawing. A stack of the containers' children still to take, without recursion.
    const QRect client(0, top_, width(), height() - top_);
    // One container being walked: its index in items_ (-1 for the form) and the next of its
    // children to take.
    struct Level {
        const DesignControl* container;
        int item;
        size_t next;
    };
    std::vector<Level> stack{{&root, -1, 0}};
    while (!stack.empty()) {
        Level& level = stack.back();
        const auto& children = level.container->Children();
        if (level.next >= children.size()) {
            stack.pop_back();
            continue;
        }
        // next is counted up here while level is still valid: the push_back at the end of the loop
        // may move the stack's storage.
        const std::shared_ptr<DesignControl>& child = children[level.next++];
        // The menu's own children are passed over with it, so no menu gets an item.
        if (child->IsMenu()) {
            continue;
        }
        int parent = level.item;
        // Left and Top count from the container, whose rectangle is already in window coordinates.
        // In a frame drawn at x 100, a control 10 pixels from its left edge lands at x 110.
        QPoint origin = parent < 0 ? client.topLeft() : items_[parent].rect.topLeft();
        Item item;
        item.control = child;
        // Serves as a key for lookups and comparisons and is not dereferenced, since the control
        // may be gone; control tells whether it still exists.
        item.raw = child.get();
        item.parent = parent;
        const DesignControl& c = *child;
        if (c.Kind().className == "Line") {
            item.look = Look::Line;
            double x1 = Number(c, "X1"), y1 = Number(c, "Y1");
            double x2 = Number(c, "X2"), y2 = Number(c, "Y2");
            // A QRect made of two points includes both. The extra pixel added below is the one
            // Draw takes off again, so a line from x 10 to x 50 ends exactly on 50.
            QRect r(QPoint(PixelsX(std::min(x1, x2)), PixelsY(std::min(y1, y2))),
                    QPoint(PixelsX(std::max(x1, x2)), PixelsY(std::max(y1, y2))));
            item.rect = r.adjusted(0, 0, 1, 1).translated(origin);
            // True when x and y grow in the same direction: (0,0) to (100,50) falls, while (0,50)
            // to (100,0) rises and is drawn from the bottom left. For an upright or level line
            // both choices give the same stroke.
            item.down = (x1 < x2) == (y1 < y2);
        } else {
            int cw = PixelsX(c.Width());
            int ch = PixelsY(c.Height());
            if (cw <= 0 || ch <= 0) {
                cw = ch = 28; // a control invisible at run time: drawn as an icon
            }
            item.rect = QRect(origin + QPoint(PixelsX(c.Left()), PixelsY(c.Top())), QSize(cw, ch));
            item.look = c.Kind().className == "Frame" ? Look::Frame : Look::Box;
        }
        // Cutting with the container's own clip as well keeps a deeply nested control inside all
        // the containers around it.
        item.clip = parent < 0 ? client : items_[parent].rect & items_[parent].clip;
        std::string text = TextOf(c, "Caption");
        if (text.empty()) {
            text = TextOf(c, "Text");
        }
        // A container without caption or text stays blank, while another control shows its name so
        // that it can be told apart.
        if (text.empty() && !c.IsContainer()) {
            text = c.Name();
        }
        item.text = platform::toQt(text).remove('&');
        // An invalid colour marks a control without one; Draw then takes the colour from the
        // window's palette.
        item.fore = ColorOf(c, "ForeColor", QColor());
        item.back = ColorOf(c, "BackColor", QColor());
        item.font = FontOf(c, font());
        // The size before the push is the index the new item gets.
        index_[item.raw] = items_.size();
        items_.push_back(std::move(item));
        if (c.IsContainer()) {
            // The children are taken up after their container is in the list, so an item's parent
            // index is lower than its own. Press depends on this when it marks what moves.
            int at = static_cast<int>(items_.size()) - 1;
            stack.push_back({&c, at, 0});
        }
    }
}

// Repaints the difference between the old and the new selection: going from A and B to B and C
// repaints A and C and leaves B alone.
void DesignerWindow::RefreshSelection() {
    auto form = form_.lock();
    std::unordered_set<const DesignControl*> now;
    if (form && form->design) {
        for (DesignControl* c : form->design->Selection()) {
            now.insert(c);
        }
    }
    std::vector<QRect> changed;
    for (const DesignControl* c : now) {
        // A selected control without an item, such as a menu, has no place to repaint.
        if (!selected_.count(c) && index_.count(c)) {
            changed.push_back(items_[index_.at(c)].rect);
        }
    }
    for (const DesignControl* c : selected_) {
        if (!now.count(c) && index_.count(c)) {
            changed.push_back(items_[index_.at(c)].rect);
        }
    }
    // update only schedules painting, so the new set is in place by the time Draw asks IsSelected.
    selected_ = std::move(now);
    // Beyond 64 places a single repaint of the window replaces the many small ones.
    if (changed.size() > 64) {
        update();
        return;
    }
    for (const QRect& r : changed) {
        update(r);
    }
}

bool DesignerWindow::IsSelected(const DesignControl* control) const {
    return selected_.count(control) != 0;
}

// Gives the place as built: during a drag the shift is not included.
QRect DesignerWindow::PlaceOf(const DesignControl* control) const {
    auto it = index_.find(control);
    return it == index_.end() ? QRect() : items_[it->second].rect;
}

int DesignerWindow::ItemAt(const QPoint& point) const {
    // The index is tested before it is lowered, so the unsigned counter ends cleanly at 0 and an
    // empty list is passed over. The clip test keeps the part of a control that its container
    // hides from being hit.
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (item.rect.contains(point) && item.clip.contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Also gives nullptr when the control has been destroyed since the build. The pointer returned
// does not keep the control alive.
DesignControl* DesignerWindow::ControlAt(const QPoint& point) const {
    int i = ItemAt(point);
    return i < 0 ? nullptr : items_[i].control.lock().get();
}

void DesignerWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    for (const Item& item : items_) {
        // The items keep their built places during a drag; the shift is added for painting alone.
        // A control dragged without its container is still cut off at the container's edge.
        QPoint shift = item.moving ? shift_ : QPoint();
        QRect clip = item.clip;
        if (item.moving && item.parent >= 0 && items_[item.parent].moving) {
            clip.translate(shift); // inside a container that moves with it
        }
        QRect shown = item.rect.translated(shift) & clip;
        if (shown.intersects(area)) {
            p.setClipRect(clip);
            Draw(p, item, shift);
        }
    }
}

void DesignerWindow::Draw(QPainter& p, const Item& item, const QPoint& shift) const {
    QRect box = item.rect.translated(shift);
    // One pixel less each way, because drawRect with a pen paints one pixel beyond the rectangle's
    // width and height.
    QRect r = box.adjusted(0, 0, -1, -1);
    const QColor fore = item.fore.isValid() ? item.fore : palette().color(QPalette::WindowText);
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    p.setFont(item.font);
    switch (item.look) {
    case Look::Line:
        p.drawLine(item.down ? r.topLeft() : r.bottomLeft(),
                   item.down ? r.bottomRight() : r.topRight());
        break;
    case Look::Frame: {
        // The border starts 6 pixels down so that the caption lies across its top line; the fill
        // behind the text then hides the line there.
        p.drawRect(r.adjusted(0, 6, 0, 0));
        QRect tr = p.fontMetrics().boundingRect(item.text).translated(box.left() + 8, 0);
        tr.moveTop(box.top());
        p.fillRect(tr, item.back.isValid() ? item.back : palette().color(QPalette::Window));
        p.setPen(fore);
        p.drawText(tr, item.text);
        break;
    }
    case Look::Box:
        p.fillRect(r, item.back.isValid() ? item.back : palette().color(QPalette::Base));
        p.drawRect(r);
        p.setPen(fore);
        p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter, item.text);
        break;
    }
    if (IsSelected(item.raw)) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette().highlight());
        const int s = 5;
        const int w = box.width(), h = box.height();
        // Three positions each way without the middle one make eight handles. In a box 100 wide
        // they stand at x 0, 48 and 95.
        for (int x : {0, w / 2 - s / 2, w - s}) {
            for (int y : {0, h / 2 - s / 2, h - s}) {
                if (x != w / 2 - s / 2 || y != h / 2 - s / 2) {
                    p.drawRect(box.left() + x, box.top() + y, s, s);
                }
            }
        }
    }
}

// Ctrl toggles the control in the selection. A plain press on a control already selected keeps the
// whole selection, so that several controls can be dragged together.
void DesignerWindow::Press(DesignControl* control, const QPoint& global, bool ctrl) {
    auto form = form_.lock();
    if (!form || !form->design) {
        return;
    }
    instance_.ActivateChild(this);
    FormDesign& design = *form->design;
    if (ctrl) {
        if (IsSelected(control)) {
            design.RemoveFromSelection(control);
        } else {
            design.AddToSelection(control);
        }
    } else if (!IsSelected(control)) {
        design.Select({control});
    }
    // Told before the drag is set up below, since a Refresh coming from it would clear moving_ and
    // pressed_.
    instance_.Model().Touch(form, Change::Selection);
    // The selected controls move, and what they hold with them.
    moving_.clear();
    std::unordered_set<const DesignControl*> chosen;
    for (DesignControl* c : design.Selection()) {
        if (index_.count(c)) {
            chosen.insert(c);
            moving_.push_back(design.Shared(c));
        }
    }
    for (Item& item : items_) {
        // One pass is enough, as a container's mark is set before the items it holds are reached.
        item.moving = chosen.count(item.raw) || (item.parent >= 0 && items_[item.parent].moving);
    }
    shift_ = QPoint();
    pressAt_ = global;
    pressed_ = true;
    dragging_ = false;
}

void DesignerWindow::Drag(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    QPoint d = global - pressAt_;
    // Moves of less than 3 pixels, both directions added, still count as a click: (1,1) does
    // nothing, (2,1) starts the drag. Once started, a drag goes on even back near the starting
    // point.
    if (!dragging_ && d.manhattanLength() < 3) {
        return;
    }
    dragging_ = true;
    shift_ = d;
    update();
}

void DesignerWindow::Release(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    // Takes in the last position, so a jump between the last move and the release counts too.
    Drag(global);
    pressed_ = false;
    auto form = form_.lock();
    // A plain click ends here without a change to the design; the items may stay marked, as shift_
    // is null and draws them in place.
    if (!dragging_ || !form) {
        return;
    }
    dragging_ = false;
    QPoint d = global - pressAt_;
    shift_ = QPoint();
    const auto& screen = platform::windows::Screen();
    // Taken into a local, because a Refresh during the loop would clear the member.
    std::vector<std::weak_ptr<DesignControl>> moving = std::move(moving_);
    for (Item& item : items_) {
        item.moving = false;
    }
    for (const auto& weak : moving) {
        auto control = weak.lock();
        if (!control) {
            continue;
        }
        try {
            // Pixels go back to twips: at 15 twips to the pixel, a drag of 10 pixels takes Left
            // from 1200 to 1350.
            control->Set("Left", Value(static_cast<vbrt::Long>(std::lround(control->Left()) +
                                                               d.x() * screen.twipsPerPixelX)));
            control->Set("Top", Value(static_cast<vbrt::Long>(std::lround(control->Top()) +
                                                              d.y() * screen.twipsPerPixelY)));
        } catch (const vbrt::VbError&) {
            // a control without a place of its own (a line) stays where it was
        }
    }
    instance_.Model().Touch(form, Change::Design);
    // Needed even when no control took a new place and Refresh finds the revision unchanged: the
    // shifted picture has to be drawn back.
    update();
}

void DesignerWindow::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    int i = ItemAt(at);
    if (i >= 0) {
        if (event->button() == Qt::LeftButton) {
            // The shared pointer keeps the control alive while Press works with the plain one.
            if (auto control = items_[i].control.lock()) {
                Press(control.get(), event->globalPosition().toPoint(),
                      event->modifiers() & Qt::ControlModifier);
            }
        }
        event->accept();
        return;
    }
    auto form = form_.lock();
    instance_.ActivateChild(this);
    if (form && form->design && event->button() == Qt::LeftButton) {
        form->design->ClearSelection();
        instance_.Model().Touch(form, Change::Selection);
    }
}

void DesignerWindow::mouseMoveEvent(QMouseEvent* event) {
    Drag(event->globalPosition().toPoint());
    event->accept();
}

void DesignerWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Release(event->globalPosition().toPoint());
    }
    event->accept();
}

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
    // Alt combinations are left to Qt's default handling; other keys go to the environment, after
    // this window has been made the active one.
    if (event->modifiers() & Qt::AltModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    instance_.ActivateChild(this);
    instance_.Press(KeyOf(*event)); // Cut, Copy, Paste, F7 ...
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    // The window does not close itself: CloseChild closes it in the model, and Instance then hides
    // and deletes the widget.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
