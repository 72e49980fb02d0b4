#include "core/palette.h"

#include "core/hotbuttons.h"
#include "core/windowplace.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/windows.h"

namespace core {

void SmallFont(platform::forms::Control& control) {
    control.SetFontName("Small Fonts");
    control.SetFontSize(6.75);
}

void PlaceBottomRight(platform::forms::Form& form) {
    const auto& screen = platform::windows::Screen();
    form.Move(screen.Width() - form.Width(), screen.Height() - form.Height());
}

bool ToggleStayOnTop(platform::forms::Form& form, bool onTop, platform::forms::SSCommand& button) {
    if (onTop) {
        SetNotOnTop(form);
        button.SetCaption("Set Stay On Top");
    } else {
        SetOnTop(form);
        button.SetCaption("Set Not On Top");
    }
    if (auto* bar = HotButtons().IfLoaded()) {
        bar->SetOnTop();
    }
    return !onTop;
}

void ShowTipOnHover(platform::forms::Control& control, platform::forms::Label& strip,
                    const std::string& tip) {
    control.onMouseMove = [&strip, tip](int, int, double, double) { ShowTip(strip, tip); };
}

void ShowTip(platform::forms::Label& strip, const std::string& tip) {
    strip.SetCaption(tip);
    strip.SetVisible(true);
}

void HideTip(platform::forms::Label& strip) {
    strip.SetVisible(false);
}

} // namespace core
