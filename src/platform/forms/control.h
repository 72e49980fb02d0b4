#pragma once

#include "platform/forms/convert.h"
#include "platform/forms/fonts.h"
#include "platform/forms/twipsplace.h"

#include <QAbstractButton>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRectF>
#include <QShortcutEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <type_traits>

namespace platform::forms {

class Form;

// What every control has: its name (the Qt object name) and index in a control array, its
// place in twips within its container, fonts and colours, and the events of the mouse, the
// keyboard and the focus. The Qt widget of a control is the control itself (ControlOf).
class Control : public TwipsPlace {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* Widget() const { return self_; }
    std::string Name() const;
    int Index() const { return index_; } // -1 outside a control array
    Form* Parent() const;                // the form that holds the control

    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool visible) { self_->setVisible(visible); }
    bool Enabled() const { return self_->isEnabled(); }
    void SetEnabled(bool enabled) { self_->setEnabled(enabled); }
    void SetFocus() { self_->setFocus(Qt::OtherFocusReason); }
    bool TabStop() const { return self_->focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool on);

    std::string FontName() const;
    double FontSize() const { return fontSize_; }
    bool FontBold() const { return self_->font().bold(); }
    bool FontItalic() const { return self_->font().italic(); }
    bool FontUnderline() const { return self_->font().underline(); }
    void SetFontName(const std::string& name);
    void SetFontSize(double points);
    void SetFontBold(bool on);
    void SetFontItalic(bool on);
    void SetFontUnderline(bool on);
    long ForeColor() const { return foreColor_; }
    long BackColor() const { return backColor_; }
    void SetForeColor(long color);
    void SetBackColor(long color);

    std::string Tag;
    int HelpContextID = 0;
    int WhatsThisHelpID = 0;

    std::function<void(int button, int shift, double x, double y)> onMouseDown, onMouseMove,
        onMouseUp;
    std::function<void(int&keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onGotFocus, onLostFocus;

    // Where controls placed inside this one go (frames, panels, picture boxes); null for a
    // control that holds none.
    virtual QWidget* ChildArea() { return nullptr; }
    // A new element of a control array takes the design of the model (see ControlArray).
    virtual void CopyDesign(const Control& model);

    // Used by ControlOf.
    enum class Mouse { Down, Move, Up };
    void MouseEvent(const QMouseEvent& event, Mouse kind);
    // The key handlers of the form (with KeyPreview) and of the control; false when swallowed.
    // A changed KeyAscii is left in keyAscii.
    bool KeyDown(const QKeyEvent& event);
    bool KeyPress(const QKeyEvent& event, int& keyAscii);
    void KeyUp(const QKeyEvent& event);
    void FocusIn();
    void FocusOut();
    // True when the key is the shortcut of a menu line of the control's form.
    bool MenuTakes(const QKeyEvent& event) const;

protected:
    Control(QWidget* self, int index);
    void Place();

private:
    void ApplyTwips() override { Place(); }

    QWidget* self_;
    int index_;
    long foreColor_ = 0x80000012L;
    long backColor_ = 0x8000000FL;
    std::string fontName_ = kDefaultFontName;
    double fontSize_ = kDefaultFontSize;
};

// The widget that holds the controls placed on a container: a form's client area, a frame, a
// panel, a tab page or the container itself.
QWidget* ContainerOf(QWidget* container);

// The box of a check box or an option button stays white whatever the colours around it.
void KeepBoxWhite(QWidget& box);

// True when a mouse release clicks the widget: the left button, let go within it.
bool IsClick(const QWidget& widget, const QMouseEvent& event);

// A control over a Qt widget class. The widget's own behaviour stays; the control's events fire
// before it (MouseUp before a button's Click, as the language orders them).
template <class Base> class ControlOf : public Base, public Control {
public:
    ControlOf(QWidget* container, const QString& name, int index = -1)
        : Base(ContainerOf(container)), Control(this, index) {
        this->setObjectName(name);
        this->setMouseTracking(true);
    }

protected:
    bool event(QEvent* e) override {
        // An access key clicks a button at once, as the language's buttons do.
        if constexpr (std::is_base_of_v<QAbstractButton, Base>) {
            if (e->type() == QEvent::Shortcut && this->isEnabled() &&
                !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
                this->setFocus(Qt::ShortcutFocusReason);
                this->click();
                return true;
            }
        }
        // A shortcut of the form's menus goes before the widget's own use of the key.
        if (e->type() == QEvent::ShortcutOverride && MenuTakes(*static_cast<QKeyEvent*>(e))) {
            e->ignore();
            return true;
        }
        return Base::event(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        MouseEvent(*e, Mouse::Down);
        Base::mousePressEvent(e);
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        MouseEvent(*e, Mouse::Move);
        Base::mouseMoveEvent(e);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        MouseEvent(*e, Mouse::Up);
        Base::mouseReleaseEvent(e);
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        int ascii = 0;
        if (!KeyDown(*e) || !KeyPress(*e, ascii)) {
            e->accept();
            return;
        }
        if (ascii != 0 && ascii != KeyAsciiOf(*e)) {
            QKeyEvent changed(e->type(), e->key(), e->modifiers(), CharOfAscii(ascii));
            Base::keyPressEvent(&changed);
            return;
        }
        Base::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        KeyUp(*e);
        Base::keyReleaseEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        FocusIn();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        FocusOut();
    }
};

} // namespace platform::forms
