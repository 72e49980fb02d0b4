/*
 * Removes files from and adds files to the environment's active project. Adding goes through the
 * project object, while removal sends the menu keys and learns from the file events what was
 * removed.
 */
#include "core/formremoval.h"

#include "core/mainstate.h"
#include "core/settings.h"
#include "ide/extensibility.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <filesystem>
#include <system_error>

namespace core {

namespace fs = platform::fs;

namespace {

std::string Resolved(const std::string& path) {
    try {
        std::error_code ec;
        const std::filesystem::path linux = fs::ToLinux(fs::FullPath(path));
        // weakly_canonical also accepts a path whose last parts do not exist. If it fails, the
        // unresolved path is compared.
        const std::filesystem::path real = std::filesystem::weakly_canonical(linux, ec);
        return vbrt::UCase(ec ? linux.string() : real.string());
    } catch (const vbrt::VbError&) {
        return vbrt::UCase(path);
    }
}

} // namespace

bool SamePath(const std::string& a, const std::string& b) {
    // An empty path equals nothing, not even another empty one.
    return !a.empty() && !b.empty() && Resolved(a) == Resolved(b);
}

bool RefuseReadOnly(const std::string& path, const std::string& title) {
    bool readOnly = false;
    try {
        readOnly = (fs::GetAttr(path) & fs::vbReadOnly) != 0;
    } catch (const vbrt::VbError&) {
        // Attributes that cannot be read do not count as a refusal.
        return false;
    }
    if (readOnly) {
        platform::dialogs::MsgBox(path + " is read-only, so it has not been changed.", 48, title);
    }
    return readOnly;
}

bool RemoveFromProject(const std::string& path) {
    MainState& m = modMain();
    // Cleared first, so that a name from an earlier removal is not taken for the result of this
    // one.
    m.gRemovedFile.clear();
    // The keys go to the active window, so the environment must be in front before they are sent.
    platform::windows::AppActivate(m.gVBCaption);
    platform::events::DoEvents();
    platform::keys::SendKeys(Settings().gKeyFileRemove, true);
    platform::events::DoEvents();
    const std::string removed = m.gRemovedFile;
    if (removed.empty()) {
        return false;
    }
    if (!SamePath(removed, path)) {
        // The keys removed a different file: it is put back, and the call still reports failure.
        AddToProject(removed);
        return false;
    }
    return true;
}

bool AddToProject(const std::string& path) {
    try {
        auto& vb = modMain().gVBInstance;
        if (!vb || !vb->ActiveProject()) {
            return false;
        }
        vb->ActiveProject()->AddFile(path);
        return true;
    } catch (const vbrt::VbError&) {
        return false;
    }
}

} // namespace core
