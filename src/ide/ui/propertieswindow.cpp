/*
 * Shows the properties of the active form's selected control in a two-column grid and writes edits
 * of the value column back to the control. Refresh remembers the form, control and design revision
 * it last showed and returns early when they are unchanged. Filling the grid raises the same
 * cellChanged signal as typing does, so refreshing_ tells Edited to ignore it. The form and
 * control are held weakly, and an edit is dropped once either is gone.
 */
#include "ide/ui/propertieswindow.h"

#include "ide/ui/instance.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "vbrt/error.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ide {

PropertiesWindow::PropertiesWindow(Instance& instance) : instance_(instance) {
    setObjectName("PropertiesWindow");
    setGeometry(760, 440, 260, 320);
    object_ = new QLabel(this);
    object_->setObjectName("lblObject");
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName("grdProperties");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(object_);
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::cellChanged, this, &PropertiesWindow::Edited);
    connect(grid_, &QTableWidget::cellPressed, this, [this] { instance_.ActivateChild(this); });
    Refresh();
}

void PropertiesWindow::Refresh() {
    if (editing_) {
        // Not under the item being edited: after its change has returned.
        QTimer::singleShot(0, this, [this] { Refresh(); });
        return;
    }
    refreshing_ = true;
    std::shared_ptr<Component> form = instance_.Model().ActiveForm();
    std::shared_ptr<DesignControl> control;
    if (form && form->design) {
        std::vector<DesignControl*> selection = form->design->Selection();
        // With several controls selected the first one is shown; with none, the design's root.
        control =
            selection.empty() ? form->design->RootPtr() : form->design->Shared(selection.front());
    }
    // The same control of an unchanged form shows the same values; a control shown before that
    // is gone since (another project opened) is not "the same" as none.
    unsigned long revision = form && form->design ? form->design->Revision() : 0;
    // shown_ is false before the first fill and after a refused edit, and either forces a full
    // refill.
    if (shown_ && form == form_.lock() && control == control_.lock() && revision == revision_ &&
        (control || !showsControl_)) {
        refreshing_ = false;
        return;
    }
    // Recorded before the branch for no control, so that the empty state is remembered too and not
    // cleared again on each call.
    shown_ = true;
    revision_ = revision;
    form_ = form;
    control_ = control;
    showsControl_ = control != nullptr;
    grid_->clearContents();
    grid_->setRowCount(0);
    if (!control) {
        setWindowTitle("Properties");
        object_->clear();
        refreshing_ = false;
        return;
    }
    setWindowTitle(platform::toQt("Properties - " + control->Name()));
    object_->setText(platform::toQt(control->Name() + "  " + control->ClassName()));
    std::vector<std::string> names = control->PropertyNames();
    grid_->setRowCount(static_cast<int>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        auto* name = new QTableWidgetItem(platform::toQt(names[i]));
        // Names are read-only because Edited takes the property to set from this cell's text.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(static_cast<int>(i), 0, name);
        std::string text;
        // A property that fails to give its text gets an empty value cell, and the rest of the
        // list is still filled.
        try {
            text = control->DisplayText(names[i]);
        } catch (const vbrt::VbError&) {
        }
        grid_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(platform::toQt(text)));
    }
    refreshing_ = false;
}

void PropertiesWindow::Edited(int row, int column) {
    if (refreshing_ || column != 1) {
        return;
    }
    // Locking both keeps them alive until the end of the edit, even if setting the property makes
    // the model let go of one.
    auto form = form_.lock();
    auto control = control_.lock();
    if (!form || !control) {
        return;
    }
    std::string name = platform::fromQt(grid_->item(row, 0)->text());
    std::string text = platform::fromQt(grid_->item(row, 1)->text());
    try {
        control->Set(name, Value(text));
        // Reached only if Set did not throw, so a refused value is not reported as a design
        // change.
        instance_.Model().Touch(form, Change::Design);
    } catch (const vbrt::VbError& e) {
        platform::dialogs::MsgBox(e.description(), platform::dialogs::vbExclamation, "Properties");
        // The refusal can leave form, control and revision as they were, and Refresh would then
        // return early with the refused text still in the cell.
        shown_ = false; // the refused text goes back to the value
        Refresh();
    }
}

void PropertiesWindow::closeEvent(QCloseEvent* event) {
    // As in the other child windows, closing is left to the instance.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
