#pragma once

#include "platform/forms/control.h"

#include <QComboBox>

namespace platform::forms {

// Combo box styles.
constexpr int vbComboDropdown = 0;     // editable, with a drop-down list
constexpr int vbComboSimple = 1;       // editable
constexpr int vbComboDropdownList = 2; // a choice from the list only

// A combo box: items by index from 0, ListIndex -1 for none (also right after the first item
// is added). Click fires when an item is chosen (by the user, or by code setting ListIndex);
// Change fires when the text of an editable box changes.
class ComboBox : public ControlOf<QComboBox> {
public:
    ComboBox(QWidget* container, const QString& name, int index = -1, int style = vbComboDropdown);

    int Style() const { return style_; }
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    std::string List(int index) const;
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    std::string Text() const;
    // An editable box takes any text; a drop-down list chooses the item with that text (error
    // 383 when none has it).
    void SetText(const std::string& text);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }
    long ItemData(int index) const;
    void SetItemData(int index, long data);
    int NewIndex() const { return newIndex_; }
    size_t SelStart() const;
    size_t SelLength() const;
    void SetSelStart(size_t start);
    void SetSelLength(size_t length);

    std::function<void()> onClick, onChange, onDropDown;

protected:
    void showPopup() override;

private:
    void checkIndex(int index) const;

    int style_;
    bool sorted_ = false;
    int newIndex_ = -1;
};

} // namespace platform::forms
