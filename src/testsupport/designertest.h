#pragma once

// Shared steps of the designer window tests.
#include "designers/showcode.h"
#include "testsupport/formdriver.h"

#include <QTimer>

#include <string>

namespace designers::test {

// Clicks the button whose handler shows the preview modally; returns what the preview showed
// and closes it with its Close button.
inline std::string PreviewOf(QWidget* showCodeButton) {
    std::string shown = "(no preview)";
    QTimer::singleShot(0, [&] {
        if (frmShowCode* preview = ShowCode().IfLoaded()) {
            shown = preview->Text1->Text();
            testsupport::Click(preview->pbClose);
        }
    });
    testsupport::Click(showCodeButton);
    return shown;
}

} // namespace designers::test
