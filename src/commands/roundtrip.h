#pragma once

// The clipboard round trip by which the tools fetch the code selected in the environment's
// code window and give it back: copy keys, clipboard, transform, paste keys. Each step is
// also offered alone, for the tools whose order of steps differs.

#include <optional>
#include <string>
#include <string_view>

namespace commands {

// The select-all sequences sent before the copy keys when nothing was selected: F7 (show the
// code window), Ctrl+Home, Ctrl+Shift+End. The three spellings send the same keys.
inline constexpr std::string_view kSelectAllGroupedEnd = "{F7}^{HOME}^+({END})";
inline constexpr std::string_view kSelectAllGrouped = "{F7}^({HOME})^+({END})";
inline constexpr std::string_view kSelectAllPlain = "{F7}^{HOME}^+{END}";

// What a failing step does: raise its error to the caller's handler, or pass over the step
// and go on.
enum class OnError { Raise, PassOver };

struct CopyOptions {
    // End before anything else happens when the add-in is not connected.
    bool guarded = false;
    // Empty the clipboard first.
    bool clearFirst = true;
    // When the copied text, trimmed, is empty: send this select-all sequence followed by the
    // copy keys, and read again. Empty for no fallback.
    std::string_view selectAll = {};
};

struct PasteOptions {
    // Wait until the environment has processed the paste keys.
    bool wait = true;
    // Let pending events run after the text is on the clipboard, before activating.
    bool yieldFirst = true;
    OnError onError = OnError::Raise;
};

// Takes gVBCaption from the main-window search, activates that window and lets pending
// events run. Raises error 5 when no window has that caption.
void ActivateEnvironment();
// Activates the window of the caption kept in gVBCaption and lets pending events run.
void ReactivateEnvironment();

// Sends keys to the environment's window (after activating it by gVBCaption) and, with wait,
// returns once they are processed.
void SendToEnvironment(std::string_view keys, bool wait = true);

// The copy step: clipboard emptied, gVBCaption found, window activated, copy keys sent and
// waited for, the clipboard's text read (with the select-all fallback when asked). nullopt
// when the guard ended it. Errors are raised.
std::optional<std::string> CopySelection(const CopyOptions& options = {});

// The paste step: the text on the clipboard, the window of gVBCaption activated, the paste
// keys sent. When activation fails the keys are not sent, so they never reach another
// window; with OnError::Raise that error is raised, with PassOver the step is skipped.
// True when the paste keys were sent.
bool PasteText(const std::string& text, const PasteOptions& options = {});

// The steps of the code-text tools, built on the ones above.
// The copy step that ends the command quietly: false when the guard or any error ended it.
bool StartCopy(const CopyOptions& options = {});
// The clipboard's text; empty when it cannot be read.
std::string ClipboardTextOrEmpty();
// The copied text on the clipboard; when there is none, shows the message box (prompt, flags,
// title) and gives nullopt.
std::optional<std::string> CopiedTextOrSay(const std::string& prompt, int flags,
                                           const std::string& title);
// Pastes the text without waiting, passing over a failing step.
void PasteBack(const std::string& text);

} // namespace commands
