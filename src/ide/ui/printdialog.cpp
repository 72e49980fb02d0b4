/*
 * Lays out the print dialog and reports the choice through callbacks instead of printing. OK reads
 * the option buttons and the check box; with Code ticked it closes the dialog and calls onPrint,
 * otherwise it calls onNothingChosen and leaves the dialog open. The controls keep their state
 * when the dialog closes, so Start has to run before a showing that should begin from the
 * defaults.
 */
#include "ide/ui/printdialog.h"

#include "ide/ui/dialogbuttons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ide {

PrintDialog::PrintDialog(QWidget* parent) : KeyDialog(parent) {
    setObjectName("PrintDialog");
    setWindowTitle("Print");
    auto* range = new QGroupBox("Range", this);
    // The three option buttons share one parent, and Qt makes radio buttons with the same parent
    // exclude each other.
    selection_ = new DialogOptionButton("&Selection", range);
    selection_->setObjectName("optSelection");
    module_ = new DialogOptionButton("Current &Module", range);
    module_->setObjectName("optModule");
    project_ = new DialogOptionButton("Current &Project", range);
    project_->setObjectName("optProject");
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(selection_);
    rangeLayout->addWidget(module_);
    rangeLayout->addWidget(project_);
    auto* what = new QGroupBox("Print What", this);
    code_ = new DialogCheckBox("&Code", what);
    code_->setObjectName("chkCode");
    auto* whatLayout = new QVBoxLayout(what);
    whatLayout->addWidget(code_);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(range, 0, 0);
    grid->addWidget(what, 1, 0);
    grid->addWidget(ok, 0, 1, Qt::AlignTop);
    grid->addWidget(cancel, 1, 1, Qt::AlignTop);

    // Lists controls created above, in the order they appear on screen, for the Tab handling in
    // KeyDialog.
    SetTabOrder({selection_, module_, project_, code_, ok, cancel});
    SetButtons(ok, cancel);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Read before accept, so nothing that runs as the dialog closes can change what is passed
        // to onPrint.
        Range r = Chosen();
        bool c = Code();
        if (!c) {
            // Both callbacks are optional, and calling an empty std::function throws.
            if (onNothingChosen) {
                onNothingChosen();
            }
            return;
        }
        accept();
        if (onPrint) {
            onPrint(r, c);
        }
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintDialog::Start() {
    // Checking this one unchecks the other two. Code starts unticked, so OK at once after Start
    // reports that nothing was chosen.
    module_->setChecked(true);
    code_->setChecked(false);
    SetCurrent(module_);
}

PrintDialog::Range PrintDialog::Chosen() const {
    if (selection_->isChecked()) {
        return Range::Selection;
    }
    // Module is also the answer if no button is checked.
    return project_->isChecked() ? Range::Project : Range::Module;
}

bool PrintDialog::Code() const {
    return code_->isChecked();
}

} // namespace ide
