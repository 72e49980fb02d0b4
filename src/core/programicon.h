#pragma once

#include <QIcon>
#include <QPixmap>

namespace core {

// The program's icon, drawn once: a blue tile with a white "M" over a yellow bar.
QPixmap ProgramPixmap(int size = 32);
QIcon ProgramIcon();

} // namespace core
