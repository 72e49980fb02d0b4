/*
 * Runs the converter on a given text and passes a successful result on through the clipboard and
 * simulated paste keys. Without a loaded editor it stops before converting.
 */
#include "xbase/convertproc.h"

#include "core/settings.h"
#include "core/systemerror.h"
#include "editor/edit32.h"
#include "platform/clipboard.h"
#include "platform/forms/richtextbox.h"
#include "platform/keys.h"
#include "xbase/convertblock.h"

#include <exception>

namespace xbase {

void ConvertAndPaste(const std::string& selection) {
    std::string result;
    if (!ConvertXBaseBlock(selection, result)) {
        return;
    }
    try {
        // The clipboard must be filled before the keys go out, because the paste reads it.
        platform::clipboard::SetText(result);
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "ConvertXBaseProc");
    }
}

void ConvertXBaseProc() {
    editor::frmEdit32* ed = editor::LoadedEditor();
    if (ed == nullptr) {
        return;
    }
    ConvertAndPaste(ed->txtEdit->SelText());
}

} // namespace xbase
