/*
 * Adds the selection to the clipboard's text by saving that text, copying, and writing both back.
 * Each stage catches its own errors, so the saved text is still written back when the copy fails.
 */
#include "commands/codetext.h"

#include "commands/concatenate.h"
#include "commands/roundtrip.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"

namespace commands {

void ConcatenateToClipboard() {
    try {
        core::modMain().gVBCaption = core::FindVBMainWindow();
    } catch (...) {
    }
    std::string kept;
    try {
        kept = platform::clipboard::GetText();
        // Emptied so that a copy that fetches nothing reads back as empty; otherwise "A" would
        // become "AA".
        platform::clipboard::Clear();
    } catch (...) {
    }
    std::string copied;
    try {
        // Without the environment's window active the copy keys are not sent.
        platform::windows::AppActivate(core::modMain().gVBCaption);
        platform::keys::SendKeys(core::Settings().gKeyCopy, true);
        platform::events::DoEvents();
        copied = platform::clipboard::GetText();
    } catch (...) {
    }
    try {
        platform::clipboard::SetText(ConcatenateText(kept, copied));
    } catch (...) {
    }
}

} // namespace commands
