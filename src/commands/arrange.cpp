/*
 * Computes where a number of windows go on the screen and moves the windows of gWindowList there.
 * The place functions are plain arithmetic on a count and a screen size, so they can be run
 * without any window. The commands at the end feed them the screen's size in pixels and hand the
 * result to Apply. All places are worked out before Apply starts, so an overflow raised in the
 * arithmetic ends the command before a window has moved. A count without a layout gives an empty
 * list, and Apply then moves nothing.
 */
#include "commands/arrange.h"

#include "commands/windowlist.h"
#include "platform/windows.h"
#include "vbrt/integer.h"

namespace commands {

namespace windows = platform::windows;

namespace {

// With these flags a window is moved and sized but neither activated nor raised, so the HWND_TOP
// passed by Apply has no effect on it.
constexpr unsigned kBehind = windows::SWP_NOACTIVATE | windows::SWP_NOZORDER;

// Tile coordinates are 16-bit: a screen beyond that range raises the overflow error.
long R16(double x) {
    // Halves round to the even neighbour: 512.5 becomes 512 and 513.5 becomes 514.
    return vbrt::CInt(x);
}

long R32(double x) {
    return vbrt::CLng(x);
}

// Two columns: the left one of leftRows windows, the right one of the rest.
std::vector<WindowPlace> Columns(int leftRows, int rightRows, double W, double H) {
    std::vector<WindowPlace> places;
    const long w = R16(W / 2);
    const long right = R16(W / 2);
    // Each column divides the full height by its own row count, which must not be zero. With 3 and
    // 2 rows at H = 768 the heights are 256 and 384.
    const long hl = R16(H / leftRows);
    const long hr = R16(H / rightRows);
    for (int i = 0; i < leftRows; ++i) {
        places.push_back({0, i * hl, w, hl, 0});
    }
    for (int i = 0; i < rightRows; ++i) {
        places.push_back({right, i * hr, w, hr, 0});
    }
    return places;
}

// Places the windows of gWindowList in order, then gives the focus to window focus (1-based;
// 0 for none).
void Apply(const std::vector<WindowPlace>& places, int focus) {
    const std::vector<windows::Hwnd>& list = WindowCommands().gWindowList;
    // The shorter of the two lists sets the end, so places without a window are ignored.
    for (size_t i = 0; i < places.size() && i < list.size(); ++i) {
        const WindowPlace& p = places[i];
        windows::SetWindowPos(list[i], windows::HWND_TOP, static_cast<int>(p.x),
                              static_cast<int>(p.y), static_cast<int>(p.width),
                              static_cast<int>(p.height), p.flags);
    }
    if (focus > 0 && static_cast<size_t>(focus) <= list.size()) {
        windows::SetFocus(list[focus - 1]);
    }
}

} // namespace

std::vector<WindowPlace> CascadePlaces(int n, double W, double H) {
    const long dx = R32(W / 30);
    const long x0 = dx;
    const long y0 = R32(H / 10);
    const long dy = R32(H / 25);
    const long width = R32(W / 4 * 3);
    const long height = R32(H / 5 * 3);
    std::vector<WindowPlace> places;
    for (long i = 1; i <= n; ++i) {
        // The step is added from the first window on: at 1024 by 768, window 1 stands at 34 + 34 =
        // 68 and 77 + 31 = 108.
        places.push_back({vbrt::Add32(x0, vbrt::Mul32(i, dx)), vbrt::Add32(y0, vbrt::Mul32(i, dy)),
                          width, height, windows::SWP_NOACTIVATE});
    }
    return places;
}

std::vector<WindowPlace> SideBySidePlaces(int n, double W, double H) {
    if (n == 2) {
        const long w = R16(W / 2), h = R16(H);
        return {{0, 0, w, h, kBehind}, {w, 0, w, h, 0}};
    }
    if (n == 3) {
        const long w = R16(W / 3), h = R16(H);
        // The width is rounded once and then multiplied: 1024 / 3 gives 341, so the columns start
        // at 0, 341 and 682.
        return {{0, 0, w, h, 0}, {w, 0, w, h, 0}, {2 * w, 0, w, h, 0}};
    }
    return GridPlaces(n, W, H);
}

std::vector<WindowPlace> StackedPlaces(int n, double W, double H) {
    if (n == 2) {
        const long w = R16(W), h = R16(H / 2);
        return {{0, 0, w, h, kBehind}, {0, R16(H / 2), w, h, 0}};
    }
    if (n == 3) {
        const long w = R16(W), h = R16(H / 3);
        return {{0, 0, w, h, 0}, {0, h, w, h, 0}, {0, 2 * h, w, h, 0}};
    }
    return GridPlaces(n, W, H);
}

std::vector<WindowPlace> GridPlaces(int n, double W, double H) {
    switch (n) {
    case 4:
        return Columns(2, 2, W, H);
    case 5:
        return Columns(3, 2, W, H);
    case 6:
        return Columns(3, 3, W, H);
    default:
        return {};
    }
}

double ScreenWidthPixels() {
    const windows::ScreenInfo& s = windows::Screen();
    // The screen reports twips, so 15360 twips at 15 per pixel make 1024 pixels.
    return static_cast<double>(s.Width()) / s.twipsPerPixelX;
}

double ScreenHeightPixels() {
    const windows::ScreenInfo& s = windows::Screen();
    return static_cast<double>(s.Height()) / s.twipsPerPixelY;
}

void CascadeWindowList(int n) {
    // No window is activated while moving, so the focus goes to window n at the end.
    Apply(CascadePlaces(n, ScreenWidthPixels(), ScreenHeightPixels()), n);
}

void TileWindowsSideBySide(int n) {
    // For a pair, the flags let window 2 be activated while it is placed; the focus then returns
    // to window 1.
    Apply(SideBySidePlaces(n, ScreenWidthPixels(), ScreenHeightPixels()), n == 2 ? 1 : 0);
}

void TileWindowsStacked(int n) {
    Apply(StackedPlaces(n, ScreenWidthPixels(), ScreenHeightPixels()), 0);
}

void TileWindowGrid(int n) {
    Apply(GridPlaces(n, ScreenWidthPixels(), ScreenHeightPixels()), 0);
}

} // namespace commands
