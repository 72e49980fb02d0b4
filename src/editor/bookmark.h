#pragma once

#include "core/palette.h"
#include "platform/forms/form.h"

namespace platform::forms {
class Label;
class ListBox;
class SSCommand;
} // namespace platform::forms

namespace editor {

// The Bookmarks window: code lines of the environment's code windows to return to. The list
// lives in gBookmarks while the window is closed.
class frmBookMark : public platform::forms::Form {
public:
    frmBookMark();

    platform::forms::Label* Label1;
    platform::forms::ListBox* lbBookmarks;
    platform::forms::SSCommand* pbClear;
    platform::forms::SSCommand* pbDeleteBookmark;
    platform::forms::SSCommand* pbSaveBookmark;
    platform::forms::SSCommand* pbGotoBookmark;
    platform::forms::SSCommand* pbClose;

    void pbSaveBookmark_Click();
    void pbGotoBookmark_Click();
    void pbDeleteBookmark_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    core::Palette palette_; // its loaded flag and its place
};

frmBookMark& BookMarks();
frmBookMark* LoadedBookMarks();

} // namespace editor
