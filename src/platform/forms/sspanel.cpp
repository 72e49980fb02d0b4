/*
 * Stores the caption and paints it itself, since a QFrame has no text; setting it requests a
 * repaint.
 */
#include "platform/forms/sspanel.h"

#include "platform/text.h"

#include <QPainter>

namespace platform::forms {

SSPanel::SSPanel(QWidget* container, const QString& name, int index)
    : ControlOf<QFrame>(container, name, index) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void SSPanel::SetCaption(const std::string& caption) {
    caption_ = caption;
    update();
}

void SSPanel::paintEvent(QPaintEvent* event) {
    // The frame is painted first so that the caption lies on top.
    ControlOf<QFrame>::paintEvent(event);
    if (caption_.empty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The mnemonic flag shows a doubled ampersand as one and underlines the access key.
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, toQt(caption_));
}

} // namespace platform::forms
