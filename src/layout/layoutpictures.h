#pragma once

#include <QPixmap>

#include <string>

namespace layout {

// The picture of a picture button of the Appearance window, by control name and index (-1 for
// a control that is no array), drawn in code to fit the button; an empty pixmap for any other.
QPixmap ApperTabPicture(const std::string& name, int index = -1);

} // namespace layout
