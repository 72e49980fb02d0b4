/*
 * Copies, pastes and deletes controls, menus, forms and procedures together with their code, from
 * the buttons of a small palette window. The handlers read the selection through the environment's
 * object model, but get at the code by making the environment save and then working on the
 * captured file. Copy and paste are separate clicks joined by the shared Engine() state and, for
 * controls, by the work file tmp_code.cod, so a paste first checks that its copy still stands.
 * Deleting controls and pasting a menu keep one order: save the form, take it out of the project,
 * rewrite its file, add it again.
 */
#include "clonegen/clonegenwindow.h"

#include "clonegen/docheader.h"
#include "clonegen/formengine.h"
#include "clonegen/formfiles.h"
#include "clonegen/procwindowseditproc.h"
#include "clonegen/procwindowsnewprocedure.h"
#include "clonegen/textkernelspastecontrols.h"
#include "commands/roundtrip.h"
#include "core/activecomponent.h"
#include "core/environment.h"
#include "core/formremoval.h"
#include "core/handshake.h"
#include "core/helppicture.h"
#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/palette.h"
#include "core/pleasewait.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/stopgo.h"
#include "core/systemerror.h"
#include "ide/extensibility.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

#include <algorithm>

namespace clonegen {

namespace forms = platform::forms;
namespace dialogs = platform::dialogs;
namespace clipboard = platform::clipboard;
namespace fs = platform::fs;
using platform::events::DoEvents;

namespace {

constexpr int kHelpTopic = 1400;
// The icon flags of Visual Basic's MsgBox.
constexpr int kCritical = 16;
constexpr int kExclamation = 48;

void Send(const std::string& keys) {
    platform::keys::SendKeys(keys, true);
}

// Turns a refusal into a VbError, because CloneForm hands this function on as a callback that has
// no result to report it with. 75 is Visual Basic's path/file access error.
void AddToActiveProject(const std::string& path) {
    if (!core::AddToProject(path)) {
        vbrt::Raise(75, path + " can't be added to the project");
    }
}

// Tells that a form taken out of the project could not be added to it again.
void ReportNotAdded(const std::string& path, const std::string& title) {
    dialogs::MsgBox(path + " can't be added to the project again; add it with the "
                           "environment's Add File.",
                    kCritical, title);
}

// Tells that the environment did not take the form out of the project.
void ReportNotRemoved(const std::string& path, const std::string& what, const std::string& title) {
    dialogs::MsgBox("Mendwright can't take " + path + " out of the project, so " + what, kCritical,
                    title);
}

// Gives null when there is no environment, no active project, or when asking for the form raises
// an error. Callers treat these cases alike, as no form being designed.
std::shared_ptr<ide::Form> ActiveDesignForm() {
    auto& vb = core::modMain().gVBInstance;
    if (!vb || !vb->ActiveProject()) {
        return nullptr;
    }
    try {
        return vb->ActiveProject()->ActiveForm();
    } catch (const vbrt::VbError&) {
        return nullptr;
    }
}

// The selected controls of the form being designed, with their class and place; keys, when
// given, gets each one's name and index, in the same order.
std::vector<ControlObject> SelectedControls(bool withPlace,
                                            std::vector<std::string>* keys = nullptr) {
    std::vector<ControlObject> out;
    auto form = ActiveDesignForm();
    if (!form) {
        return out;
    }
    try {
        auto selection = form->SelectedControls();
        for (int i = 0; i < selection->Count(); ++i) {
            // The inner try leaves out just the control whose properties can't be read; the rest
            // of the selection is still gathered.
            try {
                auto control = selection->Item(i);
                auto props = control->Properties();
                ControlObject c;
                c.ControlName = vbrt::CStr(props->Item("Name")->GetValue());
                c.ControlClass = control->ClassName();
                if (withPlace) {
                    c.OrigLeft =
                        static_cast<std::int16_t>(vbrt::CInt(props->Item("Left")->GetValue()));
                    c.OrigTop =
                        static_cast<std::int16_t>(vbrt::CInt(props->Item("Top")->GetValue()));
                }
                if (keys != nullptr) {
                    std::string index;
                    // A control without a readable Index keeps an empty one instead of being
                    // dropped from the list.
                    try {
                        index = vbrt::CStr(props->Item("Index")->GetValue());
                    } catch (const vbrt::VbError&) {
                    }
                    // The name is upper-cased because Visual Basic names ignore case. cmdOK
                    // outside an array gives "CMDOK()", and element 2 of an array gives
                    // "CMDOK(2)", so elements that share a name stay apart.
                    keys->push_back(vbrt::UCase(c.ControlName) + "(" + index + ")");
                }
                // Name, class and place were read before either list grew, so keys[i] belongs to
                // out[i]. PasteControls relies on this.
                out.push_back(std::move(c));
            } catch (const vbrt::VbError&) {
            }
        }
    } catch (const vbrt::VbError&) {
    }
    return out;
}

} // namespace

// Joins the name to the program's folder without doubling the separator: "C:\MW" gives
// "C:\MW\name" and "C:\" gives "C:\name". An empty folder gives the bare name.
std::string ProgramFile(const std::string& name) {
    std::string dir = vbrt::App().Path;
    if (!dir.empty() && dir.back() != '\\') {
        dir += '\\';
    }
    return dir + name;
}

// The palette closes the window through CloneGen(), the reference that holds the form, and not
// through this pointer.
frmCloneGen::frmCloneGen()
    : Form("frmCloneGen"), palette_(*this, "frmCloneGen", [] { CloneGen().Unload(); }) {
    SetCaption("Mendwright Clone & Gen");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    setWindowIcon(core::ProgramIcon());
    Move(0, 0, 3135, 2730);
    HelpContextID = kHelpTopic;

    // Captions double the ampersand because a single one marks an access key; "Menu && Code" reads
    // "Menu & Code".
    auto frame = [this](const char* name, const char* caption, double left, double top,
                        double width, double height) {
        auto* f = new forms::SSFrame(this, name);
        f->SetCaption(caption);
        f->Move(left, top, width, height);
        core::SmallFont(*f);
        return f;
    };
    SSFrame3 = frame("SSFrame3", "Controls && Code", 0, 120, 1485, 585);
    SSFrame4 = frame("SSFrame4", "Menu && Code", 0, 750, 1455, 585);
    SSFrame5 = frame("SSFrame5", "Clone", 1560, 120, 1545, 585);
    SSFrame2 = frame("SSFrame2", "Delete", 1560, 750, 1545, 585);
    SSFrame6 = frame("SSFrame6", "Gen && Doc Procs", 30, 1410, 1455, 945);

    // The buttons are children of their frames, so their places count from the frame's corner and
    // they move with it.
    pbCopyControls = MakeButton(SSFrame3, "pbCopyControls", "Copy", 60, 210, 615,
                                "Copies selected Controls & Code");
    pbPasteControls = MakeButton(SSFrame3, "pbPasteControls", "Paste", 750, 210, 615,
                                 "Paste previously copied controls");
    pbCopyMenu = MakeButton(SSFrame4, "pbCopyMenu", "Copy", 60, 210, 585, "Copies Menu and Code");
    pbPasteMenu = MakeButton(SSFrame4, "pbPasteMenu", "Paste", 750, 210, 585,
                             "Pastes Menu && Code to selected form");
    pbCloneForm =
        MakeButton(SSFrame5, "pbCloneForm", "Form", 60, 210, 675, "Clones form from any directory");
    pbCloneProc = MakeButton(SSFrame5, "pbCloneProc", "Proc", 780, 210, 675,
                             "Clone Selected Procedure with New Name");
    pbDeleteControls = MakeButton(SSFrame2, "pbDeleteControls", "Controls && Code", 60, 210, 1395,
                                  "Delete Selected Controls && Code");
    pbNewProcedure = MakeButton(SSFrame6, "pbNewProcedure", "New Procedure", 60, 210, 1305,
                                "Insert New Procedure from Template File");
    pbDocTemplate = MakeButton(SSFrame6, "pbDocTemplate", "Document Proc", 60, 540, 1305,
                               "Paste Document Template into current procedure");

    SSCommand2 = new forms::SSCommand(this, "SSCommand2", 2);
    SSCommand2->SetCaption("Help");
    SSCommand2->Move(1710, 1620, 510, 270);
    core::SmallFont(*SSCommand2);
    palette_.HelpButton(*SSCommand2);
    pbStayOnTop = new forms::SSCommand(this, "pbStayOnTop");
    pbStayOnTop->Move(1710, 1980, 1365, 270);
    core::SmallFont(*pbStayOnTop);
    palette_.StayOnTopButton(*pbStayOnTop);
    Image2 = new forms::Image(this, "Image2", 6);
    Image2->Move(2550, 1500, 480, 480);
    core::ShowHelpPicture(*Image2);

    lblToolTips = new forms::Label(this, "lblToolTips");
    lblToolTips->Move(30, 2430, 3015, 255);
    lblToolTips->SetBackColor(0x0080FFFFL);
    lblToolTips->SetForeColor(0x80000008L);
    lblToolTips->SetBorderStyle(1);
    palette_.TipStrip(*lblToolTips);

    // The handlers are connected last, when every control they may touch exists.
    pbCopyControls->onClick = [this] { CopyControls(); };
    pbPasteControls->onClick = [this] { PasteControls(); };
    pbCopyMenu->onClick = [this] { CopyMenu(); };
    pbPasteMenu->onClick = [this] { PasteMenuProc(); };
    pbCloneForm->onClick = [this] { CloneForm(); };
    pbCloneProc->onClick = [this] { CloneProc(); };
    pbDeleteControls->onClick = [this] { DeleteControls(); };
    pbNewProcedure->onClick = [] { NewProcedure()->Show(); };
    pbDocTemplate->onClick = [this] { DocTemplate(); };
}

// Builds a command button of the common height and font inside a frame, and registers its tip with
// the palette, which shows it in the strip set by TipStrip. The frame owns the button as its Qt
// parent.
forms::SSCommand* frmCloneGen::MakeButton(QWidget* frame, const char* name, const char* caption,
                                          double left, double top, double width, const char* tip) {
    auto* button = new forms::SSCommand(frame, name);
    button->SetCaption(caption);
    button->Move(left, top, width, 285);
    core::SmallFont(*button);
    palette_.Tip(*button, tip);
    return button;
}

// The pointer is over the bare form here and no longer over a button, so the tip of the last
// button goes.
void frmCloneGen::Form_MouseMove(int, int, double, double) {
    palette_.HideTip();
}

void frmCloneGen::Form_Load() {
    // An exception is shown here and does not leave the event handler; CloneProc and DocTemplate
    // do the same.
    try {
        palette_.Load();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "Form_Load");
    }
}

// Undoes the Load of Form_Load. The arguments are left unnamed because this handler does not stop
// the window from closing.
void frmCloneGen::Form_QueryUnload(int&, int) {
    palette_.Unload();
}

// ---- Controls ----------------------------------------------------------------------------

void frmCloneGen::CopyControls() {
    // First half of copying controls: notes the selection, makes the environment copy and save,
    // then lets CopyCodeProc gather the code from the saved file. PasteControls is the second
    // half.
    core::MainState& m = core::modMain();
    m.gVBCaption = core::FindVBMainWindow();
    if (!core::RefreshActiveProject()) {
        return;
    }
    EngineState& s = Engine();
    s.gCopyMenu = false;
    s.gControlsCopied = true;
    // Cleared before anything can fail, so that a copy that breaks off leaves nothing
    // PasteControls would accept.
    s.gCopiedCode.clear();
    m.gActiveFormFile = "";
    try {
        EmptyMarks();
        clipboard::Clear();
        DoEvents();
        // Read before keys are sent, while the selection is still the user's. Names, classes and
        // places are all needed later to match the pasted controls.
        s.gCloneMarkedControls = SelectedControls(true);
        if (s.gCloneMarkedControls.empty()) {
            dialogs::MsgBox("No controls selected to copy!", kExclamation, "No Action");
            return;
        }
        core::HandshakeOptions options;
        // The copy keys put the controls on the clipboard, and the save keys bring the form's file
        // up to date for CopyCodeProc, all in one sending.
        options.keys = core::Settings().gKeyCopy + core::Settings().gKeyFileSave;
        options.findCaption = false;
        if (!core::SaveAndCapture(options).empty()) {
            CopyCodeProc();
        } else {
            dialogs::MsgBox("Mendwright can't capture the filename\nof the source file!  Please "
                            "start the\nCopy function again.  Possibly, reduce\nthe number of "
                            "controls to be copied at\none time to reduce the timing problem.",
                            kExclamation, "Controls Not Copied");
        }
    } catch (const vbrt::VbError&) {
    }
}

// Works on the file that SaveAndCapture has just had saved. It records the copied controls with
// their nested names, collects their procedures and leaves these in the work file, with the same
// text in gCopiedCode as proof of a finished copy.
void frmCloneGen::CopyCodeProc() {
    EngineState& s = Engine();
    const std::string file = core::modMain().gActiveFormFile;
    std::string text;
    try {
        text = fs::ReadFileBytes(file);
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("CopyCodeProc cant open \n" + file + "\n" + e.description(), kCritical,
                        "Copy Controls Failure");
        return;
    }
    // The selected controls and the names nested in each, for the names they get when pasted.
    s.gCopiedControls.clear();
    for (const ControlObject& top : s.gCloneMarkedControls) {
        s.gCopiedControls.push_back(
            {top.ControlName, top.OrigLeft, top.OrigTop, NestedNames(text, top.ControlName)});
    }
    // Comes after the loop above, which must see the list just as the user selected it.
    GetImpliedControlNames(text, s.gCloneMarkedControls);
    const std::string procText = CollectMarkedControlProcs(text, s.gCloneMarkedControls);
    s.gCopiedCode.clear();
    try {
        fs::ReplaceFileSafely(ProgramFile("tmp_code.cod"), procText + "\r\n");
        // Set only after the file is written, and with the same closing line break. PasteControls
        // compares the two texts exactly, so any difference between them would make it refuse.
        s.gCopiedCode = procText + "\r\n";
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("CopyCodeProc cant open Tmp_Code.Cod\n" + e.description(), kCritical,
                        "Copy Controls Failure");
        return;
    }
    core::ShowNotice("Copy Controls", "Code and controls copied, select new form and Paste "
                                      "Controls.");
}

// Lets the environment paste the controls, works out from the new selection and the saved file
// which names they got, and then inserts the copied code under those names. It needs a finished
// CopyControls, and a successful run uses that copy up.
void frmCloneGen::PasteControls() {
    EngineState& s = Engine();
    try {
        if (s.gCloneMarkedControls.empty()) {
            dialogs::MsgBox("You have not Copied Controls prior to selecting\nthe Paste option!\n",
                            kExclamation, "Nothing To Paste");
            return;
        }
        // Only the work file of the last successful Copy Controls is pasted.
        const std::string work = ProgramFile("tmp_code.cod");
        std::string code;
        try {
            code = fs::ReadFileBytes(work);
        } catch (const vbrt::VbError&) {
        }
        // An unreadable work file leaves code empty and so fails the comparison too.
        // DeleteControls also clears gCopiedCode, because it uses the same work file for another
        // text.
        if (s.gCopiedCode.empty() || code != s.gCopiedCode) {
            dialogs::MsgBox("The code of the copied controls is no longer in " + work +
                                ", so nothing was pasted.  Please copy the controls again.",
                            kExclamation, "Nothing To Paste");
            return;
        }
        // The controls arrive selected; what was selected before is not theirs.
        std::vector<std::string> before;
        // Only the keys are wanted here, so the places are not read and the returned list is
        // dropped.
        SelectedControls(false, &before);
        core::HandshakeOptions options;
        // The save follows the paste in the same sending, so the captured file already holds the
        // new controls under their final names.
        options.keys = core::Settings().gKeyPaste + core::Settings().gKeyFileSave;
        options.start = core::HandshakeOptions::Start::BeforeKeys;
        const std::string target = core::SaveAndCapture(options);
        if (target.empty()) {
            dialogs::MsgBox("Mendwright can't capture the filename of\nthe destination form, and "
                            "the controls can't\nbe pasted.  Please initiate the Copy "
                            "Controls\nfunction again.  Perhaps you should reduce\nthe number of "
                            "controls copied at one time to \neliminate any timing problems.",
                            kExclamation, "Controls Not Pasted");
            return;
        }
        std::string targetText;
        try {
            targetText = fs::ReadFileBytes(target);
        } catch (const vbrt::VbError& e) {
            // Without the saved form the names the controls got are unknown.
            EmptyMarks();
            s.gCopiedCode.clear();
            dialogs::MsgBox("The controls have been pasted, but " + target +
                                " can't be read, so their code has not been added:\n" +
                                e.description(),
                            kCritical, "Paste Controls Error");
            return;
        }
        std::vector<std::string> keys;
        std::vector<ControlObject> pasted;
        std::vector<ControlObject> selected = SelectedControls(true, &keys);
        for (std::size_t i = 0; i < selected.size(); ++i) {
            // With "CMDOLD()" selected before and "CMDOLD()" and "CMDOK1()" after, only CMDOK1
            // counts as pasted. The places are read this time, for the matching below.
            if (std::find(before.begin(), before.end(), keys[i]) == before.end()) {
                pasted.push_back(std::move(selected[i]));
            }
        }
        const std::vector<Renamed> arrived =
            MatchPastedControls(s.gCopiedControls, pasted, targetText);
        // Nothing has been used up at this point, so the user can try the same copy again.
        if (arrived.empty()) {
            dialogs::MsgBox("None of the copied controls arrived on " + target +
                                ", so no code was pasted.",
                            kExclamation, "Controls Not Pasted");
            return;
        }
        EmptyMarks();
        // The code is about to be given the names of this form, so the copy counts as used. A
        // second Paste Controls is refused until controls are copied again.
        s.gCopiedCode.clear();
        const std::string merged = CodeForPaste(code, arrived, targetText);
        try {
            // When no name had to change, the work file already holds this very text, as checked
            // above.
            if (merged != code) {
                fs::ReplaceFileSafely(work, merged);
            }
        } catch (const vbrt::VbError& e) {
            dialogs::MsgBox("The controls have been pasted, but their code can't be written to " +
                                work + ":\n" + e.description(),
                            kCritical, "Paste Controls Error");
            return;
        }
        // The code enters through the environment's own InsertFile, so the open form receives it
        // without leaving the project.
        if (auto form = ActiveDesignForm()) {
            form->InsertFile(work);
        }
        commands::ActivateEnvironment();
        Send(core::Settings().gKeyFileSave);
        DoEvents();
        core::ShowNotice("Controls and Code Pasted", "Controls and Code have been pasted to your "
                                                     "form, but the form has not been saved.");
    } catch (const std::exception& e) {
        dialogs::MsgBox(e.what(), kCritical, "Paste Controls Error");
    }
}

// Checks and backs up first, then cuts the controls, saves, takes the form out, deletes the code
// in its file and adds it again. The read-only check, the backup and the reading of the file all
// come before the cut, so a refusal there leaves the form's controls in place.
void frmCloneGen::DeleteControls() {
    core::MainState& m = core::modMain();
    if (!core::RefreshActiveProject()) {
        return;
    }
    m.gVBCaption = core::FindVBMainWindow();
    EngineState& s = Engine();
    s.gCopyMenu = false;
    s.gControlsCopied = false;
    try {
        EmptyMarks();
        clipboard::Clear();
        if (!core::SeeIfWeShouldProceed(
                "Confirm Delete Controls",
                "All forms and Code Windows must be closed except the form on which the controls "
                "to be deleted reside.  This form and the Project Window only must be open.  If "
                "this is done, click Proceed, otherwise click Cancel.")) {
            return;
        }
        // The places are not needed, since nothing is matched after a delete.
        s.gCloneMarkedControls = SelectedControls(false);
        if (s.gCloneMarkedControls.empty()) {
            dialogs::MsgBox("No controls selected for deletion!", kExclamation, "No Action");
            return;
        }
        // File Save and File Remove take the component of the environment's active window:
        // it must be the form's designer, or another component would be saved and taken out.
        const core::FrontWindow front = core::FrontEnvironmentWindow();
        if (front.kind != core::FrontWindow::Kind::Designer) {
            const std::string click = "  Click the designer of the form whose controls you "
                                      "delete, then try again.";
            dialogs::MsgBox(front.kind == core::FrontWindow::Kind::None
                                ? "No designer of the environment is active, so Delete Controls "
                                  "can't tell which form to save and take out." +
                                      click
                                : front.caption +
                                      " is the active window of the environment, so Delete "
                                      "Controls would save and take out its component." +
                                      click,
                            kExclamation, "Controls Not Deleted");
            return;
        }
        core::HandshakeOptions options;
        options.timeLimit = 5;
        options.findCaption = false;
        // This first save still contains the controls. It gives the file name and the text from
        // which the nested names are read below.
        const std::string file = core::SaveAndCapture(options);
        if (file.empty()) {
            dialogs::MsgBox("Mendwright can't capture the name of the\nfile and the controls and "
                            "code can't be\ndeleted.  Please try the Delete Controls\nagain.",
                            kExclamation, "Controls Not Deleted");
            return;
        }
        // The order matters: a read-only file is refused before any backup is made, and without a
        // backup nothing is cut.
        if (core::RefuseReadOnly(file, "Controls Not Deleted") ||
            !BackUpFormFile(file, true, "Delete Code Failure")) {
            return;
        }
        // The work file now holds the form's text, no copied code.
        s.gCopiedCode.clear();
        std::string text;
        try {
            text = fs::ReadFileBytes(file);
        } catch (const vbrt::VbError&) {
            dialogs::MsgBox("Can't open " + file + "\nin GetDelSrcFileNameProc!", kCritical,
                            "Delete Code Failure");
            return;
        }
        // Uses the text read before the cut. Afterwards the file no longer describes the controls,
        // so names nested in them could not be found there.
        GetImpliedControlNames(text, s.gCloneMarkedControls);
        // The form saved without the cut controls, and nothing between that save and File
        // Remove, which then takes out exactly that form with nothing unsaved in it.
        commands::ActivateEnvironment();
        Send(core::Settings().gKeyCut);
        DoEvents();
        options.findCaption = true;
        // The second save must name the same file as the first. If it names another one, the form
        // is neither removed nor rewritten.
        if (!core::SamePath(core::SaveAndCapture(options), file)) {
            dialogs::MsgBox("The controls have been cut, but " + file +
                                " has not been saved, so their code has not been deleted.",
                            kCritical, "Controls Not Deleted");
            return;
        }
        if (!core::RemoveFromProject(file)) {
            ReportNotRemoved(file, "the code of the deleted controls stays in it.",
                             "Controls Not Deleted");
            return;
        }
        m.gActiveFormFile = file;
        // The file is rewritten only while the form is out of the project.
        const bool rewritten = DeleteControlsProc(file);
        // Runs whatever DeleteControlsProc returned, so that a failed rewrite does not also cost
        // the project its form. Only the closing notice depends on the result.
        if (!core::AddToProject(file)) {
            ReportNotAdded(file, "Delete Controls Failure");
            return;
        }
        if (rewritten) {
            platform::events::SetMousePointer(0);
            core::ShowNotice("Controls && Code Deleted",
                             "Your old .FRM/.FRX Files are backed up as name.BK$/BX$");
            DoEvents();
        }
    } catch (const vbrt::VbError&) {
    }
}

// ---- Menu --------------------------------------------------------------------------------

void frmCloneGen::CopyMenu() {
    // Only remembers the file that holds the menu; the menu itself is read when PasteMenuProc
    // runs, so changes saved to the file in between are pasted too.
    if (!core::RefreshActiveProject()) {
        return;
    }
    core::modMain().gVBCaption = core::FindVBMainWindow();
    EngineState& s = Engine();
    s.gCopyMenu = true;
    auto& dialog = *core::HotButtons()->CommonDialog1;
    try {
        dialog.DialogTitle = "Get File Where Menu Is";
        // The dialog belongs to the tool bar and is shared with CloneForm, so a name left from an
        // earlier use is removed first.
        dialog.FileName = "";
        dialog.Filter = "Forms (*.frm)|*.frm";
        dialog.Action(dialogs::CommonDialog::kOpen);
    } catch (const vbrt::VbError& e) {
        // Cancel arrives as an error and leaves the menu file chosen earlier in force. After
        // another error the code goes on to the test for an empty name.
        if (e.number() == dialogs::cdlCancel) {
            return;
        }
    }
    // Stored before it is tested, so a blank name also replaces an earlier choice, and Paste Menu
    // then asks for a new copy.
    s.gMenuSourceFile = dialog.FileName;
    if (vbrt::Trim(s.gMenuSourceFile).empty()) {
        return;
    }
    try {
        // Read just to see that the file opens; the text is not kept.
        fs::ReadFileBytes(s.gMenuSourceFile);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open file: " + s.gMenuSourceFile, kCritical, "Open Error");
        return;
    }
    core::ShowNotice("Copy Menu", "Select Form to receive Menu and click Paste Menu.");
}

void frmCloneGen::PasteMenuProc() {
    core::MainState& m = core::modMain();
    EngineState& s = Engine();
    try {
        // The file is looked for again because it can have been moved or deleted since Copy Menu.
        if (s.gMenuSourceFile.empty() || !fs::FileExists(s.gMenuSourceFile)) {
            dialogs::MsgBox("You must click Copy Menu before Paste Menu!", kExclamation,
                            "Paste Menu Error");
            return;
        }
        core::HandshakeOptions options;
        const std::string target = core::SaveAndCapture(options);
        if (target.empty()) {
            dialogs::MsgBox("Can't capture ActiveForm Filename, try again!", kExclamation,
                            "Paste Menu Error");
            return;
        }
        // Every refusal comes before the form leaves the project.
        std::string text;
        std::vector<std::string> skipped;
        // Builds the whole new text in memory without touching the project. A false result ends
        // the paste here, and skipped collects the procedures the form already has.
        if (!BuildMenuPaste(target, s.gMenuSourceFile, text, &skipped)) {
            return;
        }
        if (!core::RemoveFromProject(target)) {
            ReportNotRemoved(target, "no menu was copied.", "Paste Menu Error");
            return;
        }
        m.gActiveFormFile = target;
        const bool written = WriteMenuPaste(target, text);
        // The form goes back into the project even when the write failed; only the notice below
        // depends on written.
        if (!core::AddToProject(target)) {
            ReportNotAdded(target, "Paste Menu Error");
            return;
        }
        if (written) {
            std::string names;
            for (const std::string& name : skipped) {
                // The comma goes before each name but the first, so two names read "mnuOpen_Click,
                // mnuExit_Click".
                names += (names.empty() ? "" : ", ") + name;
            }
            core::ShowNotice(
                "Menu Copied",
                "Menu and code have been copied." +
                    (skipped.empty()
                         ? std::string()
                         : "\n\n" + target + " already has " + names +
                               (skipped.size() == 1 ? "; that procedure was not copied."
                                                    : "; those procedures were not copied.")));
        }
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox(e.description(), kCritical, "Paste Menu Error");
    }
}

// ---- Forms and procedures ----------------------------------------------------------------

void frmCloneGen::CloneForm() {
    if (!core::RefreshActiveProject()) {
        return;
    }
    core::modMain().gVBCaption = core::FindVBMainWindow();
    // The dialog and the adding are passed in, so PickFileToClone needs to know neither the tool
    // bar nor the project. AddToActiveProject reports a refusal by raising an error.
    PickFileToClone("Forms (*.frm)|*.frm", "Select File To Clone",
                    *core::HotButtons()->CommonDialog1, AddToActiveProject,
                    core::modMain().gProjectFile);
}

void frmCloneGen::CloneProc() {
    try {
        // Emptied first, so that text found after the copy keys can only come from this copy and
        // blank text means that nothing was selected.
        clipboard::Clear();
        core::modMain().gVBCaption = core::FindVBMainWindow();
        commands::ActivateEnvironment();
        Send(core::Settings().gKeyCopy);
        std::string text = clipboard::GetText();
        if (vbrt::Trim(text).empty()) {
            // With no selection, the keys that select the text go out first and the copy is made
            // again. The environment is brought to the front once more, because keys go to the
            // active window.
            commands::ReactivateEnvironment();
            Send(std::string(commands::kSelectAllGroupedEnd) + core::Settings().gKeyCopy);
            DoEvents();
            text = clipboard::GetText();
        }
        // Hands over the copied text for renaming; the paste is made from that window, not here.
        frmEditProc::Display(text);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbCloneProc_Click");
    }
}

void frmCloneGen::DocTemplate() {
    try {
        DocumentProcedure();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbDocTemplate_Click");
    }
}

// The one reference to this window for the whole program, made on the first call. The palette's
// closing callback uses it too, so opening and closing act on the same form.
forms::FormRef<frmCloneGen>& CloneGen() {
    static forms::FormRef<frmCloneGen> form;
    return form;
}

} // namespace clonegen
