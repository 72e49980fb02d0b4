#pragma once

#include "platform/forms/control.h"

#include <QPlainTextEdit>

namespace platform::forms {

// A text box, single-line or multi-line. Text holds its lines joined by CR LF, and SelStart,
// SelLength and SelText count positions in that text (a line break counts two), so a position
// found in Text selects the same characters. MaxLength (0: no limit) bounds what the user types
// or pastes; code may set longer texts. Change fires on every change of the text; KeyPress with
// KeyAscii set to 0 swallows the key. The selection shows only while the box has the focus.
class TextBox : public ControlOf<QPlainTextEdit> {
public:
    TextBox(QWidget* container, const QString& name, int index = -1, bool multiLine = false);

    bool MultiLine() const { return multiLine_; }
    std::string Text() const;
    void SetText(const std::string& text);
    size_t SelStart() const;
    size_t SelLength() const;
    std::string SelText() const;
    void SetSelStart(size_t start);
    void SetSelLength(size_t length);
    void SetSelText(const std::string& text);
    size_t MaxLength() const { return maxLength_; }
    void SetMaxLength(size_t length) { maxLength_ = length; }
    // 0 none, 1 horizontal, 2 vertical, 3 both; a multi-line box without a horizontal bar wraps.
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int bars);
    bool Locked() const { return isReadOnly(); }
    void SetLocked(bool on) { setReadOnly(on); }
    void CopyDesign(const Control& model) override;

    std::function<void()> onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    size_t length() const;
    size_t toLanguage(int position) const;
    int toQt(size_t position) const;
    void applyScrollBars();
    void showSelection(bool shown);

    bool multiLine_;
    size_t maxLength_ = 0;
    int scrollBars_ = 0;
    bool colouring_ = false;
};

} // namespace platform::forms
