#pragma once

#include "ide/ui/keydialog.h"

#include <functional>

class QCheckBox;
class QRadioButton;

namespace ide {

// File Print: the range (the selection, the current module or the whole project) and what to
// print; OK prints, or with nothing to print chosen stays open.
class PrintDialog : public KeyDialog {
public:
    enum class Range { Selection, Module, Project };
    explicit PrintDialog(QWidget* parent = nullptr);

    void Start();
    Range Chosen() const;
    bool Code() const;

    std::function<void(Range range, bool code)> onPrint;
    std::function<void()> onNothingChosen;

private:
    QRadioButton* selection_;
    QRadioButton* module_;
    QRadioButton* project_;
    QCheckBox* code_;
};

} // namespace ide
