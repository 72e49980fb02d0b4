/*
 * Works a modal file dialog from inside its own event loop: a zero-interval timer, armed before
 * the dialog opens, polls for the active modal widget and types one name per tick. What it saw
 * goes into a shared record, returned at once and filled in later, so callers read it after the
 * dialog has closed.
 */
#include "testsupport/filedialogdriver.h"

#include "platform/dialogs.h"
#include "testsupport/formdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

std::shared_ptr<FileDialogSeen> TypeIntoNextFileDialog(std::vector<std::string> typed) {
    auto seen = std::make_shared<FileDialogSeen>();
    auto* timer = new QTimer;
    auto next = std::make_shared<size_t>(0);
    auto tries = std::make_shared<int>(0);
    auto mine = std::make_shared<QPointer<QFileDialog>>();
    QObject::connect(timer, &QTimer::timeout, [timer, seen, typed, next, tries, mine] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // After a dialog has been seen, any other active modal widget, or none while that dialog
        // still exists, means it has closed.
        const bool gone = seen->shown && dlg != mine->data();
        if (gone || !dlg || !dlg->isVisible()) {
            // Ticks without a visible dialog are counted in total, and the 10000th ends the
            // polling without a test failure. The record's shown flag then tells whether a dialog
            // ever came.
            if (gone || ++*tries == 10000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        seen->shown = true;
        *mine = dlg;
        // With one name, the first tick types it and a second tick that still finds the dialog
        // lands here. Rejecting ends the modal loop, so the test fails instead of hanging.
        if (*next == typed.size()) {
            ADD_FAILURE() << "the file dialog stayed open after the last name typed";
            timer->stop();
            timer->deleteLater();
            dlg->reject();
            return;
        }
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* folder = dlg->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        if (!edit || !folder) {
            ADD_FAILURE() << "no name box or folder box in the file dialog";
            dlg->reject();
            return;
        }
        Focus(edit);
        seen->focusInNameBox = edit->hasFocus();
        seen->folders.push_back(folder->currentText());
        edit->selectAll();
        Type(edit, typed[(*next)++]);
        auto* buttons = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept = buttons ? buttons->button(dlg->acceptMode() == QFileDialog::AcceptOpen
                                                            ? QDialogButtonBox::Open
                                                            : QDialogButtonBox::Save)
                                      : nullptr;
        // Read before Enter is typed, because Enter can close the dialog.
        seen->acceptOffered.push_back(accept && accept->isEnabled());
        Type(edit, "\r");
    });
    timer->start(0);
    return seen;
}

RealDialogs::RealDialogs() {
    platform::dialogs::UseScript(nullptr);
}

RealDialogs::~RealDialogs() {
    platform::dialogs::UseScript(
        [](const std::string& m) { ADD_FAILURE() << "unexpected dialog: " << m; });
}

} // namespace testsupport
