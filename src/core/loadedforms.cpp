/*
 * Keeps a map from window name to the function that unloads the window; having an entry there is
 * what being loaded means. Windows add and remove their own entries, and CloseLoadedForms goes
 * through the fixed list, calling the function of each name it finds.
 */
#include "core/loadedforms.h"

#include "core/systemerror.h"
#include "vbrt/modulestate.h"

#include <map>

namespace core {

namespace {

struct LoadedFlags {
    std::map<std::string, std::function<void()>> unloaders; // a window is here while loaded
};

LoadedFlags& Flags() {
    return vbrt::ModuleState<LoadedFlags>();
}

} // namespace

const std::vector<LoadedFormEntry>& LoadedFormOrder() {
    static const std::vector<LoadedFormEntry> order = {
        {"frmCloneGen", "gCloneGenLoaded"},       {"frmErrorCleanup", "gErrorCleanupLoaded"},
        {"frmCMDDesigner", "gCMDDesignerLoaded"}, {"frmCodeFinder", "gCodeFinderLoaded"},
        {"frmEdit32", "gEditorLoaded"},           {"frmHelpContextID", "gHelpContextIDLoaded"},
        {"frmImageClip", "gImageClipLoaded"},     {"frmInputBox", "gInputBoxLoaded"},
        {"frmMsgBox", "gMsgBoxLoaded"},           {"frmApperTab", "gApperTabLoaded"},
        {"frmMultiClips", "gMultiClipsLoaded"},   {"frmTabOrder", "gTabOrderLoaded"},
        {"frmBookMark", "gBookMarkLoaded"},
    };
    return order;
}

void SetFormLoaded(const std::string& form, std::function<void()> unload) {
    // An empty function is replaced by one that does nothing, since calling an empty std::function
    // throws and would end the walk. Setting the same name again replaces its function.
    Flags().unloaders[form] = unload ? std::move(unload) : [] {};
}

void ClearFormLoaded(const std::string& form) {
    Flags().unloaders.erase(form);
}

bool IsFormLoaded(const std::string& form) {
    return Flags().unloaders.count(form) != 0;
}

void CloseLoadedForms() {
    try {
        for (const LoadedFormEntry& entry : LoadedFormOrder()) {
            // Looked up anew for each name, because an unload may change the map. Names outside
            // the list are not closed here.
            auto it = Flags().unloaders.find(entry.form);
            if (it == Flags().unloaders.end()) {
                continue;
            }
            // The window's unload handler clears the flag; a copy keeps the call safe.
            std::function<void()> unload = it->second;
            unload();
        }
    } catch (const std::exception& e) {
        ShowSystemError(e, "CloseLoadedForms");
    }
}

} // namespace core
