/*
 * Holds the behaviour that the code designers share: key and focus handling of text boxes, the
 * help controls, the preview and the paste into the environment. The Wire and box helpers only
 * install handlers, which run later on events. Generated text takes one of two ways: through
 * gGeneratedCode to the preview window, or through the clipboard to the code window.
 */
#include "designers/designerpattern.h"

#include "core/helpcontents.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "designers/designerstate.h"
#include "designers/showcode.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/textbox.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/modulestate.h"
#include "vbrt/strings.h"

namespace designers {

namespace forms = platform::forms;

DesignerState& modDesigners() {
    return vbrt::ModuleState<DesignerState>();
}

void EnterMovesOn(forms::TextBox& box) {
    box.onKeyDown = [](int& keyCode, int) {
        if (keyCode == 13) {
            platform::keys::SendKeys("{TAB}", true);
        }
    };
    box.onKeyPress = [](int& keyAscii) {
        if (keyAscii == 13) {
            // A zero key code drops the character, so the box never handles the Enter that
            // onKeyDown has already turned into a Tab.
            keyAscii = 0;
        }
    };
}

void SelectOnFocus(forms::TextBox& box) {
    forms::TextBox* target = &box;
    box.onGotFocus = [target] {
        target->SetSelStart(0);
        target->SetSelLength(vbrt::Trim(target->Text()).size());
    };
}

void WireHelpIcon(forms::Image& helpIcon) {
    helpIcon.onClick = [] { core::ShowHelpContents(); };
}

void WireHelp(forms::SSCommand& helpButton, forms::Image& helpIcon) {
    helpButton.onClick = [] {
        platform::keys::SendKeys("{F1}", true);
        platform::events::DoEvents();
    };
    WireHelpIcon(helpIcon);
}

void ShowGeneratedCode(const std::string& code) {
    // The text must be stored first, because the modal Show returns only after the preview is
    // closed.
    modDesigners().gGeneratedCode = code;
    ShowCode()->Show(1);
}

void PaintCode(forms::Form& designer, const std::string& code) {
    platform::clipboard::SetText(code);
    platform::events::DoEvents();
    designer.Unload();
    try {
        platform::windows::AppActivate(core::modMain().gVBCaption);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "PaintCode");
        // Without this return the paste keys would go to whichever window has the focus.
        return;
    }
    platform::keys::SendKeys(core::Settings().gKeyPaste, true);
}

} // namespace designers
