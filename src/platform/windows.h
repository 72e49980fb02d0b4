#pragma once

#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace platform::windows {

// A window handle; 0 is no window.
using Hwnd = std::intptr_t;

// GetWindow commands.
constexpr int GW_HWNDFIRST = 0;
constexpr int GW_HWNDLAST = 1;
constexpr int GW_HWNDNEXT = 2;
constexpr int GW_HWNDPREV = 3;

// SetWindowPos insert-after values and flags.
constexpr Hwnd HWND_TOP = 0;
constexpr Hwnd HWND_BOTTOM = 1;
constexpr Hwnd HWND_TOPMOST = -1;
constexpr Hwnd HWND_NOTOPMOST = -2;
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
constexpr unsigned SWP_NOZORDER = 0x0004;
constexpr unsigned SWP_NOACTIVATE = 0x0010;
constexpr unsigned SWP_SHOWWINDOW = 0x0040;
constexpr unsigned SWP_HIDEWINDOW = 0x0080;

// The top-level window list in screen order: the topmost band first, then the others,
// each band front to back. Every top-level Qt window of the program registers itself here;
// tests may add windows of other programs that have no widget.

// Registers a top-level widget with its window class; its caption follows the widget's title.
// It goes to the front of its band. Unregistered when the widget is destroyed.
Hwnd Register(QWidget* widget, const std::string& className);
// A window of another program: a caption and a class, no widget.
Hwnd AddForeign(const std::string& caption, const std::string& className,
                const QRect& geometry = QRect(0, 0, 400, 300), bool visible = true);
void Remove(Hwnd hwnd);
bool IsWindow(Hwnd hwnd);
QWidget* Widget(Hwnd hwnd);                             // nullptr for foreign windows
Hwnd HandleOf(const QWidget* widget);                   // 0 when not registered
void SetCaption(Hwnd hwnd, const std::string& caption); // foreign windows

std::vector<Hwnd> ScreenOrder();
Hwnd GetWindow(Hwnd hwnd, int command); // command GW_*; 0 past the end
int GetWindowTextLength(Hwnd hwnd);
std::string GetWindowText(Hwnd hwnd);
std::string GetClassName(Hwnd hwnd);
bool IsVisible(Hwnd hwnd);
bool IsTopmost(Hwnd hwnd);
// True when a shown window of the program is topmost: a modal window must then be topmost too,
// or it could open under it.
bool AnyTopmost();
// A window's rectangle on the screen in pixels, its frame included, as SetWindowPos places it.
QRect Geometry(Hwnd hwnd);
bool SetWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy, unsigned flags);

// Activation: the active window is the front window that was last activated.
Hwnd ActiveWindow();
void Activate(Hwnd hwnd);
Hwnd SetFocus(Hwnd hwnd); // returns the window that had the focus
// Exact caption first, else the first caption that begins with title; error 5 when none
// or when title is "".
void AppActivate(const std::string& title);

// The screen: a fixed 1024 by 768 pixels at 15 twips a pixel unless set otherwise.
struct ScreenInfo {
    int widthPixels = 1024;
    int heightPixels = 768;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int Width() const { return widthPixels * twipsPerPixelX; }   // twips
    int Height() const { return heightPixels * twipsPerPixelY; } // twips
};
const ScreenInfo& Screen();
void SetScreen(const ScreenInfo& screen);
// The program's screen: the primary Qt screen's size and its twips a pixel (1440 / dpi).
void UseDesktopScreen();

// Forgets the windows of other programs and puts the screen back to 1024 by 768 (a fresh
// start, for tests).
void ResetState();

} // namespace platform::windows
