/*
 * Makes the environment save by sending it keystrokes, then learns the file's name from the shared
 * state. SaveAndCapture waits until gActiveFormFile, which FileControlSpy::AfterWriteFile fills,
 * is no longer empty or the time is up. GetActiveFormName runs it with default options and turns
 * exceptions into a message box.
 */
#include "core/handshake.h"

#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

namespace core {

std::string SaveAndCapture(const HandshakeOptions& options) {
    namespace events = platform::events;
    MainState& m = modMain();
    // Cleared before the keys go out: a name left from an earlier save would end the wait at once
    // and be returned as the new one.
    m.gActiveFormFile.clear();
    m.gUnwrittenFile.clear();
    if (options.findCaption) {
        m.gVBCaption = FindVBMainWindow();
    }
    double start = events::Clock();
    platform::windows::AppActivate(m.gVBCaption);
    events::DoEvents();
    platform::keys::SendKeys(options.keys.empty() ? Settings().gKeyFileSave : options.keys, true);
    events::DoEvents();
    if (options.start == HandshakeOptions::Start::AfterKeys) {
        // Restarting the clock here keeps the time spent on activating the window and sending keys
        // out of the limit.
        start = events::Clock();
    }
    // A failed write fills only gUnwrittenFile, so the wait then runs to its limit.
    while (m.gActiveFormFile.empty() && events::Clock() - start < options.timeLimit) {
        events::Idle();
    }
    // With no failure message a timeout is silent, and the caller sees it only by the empty
    // result.
    if (m.gActiveFormFile.empty() && !options.failureMessage.empty()) {
        platform::dialogs::MsgBox(options.failureMessage, options.failureFlags,
                                  options.failureTitle);
    }
    return m.gActiveFormFile;
}

void GetActiveFormName() {
    try {
        HandshakeOptions options;
        options.failureMessage = "Mendwright can't capture ActiveForm name.";
        SaveAndCapture(options);
    } catch (const std::exception& e) {
        const auto* vb = dynamic_cast<const vbrt::VbError*>(&e);
        // Exceptions other than VbError carry no number, so they are shown as 51 with their what()
        // text.
        const std::int64_t number = vb ? vb->number() : 51;
        const std::string description = vb ? vb->description() : e.what();
        platform::dialogs::MsgBox("Error: " + vbrt::Str(number) + "\nDesc:  " + description +
                                      "\nProc:  GetActiveFormName",
                                  16, "Program Error");
    }
}

} // namespace core
