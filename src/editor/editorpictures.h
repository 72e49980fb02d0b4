#pragma once

#include <QPixmap>

#include <string>

namespace editor {

// The 16 by 16 picture of one of the editor's six tool buttons (by the button's name): the tool
// bar's pictures for the same commands, and an xBase-to-VB picture for the converter; an empty
// pixmap for any other name.
QPixmap EditorButtonPicture(const std::string& name);

// The picture of the Find & Replace dialog, size by size pixels: a magnifier over "ab" with an
// arrow to "ac".
QPixmap ReplacePicture(int size = 24);

} // namespace editor
