#pragma once

#include <functional>
#include <string>

namespace platform::forms {
class Control;
class Form;
class Label;
class SSCommand;
} // namespace platform::forms

namespace core {

// Behaviour the tool palettes share: the loaded flag that CloseLoadedForms reads, the place in
// the screen's bottom-right corner, the "Set Stay On Top" button, the tip strip, the Help
// button. A palette window holds one and calls Load and Unload from its own handlers.
class Palette {
public:
    // name: the window's loaded flag (its form name); unload: how CloseLoadedForms unloads it.
    Palette(platform::forms::Form& form, std::string name, std::function<void()> unload);

    // The window's load: the loaded flag set, the window not on top, moved into the screen's
    // bottom-right corner (a failing move is ignored).
    void Load();
    // The window's unload: the loaded flag cleared.
    void Unload();

    // The stay-on-top button: a click makes the window topmost or not, names the next step on
    // the button ("Set Not On Top", "Set Stay On Top") and puts the tool bar back on top.
    void StayOnTopButton(platform::forms::SSCommand& button);
    bool OnTop() const { return onTop_; }

    // The tip strip and the controls' tips: a control's tip shows in the strip while the
    // pointer moves over it; the strip hides when the pointer moves over the strip itself or,
    // through HideTip from the window's MouseMove, over the window's background. Tips may be
    // given before the strip exists.
    void TipStrip(platform::forms::Label& strip);
    void Tip(platform::forms::Control& control, const std::string& tip);
    void HideTip();

    // The Help button: the F1 key sent to the window with wait (a failing send is ignored),
    // then pending events run, so the help file opens at the window's topic.
    void HelpButton(platform::forms::SSCommand& button);

private:
    platform::forms::Form& form_;
    std::string name_;
    std::function<void()> unload_;
    platform::forms::Label* strip_ = nullptr;
    bool onTop_ = false;
};

// The palettes' small font: "Small Fonts", 6.75 points.
void SmallFont(platform::forms::Control& control);

// Moves the window into the screen's bottom-right corner, its frame inside the screen.
void PlaceBottomRight(platform::forms::Form& form);

// A tip strip shown with the tip, or hidden.
void ShowTip(platform::forms::Label& strip, const std::string& tip);
void HideTip(platform::forms::Label& strip);

} // namespace core
