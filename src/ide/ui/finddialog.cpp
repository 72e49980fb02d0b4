/*
 * Lays out the Find dialog and hands each search to onFindNext; it does no searching itself. Start
 * puts in the word and selects it before the dialog is shown, and Find Next then reads the text
 * and scope afresh at each click.
 */
#include "ide/ui/finddialog.h"

#include "platform/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ide {

FindDialog::FindDialog(QWidget* parent) : KeyDialog(parent) {
    setObjectName("FindDialog");
    setWindowTitle("Find");
    auto* label = new QLabel("Fi&nd What:", this);
    findWhat_ = new QLineEdit(this);
    findWhat_->setObjectName("txtFindWhat");
    label->setBuddy(findWhat_);
    auto* scope = new QGroupBox("Search", this);
    procedure_ = new QRadioButton("Current &Procedure", scope);
    procedure_->setObjectName("optProcedure");
    module_ = new QRadioButton("&Current Module", scope);
    module_->setObjectName("optModule");
    // Radio buttons with the same parent exclude one another, so one scope is set from the start
    // and ModuleScope needs to ask module_ alone.
    procedure_->setChecked(true);
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(procedure_);
    scopeLayout->addWidget(module_);
    findNext_ = new QPushButton("&Find Next", this);
    findNext_->setObjectName("cmdFindNext");
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("cmdCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(findWhat_, 0, 1);
    grid->addWidget(findNext_, 0, 2);
    grid->addWidget(scope, 1, 0, 1, 2);
    grid->addWidget(cancel_, 1, 2, Qt::AlignTop);

    SetTabOrder({findWhat_, procedure_, module_, findNext_, cancel_});
    SetButtons(findNext_, cancel_);
    connect(findNext_, &QPushButton::clicked, this, [this] {
        // With no text or no handler the click does nothing. The dialog is not closed here, so the
        // next click can search on.
        if (onFindNext && !FindWhat().empty()) {
            onFindNext(FindWhat(), ModuleScope());
        }
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FindDialog::Start(const std::string& word) {
    findWhat_->setText(platform::toQt(word));
    SetCurrent(findWhat_);
    // Selected as a whole, so that typing replaces the proposed word.
    findWhat_->selectAll();
}

std::string FindDialog::FindWhat() const {
    return platform::fromQt(findWhat_->text());
}

bool FindDialog::ModuleScope() const {
    return module_->isChecked();
}

} // namespace ide
