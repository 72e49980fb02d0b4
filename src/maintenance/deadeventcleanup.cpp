/*
 * Deletes event procedures of controls a form no longer has, by rewriting the form's file while
 * the form is out of the project. DeleteDeadEventsProc has the environment save the form, works
 * out on the saved text whether there is anything to drop, then removes the form, calls
 * RewriteFormFile and adds the form again before it tells the user how it went. The path of the
 * form comes from the shared core::modMain() state. RewriteFormFile returns some failures and
 * raises others, and the caller handles both.
 */
#include "maintenance/deadeventcleanup.h"

#include "core/activecomponent.h"
#include "core/formdescription.h"
#include "core/formremoval.h"
#include "core/handshake.h"
#include "core/mainstate.h"
#include "core/pleasewait.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "ide/extensibility.h"
#include "maintenance/deadevents.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <vector>

namespace maintenance {

namespace fs = platform::fs;
namespace events = platform::events;

namespace {

// Runs a step whose errors are passed over; false when it failed, why then telling why.
template <class F> bool Quietly(F step, std::string* why = nullptr) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        // why is written on failure only, so after a run of steps it holds the reason of the one
        // that failed.
        if (why != nullptr) {
            *why = e.what();
        }
        return false;
    }
}

// Number 0 means that no file is open. Errors of the close are swallowed, because this runs while
// another error is being handled and must not take its place.
void CloseQuietly(int number) {
    if (number != 0) {
        Quietly([&] { fs::Close(number); });
    }
}

} // namespace

// Both file numbers return to 0 as soon as their file is closed, so the handler closes just what
// is still open. The replacement is the last step that matters and runs inside Quietly; an error
// raised from here therefore means the form file was not replaced.
RewriteResult RewriteFormFile(const std::string& formPath, std::string* why) {
    int formFile = 0;
    int workFile = 0;
    const std::string work = DeadEventWorkFile();
    try {
        formFile = fs::FreeFile();
        fs::Open(formPath, fs::Mode::Input, formFile);
        std::string text;
        // The line ends are put back as CRLF, so a last line without one gains it.
        while (!fs::Eof(formFile)) {
            text += fs::LineInput(formFile) + "\r\n";
        }
        fs::Close(formFile);
        formFile = 0;

        // Removes a work file left from an earlier run. Usually there is none, and that error is
        // passed over.
        Quietly([&] { fs::Kill(work); });
        workFile = fs::FreeFile();
        if (!Quietly([&] { fs::Open(work, fs::Mode::Output, workFile); }, why)) {
            // The number was reserved but never opened, so there is nothing to close.
            workFile = 0;
            return RewriteResult::WorkFileFailed;
        }
        fs::Print(workFile, RemoveDeadEvents(text).text, false);
        fs::Close(workFile);
        workFile = 0;

        // The form file is replaced only once its backup is made, by an atomic replace, so a
        // failure leaves the old file in place.
        const std::string base = BackupBase(formPath);
        // The copy replaces an older backup.
        bool replaced = Quietly([&] { fs::FileCopy(formPath, base + ".bk$"); }, why);
        // Each step runs only if the one before succeeded: without a complete backup the form file
        // is not touched. A form without a .frx has no companion to keep and goes straight on.
        if (replaced && fs::FileExists(base + ".frx")) {
            replaced = Quietly([&] { fs::FileCopy(base + ".frx", base + ".bx$"); }, why);
        }
        if (replaced) {
            replaced =
                Quietly([&] { fs::ReplaceFileSafely(formPath, fs::ReadFileBytes(work)); }, why);
        }
        // Done after a failed replacement too, since the form file is then still the old one and
        // the work file has no further use.
        Quietly([&] { fs::Kill(work); });
        return replaced ? RewriteResult::Replaced : RewriteResult::ReplaceFailed;
    } catch (const std::exception&) {
        CloseQuietly(formFile);
        CloseQuietly(workFile);
        Quietly([&] { fs::Kill(work); }); // a work file half written is no use
        throw;
    }
}

std::string DeadEventWorkFile() {
    return vbrt::App().Path + "\\tmp_code.cod";
}

namespace {

// Gives "A_Click, B_Click" for two names and an empty string for none.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        out += (out.empty() ? "" : ", ") + name;
    }
    return out;
}

// What stays though it looks dead, and why.
std::string KeptText(const DeadEvents& result) {
    // Stays empty when nothing was kept, so callers append it without a check. Each part starts
    // with its own blank line.
    std::string out;
    if (!result.called.empty()) {
        out += "\n\nKept, since other code of the form calls them: " + Joined(result.called) + ".";
    }
    if (!result.withEvents.empty()) {
        out += "\n\nKept, since they are events of the form's WithEvents variables: " +
               Joined(result.withEvents) + ".";
    }
    return out;
}

// Why the environment saved nothing, when that can be told: the form's file is read-only, or
// the form was read from a file in the binary format, which the environment does not write.
bool ExplainNotSaved() {
    // True means the user has already seen a message; on false the caller shows its general one.
    const core::MainState& m = core::modMain();
    if (!m.gUnwrittenFile.empty() && core::RefuseReadOnly(m.gUnwrittenFile, "No Action")) {
        return true;
    }
    const std::string file = core::ComponentFile(m.gProjectFile, core::ActiveComponentName());
    if (file.empty()) {
        return false;
    }
    if (core::RefuseReadOnly(file, "No Action")) {
        return true;
    }
    try {
        // If the file can't be read, the error is passed over and the general message has to do.
        if (core::IsBinaryFormFile(fs::ReadFileBytes(file))) {
            platform::dialogs::MsgBox(file + " is saved in the binary format, which Mendwright "
                                             "can't read, so no dead events were deleted.",
                                      48, "No Action");
            return true;
        }
    } catch (const vbrt::VbError&) {
    }
    return false;
}

// What the message of a failed rewrite adds when the unchanged form is out of the project.
std::string NotAddedAgain(bool added, const std::string& formPath) {
    // Starts with a line break because it is appended to other messages.
    return added ? std::string()
                 : "\n" + formPath +
                       " can't be added to the project again; add it with the environment's "
                       "Add File.";
}

} // namespace

void DeleteDeadEventsProc() {
    core::MainState& m = core::modMain();
    // Set only once the form has left the project, so the handler knows whether there is anything
    // to add back.
    bool removed = false;
    std::string formPath;
    try {
        core::HandshakeOptions options;
        options.start = core::HandshakeOptions::Start::BeforeKeys;
        if (core::SaveAndCapture(options).empty()) {
            if (!ExplainNotSaved()) {
                platform::dialogs::MsgBox("Can't capture ActiveForm Filename, try again!", 48,
                                          "No Action");
            }
            return;
        }
        formPath = m.gActiveFormFile;
        // Checked before anything is changed: past this point the form would leave the project for
        // a rewrite that can't succeed.
        if (core::RefuseReadOnly(formPath, "Process Terminated")) {
            return;
        }
        // Nothing to drop: the file, its backups and the project stay as they are.
        const DeadEvents planned = RemoveDeadEvents(fs::ReadFileBytes(formPath));
        if (planned.dropped.empty()) {
            platform::dialogs::MsgBox("There are no dead event procedures in " + formPath +
                                          ", so nothing was deleted." + KeptText(planned),
                                      64, "No Dead Events");
            return;
        }
        if (!core::RemoveFromProject(formPath)) {
            platform::dialogs::MsgBox("Mendwright can't take " + formPath +
                                          " out of the project, so nothing was deleted.",
                                      48, "Process Terminated");
            return;
        }
        removed = true;
        // Set again after the removal, so the shared state names this form whatever the removal
        // did to it.
        m.gActiveFormFile = formPath;

        std::string why;
        const RewriteResult result = RewriteFormFile(formPath, &why);
        // The form is added back before the result is looked at, so both kinds of returned failure
        // also leave it in the project if that is possible.
        const bool added = core::AddToProject(formPath);
        if (result == RewriteResult::WorkFileFailed) {
            platform::dialogs::MsgBox("Can't open temporary code file!\n" + why +
                                          NotAddedAgain(added, formPath),
                                      48, "Process Terminated");
            return;
        }
        const std::string base = BackupBase(formPath);
        if (result != RewriteResult::Replaced) {
            platform::dialogs::MsgBox("Can't copy temporary code file!\n" + why +
                                          NotAddedAgain(added, formPath),
                                      48, "Process Terminated");
        } else if (!added) {
            platform::dialogs::MsgBox(formPath +
                                          " has been rewritten but can't be added to the project "
                                          "again; add it with the environment's Add File.",
                                      48, "Process Terminated");
        } else {
            core::ShowNotice("Dead Events Deleted",
                             "Your old copy of \n" + formPath + "\nis now called " + base +
                                 ".bk$\nin case you want to restore it." + KeptText(planned));
        }
    } catch (const std::exception& e) {
        // The form file is unchanged: it goes back into the project.
        const bool added = !removed || core::AddToProject(formPath);
        core::ShowSystemError(e, "DeleteDeadEventsProc");
        if (!added) {
            // Used alone here, the text loses its leading line break. With added true it would be
            // empty and substr(1) would throw, so the check above is needed.
            platform::dialogs::MsgBox(NotAddedAgain(added, formPath).substr(1), 48,
                                      "Process Terminated");
        }
    }
}

} // namespace maintenance
