#pragma once

#include <vector>

namespace commands {

// One window's place when the windows are arranged: a rectangle in pixels and the
// SetWindowPos flags.
struct WindowPlace {
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;
    unsigned flags = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Where n windows go on a screen of width by height pixels, window 1 first. The cascade
// steps each window right and down; the tilings put two or three side by side or stacked,
// and four to six in two columns. A count a tiling does not handle gives no places.
std::vector<WindowPlace> CascadePlaces(int n, double width, double height);
std::vector<WindowPlace> SideBySidePlaces(int n, double width, double height);
std::vector<WindowPlace> StackedPlaces(int n, double width, double height);
std::vector<WindowPlace> GridPlaces(int n, double width, double height);

// The screen's size in pixels.
double ScreenWidthPixels();
double ScreenHeightPixels();

// Arrange the first n windows of gWindowList on the screen.
void CascadeWindowList(int n);
void TileWindowsSideBySide(int n);
void TileWindowsStacked(int n);
void TileWindowGrid(int n);

} // namespace commands
