/*
 * Adapts QPlainTextEdit to text and positions that count a line break as CR LF. Qt counts a break
 * as one character, so text goes through ToEditor and FromEditor, and positions through toQt and
 * toLanguage; the selection setters change a copy of the cursor and put it back with
 * setTextCursor. Typed keys and pasted text are checked against the length limit before they reach
 * the document, while text set by code is not. Focus and palette changes lead to showSelection,
 * which recolours the selection.
 */
#include "platform/forms/textbox.h"

#include "platform/text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform::forms {
namespace {

QString ToEditor(const std::string& text) {
    QString q = platform::toQt(text);
    q.replace("\r\n", "\n");
    return q;
}

std::string FromEditor(QString text) {
    // The document and the cursor give line breaks as Unicode separators; they become "\n" first,
    // so that the last step can turn each into CR LF.
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace(QChar::LineSeparator, '\n');
    text.replace("\n", "\r\n");
    return platform::fromQt(text);
}

} // namespace

TextBox::TextBox(QWidget* container, const QString& name, int index, bool multiLine)
    : ControlOf<QPlainTextEdit>(container, name, index), multiLine_(multiLine) {
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    viewport()->setMouseTracking(true);
    applyScrollBars();
    showSelection(false);
    // onChange is read when the signal fires, so a handler may be set long after construction.
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (onChange) {
            onChange();
        }
    });
}

std::string TextBox::Text() const {
    return FromEditor(document()->toRawText());
}

void TextBox::SetText(const std::string& text) {
    if (text == Text()) {
        return;
    }
    setPlainText(ToEditor(text));
}

size_t TextBox::length() const {
    // characterCount includes the document's final separator, which is no part of the text.
    return toLanguage(document()->characterCount() - 1);
}

size_t TextBox::toLanguage(int position) const {
    QTextBlock block = document()->findBlock(position);
    // Each earlier block adds one for its CR: in "ab\r\ncd" the "c" is at Qt position 3 in block
    // 1, so at 4 here.
    return static_cast<size_t>(position) + static_cast<size_t>(std::max(0, block.blockNumber()));
}

int TextBox::toQt(size_t position) const {
    // Block b starts at Qt position p(b) and at language position p(b) + b.
    const QTextDocument* doc = document();
    // A binary search for the last block that starts at or before the position. For position 4 of
    // "ab\r\ncd", block 1 starts at 3 + 1 = 4 and is taken.
    int low = 0, high = doc->blockCount() - 1;
    while (low < high) {
        int mid = (low + high + 1) / 2;
        QTextBlock block = doc->findBlockByNumber(mid);
        if (static_cast<size_t>(block.position()) + static_cast<size_t>(mid) <= position) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    QTextBlock block = doc->findBlockByNumber(low);
    size_t start = static_cast<size_t>(block.position()) + static_cast<size_t>(low);
    // A position between CR and LF falls back to the end of its line: 3 in "ab\r\ncd" gives min(3,
    // 2) = 2.
    size_t within = std::min(position - start, static_cast<size_t>(block.length() - 1));
    return block.position() + static_cast<int>(within);
}

size_t TextBox::SelStart() const {
    return toLanguage(textCursor().selectionStart());
}

size_t TextBox::SelLength() const {
    QTextCursor c = textCursor();
    return toLanguage(c.selectionEnd()) - toLanguage(c.selectionStart());
}

std::string TextBox::SelText() const {
    return FromEditor(textCursor().selectedText());
}

void TextBox::SetSelStart(size_t start) {
    QTextCursor c = textCursor();
    // This moves the anchor too and so drops the selection; a caller sets the start first and the
    // length after it.
    c.setPosition(toQt(std::min(start, length())));
    setTextCursor(c);
}

void TextBox::SetSelLength(size_t selLength) {
    QTextCursor c = textCursor();
    size_t start = toLanguage(c.selectionStart());
    // selLength is bounded before the sum, so a huge value cannot wrap round.
    size_t end = std::min(length(), start + std::min(selLength, length()));
    c.setPosition(toQt(start));
    c.setPosition(toQt(end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextBox::SetSelText(const std::string& text) {
    QTextCursor c = textCursor();
    c.insertText(ToEditor(text));
    setTextCursor(c);
}

void TextBox::SetScrollBars(int bars) {
    scrollBars_ = bars;
    applyScrollBars();
}

void TextBox::applyScrollBars() {
    bool horizontal = multiLine_ && (scrollBars_ & 1);
    bool vertical = multiLine_ && (scrollBars_ & 2);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(multiLine_ && !horizontal ? QPlainTextEdit::WidgetWidth
                                              : QPlainTextEdit::NoWrap);
}

void TextBox::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const TextBox*>(&model)) {
        // Set before SetScrollBars, which reads it to choose bars and wrapping.
        multiLine_ = other->multiLine_;
        maxLength_ = other->maxLength_;
        SetScrollBars(other->scrollBars_);
        SetLocked(other->Locked());
        SetText(other->Text());
    }
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    int ascii = 0;
    if (!KeyDown(*e) || !KeyPress(*e, ascii)) {
        e->accept();
        return;
    }
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !multiLine_) {
        e->ignore(); // the form's default button may take it
        return;
    }
    bool typing = ascii >= 32 || (enter && multiLine_);
    if (typing && maxLength_ > 0 && !isReadOnly()) {
        // A line break takes two places, CR and LF. With a limit of 3 and the text "AB", a letter
        // makes 3 and goes in; Enter would make 4 and is dropped.
        size_t added = enter ? 2 : 1;
        if (length() - SelLength() + added > maxLength_) {
            e->accept();
            return;
        }
    }
    // The handler put another character in place of the typed one, so a new event carries it to
    // the editor.
    if (ascii >= 32 && ascii != KeyAsciiOf(*e)) {
        QKeyEvent changed(e->type(), e->key(), e->modifiers(), CharOfAscii(ascii));
        QPlainTextEdit::keyPressEvent(&changed);
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    showSelection(true);
    ControlOf<QPlainTextEdit>::focusInEvent(e);
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    // An open menu leaves the selection in sight, as the focus comes back to the box.
    if (e->reason() != Qt::PopupFocusReason) {
        showSelection(false);
    }
    ControlOf<QPlainTextEdit>::focusOutEvent(e);
}

void TextBox::changeEvent(QEvent* e) {
    ControlOf<QPlainTextEdit>::changeEvent(e);
    // showSelection sets the palette itself, and colouring_ keeps that change from calling it
    // again.
    if (e->type() == QEvent::PaletteChange && !colouring_) {
        showSelection(hasFocus()); // a new BackColor or ForeColor
    }
}

// Without the focus the selected text is drawn as the rest of the text.
void TextBox::showSelection(bool shown) {
    colouring_ = true;
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setBrush(group, QPalette::Highlight,
                   shown ? standard.brush(group, QPalette::Highlight)
                         : p.brush(group, QPalette::Base));
        p.setBrush(group, QPalette::HighlightedText,
                   shown ? standard.brush(group, QPalette::HighlightedText)
                         : p.brush(group, QPalette::Text));
    }
    setPalette(p);
    colouring_ = false;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    std::string text = FromEditor(source->text());
    if (!multiLine_) {
        size_t cut = text.find("\r\n");
        if (cut != std::string::npos) {
            text.resize(cut);
        }
    }
    if (maxLength_ > 0) {
        // First what stays once the selection is replaced, then the places left. "ABC" with one
        // character selected and a limit of 3 keeps 2, so 1 pasted character fits.
        size_t room = length() - SelLength();
        room = room >= maxLength_ ? 0 : maxLength_ - room;
        text.resize(std::min(text.size(), room));
    }
    SetSelText(text);
}

} // namespace platform::forms
