#pragma once

// The floating tool bar's rules apart from its window: where it opens, how the handle moves
// it, its buttons with their tips, and what a button does for a mouse button.

#include <array>
#include <string>

namespace core {

// Sizes in twips.
constexpr int kToolbarWidth = 2325;
constexpr int kToolbarHeight = 615;    // no tip showing
constexpr int kToolbarTipHeight = 885; // a tip showing
constexpr int kHotButtonSize = 330;
constexpr int kToolTipInterval = 2500; // ms

// The help topic of the bar.
constexpr int kToolbarHelpTopic = 1200;

struct TwipsPoint {
    int left = 0;
    int top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

// The place where the bar opens for the stored position: the position itself when both
// coordinates are above 0 and leave the bar within the screen, otherwise 0, 0. The screen's
// size is in twips; the arithmetic is 32-bit.
TwipsPoint ToolbarPlace(int left, int top, int screenWidth, int screenHeight);

// How far the bar moves while the handle is dragged and the pointer stands at x, y (twips
// within the handle): the pointer's offset from the handle's centre, so that the centre
// follows the pointer.
TwipsPoint HandleMoveOffset(double x, double y);

// The tabs, in their order on the bar.
constexpr int kTabDesktop = 0;
constexpr int kTabControls = 1;
constexpr int kTabShortCut = 2;

struct HotButtonEntry {
    const char* name;
    int tab;
    int left;        // twips within the tab
    const char* tip; // "&&" shows one "&"
    bool onClick;    // acts on its click whatever the mouse button; else on release
};
const std::array<HotButtonEntry, 20>& HotButtonTable();
// The button of that name, or nullptr.
const HotButtonEntry* FindHotButton(const std::string& name);

// What a button does.
enum class HotAction {
    None,       // nothing for this mouse button
    Command,    // run the tool registered under target with the mouse button
    Window,     // open the tool window registered under target
    Editor,     // open the editor
    CodeFinder, // open the code finder on the project's files
    Minimize,   // minimize the bar
    Unload,     // unload the bar
};

struct HotButtonAct {
    HotAction action = HotAction::None;
    std::string target;
    int button = 0;
    bool operator==(const HotButtonAct&) const = default;
};

// The act of the named button for a click (button 0) or for a release of the mouse button
// (1 left, 2 right, 4 middle). A button that acts on its click does nothing on release and
// the others nothing on click. The move handle has no act of its own.
HotButtonAct HotButtonAction(const std::string& name, int button);

} // namespace core
