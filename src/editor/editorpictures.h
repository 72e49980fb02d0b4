#pragma once

#include <QPixmap>

#include <string>

namespace editor {

// The 16 by 16 picture of one of the editor's six tool buttons (by the button's name): the tool
// bar's pictures for the same commands, and an xBase-to-VB picture for the converter; an empty
// pixmap for any other name.
QPixmap EditorButtonPicture(const std::string& name);

} // namespace editor
