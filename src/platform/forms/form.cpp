/*
 * Runs a top-level window through its life: Load registers it and calls Form_Load, Show displays
 * it and for a modal form waits in a nested event loop, and Hide or Unload emits wentAway, which
 * ends that wait. The flags loaded_, visible_, shownOnce_ and unloading_ decide which events may
 * fire at each stage. The design size lives in twips_ and is kept in step with the window's pixels
 * in both directions, with placing_ marking the form's own changes. Event handlers can unload or
 * delete the form, so several methods hold a QPointer to it and test that before going on.
 */
#include "platform/forms/form.h"

#include "platform/events.h"
#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/forms/sscommand.h"
#include "platform/help.h"
#include "platform/text.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>

#include <vector>

namespace platform::forms {
namespace {

struct State {
    // A QPointer turns null when its form is destroyed, so no stale form is sent Form_Deactivate.
    QPointer<Form> active; // the form that had Form_Activate last
};

State& S() {
    static State state;
    return state;
}

// The form's client area: holds the controls and passes its mouse events to the form.
class ClientWidget : public QWidget {
public:
    ClientWidget(Form* form) : QWidget(form), form_(form) {
        setObjectName("ClientArea");
        setMouseTracking(true);
    }

protected:
    // QWidget's own mouse handlers are not called: they would ignore the event, and Qt would then
    // offer it to the form as well.
    void mousePressEvent(QMouseEvent* e) override { form_->BackgroundMouse(e, 0); }
    void mouseMoveEvent(QMouseEvent* e) override { form_->BackgroundMouse(e, 1); }
    void mouseReleaseEvent(QMouseEvent* e) override { form_->BackgroundMouse(e, 2); }

private:
    Form* form_;
};

} // namespace

Form::Form(const QString& name) {
    setObjectName(name);
    setWindowTitle(name);
    setMouseTracking(true);
    // The client area must exist before applyGeometry, which ends by laying it out.
    client_ = new ClientWidget(this);
    twips_ = QRectF(0, 0, 4800, 3600);
    applyFlags();
    applyGeometry();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Window context makes F1 work wherever the focus is within this window.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &Form::ShowHelpForFocus);
}

void Form::ShowHelpForFocus() {
    const std::string& file = vbrt::App().HelpFile;
    if (file.empty()) {
        return;
    }
    int context = 0;
    // Climbs from the focused widget towards the form and stops at the first non-zero
    // HelpContextID: a control with 0 inside a frame with 120 opens topic 120. The form's own ID
    // comes next, and the contents page last.
    for (QWidget* w = QApplication::focusWidget(); w && w != this && context == 0;
         w = w->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(w)) {
            context = control->HelpContextID;
        }
    }
    if (context == 0) {
        context = HelpContextID;
    }
    if (context != 0) {
        help::ShowContext(file, context);
    } else {
        help::ShowContents(file);
    }
}

Form::~Form() {
    if (S().active == this) {
        S().active = nullptr;
    }
}

std::string Form::Name() const {
    return fromQt(objectName());
}

QMenuBar* Form::MenuBar() {
    // The bar is made on first use, so a form without menus gives its full height to the client
    // area.
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName("MenuBar");
        // A native bar could be drawn outside the window, where the strip reserved by layoutClient
        // would stay empty.
        menuBar_->setNativeMenuBar(false);
        menuBar_->show();
        layoutClient();
    }
    return menuBar_;
}

void Form::Load() {
    if (loaded_) {
        return;
    }
    // Set before Form_Load so that a Load or Show called from that handler does not run it again.
    // The window is registered first too, so the handler already has hwnd_.
    loaded_ = true;
    hwnd_ = windows::Register(this, "ThunderForm");
    Form_Load();
}

void Form::Show(int modal) {
    if (modal && visible_ && !modal_) {
        vbrt::Raise(400, "Form already displayed; can't show modally");
    }
    if (!loaded_) {
        Load();
        if (!loaded_) {
            return; // unloaded by its own Form_Load
        }
    }
    // Handlers run by show() and fireResize() may unload or delete the form, so self is tested
    // before its members are read again.
    QPointer<Form> self(this);
    visible_ = true;
    // A modal window goes above every window of the program, topmost tool windows included.
    bool raised = false;
    if (modal) {
        modal_ = true;
        setWindowModality(Qt::ApplicationModal);
        // Raises the form only if some window is topmost and this one is not; raised remembers
        // that the change has to be undone when the wait ends.
        if (windows::AnyTopmost() && !windows::IsTopmost(hwnd_)) {
            raised = windows::SetWindowPos(hwnd_, windows::HWND_TOPMOST, 0, 0, 0, 0,
                                           windows::SWP_NOMOVE | windows::SWP_NOSIZE |
                                               windows::SWP_NOACTIVATE);
        }
    }
    bool first = !shownOnce_;
    // resizeEvent fires Form_Resize only once this is set, so it must come before show().
    shownOnce_ = true;
    if (first) {
        // An empty size differs from any real one, so the first resize event is not dropped as a
        // repeat.
        lastResize_ = QSize();
    }
    show(); // the first show sends the pending resize: Form_Resize
    if (!self || !loaded_) {
        return;
    }
    // If show() led to no Form_Resize, lastResize_ is still empty and the handler gets its first
    // call here.
    if (first && lastResize_.isEmpty()) {
        fireResize();
    }
    if (!self || !loaded_ || !visible_) {
        return;
    }
    windows::Activate(hwnd_);
    fireActivate();
    if (!modal) {
        return;
    }
    QEventLoop loop;
    auto quit = [&loop] { loop.quit(); };
    connect(this, &Form::wentAway, &loop, quit);
    connect(this, &QObject::destroyed, &loop, quit);
    // Form_Activate may already have hidden or unloaded the form. Its wentAway then came before
    // the connections above, and a loop started now would have nothing to end it.
    if (self && loaded_ && visible_) {
        loop.exec();
    }
    if (self) {
        modal_ = false;
        setWindowModality(Qt::NonModal);
        // After an unload hwnd_ is 0, so the topmost state is given back only to a form that was
        // merely hidden.
        if (raised && loaded_) {
            windows::SetWindowPos(hwnd_, windows::HWND_NOTOPMOST, 0, 0, 0, 0,
                                  windows::SWP_NOMOVE | windows::SWP_NOSIZE |
                                      windows::SWP_NOACTIVATE);
        }
    }
}

void Form::Hide() {
    bool was = visible_;
    visible_ = false;
    hide();
    // Hiding a form that is not showing emits nothing, so wentAway marks a real change.
    if (was) {
        emit wentAway();
    }
}

void Form::SetVisible(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

bool QueryEndSession() {
    // The forms are gathered before any is asked, because a handler may unload or delete others
    // while the questions run.
    std::vector<QPointer<Form>> asked;
    for (windows::Hwnd h : windows::ScreenOrder()) {
        if (auto* form = dynamic_cast<Form*>(windows::Widget(h)); form && form->IsLoaded()) {
            asked.emplace_back(form);
        }
    }
    for (size_t i = 0; i < asked.size(); ++i) {
        if (!asked[i] || !asked[i]->IsLoaded()) {
            continue;
        }
        int cancel = 0;
        asked[i]->Form_QueryEndSession(cancel);
        if (cancel != 0) {
            // Only the forms that were asked before the refusal are told. If the third of four
            // cancels, the first two get Form_EndSessionCancelled and the fourth is never asked.
            for (size_t j = 0; j < i; ++j) {
                if (asked[j]) {
                    asked[j]->Form_EndSessionCancelled();
                }
            }
            return false;
        }
    }
    return true;
}

bool Form::Unload(int mode) {
    // The result says whether the form is unloaded. A call made from within its own unload
    // handlers therefore returns false and starts nothing new.
    if (!loaded_ || unloading_) {
        return !loaded_;
    }
    QPointer<Form> self(this);
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    // Form_Unload runs only if Form_QueryUnload left cancel at 0; either handler can keep the form
    // by setting it.
    if (self && cancel == 0 && loaded_) {
        Form_Unload(cancel);
    }
    if (!self) {
        return true;
    }
    unloading_ = false;
    if (cancel != 0 || !loaded_) {
        return !loaded_;
    }
    // The flags are cleared before hide(), so window events caused by hiding fire no form
    // handlers. Clearing shownOnce_ makes the next Show count as a first one.
    loaded_ = false;
    visible_ = false;
    shownOnce_ = false;
    hide();
    for (QObject* child : findChildren<QObject*>()) {
        if (auto* timer = dynamic_cast<events::Timer*>(child)) {
            timer->SetEnabled(false); // an unloaded form's timers are gone
        }
    }
    windows::Remove(hwnd_);
    hwnd_ = 0;
    if (S().active == this) {
        S().active = nullptr;
    }
    emit wentAway();
    // A slot on wentAway may delete the form, so it is checked before the second signal.
    if (self) {
        emit unloaded();
    }
    return true;
}

double Form::ScaleWidth() const {
    return TwipsX(client_->width());
}

double Form::ScaleHeight() const {
    return TwipsY(client_->height());
}

std::string Form::Caption() const {
    return fromQt(windowTitle());
}

void Form::SetCaption(const std::string& caption) {
    setWindowTitle(toQt(caption));
}

void Form::SetBorderStyle(int style) {
    borderStyle_ = style;
    applyFlags();
    // The style also decides whether the size is locked, which applyGeometry takes care of.
    applyGeometry();
}

void Form::SetControlBox(bool on) {
    controlBox_ = on;
    applyFlags();
}

void Form::SetMinButton(bool on) {
    minButton_ = on;
    applyFlags();
}

void Form::SetMaxButton(bool on) {
    maxButton_ = on;
    applyFlags();
}

void Form::SetShowInTaskbar(bool on) {
    showInTaskbar_ = on;
    applyFlags();
}

int Form::WindowState() const {
    Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        return vbMinimized;
    }
    if (state & Qt::WindowMaximized) {
        return vbMaximized;
    }
    return vbNormal;
}

void Form::SetWindowState(int state) {
    Qt::WindowState wanted = state == vbMinimized   ? Qt::WindowMinimized
                             : state == vbMaximized ? Qt::WindowMaximized
                                                    : Qt::WindowNoState;
    if (WindowState() == state) {
        return;
    }
    if (state == vbMinimized && !showInTaskbar_) {
        // Minimized, a window without a task-bar entry gets one: the window manager can then
        // bring it back.
        minimizedEntry_ = true;
        applyFlags();
    }
    setWindowState(wanted); // the state change event fires Form_Resize
}

void Form::SetBackColor(long color) {
    backColor_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

Control* Form::ActiveControl() const {
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on an inner widget, such as the line edit of an editable combo box, so the
    // search climbs until it meets a control.
    while (focus && focus->window() == this) {
        if (auto* control = dynamic_cast<Control*>(focus)) {
            return control;
        }
        focus = focus->parentWidget();
    }
    return nullptr;
}

bool Form::HasMenuShortcut(const QKeySequence& keys) const {
    if (!menuBar_ || keys.isEmpty()) {
        return false;
    }
    for (const QAction* action : findChildren<QAction*>()) {
        // A disabled or hidden action does not claim its keys, which then stay with the focused
        // widget.
        if (action->shortcut() == keys && action->isEnabled() && action->isVisible()) {
            return true;
        }
    }
    return false;
}

bool Form::PreviewKeyDown(int& keyCode, int shift) {
    if (keyPreview_) {
        Form_KeyDown(keyCode, shift);
    }
    // Without KeyPreview the code is unchanged, and since Control passes only non-zero codes the
    // key goes on.
    return keyCode != 0;
}

bool Form::PreviewKeyPress(int& keyAscii) {
    if (keyPreview_) {
        Form_KeyPress(keyAscii);
    }
    return keyAscii != 0;
}

void Form::PreviewKeyUp(int& keyCode, int shift) {
    if (keyPreview_) {
        Form_KeyUp(keyCode, shift);
    }
}

// Kind is 0 for press, 1 for move and 2 for release. Positions are relative to the client area, so
// y = 0 lies just below the menu bar.
void Form::BackgroundMouse(QMouseEvent* e, int kind) {
    int button = kind == 1 ? ButtonOf(e->buttons()) : ButtonOf(e->button());
    int shift = ShiftOf(e->modifiers());
    QPointF p = e->position();
    double x = TwipsX(p.x());
    double y = TwipsY(p.y());
    if (kind == 0) {
        Form_MouseDown(button, shift, x, y);
    } else if (kind == 1) {
        Form_MouseMove(button, shift, x, y);
    } else {
        Form_MouseUp(button, shift, x, y);
    }
}

void Form::Form_MouseDown(int, int, double, double) {}
void Form::Form_MouseMove(int, int, double, double) {}
void Form::Form_MouseUp(int, int, double, double) {}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && loaded_ && visible_) {
        // Show calls fireActivate as well; whichever comes second finds the form already active
        // and does nothing.
        fireActivate();
    }
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore(); // the form decides through its unload events
    if (loaded_) {
        Unload(vbFormControlMenu);
    }
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutClient();
    // The stored width is replaced only if it no longer converts to the window's pixels. A design
    // width that falls between two pixels thus survives instead of being rounded by each event.
    if (!placing_ && PixelsX(twips_.width()) != width()) {
        twips_.setWidth(TwipsX(width()));
    }
    if (!placing_ && PixelsY(twips_.height()) != height()) {
        twips_.setHeight(TwipsY(height()));
    }
    // Form_Resize waits for the first Show, and a size already reported is not reported again.
    if (loaded_ && shownOnce_ && e->size() != lastResize_) {
        fireResize();
    }
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    QRect rect = geometry();
    if (!placing_ && PixelsX(twips_.left()) != rect.x()) {
        twips_.moveLeft(TwipsX(rect.x()));
    }
    if (!placing_ && PixelsY(twips_.top()) != rect.y()) {
        twips_.moveTop(TwipsY(rect.y()));
    }
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && minimizedEntry_ &&
        !(windowState() & Qt::WindowMinimized)) {
        // Restored: the task-bar entry goes again, after the state change has been handled.
        minimizedEntry_ = false;
        // The flags are changed only once control is back in the event loop. The state is tested
        // again there because the window may have been minimized anew in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (!(windowState() & Qt::WindowMinimized)) {
                applyFlags();
            }
        });
    }
    if (e->type() == QEvent::WindowStateChange && loaded_) {
        // This records the current size, so a resize event that brings the same size afterwards
        // does not fire Form_Resize twice.
        fireResize();
    }
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Keys that a control left unused: Enter clicks the focused button or the default button,
    // Esc the cancel button.
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if ((enter || e->key() == Qt::Key_Escape) && e->modifiers() == Qt::NoModifier) {
        auto* focused = dynamic_cast<SSCommand*>(QApplication::focusWidget());
        // A focused button takes Enter ahead of the default button; Esc goes straight to the
        // search below.
        if (enter && focused && focused->window() == this) {
            focused->click();
            return;
        }
        for (QPushButton* widget : findChildren<QPushButton*>()) {
            auto* button = dynamic_cast<SSCommand*>(widget);
            // The first visible, enabled button that matches wins, so a hidden or disabled default
            // button is passed over.
            if (button && (enter ? button->Default() : button->Cancel()) && button->isVisible() &&
                button->isEnabled()) {
                button->click();
                return;
            }
        }
        // A modal dialog without a cancel button closes as by its close box.
        if (!enter && modal_) {
            // This goes through closeEvent to Unload, so the form's unload handlers can still
            // refuse.
            close();
            return;
        }
    }
    if (ActiveControl()) {
        QWidget::keyPressEvent(e); // the control's own events have run
        return;
    }
    // No control has the focus here, so the form gets the key itself, with or without KeyPreview.
    // Setting code to 0 in Form_KeyDown also suppresses Form_KeyPress.
    int code = KeyCodeOf(*e);
    int shift = ShiftOf(e->modifiers());
    if (code != 0) {
        Form_KeyDown(code, shift);
    }
    int ascii = KeyAsciiOf(*e);
    if (code != 0 && ascii != 0) {
        Form_KeyPress(ascii);
    }
    QWidget::keyPressEvent(e);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
    int code = KeyCodeOf(*e);
    // With a control focused, its KeyUp has already offered the release to the form through
    // PreviewKeyUp.
    if (code != 0 && !ActiveControl()) {
        Form_KeyUp(code, ShiftOf(e->modifiers()));
    }
    QWidget::keyReleaseEvent(e);
}

void Form::applyFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (!showInTaskbar_ && !minimizedEntry_) {
        flags = Qt::Tool;
    }
    if (borderStyle_ == vbBSNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            bool buttons = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
            if (buttons && minButton_) {
                flags |= Qt::WindowMinimizeButtonHint;
            }
            if (buttons && maxButton_) {
                flags |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    // The flags are built from scratch, so a topmost window would lose that state unless it is
    // carried over.
    if (windowFlags() & Qt::WindowStaysOnTopHint) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    // Changing the flags makes Qt hide the window, so an unchanged set returns early and a visible
    // window is shown again afterwards.
    if (flags == windowFlags()) {
        return;
    }
    bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) {
        show();
    }
}

bool Form::fixedBorder() const {
    return borderStyle_ == vbFixedSingle || borderStyle_ == vbFixedDialog || borderStyle_ == 4;
}

void Form::applyGeometry() {
    QRect rect(PixelsX(twips_.left()), PixelsY(twips_.top()), std::max(0, PixelsX(twips_.width())),
               std::max(0, PixelsY(twips_.height())));
    // While this is set, the resize and move events leave twips_ alone, so the exact design values
    // are not overwritten with rounded ones.
    placing_ = true;
    // An earlier fixed size would clamp setGeometry, so the limits are lifted first and locked
    // again only for a fixed border.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (rect != geometry()) {
        setGeometry(rect);
    }
    if (fixedBorder()) {
        setFixedSize(rect.size());
    }
    placing_ = false;
    // An unchanged rectangle brings no resize event, so the client area is laid out explicitly.
    layoutClient();
}

void Form::layoutClient() {
    int top = 0;
    if (menuBar_) {
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), top);
    }
    // With a window 300 pixels high and a bar of 22, the client area starts at 22 and is 278 high;
    // a window lower than its bar gives 0.
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void Form::fireActivate() {
    if (S().active == this) {
        return;
    }
    QPointer<Form> previous = S().active;
    // Switched before the handlers run, so an activation of this form from within Form_Deactivate
    // is ignored. The old form hears of the change before the new one.
    S().active = this;
    if (previous) {
        previous->Form_Deactivate();
    }
    Form_Activate();
}

void Form::fireResize() {
    // Stored before the handler runs, so a resize made inside Form_Resize is compared with the
    // size just reported.
    lastResize_ = size();
    Form_Resize();
}

} // namespace platform::forms
