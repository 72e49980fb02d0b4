#pragma once

#include "platform/forms/control.h"

#include <QPixmap>
#include <QPushButton>

namespace platform::forms {

// The 3-D command button: a caption with an access key ("&&" shows "&") or a picture, and Click
// after the mouse events.
class SSCommand : public ControlOf<QPushButton> {
public:
    SSCommand(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    QPixmap Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace platform::forms
