#include "editor/bookmark.h"

#include "commands/roundtrip.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/programicon.h"
#include "core/settings.h"
#include "core/systemerror.h"
#include "editor/bookmarks.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/sscommand.h"
#include "platform/keys.h"
#include "platform/windows.h"

namespace editor {

namespace forms = platform::forms;
namespace dialogs = platform::dialogs;

namespace {

forms::FormRef<frmBookMark>& BookMarkRef() {
    static forms::FormRef<frmBookMark> ref;
    return ref;
}

} // namespace

frmBookMark::frmBookMark()
    : Form("frmBookMark"), palette_(*this, "frmBookMark", [this] { Unload(); }) {
    SetCaption("Mendwright Bookmarks");
    SetMinButton(false);
    SetMaxButton(false);
    SetIcon(core::ProgramIcon());
    Move(0, 0, 4230, 2115);

    Label1 = new forms::Label(ClientArea(), "Label1");
    Label1->Move(60, 30, 4000, 255);
    Label1->SetCaption("Select Code Line Bookmark to Return To && Click GoTo");
    lbBookmarks = new forms::ListBox(ClientArea(), "lbBookmarks");
    lbBookmarks->Move(60, 300, 4000, 1000);
    const struct {
        forms::SSCommand** button;
        const char* name;
        const char* caption;
    } buttons[] = {
        {&pbClear, "pbClear", "Clea&r"},
        {&pbDeleteBookmark, "pbDeleteBookmark", "&Delete"},
        {&pbSaveBookmark, "pbSaveBookmark", "&Save "},
        {&pbGotoBookmark, "pbGotoBookmark", "&Goto "},
        {&pbClose, "pbClose", "&Close"},
    };
    int left = 60;
    for (const auto& b : buttons) {
        *b.button = new forms::SSCommand(ClientArea(), b.name);
        (*b.button)->Move(left, 1380, 780, 375);
        (*b.button)->SetCaption(b.caption);
        left += 810;
    }
    pbClear->onClick = [this] {
        lbBookmarks->Clear();
        Unload();
    };
    pbDeleteBookmark->onClick = [this] { pbDeleteBookmark_Click(); };
    pbSaveBookmark->onClick = [this] { pbSaveBookmark_Click(); };
    pbGotoBookmark->onClick = [this] { pbGotoBookmark_Click(); };
    pbClose->onClick = [this] { Unload(); };
}

void frmBookMark::Form_Load() {
    palette_.Load();
    lbBookmarks->Clear();
    for (const std::string& item : RestoreBookmarks(core::modMain().gBookmarks)) {
        lbBookmarks->AddItem(item);
    }
    lbBookmarks->SetListIndex(-1);
}

void frmBookMark::Form_Unload(int&) {
    std::vector<std::string> items;
    for (int i = 0; i < lbBookmarks->ListCount(); ++i) {
        items.push_back(lbBookmarks->List(i));
    }
    core::modMain().gBookmarks = StoreBookmarks(items);
    palette_.Unload();
}

void frmBookMark::pbSaveBookmark_Click() {
    try {
        // The environment must be active before the copy key is sent, or the key would go to this
        // window. The clipboard is read last, and its former content is lost when the copy
        // succeeds.
        commands::ActivateEnvironment();
        platform::keys::SendKeys(core::Settings().gKeyCopy, true);
        const std::optional<std::string> bookmark = BookmarkOf(platform::clipboard::GetText());
        // No usable code was copied: the user is told and the window closes, which still stores
        // the existing list through Form_Unload.
        if (!bookmark) {
            dialogs::MsgBox("No code selected for Bookmark!", dialogs::vbExclamation,
                            "No Bookmark Saved");
            Unload();
            return;
        }
        lbBookmarks->AddItem(*bookmark);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbSaveBookmark_Click");
    }
}

void frmBookMark::pbGotoBookmark_Click() {
    try {
        // An empty list returns silently; the message below is for a list that has lines but no
        // selection.
        if (lbBookmarks->ListCount() == 0) {
            return;
        }
        if (lbBookmarks->ListIndex() < 0) {
            dialogs::MsgBox("Select a Bookmark to Go To!", dialogs::vbExclamation,
                            "No Bookmark Selected");
            return;
        }
        // Built before Unload, while the list and its selection are still there. The window then
        // goes away and the environment is activated before the keys are sent, so that they arrive
        // in the editor.
        const std::string keys = GotoBookmarkKeys(lbBookmarks->List(lbBookmarks->ListIndex()),
                                                  core::Settings().gKeyEditFind);
        Unload();
        commands::ActivateEnvironment();
        platform::keys::SendKeys(keys, true);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbGotoBookmark_Click");
    }
}

void frmBookMark::pbDeleteBookmark_Click() {
    try {
        if (lbBookmarks->ListCount() == 0) {
            dialogs::MsgBox("No Bookmarks have been saved!", dialogs::vbExclamation,
                            "No Bookmarks");
        } else if (lbBookmarks->ListIndex() >= 0) {
            lbBookmarks->RemoveItem(lbBookmarks->ListIndex());
            // Dropping the selection keeps a second click on Delete from removing the line that
            // moved up.
            lbBookmarks->SetListIndex(-1);
        }
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbDeleteBookmark_Click");
    }
}

frmBookMark& BookMarks() {
    return BookMarkRef().Get();
}

frmBookMark* LoadedBookMarks() {
    return BookMarkRef().IfLoaded();
}

} // namespace editor
