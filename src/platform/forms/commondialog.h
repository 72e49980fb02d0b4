#pragma once

#include "platform/dialogs.h"

#include <QObject>
#include <QWidget>

namespace platform::forms {

// The common dialog control: it has no window; its properties and actions are those of
// platform::dialogs::CommonDialog. Setting Action runs the dialog: a cancel leaves the
// properties as they were, or raises error 32755 when CancelError is set.
class CommonDialog : public QObject, public dialogs::CommonDialog {
public:
    CommonDialog(QWidget* container, const QString& name);

    std::string Name() const;
    void SetAction(int action) { Action(action); }
    void ShowOpen() { Action(kOpen); }
    void ShowSave() { Action(kSave); }
    void ShowColor() { Action(kColor); }
    void ShowFont() { Action(kFont); }
    void ShowPrinter() { Action(kPrinter); }
    void ShowHelp() { Action(kHelp); }
};

} // namespace platform::forms
