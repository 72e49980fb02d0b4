/*
 * Shows a captioned group box whose text is kept in QGroupBox's title and whose look is drawn by
 * DrawFrame from the widget's current state.
 */
#include "platform/forms/ssframe.h"

#include "platform/forms/look.h"
#include "platform/text.h"

#include <QPainter>

namespace platform::forms {

SSFrame::SSFrame(QWidget* container, const QString& name, int index)
    : ControlOf<QGroupBox>(container, name, index) {}

std::string SSFrame::Caption() const {
    return fromQt(title());
}

void SSFrame::SetCaption(const std::string& caption) {
    setTitle(toQt(caption));
}

// QGroupBox's own paintEvent is not called, so what DrawFrame paints is the whole frame, caption
// included.
void SSFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Look look;
    look.rect = rect();
    look.caption = title();
    look.font = font();
    look.fore = palette().color(QPalette::WindowText);
    look.back = palette().color(QPalette::Window);
    look.opaque = false; // a back colour of its own is filled before
    look.enabled = isEnabled();
    DrawFrame(painter, look);
}

} // namespace platform::forms
