/*
 * Carries code between the environment and the add-in through the clipboard. Copying looks up the
 * main window, stores its caption in shared state, brings it forward, sends the copy keys and
 * reads the clipboard. Pasting goes by the stored caption, so a copy or an activation has to come
 * first. StartCopy and ClipboardTextOrEmpty turn errors into false or an empty text.
 */
#include "commands/roundtrip.h"

#include "core/environment.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/strings.h"

namespace commands {

// Uses the caption already stored, which spares a new lookup between the steps of one command.
void ReactivateEnvironment() {
    platform::windows::AppActivate(core::modMain().gVBCaption);
    platform::events::DoEvents();
}

void ActivateEnvironment() {
    core::modMain().gVBCaption = core::FindVBMainWindow();
    ReactivateEnvironment();
}

void SendToEnvironment(std::string_view keys, bool wait) {
    platform::windows::AppActivate(core::modMain().gVBCaption);
    platform::keys::SendKeys(std::string(keys), wait);
}

std::optional<std::string> CopySelection(const CopyOptions& options) {
    // Keeps older clipboard text from passing for the selection when the copy brings nothing.
    if (options.clearFirst) {
        platform::clipboard::Clear();
    }
    if (options.guarded && !core::RefreshActiveProject()) {
        return std::nullopt;
    }
    const std::string& copyKeys = core::Settings().gKeyCopy;
    ActivateEnvironment();
    platform::keys::SendKeys(copyKeys, true);
    std::string text = platform::clipboard::GetText();
    // Second try, made only if the caller gave select-all keys and the first copy brought nothing
    // but blanks.
    if (!options.selectAll.empty() && vbrt::Trim(text).empty()) {
        platform::windows::AppActivate(core::modMain().gVBCaption);
        platform::keys::SendKeys(std::string(options.selectAll) + copyKeys, true);
        platform::events::DoEvents();
        text = platform::clipboard::GetText();
    }
    return text;
}

// With errors passed over, false means that the window could not be activated or the paste keys
// not sent.
bool PasteText(const std::string& text, const PasteOptions& options) {
    const bool raise = options.onError == OnError::Raise;
    try {
        platform::clipboard::SetText(text);
    } catch (...) {
        if (raise) {
            throw;
        }
    }
    if (options.yieldFirst) {
        platform::events::DoEvents();
    }
    try {
        platform::windows::AppActivate(core::modMain().gVBCaption);
    } catch (...) {
        if (raise) {
            throw;
        }
        return false;
    }
    try {
        platform::keys::SendKeys(core::Settings().gKeyPaste, options.wait);
    } catch (...) {
        if (raise) {
            throw;
        }
        return false;
    }
    return true;
}

bool StartCopy(const CopyOptions& options) {
    try {
        // An empty selection still counts as started; only the guard yields no value.
        return CopySelection(options).has_value();
    } catch (...) {
        return false; // ends without a message
    }
}

std::string ClipboardTextOrEmpty() {
    try {
        return platform::clipboard::GetText();
    } catch (...) {
        return {};
    }
}

std::optional<std::string> CopiedTextOrSay(const std::string& prompt, int flags,
                                           const std::string& title) {
    std::string text = ClipboardTextOrEmpty();
    // A failed read arrives here as an empty text, so it shows the same message as an empty
    // clipboard.
    if (text.empty()) {
        platform::dialogs::MsgBox(prompt, flags, title);
        return std::nullopt;
    }
    return text;
}

void PasteBack(const std::string& text) {
    PasteOptions paste;
    paste.wait = false;
    paste.onError = OnError::PassOver;
    PasteText(text, paste);
}

} // namespace commands
