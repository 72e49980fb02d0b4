#pragma once

#include <QFont>

#include <string>

namespace platform::forms {

// The fonts of the era's forms on the fonts installed here. "MS Sans Serif" and "Small Fonts"
// become a narrow sans serif whose widths match the twips layouts; sizes in points become
// pixels on the screen of platform::windows (20 twips a point), so a layout keeps its fit at any
// screen resolution. A font name with no stand-in is asked for as it stands.
QString InstalledFamily(const std::string& family);
QFont EraFont(const std::string& family, double points);
// The pixel size of a font of these points on the screen.
int FontPixels(double points);

// A form's font when its design gives none: "MS Sans Serif", 8 points.
inline constexpr const char* kDefaultFontName = "MS Sans Serif";
inline constexpr double kDefaultFontSize = 8.25;

// Makes EraFont(kDefaultFontName, kDefaultFontSize) the program's default font (menus, tips
// and the environment's own windows included). Call once the application exists.
void UseEraFonts();

} // namespace platform::forms
