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
#include <QPainter>
#include <QStringList>

#include <cmath>

namespace ide {

namespace {

int PixelsX(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelX));
}
int PixelsY(double twips) {
    return static_cast<int>(std::lround(twips / platform::windows::Screen().twipsPerPixelY));
}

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
    if (!c.HasProperty(property)) {
        return fallback;
    }
    return platform::forms::ToQColor(static_cast<long>(Number(c, property)));
}

// The control's font, on the fonts installed here; fallback when it has none.
QFont FontOf(const DesignControl& c, const QFont& fallback) {
    try {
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

// One control of the form as the designer draws it.
class ControlView : public QWidget {
public:
    ControlView(DesignerWindow& designer, DesignControl& control, QWidget* parent)
        : QWidget(parent), designer_(designer), control_(&control) {
        setObjectName(platform::toQt(control.Name()));
        if (control.Index() >= 0) {
            setProperty("Index", control.Index());
        }
        const std::string& kind = control.Kind().className;
        line_ = kind == "Line";
        if (line_) {
            double x1 = Number(control, "X1"), y1 = Number(control, "Y1");
            double x2 = Number(control, "X2"), y2 = Number(control, "Y2");
            QRect r(QPoint(PixelsX(std::min(x1, x2)), PixelsY(std::min(y1, y2))),
                    QPoint(PixelsX(std::max(x1, x2)), PixelsY(std::max(y1, y2))));
            setGeometry(r.adjusted(0, 0, 1, 1));
            down_ = (x1 < x2) == (y1 < y2);
        } else {
            int w = PixelsX(control.Width());
            int h = PixelsY(control.Height());
            if (w <= 0 || h <= 0) {
                w = h = 28; // a control invisible at run time: drawn as an icon
            }
            setGeometry(PixelsX(control.Left()), PixelsY(control.Top()), w, h);
        }
        text_ = TextOf(control, "Caption");
        if (text_.empty()) {
            text_ = TextOf(control, "Text");
        }
        if (text_.empty() && !control.IsContainer()) {
            text_ = control.Name();
        }
        frame_ = kind == "Frame";
    }

    DesignControl* Control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect().adjusted(0, 0, -1, -1);
        const QColor fore = ColorOf(*control_, "ForeColor", palette().color(QPalette::Text));
        p.setFont(FontOf(*control_, font()));
        if (line_) {
            p.drawLine(down_ ? r.topLeft() : r.bottomLeft(),
                       down_ ? r.bottomRight() : r.topRight());
        } else if (frame_) {
            p.drawRect(r.adjusted(0, 6, 0, 0));
            QString caption = platform::toQt(text_).remove('&');
            QRect tr = p.fontMetrics().boundingRect(caption).translated(8, 0);
            tr.moveTop(0);
            p.fillRect(tr, ColorOf(*control_, "BackColor", palette().color(QPalette::Window)));
            p.setPen(fore);
            p.drawText(tr, caption);
        } else {
            p.fillRect(r, ColorOf(*control_, "BackColor", palette().color(QPalette::Base)));
            p.drawRect(r);
            p.setPen(fore);
            p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                       platform::toQt(text_));
        }
        if (designer_.IsSelected(control_)) {
            p.setPen(Qt::NoPen);
            p.setBrush(palette().highlight());
            const int s = 5;
            for (int x : {0, width() / 2 - s / 2, width() - s}) {
                for (int y : {0, height() / 2 - s / 2, height() - s}) {
                    if (x != width() / 2 - s / 2 || y != height() / 2 - s / 2) {
                        p.drawRect(x, y, s, s);
                    }
                }
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            designer_.Press(control_, e->globalPosition().toPoint(),
                            e->modifiers() & Qt::ControlModifier);
        }
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        designer_.Drag(e->globalPosition().toPoint());
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            designer_.Release(e->globalPosition().toPoint());
        }
        e->accept();
    }

private:
    DesignerWindow& designer_;
    DesignControl* control_;
    std::string text_;
    bool line_ = false;
    bool down_ = true;
    bool frame_ = false;
};

} // namespace

DesignerWindow::DesignerWindow(Instance& instance, std::shared_ptr<Component> form)
    : instance_(instance), form_(form) {
    setObjectName(platform::toQt(form->name));
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

void DesignerWindow::Refresh() {
    auto form = form_.lock();
    moving_.clear();
    dragging_ = pressed_ = false;
    // The old views go at the next turn of the event loop: a view's own handler may be running.
    for (QWidget* old : {surface_, menuBar_}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    surface_ = nullptr;
    menuBar_ = nullptr;
    if (!form || !form->design) {
        return;
    }
    const DesignControl& root = form->design->Root();
    std::string caption = TextOf(root, "Caption");
    setWindowTitle(platform::toQt(caption.empty() ? form->name : caption));
    QStringList menus;
    for (const auto& child : root.Children()) {
        if (child->IsMenu()) {
            menus << platform::toQt(TextOf(*child, "Caption")).remove('&');
        }
    }
    int top = 0;
    if (!menus.isEmpty()) {
        // The form's menu bar: the captions of its top menus.
        auto* bar = new QLabel(menus.join("   "), this);
        bar->setObjectName("menubar");
        bar->setIndent(6);
        top = bar->sizeHint().height() + 4;
        menuBar_ = bar;
    }
    // The client area at its twips size (the outer size when the form gives none).
    int w = PixelsX(Number(root, "ClientWidth"));
    int h = PixelsY(Number(root, "ClientHeight"));
    if (w <= 0 || h <= 0) {
        w = PixelsX(root.Width());
        h = PixelsY(root.Height());
    }
    resize(w > 0 ? w : 320, (h > 0 ? h : 240) + top);
    if (!placed_) {
        placed_ = true;
        move(PixelsX(root.Left()), PixelsY(root.Top()));
    }
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), top);
        menuBar_->show();
    }
    surface_ = new QWidget(this);
    surface_->setObjectName("surface");
    surface_->setGeometry(0, top, width(), height() - top);
    Build(surface_, root);
    surface_->show();
    for (QWidget* child : surface_->findChildren<QWidget*>()) {
        child->show();
    }
}

void DesignerWindow::Build(QWidget* parent, const DesignControl& container) {
    for (const auto& child : container.Children()) {
        if (child->IsMenu()) {
            continue;
        }
        auto* view = new ControlView(*this, *child, parent);
        if (child->IsContainer()) {
            Build(view, *child);
        }
    }
}

void DesignerWindow::RefreshSelection() {
    if (surface_) {
        for (QWidget* w : surface_->findChildren<QWidget*>()) {
            w->update();
        }
    }
}

bool DesignerWindow::IsSelected(const DesignControl* control) const {
    auto form = form_.lock();
    if (!form || !form->design) {
        return false;
    }
    for (DesignControl* c : form->design->Selection()) {
        if (c == control) {
            return true;
        }
    }
    return false;
}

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
    instance_.Model().Touch(form, Change::Selection);
    moving_.clear();
    for (DesignControl* c : design.Selection()) {
        for (QWidget* w : surface_->findChildren<QWidget*>()) {
            auto* view = dynamic_cast<ControlView*>(w);
            if (view && view->Control() == c) {
                moving_.push_back({design.Shared(c), view, view->pos()});
            }
        }
    }
    pressAt_ = global;
    pressed_ = true;
    dragging_ = false;
}

QPoint DesignerWindow::Delta(const QPoint& global) const {
    return global - pressAt_;
}

void DesignerWindow::Drag(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    QPoint d = Delta(global);
    if (!dragging_ && d.manhattanLength() < 3) {
        return;
    }
    dragging_ = true;
    for (const Moving& m : moving_) {
        m.view->move(m.origin + d);
    }
}

void DesignerWindow::Release(const QPoint& global) {
    if (!pressed_) {
        return;
    }
    Drag(global);
    pressed_ = false;
    auto form = form_.lock();
    if (!dragging_ || !form) {
        return;
    }
    dragging_ = false;
    QPoint d = Delta(global);
    const auto& screen = platform::windows::Screen();
    std::vector<Moving> moving = std::move(moving_);
    for (const Moving& m : moving) {
        auto control = m.control.lock();
        if (!control) {
            continue;
        }
        try {
            control->Set("Left", Value(static_cast<vbrt::Long>(std::lround(control->Left()) +
                                                               d.x() * screen.twipsPerPixelX)));
            control->Set("Top", Value(static_cast<vbrt::Long>(std::lround(control->Top()) +
                                                              d.y() * screen.twipsPerPixelY)));
        } catch (const vbrt::VbError&) {
            // a control without a place of its own (a line) stays where it was
        }
    }
    instance_.Model().Touch(form, Change::Design);
}

void DesignerWindow::mousePressEvent(QMouseEvent* event) {
    auto form = form_.lock();
    instance_.ActivateChild(this);
    if (form && form->design && event->button() == Qt::LeftButton) {
        form->design->ClearSelection();
        instance_.Model().Touch(form, Change::Selection);
    }
}

void DesignerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::AltModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    instance_.ActivateChild(this);
    instance_.Press(KeyOf(*event)); // Cut, Copy, Paste, F7 ...
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
