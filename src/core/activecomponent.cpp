#include "core/activecomponent.h"

#include "core/formdescription.h"
#include "core/mainstate.h"
#include "core/projectcomponents.h"
#include "ide/extensibility.h"
#include "platform/forms/form.h"
#include "platform/fs.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

namespace core {

namespace windows = platform::windows;

FrontWindow FrontEnvironmentWindow() {
    for (const windows::Hwnd h : windows::ScreenOrder()) {
        // The add-in's own windows are forms of the same class.
        if (!windows::IsVisible(h) ||
            dynamic_cast<platform::forms::Form*>(windows::Widget(h)) != nullptr) {
            continue;
        }
        const std::string cls = windows::GetClassName(h);
        FrontWindow front;
        front.kind = cls == "ThunderForm" ? FrontWindow::Kind::Designer
                     : cls == "VBCodeWin" ? FrontWindow::Kind::Code
                     : cls == "PROJECT"   ? FrontWindow::Kind::Project
                                          : FrontWindow::Kind::None;
        if (front.kind != FrontWindow::Kind::None) {
            front.caption = windows::GetWindowText(h);
            return front;
        }
    }
    return {};
}

std::string ActiveComponentName() {
    const FrontWindow front = FrontEnvironmentWindow();
    if (front.kind == FrontWindow::Kind::Code) {
        const std::string suffix = " (Code)";
        const std::string& c = front.caption;
        return c.size() > suffix.size() &&
                       c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0
                   ? c.substr(0, c.size() - suffix.size())
                   : std::string();
    }
    if (front.kind != FrontWindow::Kind::Designer) {
        return {};
    }
    // A designer shows its form's caption; its name comes from the form being designed.
    try {
        const auto& vb = modMain().gVBInstance;
        if (vb && vb->ActiveProject()) {
            return vbrt::CStr(
                vb->ActiveProject()->ActiveForm()->Properties()->Item("Name")->GetValue());
        }
    } catch (const vbrt::VbError&) {
    }
    return {};
}

std::string ComponentFile(const std::string& projectFile, const std::string& name) {
    if (name.empty()) {
        return {};
    }
    const std::string wanted = vbrt::UCase(name);
    try {
        for (const ProjectComponent& c : ProjectComponents(projectFile)) {
            if (!c.name.empty()) {
                if (vbrt::UCase(c.name) == wanted) {
                    return c.path;
                }
                continue;
            }
            std::string bytes;
            try {
                bytes = platform::fs::ReadFileBytes(c.path);
            } catch (const vbrt::VbError&) {
                continue;
            }
            std::string given = FormNameOf(bytes);
            if (IsBinaryFormFile(bytes)) {
                const std::size_t slash = c.path.rfind('\\');
                given = c.path.substr(slash == std::string::npos ? 0 : slash + 1);
                given = given.substr(0, given.find('.'));
            }
            if (vbrt::UCase(given) == wanted) {
                return c.path;
            }
        }
    } catch (const vbrt::VbError&) {
    }
    return {};
}

} // namespace core
