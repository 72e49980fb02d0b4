#pragma once

// Test set-up shared by the tools' end-to-end tests: a private C: drive with a copy of the
// sample project, the environment with it open and the add-in connected.
#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "ide/ui/instance.h"
#include "testsupport/formdriver.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace core::test {

class AddInTest : public testsupport::TempRootTest {
protected:
    // Copies the sample project and sets the environment's window names and copy keys.
    void PrepareSample() {
        disk.copySample();
        SettingsState& s = Settings();
        s.gVBDesignName = "Microsoft Visual Basic [design]";
        s.gVBBreakName = "Microsoft Visual Basic [break]";
        s.gKeyCopy = "%EC";
    }
    // Starts the environment with the sample project; module is its modMain.
    void OpenSample() {
        ide.emplace();
        ide->Start();
        ASSERT_TRUE(ide->Open("C:\\SAMPLE\\Sample.vbp"));
        module = ide->Model().FindComponent("modMain");
        ASSERT_TRUE(module);
    }
    void ConnectAddIn() {
        modMain().gAddInEnabled = true;
        modMain().gVBInstance = ide->Model().ApplicationObject();
    }
    void ShowToolBar() {
        InstallToolBar();
        GetToolBarHost()->Show();
        toolBar_ = true;
    }
    // Unloads the tool bar (when shown), frees the unloaded windows and ends the environment.
    void CloseEnvironment() {
        if (toolBar_) {
            HotButtons().Unload();
        }
        testsupport::FreeUnloaded();
        if (toolBar_) {
            SetToolBarHost(nullptr);
        }
        ide->Exit();
    }
    std::string Shown() { return ide->Model().ShownText(module); }

    std::optional<ide::Instance> ide;
    std::shared_ptr<ide::Component> module;

private:
    bool toolBar_ = false;
};

} // namespace core::test
