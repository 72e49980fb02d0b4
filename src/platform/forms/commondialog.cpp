/*
 * Ties the dialog to its container as a Qt child and keeps its name as objectName.
 */
#include "platform/forms/commondialog.h"

#include "platform/text.h"

namespace platform::forms {

CommonDialog::CommonDialog(QWidget* container, const QString& name) : QObject(container) {
    setObjectName(name);
}

std::string CommonDialog::Name() const {
    return fromQt(objectName());
}

} // namespace platform::forms
