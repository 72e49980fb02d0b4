#pragma once

#include "ide/ui/menumodel.h"

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;

namespace ide {

// A dialog of the environment that also takes keys sent to the main window, as the keyboard
// would drive it: Tab and Shift+Tab through its controls, typing into its text box, access keys
// (with Alt, or alone where no text box has the focus), Space, Enter for the default button
// and Esc to close.
class KeyDialog : public QDialog {
public:
    explicit KeyDialog(QWidget* parent = nullptr);

    // True when the dialog took the key.
    bool Press(const Key& key);
    QWidget* Current() const { return current_; }
    void SetCurrent(QWidget* widget);

protected:
    void SetTabOrder(std::vector<QWidget*> order);
    void SetButtons(QPushButton* defaultButton, QPushButton* cancelButton);

private:
    bool Mnemonic(char key);
    std::vector<QWidget*> order_;
    QWidget* current_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace ide
