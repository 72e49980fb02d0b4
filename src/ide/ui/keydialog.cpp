/*
 * Turns the key records handed to Press into operations on the dialog's widgets. Press chooses by
 * key code and by whether current_ is a text box, and leaves what remains to Mnemonic. SetCurrent
 * is the one place that changes current_, moving the Qt focus along with it; Press reads current_
 * rather than asking Qt for the focus.
 */
#include "ide/ui/keydialog.h"

#include "platform/text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <Qt>

#include <algorithm>
#include <cctype>

namespace ide {

KeyDialog::KeyDialog(QWidget* parent) : QDialog(parent) {}

void KeyDialog::SetTabOrder(std::vector<QWidget*> order) {
    order_ = std::move(order);
    // Starts at 1 because each call links a pair, so an empty or single-item order makes no call.
    for (size_t i = 1; i < order_.size(); ++i) {
        QWidget::setTabOrder(order_[i - 1], order_[i]);
    }
}

void KeyDialog::SetButtons(QPushButton* defaultButton, QPushButton* cancelButton) {
    default_ = defaultButton;
    cancel_ = cancelButton;
    if (default_) {
        default_->setDefault(true);
    }
}

void KeyDialog::SetCurrent(QWidget* widget) {
    current_ = widget;
    if (!widget) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    // With the old text selected, the next typed character replaces it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->selectAll();
    }
}

bool KeyDialog::Mnemonic(char key) {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isEnabled()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // The first enabled match wins, so a duplicate access key further on is not reached.
            if (AccessKey(platform::fromQt(button->text())) != key) {
                continue;
            }
            // Setting rather than toggling keeps a radio button chosen when its key is repeated.
            if (qobject_cast<QRadioButton*>(button)) {
                button->setChecked(true);
                SetCurrent(button);
            } else if (qobject_cast<QCheckBox*>(button)) {
                button->toggle();
                SetCurrent(button);
            } else {
                button->click();
            }
            return true;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->buddy() && AccessKey(platform::fromQt(label->text())) == key) {
                SetCurrent(label->buddy());
                return true;
            }
        }
    }
    return false;
}

bool KeyDialog::Press(const Key& key) {
    if (!isVisible()) {
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(current_);
    switch (key.code) {
    case Qt::Key_Escape:
        if (cancel_) {
            cancel_->click();
        } else {
            reject();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Check boxes and radio buttons are not QPushButtons, so Enter on them goes to the default
        // button.
        auto* button = qobject_cast<QPushButton*>(current_);
        if (button) {
            button->click();
        } else if (default_) {
            default_->click();
        }
        return true;
    }
    case Qt::Key_Tab: {
        std::vector<QWidget*> live;
        for (QWidget* w : order_) {
            // Of a group of options only the chosen one takes the focus.
            auto* radio = qobject_cast<QRadioButton*>(w);
            if (w->isEnabled() && (!radio || radio->isChecked())) {
                live.push_back(w);
            }
        }
        if (live.empty()) {
            return true;
        }
        auto it = std::find(live.begin(), live.end(), current_);
        size_t at = it == live.end() ? 0 : static_cast<size_t>(it - live.begin());
        size_t n = live.size();
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 3 and at = 0, Shift+Tab gives (0 + 3 - 1) % 3 = 2, the last control. If current_ is not
        // in the list, either direction starts at the first.
        size_t next = it == live.end() ? 0 : (key.shift ? (at + n - 1) % n : (at + 1) % n);
        SetCurrent(live[next]);
        return true;
    }
    case Qt::Key_Space:
        // In a text box Space falls through to be inserted as text.
        if (!edit && !key.alt) {
            if (auto* button = qobject_cast<QAbstractButton*>(current_)) {
                button->click();
            }
            return true;
        }
        break;
    default:
        break;
    }
    // Unmodified keys end here while a text box is current, so they never reach Mnemonic.
    if (edit && !key.alt && !key.ctrl) {
        switch (key.code) {
        case Qt::Key_Backspace:
            edit->backspace();
            return true;
        case Qt::Key_Delete:
            edit->del();
            return true;
        case Qt::Key_Left:
            edit->cursorBackward(key.shift);
            return true;
        case Qt::Key_Right:
            edit->cursorForward(key.shift);
            return true;
        case Qt::Key_Home:
            edit->home(key.shift);
            return true;
        case Qt::Key_End:
            edit->end(key.shift);
            return true;
        default:
            break;
        }
        if (key.text != 0) {
            edit->insert(platform::toQt(std::string(1, key.text)));
            return true;
        }
        return true;
    }
    // A printable ASCII code takes precedence over text. The unsigned char cast below matters
    // because toupper is undefined for negative values other than EOF.
    char c = key.code >= 0x20 && key.code < 0x7f ? static_cast<char>(key.code) : key.text;
    if (c != 0 && !key.ctrl) {
        Mnemonic(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    // A visible dialog takes every key, even one that matched nothing.
    return true;
}

} // namespace ide
