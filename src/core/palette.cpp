#include "core/palette.h"

#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/windowplace.h"
#include "platform/events.h"
#include "platform/forms/control.h"
#include "platform/forms/convert.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/keys.h"
#include "platform/windows.h"

namespace core {

Palette::Palette(platform::forms::Form& form, std::string name, std::function<void()> unload)
    : form_(form), name_(std::move(name)), unload_(std::move(unload)) {}

void Palette::Load() {
    onTop_ = false;
    SetFormLoaded(name_, unload_);
    try {
        PlaceBottomRight(form_);
    } catch (const std::exception&) {
        // the window stays where it is
    }
}

void Palette::Unload() {
    ClearFormLoaded(name_);
}

void Palette::StayOnTopButton(platform::forms::SSCommand& button) {
    button.SetCaption("Set Stay On Top");
    button.onClick = [this, &button] {
        onTop_ = !onTop_;
        if (onTop_) {
            SetOnTop(form_);
            button.SetCaption("Set Not On Top");
        } else {
            SetNotOnTop(form_);
            button.SetCaption("Set Stay On Top");
        }
        if (auto* bar = HotButtons().IfLoaded()) {
            bar->SetOnTop();
        }
    };
}

void Palette::TipStrip(platform::forms::Label& strip) {
    strip_ = &strip;
    strip.SetVisible(false);
    strip.onMouseMove = [this](int, int, double, double) { HideTip(); };
}

void Palette::Tip(platform::forms::Control& control, const std::string& tip) {
    control.onMouseMove = [this, tip](int, int, double, double) {
        if (strip_) {
            ShowTip(*strip_, tip);
        }
    };
}

void Palette::HideTip() {
    if (strip_) {
        core::HideTip(*strip_);
    }
}

void Palette::HelpButton(platform::forms::SSCommand& button) {
    button.onClick = [] {
        try {
            platform::keys::SendKeys("{F1}", true);
        } catch (const std::exception&) {
            // no help to open: nothing else happens
        }
        platform::events::DoEvents();
    };
}

void SmallFont(platform::forms::Control& control) {
    control.SetFontName("Small Fonts");
    control.SetFontSize(6.75);
}

void PlaceBottomRight(platform::forms::Form& form) {
    // The window's place is its inside: the window manager's frame goes around it.
    const auto& screen = platform::windows::Screen();
    const QMargins frame = platform::windows::FrameMargins();
    form.Move(screen.Width() - form.Width() - platform::forms::TwipsX(frame.right()),
              screen.Height() - form.Height() - platform::forms::TwipsY(frame.bottom()));
}

void ShowTip(platform::forms::Label& strip, const std::string& tip) {
    strip.SetCaption(tip);
    strip.SetVisible(true);
}

void HideTip(platform::forms::Label& strip) {
    strip.SetVisible(false);
}

} // namespace core
