#pragma once

#include "editor/procindex.h"
#include "platform/forms/form.h"

#include <functional>
#include <string>

namespace platform::forms {
class ComboBox;
class CommonDialog;
class Label;
class Menu;
class RichTextBox;
class SSCommand;
class SSPanel;
} // namespace platform::forms

namespace editor {

// The add-in's own editor: one source file, whole or one section at a time, with find and
// replace and the selection tools.
class frmEdit32 : public platform::forms::Form {
public:
    frmEdit32();

    platform::forms::SSPanel* panToolbar;
    platform::forms::Label* Label1;
    platform::forms::ComboBox* cbProc;
    platform::forms::SSCommand* tbComment;
    platform::forms::SSCommand* tbUncomment;
    platform::forms::SSCommand* Command3D1;
    platform::forms::SSCommand* Command3D3;
    platform::forms::SSCommand* tbPrint;
    platform::forms::SSCommand* Command3D2;
    platform::forms::RichTextBox* txtEdit;
    platform::forms::CommonDialog* CMDialog1;

    // Menu lines by name ("mnuEditPaste", "mnuFileOpenBas" ...); null when none.
    platform::forms::Menu* MenuLine(const std::string& name) const;

    bool TextChanged() const { return mTextChanged; }
    const std::string& FilePath() const { return mFilePath; }
    bool ModuleMode() const { return mModuleMode; }

    // The operations behind the menus.
    void OpenFile(const std::string& path, bool moduleMode);
    // True when the file was written.
    bool SaveFile(const std::string& path);
    void CutProc();
    void CopyProc();
    void PasteProc();
    void ClearClipboardProc();
    void ConcatenateProc();
    void FindProc();
    void FindNextProc();
    void ReplaceAllProc();
    void CommentProc();
    void UncommentProc();
    void IndentProc();
    void PrintSelectionProc();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_QueryEndSession(int& cancel) override;
    void Form_EndSessionCancelled() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void BuildMenus();
    platform::forms::SSCommand* ToolButton(const char* name, int left, const char* tag);
    void OpenFileDialog(const std::string& filter, bool moduleMode);
    std::string GetSaveFileName();
    bool SaveWholeText(const std::string& path);
    // Before a whole-file save over the file opened: when another program changed it since,
    // asks whether to replace it.
    bool MayReplaceChanged(const std::string& path);
    bool SaveSection(const std::string& path);
    // Indexes the file's bytes and shows its first section; false (reported) when the file
    // can't be indexed, and then the editor keeps the file, mode and text it had.
    bool BuildProcedureList(const std::string& path, const std::string& bytes);
    // Tells the user and gives true when path is a read-only file.
    bool RefuseReadOnly(const std::string& path);
    void ProcClick();
    void TakeSectionSize(const Section& section);
    void MenuClose();
    void Find();
    void Replace();
    void SearchOnce();
    // Chooses the text a selection tool works on; false when there is none (message shown).
    bool ChooseText(const char* emptyMessage, bool blanksCount, std::string& text);
    void PasteResult(const std::string& text);
    // Rewrites the chosen text and pastes the result; errors go to the error box.
    void RewriteChosen(const char* emptyMessage, bool blanksCount,
                       const std::function<std::string(const std::string&)>& rewrite);
    // Asks to save; true when the window may close.
    bool AskToSave(const std::string& named);

    bool mTextChanged = false;
    bool mComboEnter = false;
    bool mModuleMode = false;
    bool asked_ = false;
    std::string mFilePath;
    ProcIndex mProcIndex;
    std::string mCurrentProc;
    int mProcIndexNo = 0;
    bool mSectionRefused = false; // the text box does not hold the section (too large, failed)
    std::string mIndexedBytes;    // the file as indexed: sections load from it, saves check it
    std::string mLoadedBytes;     // a whole file as read or written last
    std::string mLoadedText;      // the text box's text for those bytes
    bool mWholeLoaded = false;    // mLoadedBytes and mLoadedText hold a file
};

// The editor window, loaded on first use.
frmEdit32& Editor();
frmEdit32* LoadedEditor();

} // namespace editor
