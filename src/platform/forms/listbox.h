#pragma once

#include "platform/forms/control.h"

#include <QListWidget>

namespace platform::forms {

// A list box: items by index from 0, ListIndex -1 for none. Sorted lists keep their items in
// alphabetical order without regard to letter case. MultiSelect 0 chooses one item, 1 toggles
// an item on each click, 2 extends the choice with Shift and Ctrl. Click fires when the choice
// changes (by the user, or by code setting ListIndex or Selected).
class ListBox : public ControlOf<QListWidget> {
public:
    ListBox(QWidget* container, const QString& name, int index = -1, int multiSelect = 0);

    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    std::string List(int index) const;
    void SetList(int index, const std::string& item);
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index);
    // The current item's text ("" when none).
    std::string Text() const;
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);
    int SelCount() const;
    int MultiSelect() const { return multiSelect_; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool on) { sorted_ = on; }
    long ItemData(int index) const;
    void SetItemData(int index, long data);
    int NewIndex() const { return newIndex_; }
    int TopIndex() const;
    void SetTopIndex(int index);
    void CopyDesign(const Control& model) override;

    std::function<void()> onClick, onDblClick;

protected:
    void checkIndex(int index) const;
    // Taking the focus chooses no item (ListIndex stays -1).
    void focusInEvent(QFocusEvent* event) override;

private:
    int multiSelect_;
    bool sorted_ = false;
    int newIndex_ = -1;
};

} // namespace platform::forms
