#include "maintenance/deadeventcleanup.h"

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
#include "vbrt/runtime.h"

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
        if (why != nullptr) {
            *why = e.what();
        }
        return false;
    }
}

void CloseQuietly(int number) {
    if (number != 0) {
        Quietly([&] { fs::Close(number); });
    }
}

} // namespace

RewriteResult RewriteFormFile(const std::string& formPath, std::string* why) {
    int formFile = 0;
    int workFile = 0;
    const std::string work = DeadEventWorkFile();
    try {
        formFile = fs::FreeFile();
        fs::Open(formPath, fs::Mode::Input, formFile);

        Quietly([&] { fs::Kill(work); });
        workFile = fs::FreeFile();
        if (!Quietly([&] { fs::Open(work, fs::Mode::Output, workFile); }, why)) {
            workFile = 0;
            CloseQuietly(formFile);
            return RewriteResult::WorkFileFailed;
        }

        DeadEventScan scan;
        while (!fs::Eof(formFile)) {
            const std::string line = fs::LineInput(formFile);
            if (scan.Keep(line)) {
                fs::Print(workFile, line);
            }
        }
        fs::Close(formFile);
        formFile = 0;
        fs::Close(workFile);
        workFile = 0;

        // The form file is replaced only once its backup is made, by an atomic replace, so a
        // failure leaves the old file in place.
        const std::string base = BackupBase(formPath);
        Quietly([&] { fs::Kill(base + ".bk$"); });
        bool replaced = Quietly([&] { fs::FileCopy(formPath, base + ".bk$"); }, why);
        if (replaced && fs::FileExists(base + ".frx")) {
            replaced = Quietly([&] { fs::FileCopy(base + ".frx", base + ".bx$"); }, why);
        }
        if (replaced) {
            replaced =
                Quietly([&] { fs::ReplaceFileSafely(formPath, fs::ReadFileBytes(work)); }, why);
        }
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

// What the message of a failed rewrite adds when the unchanged form is out of the project.
std::string NotAddedAgain(bool added, const std::string& formPath) {
    return added ? std::string()
                 : "\n" + formPath +
                       " can't be added to the project again; add it with the environment's "
                       "Add File.";
}

} // namespace

void DeleteDeadEventsProc() {
    core::MainState& m = core::modMain();
    bool removed = false;
    std::string formPath;
    try {
        core::HandshakeOptions options;
        options.start = core::HandshakeOptions::Start::BeforeKeys;
        options.failureMessage = "Can't capture ActiveForm Filename, try again!";
        options.failureFlags = 48;
        if (core::SaveAndCapture(options).empty()) {
            return;
        }
        formPath = m.gActiveFormFile;
        if (core::RefuseReadOnly(formPath, "Process Terminated")) {
            return;
        }
        // Nothing to drop: the file, its backups and the project stay as they are.
        std::vector<std::string> dropped;
        RemoveDeadEvents(fs::ReadFileBytes(formPath), &dropped);
        if (dropped.empty()) {
            platform::dialogs::MsgBox("There are no dead event procedures in " + formPath +
                                          ", so nothing was deleted.",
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
        m.gActiveFormFile = formPath;

        std::string why;
        const RewriteResult result = RewriteFormFile(formPath, &why);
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
            core::ShowNotice("Dead Events Deleted", "Your old copy of \n" + formPath +
                                                        "\nis now called " + base +
                                                        ".bk$\nin case you want to restore it.");
        }
    } catch (const std::exception& e) {
        // The form file is unchanged: it goes back into the project.
        const bool added = !removed || core::AddToProject(formPath);
        core::ShowSystemError(e, "DeleteDeadEventsProc");
        if (!added) {
            platform::dialogs::MsgBox(NotAddedAgain(added, formPath).substr(1), 48,
                                      "Process Terminated");
        }
    }
}

} // namespace maintenance
