#pragma once

#include <QPixmap>

namespace platform {

// The four pictures of a message box, drawn in code at size by size pixels: by the icon value of
// its flags, 16 Stop (a red disc with a white cross), 32 Question and 64 Information (a white
// speech balloon with a blue "?" or "i") and 48 Exclamation (a yellow triangle with a black
// "!"); an empty pixmap for any other value.
QPixmap MessagePicture(int icon, int size = 32);

} // namespace platform
