/*
 * Builds a new procedure from a template file and puts it into the active form or at the module
 * cursor. The text in Text2 is the working state: Form_Load fills it, and the name box and the
 * option buttons each rewrite it in place, so hand edits survive a change of name, kind or scope.
 * The paste buttons send whatever Text2 holds at that moment and then close the window; Cancel
 * only closes it.
 */
#include "clonegen/procwindowsnewprocedure.h"

#include "clonegen/clonegenwindow.h"
#include "clonegen/docheader.h"
#include "clonegen/textkernelsnewproc.h"
#include "clonegen/textkernelsprocclone.h"
#include "commands/roundtrip.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "ide/extensibility.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

namespace clonegen {

namespace forms = platform::forms;
namespace clipboard = platform::clipboard;
using platform::events::DoEvents;

namespace {

constexpr long kBlue = 0x00FF0000L;

} // namespace

frmNewProcedure::frmNewProcedure() : Form("frmNewProcedure") {
    SetCaption("Mendwright New Procedure");
    SetMinButton(false);
    SetMaxButton(false);
    setWindowIcon(core::ProgramIcon());
    Move(0, 0, 4965, 4110);

    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("New Proc Name");
    Label1->SetForeColor(kBlue);
    Label1->SetAutoSize(true);
    Label1->Move(120, 30);
    Text1 = new forms::TextBox(this, "Text1");
    Text1->Move(90, 270, 4065, 285);
    Text1->SetText("NewProcName");
    Label2 = new forms::Label(this, "Label2");
    Label2->SetCaption("Procedure Template Code");
    Label2->SetForeColor(kBlue);
    Label2->SetAutoSize(true);
    Label2->Move(120, 630);
    Text2 = new forms::TextBox(this, "Text2", -1, true);
    Text2->SetScrollBars(3);
    Text2->Move(90, 870, 4755, 2115);
    SSFrame1 = new forms::SSFrame(this, "SSFrame1");
    SSFrame1->SetCaption("Type");
    SSFrame1->Move(90, 3060, 1275, 765);
    // Options are children of their frame, so their positions count from the frame's corner, and
    // kind and scope form two separate groups.
    rbSub = new forms::SSOption(SSFrame1, "rbSub");
    rbSub->SetCaption("Sub");
    rbSub->Move(180, 240, 945, 225);
    // Chosen before any onClick is assigned, so this starts no rewrite of Text2. No scope is
    // preselected: the template's own scope stays until one is clicked.
    rbSub->SetValue(true);
    rbFunction = new forms::SSOption(SSFrame1, "rbFunction");
    rbFunction->SetCaption("Function");
    rbFunction->Move(180, 480, 1005, 225);
    SSFrame2 = new forms::SSFrame(this, "SSFrame2");
    SSFrame2->SetCaption("Scope");
    SSFrame2->Move(1440, 3060, 1245, 765);
    rbPublic = new forms::SSOption(SSFrame2, "rbPublic");
    rbPublic->SetCaption("Public");
    rbPublic->Move(180, 210, 855, 315);
    rbPrivate = new forms::SSOption(SSFrame2, "rbPrivate");
    rbPrivate->SetCaption("Private");
    rbPrivate->Move(180, 480, 885, 255);
    Command1 = new forms::SSCommand(this, "Command1");
    Command1->SetCaption("Paste To Active Form");
    Command1->Move(2760, 3150, 2145, 255);
    Command3 = new forms::SSCommand(this, "Command3");
    Command3->SetCaption("Paste To Module Cursor");
    Command3->Move(2760, 3450, 2145, 225);
    Command2 = new forms::SSCommand(this, "Command2");
    Command2->SetCaption("Cancel");
    Command2->Move(2760, 3720, 2145, 225);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(4350, 150, 480, 480);
    Image1->SetPicture(core::ProgramPixmap(32));

    Text1->onGotFocus = [this] {
        Text1->SetSelStart(0);
        Text1->SetSelLength(vbrt::Trim(Text1->Text()).size());
    };
    // Enter acts as Tab here. Leaving the box is what applies the name, through onLostFocus.
    Text1->onKeyDown = [](int& keyCode, int) {
        if (keyCode == 13) {
            platform::keys::SendKeys("{TAB}", false);
        }
    };
    Text1->onKeyPress = [](int& keyAscii) {
        // Zeroing the code discards the Enter character itself, which would otherwise still reach
        // the box after the key was turned into a Tab.
        if (keyAscii == 13) {
            keyAscii = 0;
        }
    };
    // The name typed replaces the name in the template, the placeholder at first.
    Text1->onLostFocus = [this] {
        const std::string name = vbrt::Trim(Text1->Text());
        // The last applied name is kept as the next one to search for. Typing Foo and later Bar
        // replaces NewProcName with Foo, then Foo with Bar. An empty box changes neither the
        // template nor procName_, so there is always a name to find again.
        if (!name.empty()) {
            Text2->SetText(ReplaceName(Text2->Text(), procName_, name));
            procName_ = name;
        }
    };
    rbFunction->onClick = [this] {
        Text2->SetText(ChangeProcKind(Text2->Text(), "Sub", "Function"));
    };
    rbSub->onClick = [this] { Text2->SetText(ChangeProcKind(Text2->Text(), "Function", "Sub")); };
    // The blank after each scope word belongs to the text handed over, so that "Public Sub Foo"
    // becomes "Private Sub Foo" with single blanks.
    rbPrivate->onClick = [this] {
        Text2->SetText(ApplyScope(Text2->Text(), "Private ", "Public "));
    };
    rbPublic->onClick = [this] {
        Text2->SetText(ApplyScope(Text2->Text(), "Public ", "Private "));
    };
    Command1->onClick = [this] { PasteToActiveForm(); };
    Command3->onClick = [this] { PasteToModuleCursor(); };
    Command2->onClick = [this] { Unload(); };
}

void frmNewProcedure::Form_Load() {
    try {
        core::CenterForm(*this);
        const core::SettingsState& s = core::Settings();
        // The settings supply the marker texts for author and date that the template contains; the
        // user name and the current template date take their place.
        const std::string templ = platform::fs::ReadFileBytes(ProgramFile("newproc.txt"));
        Text2->SetText(FillNewProcTemplate(templ, s.gDocAuthor, s.gUserName, s.gDocDateCreated,
                                           TemplateDate()));
        Text1->SetSelStart(0);
        // 11 is the length of "NewProcName", so the first key typed replaces the whole
        // placeholder.
        Text1->SetSelLength(11);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "Form_Load");
    }
}

void frmNewProcedure::PasteToActiveForm() {
    const std::string file = ProgramFile("tempcode.txt");
    try {
        // InsertFile takes a path, so the text must be on disk before the call. The added CR LF
        // ends the last line of the procedure.
        platform::fs::ReplaceFileSafely(file, Text2->Text() + "\r\n");
        DoEvents();
        auto& vb = core::modMain().gVBInstance;
        // Without an environment or an open project nothing is inserted, and the window still
        // closes.
        if (vb && vb->ActiveProject()) {
            vb->ActiveProject()->ActiveForm()->InsertFile(file);
        }
    } catch (const vbrt::VbError& e) {
        core::ShowSystemError(e, "PasteToActiveForm");
    }
    Unload();
}

void frmNewProcedure::PasteToModuleCursor() {
    try {
        core::modMain().gVBCaption = core::FindVBMainWindow();
        // The clipboard is filled before the paste key is sent. A VbError from any step here is
        // dropped without a message, and the window closes either way.
        clipboard::SetText(Text2->Text());
        commands::ActivateEnvironment();
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
    } catch (const vbrt::VbError&) {
    }
    Unload();
}

// Callers share this one reference, made on the first call. It stands outside the unnamed
// namespace, so other source files can link to it.
forms::FormRef<frmNewProcedure>& NewProcedure() {
    static forms::FormRef<frmNewProcedure> form;
    return form;
}

} // namespace clonegen
