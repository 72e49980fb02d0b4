/*
 * Shows a caption with access keys, alignment and an optional border, and can size itself to its
 * text. The caption takes two paths: QLabel's own text serves for measuring through sizeHint,
 * while painting hands the unconverted caption to DrawLabel.
 */
#include "platform/forms/label.h"

#include "platform/forms/look.h"
#include "platform/text.h"

#include <QPainter>

namespace platform::forms {

Label::Label(QWidget* container, const QString& name, int index)
    : ControlOf<QLabel>(container, name, index) {
    // QLabel would otherwise guess the format and could read a caption with angle brackets as
    // markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    const QString text = toQt(caption);
    if (HasAccessKey(text)) {
        setTextFormat(Qt::RichText);
        setText(AccessKeyHtml(text));
    } else {
        // Set again each time, because an earlier caption with an access key leaves the label in
        // rich text.
        setTextFormat(Qt::PlainText);
        setText(WithoutAccessKeys(text));
    }
    fit();
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                      : alignment == 2 ? Qt::AlignHCenter
                                       : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool on) {
    autoSize_ = on;
    // Without wrapping, the size hint follows the caption's own lines.
    setWordWrap(!on);
    fit();
}

void Label::SetBorderStyle(int style) {
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    setLineWidth(1);
}

void Label::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const Label*>(&model)) {
        SetAlignment(other->alignment_);
        SetBorderStyle(other->BorderStyle());
        SetCaption(other->caption_);
        // Comes last, so the final fit measures the copied caption and border.
        SetAutoSize(other->autoSize_);
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    ControlOf<QLabel>::mouseReleaseEvent(event);
    // The handler is called last, so nothing here uses the label after it.
    if (IsClick(*this, *event) && onClick) {
        onClick();
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Look look;
    look.rect = rect();
    look.caption = toQt(caption_);
    look.font = font();
    look.fore = palette().color(QPalette::WindowText);
    look.back = palette().color(QPalette::Window);
    look.opaque = false; // a back colour of its own is filled before
    look.border = BorderStyle() != 0;
    look.alignment = alignment_;
    look.enabled = isEnabled();
    // Matches the word wrap set by SetAutoSize, so the text is drawn as it was measured.
    look.wrap = !autoSize_;
    DrawLabel(painter, look);
}

void Label::fit() {
    if (!autoSize_) {
        return;
    }
    QSize hint = sizeHint();
    SetWidth(TwipsX(hint.width()));
    SetHeight(TwipsY(hint.height()));
}

} // namespace platform::forms
