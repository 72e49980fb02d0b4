#include "core/menucommands.h"

#include "core/environment.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/systemerror.h"
#include "core/toolbarhost.h"
#include "core/toolregistry.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "vbrt/error.h"

namespace core {

namespace {

// A menu line's command runs from the environment's click: whatever goes wrong is reported
// here and goes no further.
template <class Body> void Guarded(const char* procName, Body body) {
    try {
        body();
    } catch (const std::exception& e) {
        ShowSystemError(e, procName);
    }
}

} // namespace

void MsgBoxObj::AfterClick() {
    Guarded("MsgBoxObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            modMain().gVBCaption = FindVBMainWindow();
            RunTool("frmMsgBox");
        }
    });
}

void InputBoxObj::AfterClick() {
    Guarded("InputBoxObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            modMain().gVBCaption = FindVBMainWindow();
            RunTool("frmInputBox");
        }
    });
}

void CommonDialogObj::AfterClick() {
    Guarded("CommonDialogObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            modMain().gVBCaption = FindVBMainWindow();
            RunTool("frmCMDDesigner");
        }
    });
}

void CodeFinderObj::AfterClick() {
    Guarded("CodeFinderObj.AfterClick", [&] {
        MainState& m = modMain();
        m.gVBCaption = FindVBMainWindow();
        m.gProjectFile = ActiveProjectFileName(m.gProjectFile);
        m.gSearchProject = true;
        if (RefreshActiveProject()) {
            RunTool("frmCodeFinder");
        }
    });
}

void RefreshProjectObj::AfterClick() {
    Guarded("RefreshProjectObj.AfterClick", [&] {
        if (!RefreshActiveProject()) {
            return;
        }
        int answer = platform::dialogs::MsgBox("Refreshing your Project will lose any changes\n"
                                               "made to any Form or Code Module since you\n"
                                               "last saved your Project.  Are you sure you want\n"
                                               "to proceed with the Refresh?",
                                               33, "Confirm Refresh");
        if (answer != platform::dialogs::vbOK) {
            return;
        }
        bool failed = false;
        try {
            if (auto app = modMain().gVBInstance) {
                app->ReloadActiveProject("", true);
            }
        } catch (const vbrt::VbError& e) {
            failed = e.number() != 0;
        } catch (const std::exception&) {
            failed = true;
        }
        if (failed) {
            platform::dialogs::MsgBox("You do not have a valid Project Name, probably\n"
                                      "because you have never saved a 'New' Project.\n"
                                      "In any case, we can't Refresh the Project!",
                                      16, "Refresh Error");
        }
    });
}

void EditorObj::AfterClick() {
    Guarded("EditorObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            modMain().gVBCaption = FindVBMainWindow();
            if (!modMain().gEditorOpen) {
                RunTool("frmEdit32");
            }
        }
    });
}

void IconClipperObj::AfterClick() {
    Guarded("IconClipperObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            RunTool("frmImageClip");
        }
    });
}

void SelectHelpTopicObj::AfterClick() {
    try {
        if (RefreshActiveProject() && !modMain().gHelpTopicFormOpen) {
            RunTool("frmHelpContextID");
        }
    } catch (...) {
        // errors ignored
    }
}

void DisplayToolbarObj::AfterClick() {
    Guarded("DisplayToolbarObj.AfterClick", [&] {
        if (!RefreshActiveProject()) {
            return;
        }
        MainState& m = modMain();
        ToolBarHost* bar = GetToolBarHost();
        if (m.gToolbarVisible) {
            m.gToolbarVisible = false;
            platform::events::DoEvents();
            if (bar) {
                bar->Unload();
            }
        } else {
            m.gToolbarVisible = true;
            if (bar) {
                bar->Show();
            }
        }
        platform::events::DoEvents();
    });
}

void IntVersionObj::AfterClick() {
    Guarded("IntVersionObj.AfterClick", [&] {
        if (RefreshActiveProject()) {
            RunTool("frmIntVersion");
        }
    });
}

} // namespace core
