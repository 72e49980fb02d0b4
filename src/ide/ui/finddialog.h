#pragma once

#include "ide/ui/keydialog.h"

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ide {

// Edit Find: the text to find (the word at the caret, selected, when it opens) and where to
// look; Find Next selects the next occurrence and leaves the dialog open.
class FindDialog : public KeyDialog {
public:
    explicit FindDialog(QWidget* parent = nullptr);

    void Start(const std::string& word);
    std::string FindWhat() const;
    bool ModuleScope() const;

    // Runs for Find Next with the text and whether the whole module is searched.
    std::function<void(const std::string& text, bool module)> onFindNext;

private:
    QLineEdit* findWhat_;
    QRadioButton* procedure_;
    QRadioButton* module_;
    QPushButton* findNext_;
    QPushButton* cancel_;
};

} // namespace ide
