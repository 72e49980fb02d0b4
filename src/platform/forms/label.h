#pragma once

#include "platform/forms/control.h"

#include <QLabel>

namespace platform::forms {

// A label: its caption shows with "&&" as "&" and a single "&" underlining its access key; the
// text wraps within the label's width unless AutoSize makes the label fit the text. It is drawn
// as DrawLabel draws it.
class Label : public ControlOf<QLabel> {
public:
    Label(QWidget* container, const QString& name, int index = -1);

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void SetAlignment(int alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // 0 none, 1 a single line around it.
    int BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
    void SetBorderStyle(int style);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    std::string caption_;
    int alignment_ = 0;
    bool autoSize_ = false;
};

} // namespace platform::forms
