#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace designers {

// The icons of a file: an icon file (.ico) or the icon resources of a Windows program or
// library, 32-bit or 16-bit. Each icon comes at the system icon size, 32x32: its group's 32x32
// image where it has one, else the image nearest in size, scaled. A file that is neither, or
// is cut short, raises error 481 naming it; a program without icon resources gives none.
std::vector<QImage> ReadIcons(const std::string& path);
// The same from the file's bytes.
std::vector<QImage> IconsOfBytes(const std::string& bytes, const std::string& path);

// Where the clipper puts picture box j (twips), for up to 36 boxes in rows of twelve.
struct BoxPlace {
    double left, top;
};
BoxPlace IconBoxPlace(int j);
// The window's height for n icons.
double IconWindowHeight(int n);

} // namespace designers
