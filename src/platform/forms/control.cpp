/*
 * Keeps the design values of a control (twips, colour numbers, font name and size) beside its Qt
 * widget, pushes them into the widget, and turns the Qt events that ControlOf passes in into
 * handler calls. Getters for those values read the stored ones, so rounding to pixels or a
 * substituted font family does not alter them. A key goes to the form first and then to the
 * control's handler; both get the code by reference, and setting it to 0 stops the key there.
 */
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>

namespace platform::forms {

bool IsClick(const QWidget& widget, const QMouseEvent& event) {
    return event.button() == Qt::LeftButton && widget.rect().contains(event.position().toPoint());
}

void KeepBoxWhite(QWidget& box) {
    QPalette palette = box.palette();
    // Setting Base on the box itself stops it from inheriting that colour from a container's
    // palette.
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    box.setPalette(palette);
}

QWidget* ContainerOf(QWidget* container) {
    if (auto* form = qobject_cast<Form*>(container)) {
        return form->ClientArea();
    }
    if (auto* control = dynamic_cast<Control*>(container)) {
        // A control that holds no children returns null here, and the container itself becomes the
        // parent.
        if (QWidget* area = control->ChildArea()) {
            return area;
        }
    }
    return container;
}

Control::Control(QWidget* self, int index) : self_(self), index_(index) {
    // ControlOf lists its Qt base before Control, so the widget is already built and its size can
    // be read here.
    twips_ = QRectF(0, 0, TwipsX(self->width()), TwipsY(self->height()));
}

std::string Control::Name() const {
    return fromQt(self_->objectName());
}

Form* Control::Parent() const {
    return qobject_cast<Form*>(self_->window());
}

void Control::Place() {
    // A negative width or height becomes 0 pixels, while twips_ keeps the number it was given.
    self_->setGeometry(PixelsX(twips_.left()), PixelsY(twips_.top()),
                       std::max(0, PixelsX(twips_.width())), std::max(0, PixelsY(twips_.height())));
}

void Control::SetTabStop(bool on) {
    self_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

std::string Control::FontName() const {
    return fontName_;
}

// The name and size are kept as the design gives them; the widget gets their stand-in.
void Control::SetFontName(const std::string& name) {
    fontName_ = name;
    QFont f = self_->font();
    // Only the families are replaced; the pixel size, bold, italic and underline already set on
    // the widget stay.
    f.setFamilies(EraFont(name, fontSize_).families());
    self_->setFont(f);
}

void Control::SetFontSize(double points) {
    fontSize_ = points;
    QFont f = self_->font();
    f.setPixelSize(FontPixels(points));
    self_->setFont(f);
}

void Control::SetFontBold(bool on) {
    QFont f = self_->font();
    f.setBold(on);
    self_->setFont(f);
}

void Control::SetFontItalic(bool on) {
    QFont f = self_->font();
    f.setItalic(on);
    self_->setFont(f);
}

void Control::SetFontUnderline(bool on) {
    QFont f = self_->font();
    f.setUnderline(on);
    self_->setFont(f);
}

void Control::SetForeColor(long color) {
    foreColor_ = color;
    QPalette palette = self_->palette();
    QColor c = ToQColor(color);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    self_->setPalette(palette);
}

void Control::SetBackColor(long color) {
    backColor_ = color;
    QPalette palette = self_->palette();
    QColor c = ToQColor(color);
    palette.setColor(QPalette::Window, c);
    if (!qobject_cast<QCheckBox*>(self_) && !qobject_cast<QRadioButton*>(self_)) {
        palette.setColor(QPalette::Base, c); // the box of a check or an option stays white
    }
    palette.setColor(QPalette::Button, c);
    self_->setPalette(palette);
    self_->setAutoFillBackground(true);
}

void Control::CopyDesign(const Control& model) {
    self_->setFont(model.self_->font());
    fontName_ = model.fontName_;
    fontSize_ = model.fontSize_;
    // SetBackColor also switches on background filling, so a colour equal to the current one is
    // skipped and a control that was never coloured keeps its inherited look.
    if (model.foreColor_ != foreColor_) {
        SetForeColor(model.foreColor_);
    }
    if (model.backColor_ != backColor_) {
        SetBackColor(model.backColor_);
    }
    self_->setEnabled(model.self_->isEnabled());
    self_->setFocusPolicy(model.self_->focusPolicy());
    Tag = model.Tag;
    HelpContextID = model.HelpContextID;
    WhatsThisHelpID = model.WhatsThisHelpID;
    twips_ = model.twips_;
    // twips_ was assigned directly, so the widget moves only with this call.
    Place();
}

void Control::MouseEvent(const QMouseEvent& e, Mouse kind) {
    auto& handler = kind == Mouse::Down   ? onMouseDown
                    : kind == Mouse::Move ? onMouseMove
                                          : onMouseUp;
    if (!handler) {
        return;
    }
    // A move event has no button of its own in Qt, so the buttons held down are reported instead.
    int button = kind == Mouse::Move ? ButtonOf(e.buttons()) : ButtonOf(e.button());
    QPointF p = e.position();
    handler(button, ShiftOf(e.modifiers()), TwipsX(p.x()), TwipsY(p.y()));
}

bool Control::KeyDown(const QKeyEvent& e) {
    int code = KeyCodeOf(e);
    if (code == 0) {
        return true;
    }
    int shift = ShiftOf(e.modifiers());
    // The form may change code, and the control's handler then sees the changed one. If the form
    // sets 13 to 0, this returns false, the control's handler is skipped and ControlOf keeps the
    // key from the widget.
    if (Form* form = Parent(); form && !form->PreviewKeyDown(code, shift)) {
        return false;
    }
    if (onKeyDown) {
        onKeyDown(code, shift);
    }
    return code != 0;
}

bool Control::KeyPress(const QKeyEvent& e, int& keyAscii) {
    keyAscii = KeyAsciiOf(e);
    if (keyAscii == 0) {
        return true;
    }
    if (Form* form = Parent(); form && !form->PreviewKeyPress(keyAscii)) {
        return false;
    }
    if (onKeyPress) {
        onKeyPress(keyAscii);
    }
    // A handler that turns 97 into 65 leaves 65 in keyAscii, and ControlOf then sends the widget a
    // new key event with that character.
    return keyAscii != 0;
}

void Control::KeyUp(const QKeyEvent& e) {
    int code = KeyCodeOf(e);
    if (code == 0) {
        return;
    }
    int shift = ShiftOf(e.modifiers());
    if (Form* form = Parent()) {
        form->PreviewKeyUp(code, shift);
    }
    // The form can silence the control's handler by zeroing the code, but there is no result: the
    // widget still gets the release.
    if (onKeyUp && code != 0) {
        onKeyUp(code, shift);
    }
}

bool Control::MenuTakes(const QKeyEvent& e) const {
    Form* form = Parent();
    return form && form->HasMenuShortcut(QKeySequence(e.keyCombination()));
}

void Control::FocusIn() {
    if (onGotFocus) {
        onGotFocus();
    }
}

void Control::FocusOut() {
    if (onLostFocus) {
        onLostFocus();
    }
}

} // namespace platform::forms
