/*
 * Wraps QListWidget as a list box with indexed items, optional sorted insertion and callbacks for
 * choices and double clicks. Qt's selection signals drive onClick, so methods that change the list
 * without making a choice block them. Most indexed methods call checkIndex first and raise an
 * error on a bad index, while List answers with an empty string.
 */
#include "platform/forms/listbox.h"

#include "platform/text.h"
#include "vbrt/error.h"

namespace platform::forms {

ListBox::ListBox(QWidget* container, const QString& name, int index, int multiSelect)
    : ControlOf<QListWidget>(container, name, index), multiSelect_(multiSelect) {
    viewport()->setMouseTracking(true);
    setSelectionMode(multiSelect == 1   ? QAbstractItemView::MultiSelection
                     : multiSelect == 2 ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    if (multiSelect == 0) {
        // In single choice the current row is the choice, so its change is the click; row -1 means
        // the choice was cleared and reports nothing.
        QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && onClick) {
                onClick();
            }
        });
    } else {
        QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (onClick) {
                onClick();
            }
        });
    }
    QObject::connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (onDblClick) {
            onDblClick();
        }
    });
}

void ListBox::checkIndex(int index) const {
    if (index < 0 || index >= count()) {
        vbrt::Raise(381, "Invalid property array index");
    }
}

void ListBox::AddItem(const std::string& item, int index) {
    QString text = platform::toQt(item);
    int row = index;
    // An index equal to count() is allowed and appends; a larger one raises error 5.
    if (index > count()) {
        vbrt::Raise(5);
    }
    if (index < 0) {
        row = count();
        // An explicit index bypasses the sorting. Otherwise the scan stops at the first item
        // greater than the new one, so equal items keep their order of arrival: adding "B" to "a",
        // "b", "c" gives row 2.
        if (sorted_) {
            row = 0;
            while (row < count() &&
                   QString::compare(this->item(row)->text(), text, Qt::CaseInsensitive) <= 0) {
                ++row;
            }
        }
    }
    // Inserting is not a choice, so it must not reach onClick through the selection signals.
    QSignalBlocker block(this);
    insertItem(row, text);
    newIndex_ = row;
}

void ListBox::RemoveItem(int index) {
    checkIndex(index);
    // takeItem hands the item over to the caller, which must delete it.
    delete takeItem(index);
}

void ListBox::Clear() {
    QSignalBlocker block(this);
    clear();
    newIndex_ = -1;
}

std::string ListBox::List(int index) const {
    // Text() relies on this result when the current row is -1.
    if (index < 0 || index >= count()) {
        return "";
    }
    return platform::fromQt(item(index)->text());
}

void ListBox::SetList(int index, const std::string& text) {
    checkIndex(index);
    item(index)->setText(platform::toQt(text));
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= count()) {
        vbrt::Raise(380);
    }
    if (multiSelect_ == 0) {
        // onClick runs from the currentRowChanged connection, so setting the row that is already
        // current gives no click.
        setCurrentRow(index);
        if (index < 0) {
            clearSelection();
        }
        return;
    }
    QSignalBlocker block(this);
    // With multiple choice only the current row moves and the selected items stay as they are.
    // Signals are blocked for the move and restored before onClick, so the handler's own changes
    // are still reported.
    setCurrentRow(index, QItemSelectionModel::NoUpdate);
    block.unblock();
    if (onClick) {
        onClick();
    }
}

std::string ListBox::Text() const {
    return List(currentRow());
}

bool ListBox::Selected(int index) const {
    checkIndex(index);
    return item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
    checkIndex(index);
    if (multiSelect_ == 0) {
        // Going through SetListIndex keeps the selected item and ListIndex together in single
        // choice.
        SetListIndex(selected ? index : -1);
        return;
    }
    item(index)->setSelected(selected);
}

int ListBox::SelCount() const {
    return static_cast<int>(selectedItems().size());
}

long ListBox::ItemData(int index) const {
    checkIndex(index);
    return item(index)->data(Qt::UserRole).toLongLong();
}

void ListBox::SetItemData(int index, long data) {
    checkIndex(index);
    item(index)->setData(Qt::UserRole, static_cast<qlonglong>(data));
}

int ListBox::TopIndex() const {
    QListWidgetItem* top = itemAt(0, 0);
    // With no item at the viewport's top left corner, as in an empty list, the result is 0.
    return top ? row(top) : 0;
}

void ListBox::SetTopIndex(int index) {
    checkIndex(index);
    scrollToItem(item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::CopyDesign(const Control& model) {
    Control::CopyDesign(model);
    if (auto* other = dynamic_cast<const ListBox*>(&model)) {
        // Only later AddItem calls without an index use this flag; existing items are not
        // reordered. MultiSelect is not copied because the constructor fixes it.
        sorted_ = other->sorted_;
    }
}

void ListBox::focusInEvent(QFocusEvent* event) {
    // The base handler can make an item current when none is, so the earlier state is noted first
    // and restored afterwards.
    const bool none = currentRow() < 0;
    ControlOf<QListWidget>::focusInEvent(event);
    if (none && multiSelect_ == 0 && currentRow() >= 0) {
        SetListIndex(-1);
    }
}

} // namespace platform::forms
