#pragma once

#include <QPixmap>

#include <string>

namespace ide {

// The toolbox's 20 by 20 picture of a control class ("Pointer", "PictureBox", "Label" ...,
// "CommonDialog", and "Custom" for a custom control without one); an empty pixmap for a name it
// has none for.
QPixmap ToolPicture(const std::string& tool);

} // namespace ide
