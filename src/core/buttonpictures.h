#pragma once

#include <QPixmap>

#include <string>

namespace core {

// The 16 by 16 picture of a tool bar button, drawn in code; an empty pixmap for a name that
// is no button of the bar.
QPixmap HotButtonPicture(const std::string& name);

} // namespace core
