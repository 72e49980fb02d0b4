/*
 * Positions forms on the screen and switches whether they stay above other windows. Coordinates
 * are worked out in the forms' own units and converted to pixels just for SetWindowPos. SetOnTop
 * and SetNotOnTop report a standard exception themselves and return normally, while the two
 * centring functions let it reach the caller.
 */
#include "core/windowplace.h"

#include "core/systemerror.h"
#include "platform/forms/convert.h"
#include "platform/forms/form.h"
#include "platform/windows.h"

#include <algorithm>

namespace core {

namespace {

void SetTopmost(platform::forms::Form& form, bool topmost) {
    namespace win = platform::windows;
    namespace forms = platform::forms;
    const double left = form.Left();
    const double width = form.Width();
    const double height = form.Height();
    const double top = form.Top();
    // SWP_NOACTIVATE leaves the focus where it is. The position and size read beforehand are set
    // again afterwards, so the form keeps its exact values rather than ones that went through
    // pixels.
    win::SetWindowPos(form.hWnd(), topmost ? win::HWND_TOPMOST : win::HWND_NOTOPMOST,
                      forms::PixelsX(left), forms::PixelsY(top), forms::PixelsX(width),
                      forms::PixelsY(height), win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
    form.SetLeft(left);
    form.SetHeight(height);
    form.SetTop(top);
    form.SetWidth(width);
}

} // namespace

void CenterForm(platform::forms::Form& form) {
    const platform::windows::ScreenInfo& screen = platform::windows::Screen();
    // Not held within the screen: a form wider than the screen gets a negative left.
    form.Move(screen.Width() / 2.0 - form.Width() / 2, screen.Height() / 2.0 - form.Height() / 2);
}

void CenterOver(platform::forms::Form& dialog, const platform::forms::Form& owner) {
    const platform::windows::ScreenInfo& screen = platform::windows::Screen();
    auto within = [](double at, double size, double room) {
        // The upper limit comes first, so a dialog larger than the screen ends at 0 with its top
        // left corner visible. An owner at 12000, 3000 wide, with a dialog of 5000 asks for 11000;
        // a screen of 15360 allows 10360.
        return std::max(0.0, std::min(at, room - size));
    };
    dialog.Move(
        within(owner.Left() + (owner.Width() - dialog.Width()) / 2, dialog.Width(), screen.Width()),
        within(owner.Top() + (owner.Height() - dialog.Height()) / 2, dialog.Height(),
               screen.Height()));
}

void SetOnTop(platform::forms::Form& form) {
    try {
        SetTopmost(form, true);
        form.Show();
    } catch (const std::exception& e) {
        ShowSystemError(e, "SetOnTop");
    }
}

void SetNotOnTop(platform::forms::Form& form) {
    try {
        SetTopmost(form, false);
    } catch (const std::exception& e) {
        ShowSystemError(e, "SetNotOnTop");
    }
}

} // namespace core
