#pragma once

// Test set-up shared by the tools' end-to-end tests: a private C: drive with a copy of the
// sample project, the environment with it open and the add-in connected.
#include "core/hotbuttons.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/toolbarhost.h"
#include "ide/ui/instance.h"
#include "platform/events.h"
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

    // Shows the procedure of modMain and selects from the start of one text to the end of
    // another.
    void Select(const std::string& procedure, const std::string& from, const std::string& to) {
        ide->Model().ShowCode(module, procedure);
        const std::string shown = Shown();
        const size_t a = shown.find(from);
        const size_t b = shown.find(to, a);
        ASSERT_NE(a, std::string::npos) << from;
        ASSERT_NE(b, std::string::npos) << to;
        ide->Model().SetSelection(module, a, b + to.size());
    }
    // Shows the procedure of modMain with the caret just before the text.
    void Caret(const std::string& procedure, const std::string& before) {
        ide->Model().ShowCode(module, procedure);
        const size_t at = Shown().find(before);
        ASSERT_NE(at, std::string::npos) << before;
        ide->Model().SetSelection(module, at, at);
    }
    // Presses the named button of the window: a click, or the mouse button given let go on it;
    // then lets the keys it sent reach the environment.
    void Press(QWidget* window, const char* button, int mouse = 0) {
        QWidget* control = testsupport::Find(window, button);
        ASSERT_TRUE(control) << button;
        if (mouse == 0) {
            testsupport::Click(control);
        } else {
            testsupport::MouseUp(control, mouse);
        }
        for (int i = 0; i < 3; ++i) {
            platform::events::DoEvents();
        }
    }
    // Presses a button of the tool bar.
    void Press(const char* button, int mouse = 0) { Press(&*HotButtons(), button, mouse); }

    std::optional<ide::Instance> ide;
    std::shared_ptr<ide::Component> module;

private:
    bool toolBar_ = false;
};

} // namespace core::test
