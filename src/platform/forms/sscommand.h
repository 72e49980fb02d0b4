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
    // The default button answers Enter on its form, the cancel button Esc; one of each a form.
    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap picture_;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace platform::forms
