/*
 * Reads the active project's file name from the environment and keeps it in the shared main state.
 */
#include "core/environment.h"

#include "core/mainstate.h"
#include "ide/extensibility.h"

namespace core {

std::string ActiveProjectFileName(const std::string& fallback) {
    try {
        if (auto app = modMain().gVBInstance) {
            if (auto project = app->ActiveProject()) {
                return project->FileName();
            }
        }
    } catch (...) {
        // errors ignored: the name stays as it was
    }
    return fallback;
}

bool RefreshActiveProject() {
    MainState& m = modMain();
    if (!m.gAddInEnabled) {
        return false;
    }
    // The current name is also the fallback, so a failed lookup assigns it back unchanged.
    m.gProjectFile = ActiveProjectFileName(m.gProjectFile);
    return true;
}

} // namespace core
