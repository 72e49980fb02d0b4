/*
 * Gives a procedure its documentation header by driving the environment with keystrokes, with the
 * clipboard carrying the text both ways. The copied source, the template and the keywords and
 * values from the settings are combined, and the result replaces the clipboard content before the
 * paste key is sent.
 */
#include "clonegen/docheader.h"

#include "clonegen/clonegenwindow.h"
#include "clonegen/textkernelsdocheader.h"
#include "commands/roundtrip.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "vbrt/date.h"
#include "vbrt/format.h"
#include "vbrt/strings.h"

namespace clonegen {

namespace clipboard = platform::clipboard;
using platform::events::DoEvents;

std::string TemplateDate() {
    return vbrt::Format(vbrt::Variant(vbrt::Now()), "m/d/yyyy");
}

void DocumentProcedure() {
    const core::SettingsState& s = core::Settings();
    // Emptied first, so text from an earlier copy can't pass for the procedure when the copy key
    // brings nothing.
    clipboard::SetText("");
    core::modMain().gVBCaption = core::FindVBMainWindow();
    commands::ActivateEnvironment();
    platform::keys::SendKeys(s.gKeyCopy, true);
    DoEvents();
    std::string source = clipboard::GetText();
    if (vbrt::Trim(source).empty()) {
        // A blank result leads to one second try, which sends the select-all keys ahead of the
        // copy key.
        commands::ReactivateEnvironment();
        platform::keys::SendKeys(std::string(commands::kSelectAllGrouped) + s.gKeyCopy, true);
        source = clipboard::GetText();
    }
    const std::string templ = platform::fs::ReadFileBytes(ProgramFile("doctmplt.txt"));
    const DocKeywords keys{s.gDocCopyright, s.gDocDateCreated, s.gDocAuthor,
                           s.gDocPurpose,   s.gDocParameters,  s.gDocReturns};
    const DocValues values{s.gCompanyName, s.gUserName, TemplateDate()};
    clipboard::SetText(BuildDocHeader(source, templ, keys, values));
    DoEvents();
    commands::ActivateEnvironment();
    DoEvents();
    platform::keys::SendKeys(s.gKeyPaste, true);
}

} // namespace clonegen
