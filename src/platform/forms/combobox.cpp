/*
 * Keeps an item list, a chosen row and an edit text on top of QComboBox, and controls which
 * changes reach the handlers. AddItem, RemoveItem and Clear block signals while they work, whereas
 * SetListIndex calls onClick itself. Text and selection go through the line edit, which exists
 * only in the editable styles.
 */
#include "platform/forms/combobox.h"

#include "platform/text.h"
#include "vbrt/error.h"

#include <QLineEdit>

namespace platform::forms {

ComboBox::ComboBox(QWidget* container, const QString& name, int index, int style)
    : ControlOf<QComboBox>(container, name, index), style_(style) {
    setEditable(style != vbComboDropdownList);
    // Stops Qt from adding typed text to the list when Enter is pressed.
    setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated for the user's choices only, so a choice made by code does not fire
    // twice.
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (onClick) {
            onClick();
        }
    });
    if (QLineEdit* edit = lineEdit()) {
        edit->setMouseTracking(true);
        QObject::connect(edit, &QLineEdit::textChanged, this, [this] {
            if (onChange) {
                onChange();
            }
        });
    }
}

void ComboBox::checkIndex(int index) const {
    if (index < 0 || index >= count()) {
        vbrt::Raise(381, "Invalid property array index");
    }
}

void ComboBox::AddItem(const std::string& item, int index) {
    QString text = platform::toQt(item);
    // An index equal to the count is allowed and appends.
    if (index > count()) {
        vbrt::Raise(5);
    }
    int row = index < 0 ? count() : index;
    if (index < 0 && sorted_) {
        row = 0;
        // Passing equal texts puts a duplicate after those already there: adding B to a, b, C
        // gives row 2.
        while (row < count() && QString::compare(itemText(row), text, Qt::CaseInsensitive) <= 0) {
            ++row;
        }
    }
    QSignalBlocker block(this);
    // The line edit sends its own signals, so blocking the combo box alone would still let
    // onChange run.
    QSignalBlocker blockEdit(lineEdit());
    QString edit = currentText();
    // Read before the insertion, which can move it: with row 2 chosen, an insertion at row 1 makes
    // it 3, and one at row 3 leaves it at 2.
    int current = currentIndex();
    insertItem(row, text);
    // Adding an item chooses nothing and keeps an editable box's text.
    setCurrentIndex(current < 0 ? -1 : (row <= current ? current + 1 : current));
    if (isEditable()) {
        setEditText(edit);
    }
    newIndex_ = row;
}

void ComboBox::RemoveItem(int index) {
    checkIndex(index);
    QSignalBlocker block(this);
    QSignalBlocker blockEdit(lineEdit());
    QString edit = currentText();
    removeItem(index);
    if (isEditable()) {
        setEditText(edit);
    }
}

void ComboBox::Clear() {
    QSignalBlocker block(this);
    clear();
    if (isEditable()) {
        setEditText("");
    }
    newIndex_ = -1;
}

std::string ComboBox::List(int index) const {
    if (index < 0 || index >= count()) {
        return "";
    }
    return platform::fromQt(itemText(index));
}

void ComboBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) {
        vbrt::Raise(380);
    }
    setCurrentIndex(index);
    if (index < 0 && isEditable()) {
        setEditText("");
    }
    // Fires even when the index was already chosen.
    if (index >= 0 && onClick) {
        onClick();
    }
}

std::string ComboBox::Text() const {
    return platform::fromQt(isEditable() ? lineEdit()->text() : currentText());
}

void ComboBox::SetText(const std::string& text) {
    if (isEditable()) {
        setEditText(platform::toQt(text));
        return;
    }
    // MatchFixedString ignores letter case, and the match goes through SetListIndex, so it also
    // calls onClick.
    int found = findText(platform::toQt(text), Qt::MatchFixedString);
    if (found < 0) {
        vbrt::Raise(383, "'Text' property is read-only");
    }
    SetListIndex(found);
}

long ComboBox::ItemData(int index) const {
    checkIndex(index);
    return itemData(index).toLongLong();
}

void ComboBox::SetItemData(int index, long data) {
    checkIndex(index);
    setItemData(index, static_cast<qlonglong>(data));
}

size_t ComboBox::SelStart() const {
    QLineEdit* edit = lineEdit();
    if (!edit) {
        return 0;
    }
    return static_cast<size_t>(edit->hasSelectedText() ? edit->selectionStart()
                                                       : edit->cursorPosition());
}

size_t ComboBox::SelLength() const {
    QLineEdit* edit = lineEdit();
    return edit ? static_cast<size_t>(edit->selectedText().size()) : 0;
}

void ComboBox::SetSelStart(size_t start) {
    if (QLineEdit* edit = lineEdit()) {
        // Moving the cursor drops the selection, so the start has to be set before the length.
        edit->setCursorPosition(static_cast<int>(std::min<size_t>(start, edit->text().size())));
    }
}

void ComboBox::SetSelLength(size_t length) {
    if (QLineEdit* edit = lineEdit()) {
        int start = static_cast<int>(SelStart());
        // Cut to the text that remains: with 5 characters and a start of 3, a length of 9 becomes
        // 2.
        int n = static_cast<int>(std::min<size_t>(length, edit->text().size() - start));
        edit->setSelection(start, n);
    }
}

void ComboBox::showPopup() {
    // Called before the list opens, so the handler can still fill it.
    if (onDropDown) {
        onDropDown();
    }
    ControlOf<QComboBox>::showPopup();
}

} // namespace platform::forms
