/*
 * Builds a read-only, unwrapped, fixed-pitch text window, converting path and text from code page
 * bytes, and enters it in the window list under the class Edit.
 */
#include "platform/textviewer.h"

#include "platform/text.h"
#include "platform/windows.h"

#include <QFontDatabase>

namespace platform {

TextViewer::TextViewer(const std::string& path, const std::string& text) {
    setObjectName("TextViewer");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQt(path));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setPlainText(toQt(text));
    resize(640, 480);
    windows::Register(this, "Edit");
}

} // namespace platform
