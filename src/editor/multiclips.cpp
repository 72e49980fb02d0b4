/*
 * Runs a small tool window that adds three text slots to the system clipboard. Copy and Cut send
 * the environment its own shortcut key and then read the system clipboard into a slot; Paste takes
 * the opposite way. Edit hands the slot to a modal window and stores what comes back. The slots
 * live in the shared editor state, so closing this window does not lose them.
 */
#include "editor/multiclips.h"

#include "commands/roundtrip.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/mainwindow.h"
#include "core/palette.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "editor/bookmark.h"
#include "editor/editclip.h"
#include "editor/editorstate.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/keys.h"
#include "platform/windows.h"

namespace editor {

namespace forms = platform::forms;
namespace events = platform::events;

namespace {

forms::FormRef<frmMultiClips>& MultiClipsRef() {
    static forms::FormRef<frmMultiClips> ref;
    return ref;
}

} // namespace

std::string& ClipSlot(int index) {
    EditorState& st = modEditor();
    // Every index other than 0 and 1 ends at gClip3, so callers must keep to 0 through 2. The
    // reference points into the shared state, and assigning to it changes the slot itself.
    return index == 0 ? st.gClip1 : index == 1 ? st.gClip2 : st.gClip3;
}

frmMultiClips::frmMultiClips() : Form("frmMultiClips") {
    SetCaption("Mendwright Multiclip");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetIcon(core::ProgramIcon());
    Move(0, 0, 2640, 2460);

    const char* captions[] = {"Clipboard # 1", "Clipboard # 2", "Clipboard # 3"};
    for (int i = 0; i < 3; ++i) {
        auto* frame = new forms::SSFrame(ClientArea(), "Frame1", i);
        // The frames are 510 high and start every 540, at 30, 570 and 1110.
        frame->Move(60, 30 + i * 540, 2400, 510);
        frame->SetCaption(captions[i]);
        const struct {
            forms::ControlArray<forms::SSCommand>* array;
            const char* name;
            const char* tip;
        } buttons[] = {
            {&pbCopy, "pbCopy", "Copy"},
            {&pbCut, "pbCut", "Cut"},
            {&pbPaste, "pbPaste", "Paste"},
            {&pbEdit, "pbEdit", "Edit"},
        };
        // Four buttons start at 120, 690, 1260 and 1830; the last ends at 2340, inside the frame's
        // 2400.
        int left = 120;
        for (const auto& b : buttons) {
            // The loop index becomes the button's index in its array, and so the number of the
            // slot it works on.
            auto* button = b.array->Add(new forms::SSCommand(frame, b.name, i));
            button->Move(left, 180, 510, 285);
            button->SetCaption(b.tip);
            left += 570;
        }
    }
    // Each handler keeps its own copy of the button's index, so one piece of wiring serves all
    // three slots.
    pbCopy.Wire(
        [this](forms::SSCommand& b) { b.onClick = [this, i = b.Index()] { CopyInto(i, false); }; });
    pbCut.Wire(
        [this](forms::SSCommand& b) { b.onClick = [this, i = b.Index()] { CopyInto(i, true); }; });
    pbPaste.Wire(
        [this](forms::SSCommand& b) { b.onClick = [this, i = b.Index()] { PasteFrom(i); }; });
    pbEdit.Wire(
        [this](forms::SSCommand& b) { b.onClick = [this, i = b.Index()] { EditSlot(i); }; });

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(60, 1680, 2400, 255);
    Label1->SetCaption("Clipboards last the life of VB");
    SSCommand2 = new forms::SSCommand(ClientArea(), "SSCommand2");
    SSCommand2->Move(60, 1950, 700, 315);
    SSCommand2->SetCaption("Help");
    pbStayOnTop = new forms::SSCommand(ClientArea(), "pbStayOnTop");
    pbStayOnTop->Move(840, 1950, 1620, 315);
    pbStayOnTop->SetCaption("Set Stay On Top");

    SSCommand2->onClick = [] {
        platform::keys::SendKeys("{F1}", true);
        // Lets the key press be handled before the click ends.
        events::DoEvents();
    };
    pbStayOnTop->onClick = [this] { onTop_ = core::ToggleStayOnTop(*this, onTop_, *pbStayOnTop); };
}

void frmMultiClips::Form_Load() {
    onTop_ = false;
    // The callback holds a pointer to this form, so Form_Unload has to take the entry out again.
    core::SetFormLoaded("frmMultiClips", [this] { Unload(); });
    try {
        ToBottomRight(*this);
    } catch (const std::exception&) {
        // the window stays where it is
    }
}

void frmMultiClips::Form_Unload(int&) {
    core::ClearFormLoaded("frmMultiClips");
}

// The order matters: the environment must be active to receive the key, and DoEvents gives it time
// to act before the clipboard is read. The slot is assigned last, so an error on the way leaves
// its old text. Whatever text the clipboard holds by then replaces the slot.
void frmMultiClips::CopyInto(int index, bool cut) {
    try {
        commands::ActivateEnvironment();
        const core::SettingsState& s = core::Settings();
        platform::keys::SendKeys(cut ? s.gKeyCut : s.gKeyCopy, true);
        events::DoEvents();
        ClipSlot(index) = platform::clipboard::GetText();
    } catch (const std::exception& e) {
        core::ShowSystemError(e, cut ? "pbCut_Click" : "pbCopy_Click");
    }
}

void frmMultiClips::PasteFrom(int index) {
    if (ClipSlot(index).empty()) {
        // Nothing would replace the selected code: the environment is left alone.
        platform::dialogs::MsgBox("Clipboard # " + std::to_string(index + 1) +
                                      " is empty: there is nothing to paste.",
                                  platform::dialogs::vbExclamation, "Nothing Pasted");
        return;
    }
    try {
        // Looked up anew for each paste, because AppActivate below finds the window by this
        // caption.
        core::modMain().gVBCaption = core::FindVBMainWindow();
        events::DoEvents();
        // The slot's text replaces what the system clipboard held, and it is not put back after
        // the paste. It has to be there before the paste key is sent.
        platform::clipboard::SetText(ClipSlot(index));
        platform::windows::AppActivate(core::modMain().gVBCaption);
        platform::keys::SendKeys(core::Settings().gKeyPaste, true);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbPaste_Click");
    }
}

void frmMultiClips::EditSlot(int index) {
    // No check for a cancelled edit is needed, since EditClip then returns the text it was given.
    // The window counts from 1, so index 1 is shown as "2".
    ClipSlot(index) = EditClip(std::to_string(index + 1), ClipSlot(index));
}

frmMultiClips& MultiClips() {
    return MultiClipsRef().Get();
}

frmMultiClips* LoadedMultiClips() {
    return MultiClipsRef().IfLoaded();
}

} // namespace editor
