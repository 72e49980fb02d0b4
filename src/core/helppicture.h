#pragma once

#include <QPixmap>

namespace platform::forms {
class Image;
}

namespace core {

// The help picture of the add-in's windows, drawn in code at size by size pixels: a blue book
// with a yellow question mark on its cover.
QPixmap HelpPicture(int size = 32);
// Shows the help picture in a help picture control, as large as the control's place allows.
void ShowHelpPicture(platform::forms::Image& image);

} // namespace core
