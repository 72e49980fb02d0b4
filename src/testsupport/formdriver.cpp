/*
 * Turns calls such as Click or Type into Qt events on the widget that would receive them from a
 * real mouse or keyboard. Mouse calls pass through Target, which picks the widget and the point,
 * and key calls through KeyTarget, which follows the focus. Nearly all input is then delivered by
 * AsInput, inside the handling of an event. The targets are worked out afresh for each step,
 * because handlers run during the call and may change focus or windows.
 */
#include "testsupport/formdriver.h"

#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/text.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QTest>

#include <functional>

namespace testsupport {
namespace {

using platform::forms::PixelsX;
using platform::forms::PixelsY;

// Takes one button, not a sum; whatever is not 2 or 4 counts as left.
Qt::MouseButton QtButton(int button) {
    switch (button) {
    case 2:
        return Qt::RightButton;
    case 4:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

// Here the value is a sum of held buttons: 3 gives left and right, 0 gives none.
Qt::MouseButtons QtButtons(int button) {
    Qt::MouseButtons out;
    if (button & 1) {
        out |= Qt::LeftButton;
    }
    if (button & 2) {
        out |= Qt::RightButton;
    }
    if (button & 4) {
        out |= Qt::MiddleButton;
    }
    return out;
}

Qt::KeyboardModifiers QtModifiers(int shift) {
    Qt::KeyboardModifiers out;
    if (shift & 1) {
        out |= Qt::ShiftModifier;
    }
    if (shift & 2) {
        out |= Qt::ControlModifier;
    }
    if (shift & 4) {
        out |= Qt::AltModifier;
    }
    return out;
}

// The widget that receives the mouse at a point of the control, and the point within it.
QWidget* Target(QWidget* control, double x, double y, QPoint& pos) {
    // One coordinate left at kCentre centres both, so an x given without a y has no effect.
    pos = x == kCentre || y == kCentre ? QPoint(control->width() / 2, control->height() / 2)
                                       : QPoint(PixelsX(x), PixelsY(y));
    QWidget* target = control;
    // A scroll area takes the mouse on its viewport, not on its outer frame.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        target = area->viewport();
    } else if (QWidget* child = control->childAt(pos)) {
        target = child;
    }
    // The point was measured from the control and must be counted from the widget that gets the
    // event.
    pos = target->mapFrom(control, pos);
    return target;
}

void Activate(QWidget* widget) {
    QWidget* window = widget->window();
    if (!window->isVisible()) {
        return;
    }
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
    }
}

// Runs an action as the delivery of an event, as the event loop delivers a user's input, so
// that what its handlers defer (deleteLater) runs at the next yield of the test.
class Runner : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        action();
        return true;
    }
    std::function<void()> action;
};

void AsInput(std::function<void()> action) {
    static Runner* runner = new Runner;
    // Calls can nest: a click may open a modal window that a timer then works with clicks of its
    // own. The outer action is put back when the inner one ends. sendEvent returns after delivery,
    // so actions may capture locals by reference.
    auto saved = std::move(runner->action);
    runner->action = std::move(action);
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(runner, &e);
    runner->action = std::move(saved);
}

QWidget* KeyTarget(QWidget* control) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup; // an open menu takes the keys
    }
    // Focus in another window is ignored, and the keys go to the control itself.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == control->window()) {
        return focus;
    }
    return control;
}

} // namespace

QWidget* Find(QWidget* window, const QString& name, int index) {
    if (!window) {
        return nullptr;
    }
    for (QWidget* w : window->findChildren<QWidget*>(name)) {
        auto* control = dynamic_cast<platform::forms::Control*>(w);
        // Elements of a control array share one name. Without an index the first match is taken;
        // with one, a widget that is not a Control can't match.
        if (index < 0 || (control && control->Index() == index)) {
            return w;
        }
    }
    return nullptr;
}

void Click(QWidget* control, double x, double y) {
    MouseDown(control, 1, 0, x, y);
    MouseUp(control, 1, 0, x, y);
}

void DblClick(QWidget* control, double x, double y) {
    Click(control, x, y);
    QPoint pos;
    QWidget* target = Target(control, x, y, pos);
    AsInput([&] { QTest::mouseDClick(target, Qt::LeftButton, {}, pos); });
    // Supplies the release that ends the second click.
    MouseUp(control, 1, 0, x, y);
}

void MouseDown(QWidget* control, int button, int shift, double x, double y) {
    QPoint pos;
    QWidget* target = Target(control, x, y, pos);
    Activate(control);
    AsInput([&] { QTest::mousePress(target, QtButton(button), QtModifiers(shift), pos); });
}

void MouseMove(QWidget* control, int button, int shift, double x, double y) {
    QPoint pos;
    QWidget* target = Target(control, x, y, pos);
    // Built by hand because QTest's mouse move can't carry held buttons. It goes through notify,
    // since sendEvent would clear the spontaneous mark set below.
    QMouseEvent event(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton,
                      QtButtons(button), QtModifiers(shift));
    QSpontaneKeyEvent::setSpontaneous(&event);
    AsInput([&] { qApp->notify(target, &event); });
}

// The window is not activated here, so a window opened by the press stays active.
void MouseUp(QWidget* control, int button, int shift, double x, double y) {
    QPoint pos;
    QWidget* target = Target(control, x, y, pos);
    AsInput([&] { QTest::mouseRelease(target, QtButton(button), QtModifiers(shift), pos); });
}

void Focus(QWidget* control) {
    Activate(control);
    control->setFocus(Qt::MouseFocusReason);
}

void Type(QWidget* control, const std::string& text) {
    if (!control->hasFocus()) {
        Focus(control);
    }
    for (char c : text) {
        QString ch = platform::toQt(std::string(1, c));
        QWidget* target = KeyTarget(control);
        // A line feed is skipped and a carriage return presses Return, so a CR LF pair gives one
        // Return.
        if (c == '\r' || c == '\n') {
            if (c == '\r') {
                AsInput([&] { QTest::keyClick(target, Qt::Key_Return); });
            }
            continue;
        }
        // Qt's letter keys have the codes of the capitals: "a" sends Key_A, while the text keeps
        // its case.
        auto key = static_cast<Qt::Key>(ch[0].toUpper().unicode());
        AsInput([&] {
            QTest::sendKeyEvent(QTest::Press, target, key, ch, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, key, ch, Qt::NoModifier);
        });
    }
}

void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Activate(control);
    AsInput([&] { QTest::keyClick(KeyTarget(control), key, modifiers); });
}

void CloseBox(QWidget* window) {
    // Goes through the close event, so the form may refuse to close.
    AsInput([&] { window->window()->close(); });
}

void FreeUnloaded() {
    // Only deferred deletions are delivered; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
