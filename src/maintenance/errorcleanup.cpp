/*
 * Builds the palette window and carries out its commands on the code window of the environment.
 * The clipboard is the channel for both directions: a command empties it, sends the copy keys,
 * reads the text, stores the rewritten text there, brings the environment forward again and sends
 * the paste keys. These steps depend on their order, since keys go to the active window and the
 * clipboard holds one text at a time. The commands that edit code catch std::exception and report
 * it under a routine name. The remaining buttons set the window on top, ask for help or start
 * other tools by their registered name.
 */
#include "maintenance/errorcleanup.h"

#include "commands/roundtrip.h"
#include "core/loadedforms.h"
#include "core/palette.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "core/toolregistry.h"
#include "maintenance/changemarkers.h"
#include "maintenance/errortrap.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/date.h"
#include "vbrt/strings.h"

namespace maintenance {

namespace forms = platform::forms;
namespace clipboard = platform::clipboard;
namespace dialogs = platform::dialogs;
using platform::events::DoEvents;

namespace {

constexpr int kHelpTopic = 1300;
constexpr int kHourglass = 11;
constexpr int kDefaultPointer = 0;

// Buttons in a frame stand in rows counted from 0. With a height of 285 and a step of 315 there
// are 30 units between neighbours; row 4 starts at 210 + 4 * 315 = 1470 and ends at 1755, inside
// its frame of 1845.
constexpr double kButtonLeft = 90;
constexpr double kButtonWidth = 1680;
constexpr double kButtonHeight = 285;
constexpr double kRowStep = 315;
constexpr double kFirstRow = 210;

void SmallFont(forms::Control& control) {
    control.SetFontName("Small Fonts");
    control.SetFontSize(6.75);
}

void SendKeysWaiting(const std::string& keys) {
    // The second argument asks for the keys to be handled before the call returns; the callers
    // read the clipboard or go on to the next step right after it.
    platform::keys::SendKeys(keys, true);
}

// The copy step of the marker commands: clipboard emptied, the environment found and
// activated, the copy keys sent.
std::string CopyMarked(bool yieldAfterCopy) {
    // Without this an older clipboard text would pass for the selection. After it, an empty result
    // means that the copy keys brought nothing.
    clipboard::Clear();
    commands::ActivateEnvironment();
    SendKeysWaiting(core::Settings().gKeyCopy);
    // Lets pending events run before the clipboard is read; the caller decides whether its command
    // takes this pause.
    if (yieldAfterCopy) {
        DoEvents();
    }
    return clipboard::GetText();
}

// The copy step of the trap and its removal: the selection, or else the whole procedure.
std::string CopyProcedure(std::string_view selectAll, bool hourglass) {
    clipboard::Clear();
    commands::ActivateEnvironment();
    SendKeysWaiting(core::Settings().gKeyCopy);
    DoEvents();
    std::string text = clipboard::GetText();
    // A bare caret or a selection of blanks copies nothing useful, so a second try sends the
    // select-all keys ahead of the copy keys. The result can still be empty or hold no procedure,
    // and the callers have to test for that.
    if (vbrt::Trim(text).empty()) {
        commands::ReactivateEnvironment();
        if (hourglass) {
            platform::events::SetMousePointer(kHourglass);
        }
        try {
            if (!hourglass) {
                DoEvents();
            }
            SendKeysWaiting(std::string(selectAll) + core::Settings().gKeyCopy);
        } catch (...) {
            // The pointer is global to the application, so it is put back on the failing path as
            // well, before the caller's handler shows its message.
            if (hourglass) {
                platform::events::SetMousePointer(kDefaultPointer);
            }
            throw;
        }
        if (hourglass) {
            platform::events::SetMousePointer(kDefaultPointer);
        }
        DoEvents();
        text = clipboard::GetText();
    }
    return text;
}

void NotSelected(const char* message, int flags, const char* title) {
    dialogs::MsgBox(message, flags, title);
}

} // namespace

frmErrorCleanup::frmErrorCleanup() : Form("frmErrorCleanup") {
    SetCaption("Mendwright Err Handling & Cleanup");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    // The position is provisional, as Form_Load moves the window to the bottom right; the size is
    // the one that counts.
    Move(0, 0, 3885, 3540);
    HelpContextID = kHelpTopic;

    auto frame = [this](const char* name, const char* caption, double left, double top,
                        double width, double height) {
        auto* f = new forms::SSFrame(this, name);
        f->SetCaption(caption);
        f->Move(left, top, width, height);
        SmallFont(*f);
        return f;
    };
    // Two columns, from 45 to 1905 and from 1950 to 3795. The lower frames both end at 2625 (1605
    // + 1020 and 1920 + 705), which leaves 60 units above the Help row at 2685. A change to one
    // height has to be made up for in its column.
    SSFrame7 = frame("SSFrame7", "Errors", 45, 30, 1860, 1530);
    SSFrame9 = frame("SSFrame9", "Document Block", 1950, 30, 1845, 1845);
    SSFrame8 = frame("SSFrame8", "Type Comments", 45, 1605, 1860, 1020);
    SSFrame10 = frame("SSFrame10", "Delete", 1950, 1920, 1845, 705);

    pbSubErrorTrapping = MakeButton(SSFrame7, "pbSubErrorTrapping", "Paste Proc Err Handling", 0,
                                    "Paste error handling code in current procedure");
    pbRemove = MakeButton(SSFrame7, "pbRemove", "Remove Local Error Code", 1,
                          "Remove error handling previously pasted");
    pbDefaultErrHandler = MakeButton(SSFrame7, "pbDefaultErrHandler", "Paste Module Error Handler",
                                     2, "Place ErrHandler in module");
    pbIfAnalyzer = MakeButton(SSFrame7, "pbIfAnalyzer", "Control Structure Analyzer", 3,
                              "Diagram control structures for finding mismatches");

    pbChangeBlock = MakeButton(SSFrame9, "pbChangeBlock", "Change", 0,
                               "Surround selected block with Change Marker");
    pbCommentDeletion = MakeButton(SSFrame9, "pbCommentDeletion", "Deletion", 1,
                                   "Comment block with Deletion Marker");
    pbBlockanAdd = MakeButton(SSFrame9, "pbBlockanAdd", "Addition", 2,
                              "Insert Addtion marker for code additions");
    pbShowChanges = MakeButton(SSFrame9, "pbShowChanges", "Show Changes", 3,
                               "Display form for viewing && printing changes");
    SSCommand3 = MakeButton(SSFrame9, "SSCommand3", "Delete Blocking", 4,
                            "Delete change markers in selected block");

    rbAllComments = new forms::SSOption(SSFrame8, "rbAllComments");
    rbAllComments->SetCaption("All Comments");
    rbAllComments->Move(kButtonLeft, kFirstRow, kButtonWidth, 240);
    SmallFont(*rbAllComments);
    Tip(*rbAllComments, "Delete all commented blocks of code ");
    rbMendwrightBlocked = new forms::SSOption(SSFrame8, "rbMendwrightBlocked");
    rbMendwrightBlocked->SetCaption("Mendwright Comments");
    rbMendwrightBlocked->Move(kButtonLeft, kFirstRow + 240, kButtonWidth, 240);
    SmallFont(*rbMendwrightBlocked);
    Tip(*rbMendwrightBlocked, "Delete blocks of code commented by Mendwright");
    // The narrower choice is preset, so ordinary comments survive a deletion until the user picks
    // the other option.
    rbMendwrightBlocked->SetValue(true);
    pbDeleteCommentedCode = MakeButton(SSFrame8, "pbDeleteCommentedCode", "Delete Comments", 2,
                                       "Delete blocks of commented code");
    // Row 2 would put the button at 840 and its lower edge at 1125, outside the frame of 1020. At
    // 720 it sits just under the options, which end at 690, and itself ends at 1005.
    pbDeleteCommentedCode->SetTop(kFirstRow + 510);

    pbDeleteDeadEvents = MakeButton(SSFrame10, "pbDeleteDeadEvents", "Dead Events", 0,
                                    "Delete orphaned control events");
    pbDeleteDeadEvents->SetTop(255);

    pbStayOnTop = new forms::SSCommand(this, "pbStayOnTop");
    pbStayOnTop->SetCaption("Set Stay On Top");
    pbStayOnTop->Move(45, 2685, 1860, 300);
    SSCommand2 = new forms::SSCommand(this, "SSCommand2");
    SSCommand2->SetCaption("Help");
    SSCommand2->Move(1950, 2685, 1275, 300);
    Image2 = new forms::Image(this, "Image2");
    Image2->Move(3360, 2670, 330, 330);

    lblToolTips = new forms::Label(this, "lblToolTips");
    lblToolTips->Move(0, ScaleHeight() - 255, 3795, 255);
    lblToolTips->SetBackColor(0x0080FFFFL);
    lblToolTips->SetForeColor(0x80000008L);
    lblToolTips->SetBorderStyle(1);
    lblToolTips->SetVisible(false);
    // The strip hides itself when the pointer reaches it, so it cannot stay in the way of what it
    // covers.
    lblToolTips->onMouseMove = [this](int, int, double, double) { core::HideTip(*lblToolTips); };

    pbDefaultErrHandler->onClick = [this] { PasteModuleErrHandler(); };
    pbSubErrorTrapping->onClick = [this] { GenLocalErrorTrap(); };
    pbRemove->onClick = [this] { RemoveLocalErrorHandler(); };
    pbStayOnTop->onClick = [this] { StayOnTopToggle(); };
    SSCommand2->onClick = [this] { Help(); };
    pbBlockanAdd->onClick = [this] { BlockAddition(); };
    pbChangeBlock->onClick = [this] { BlockChange(); };
    pbCommentDeletion->onClick = [this] { BlockDeletion(); };
    SSCommand3->onClick = [this] { DeleteBlocking(); };
    pbDeleteCommentedCode->onClick = [this] { DeleteCommentedCode(); };
    pbDeleteDeadEvents->onClick = [this] { DeleteDeadEventsProc(); };
    // Started by name through the registry, so this palette needs no header of the tool.
    pbShowChanges->onClick = [] { core::RunTool("frmShowChanges"); };
    pbIfAnalyzer->onClick = [] { core::RunTool("frmIFAnalyzer"); };
}

// The number is a row and not a coordinate: row 3 becomes 210 + 3 * 315 = 1155. A button that does
// not fit the grid gets its top corrected by the constructor afterwards.
forms::SSCommand* frmErrorCleanup::MakeButton(QWidget* frame, const char* name, const char* caption,
                                              double row, const char* tip) {
    auto* button = new forms::SSCommand(frame, name);
    button->SetCaption(caption);
    button->Move(kButtonLeft, kFirstRow + row * kRowStep, kButtonWidth, kButtonHeight);
    SmallFont(*button);
    Tip(*button, tip);
    return button;
}

// The strip is made after the buttons, so it is looked up when the tip shows.
void frmErrorCleanup::Tip(forms::Control& control, const char* tip) {
    // The handler owns a copy of the text, so it does not depend on how long the caller's pointer
    // stays good.
    const std::string text = tip;
    control.onMouseMove = [this, text](int, int, double, double) {
        core::ShowTip(*lblToolTips, text);
    };
}

// Reached over the form's own background. The frames get no handler for the mouse, so a tip stays
// up while the pointer crosses one.
void frmErrorCleanup::Form_MouseMove(int, int, double, double) {
    core::HideTip(*lblToolTips);
}

void frmErrorCleanup::Form_Load() {
    try {
        core::PlaceBottomRight(*this);
        // The entry holds a way to close the palette from outside. It goes through ErrorCleanup()
        // and keeps no pointer to this window, and Form_QueryUnload takes the entry out again.
        core::SetFormLoaded("frmErrorCleanup", [] { ErrorCleanup().Unload(); });
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "Form_Load");
    }
}

void frmErrorCleanup::Form_QueryUnload(int&, int) {
    core::ClearFormLoaded("frmErrorCleanup");
}

void frmErrorCleanup::StayOnTopToggle() {
    onTop_ = core::ToggleStayOnTop(*this, onTop_, *pbStayOnTop);
}

void frmErrorCleanup::Help() {
    // F1 goes to the active window, so the environment is not brought forward here as in the other
    // commands; HelpContextID, set in the constructor, names the topic.
    SendKeysWaiting("{F1}");
    DoEvents();
}

void frmErrorCleanup::PasteModuleErrHandler() {
    try {
        // Nothing is copied first: the handler goes in at the caret, and the former clipboard text
        // is replaced.
        clipboard::SetText(ModuleErrHandlerText());
        commands::ActivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbDefaultErrHandler_Click");
    }
}

void frmErrorCleanup::GenLocalErrorTrap() {
    try {
        // Leaves the text on the clipboard, where the next line picks it up. The false keeps the
        // pointer as it is during the second try.
        CopyProcedure(commands::kSelectAllGrouped, false);
        const std::string text = clipboard::GetText();
        // Nothing to give a trap (no procedure, or a trap there already): the code stays.
        switch (vbrt::Trim(text).empty() ? TrapRefusal::NoHeader : TrapRefusalOf(text)) {
        case TrapRefusal::NoHeader:
            NotSelected("Entire Procedure must be selected!", dialogs::vbInformation,
                        "Proc Not Selected");
            return;
        case TrapRefusal::AlreadyTrapped:
            dialogs::MsgBox("Error handling has already been pasted in " +
                                ProcKindAndName(text)->name + "!",
                            dialogs::vbInformation, "Already Pasted");
            return;
        case TrapRefusal::None:
            break;
        }
        // The copied code is still selected in the code window, so the paste replaces it. That is
        // why the whole procedure is written back and not just the trap.
        clipboard::SetText(AddLocalErrorTrap(text));
        commands::ReactivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "GenLocalErrorTrap");
    }
}

void frmErrorCleanup::RemoveLocalErrorHandler() {
    try {
        const std::string text = CopyProcedure(commands::kSelectAllPlain, true);
        if (vbrt::Trim(text).empty()) {
            NotSelected("Entire Procedure must be selected!", dialogs::vbInformation,
                        "Proc Not Selected");
            return;
        }
        // Worked out before the clipboard is touched, so a failure here leaves the copied text on
        // it and the code window unchanged.
        const std::string result = RemoveLocalErrorTrap(text);
        clipboard::Clear();
        DoEvents();
        clipboard::SetText(result);
        // Events get three rounds to settle between the new clipboard text and the paste that
        // needs it.
        for (int i = 0; i < 3; ++i) {
            DoEvents();
        }
        commands::ReactivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
        DoEvents();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "RemoveLocalErrorHandler");
    }
}

void frmErrorCleanup::BlockAddition() {
    try {
        // Selected code stays: the block goes in at the start of the selection's first line.
        const bool selected = !CopyMarked(false).empty();
        // Must follow CopyMarked, which empties the clipboard and fills it with the selection.
        clipboard::SetText(AddedBlock(core::Settings().gUserName, vbrt::Now()));
        commands::ActivateEnvironment();
        if (selected) {
            // LEFT drops the selection and puts the caret at its start, HOME takes it to the start
            // of that line. Pasting straight away would replace the selected code.
            SendKeysWaiting("{LEFT}{HOME}");
        }
        SendKeysWaiting(core::Settings().gKeyPaste);
        DoEvents();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbBlockanAdd_Click");
    }
}

void frmErrorCleanup::BlockChange() {
    try {
        // There is no second try with the whole procedure here: a change block needs a selection,
        // and a caret alone ends in the message.
        const std::string text = CopyMarked(true);
        if (vbrt::Trim(text).empty()) {
            NotSelected("No change text selected!", dialogs::vbExclamation, "No Action");
            return;
        }
        clipboard::SetText(ChangedBlock(text, core::Settings().gUserName, vbrt::Now()));
        commands::ActivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
        DoEvents();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbChangeBlock_Click");
    }
}

void frmErrorCleanup::BlockDeletion() {
    try {
        const std::string text = CopyMarked(true);
        if (vbrt::Trim(text).empty()) {
            NotSelected("No deletion text selected!", dialogs::vbExclamation, "No Action");
            return;
        }
        // The block holds the old lines as marked comments, so the paste takes the code out of use
        // but keeps it readable.
        clipboard::SetText(DeletedBlock(text, core::Settings().gUserName, vbrt::Now()));
        commands::ActivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
        DoEvents();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbCommentDeletion_Click");
    }
}

void frmErrorCleanup::DeleteBlocking() {
    try {
        const std::string text = CopyMarked(false);
        if (vbrt::Trim(text).empty()) {
            NotSelected("No text selected to unblock!", dialogs::vbExclamation, "No Action");
            return;
        }
        // Works on the whole selection at once, so several marked blocks can be cleared in one go.
        clipboard::SetText(RemoveChangeMarkers(text));
        commands::ReactivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
        DoEvents();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "SSCommand3_Click");
    }
}

void frmErrorCleanup::DeleteCommentedCode() {
    try {
        const std::string text = CopyMarked(true);
        if (vbrt::Trim(text).empty()) {
            NotSelected("No text selected to delete comments!", dialogs::vbInformation,
                        "No Selected Text");
            return;
        }
        // Reading one option is enough, as the two exclude each other; if neither is set, the
        // narrower scope applies.
        const CommentScope scope =
            rbAllComments->Value() ? CommentScope::All : CommentScope::Mendwright;
        clipboard::SetText(DeleteComments(text, scope));
        DoEvents();
        commands::ReactivateEnvironment();
        SendKeysWaiting(core::Settings().gKeyPaste);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "DeleteCommentedCode");
    }
}

void frmErrorCleanup::DeleteDeadEventsProc() {
    // Whole form files are handled by a separate tool, so nothing is copied or pasted here.
    core::RunTool("DeadEventCleanup");
}

forms::FormRef<frmErrorCleanup>& ErrorCleanup() {
    // Made on the first call and shared from then on by the registry entry, the unload callback
    // and the tests, so they all mean the same window.
    static forms::FormRef<frmErrorCleanup> form;
    return form;
}

void RegisterErrorCleanupTools() {
    // The window is reached when the tool is run and not when it is registered; the number passed
    // to the tool is ignored.
    core::RegisterTool("frmErrorCleanup", [](int) { ErrorCleanup()->Show(); });
}

} // namespace maintenance
