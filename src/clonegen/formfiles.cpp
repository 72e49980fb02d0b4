#include "clonegen/formfiles.h"

#include "clonegen/formengine.h"
#include "clonegen/textkernels.h"
#include "core/pleasewait.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "vbrt/error.h"

#include <cctype>

namespace clonegen {

namespace dialogs = platform::dialogs;
namespace fs = platform::fs;

namespace {

constexpr int kCritical = 16;
constexpr int kExclamation = 48;

std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string Upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// The companion of a form file: the same path with the extension FRX, the file name in
// capitals.
std::string CompanionTarget(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + Upper(BaseName(path)) + ".FRX";
}

} // namespace

void PickFileToClone(const std::string& filter, const std::string& title,
                     dialogs::CommonDialog& dialog, const AddToProject& add) {
    bool cancelled = false;
    try {
        dialog.DialogTitle = title;
        dialog.FileName = "";
        dialog.Filter = filter;
        dialog.Action(dialogs::CommonDialog::kOpen);
    } catch (const vbrt::VbError& e) {
        cancelled = e.number() == dialogs::cdlCancel;
    }
    if (!cancelled) {
        const std::string picked = dialog.FileName; // the dialog is used again
        CloneFileAs(picked, dialog, add);
    }
    if (Engine().gControlsCopied) {
        EmptyMarks();
    }
}

void CloneFileAs(const std::string& sFile, dialogs::CommonDialog& dialog, const AddToProject& add) {
    std::string source;
    try {
        source = fs::ReadFileBytes(sFile);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open file: " + sFile, kCritical, "Open Error");
        return;
    }
    const std::string oldBase = BaseName(sFile);
    platform::events::SetMousePointer(0);

    std::string newPath;
    try {
        dialog.FileName = "NewFile.FRM";
        dialog.DialogTitle = "Select or Enter Name for New Object";
        dialog.Filter = "*.FRM";
        dialog.Action(dialogs::CommonDialog::kSave);
        newPath = dialog.FileName;
    } catch (const vbrt::VbError&) {
        newPath = dialog.FileName;
    }
    if (newPath.empty() || newPath.find("NewFile") != std::string::npos) {
        dialogs::MsgBox("You must select a Filename for your New Object!", kCritical,
                        "Input Error");
        return;
    }
    const std::string newBase = BaseName(newPath);
    if (Upper(Trimmed(newPath)) == Upper(Trimmed(sFile))) {
        dialogs::MsgBox("Cloned Form Name can't be the same as the original!", kCritical,
                        "File Name Error");
        return;
    }
    const std::string internalName =
        dialogs::InputBox("Enter Internal Name for Cloned Object.", "Internal Name", "CloneName");
    if (internalName.empty()) {
        dialogs::MsgBox("You must choose a name for Cloned Object!", kExclamation, "Input Error");
        return;
    }
    std::string caption = dialogs::InputBox("Please enter the Caption for your new form.",
                                            "New Form Caption", "New Form Caption");
    if (caption.empty()) {
        caption = "Cloned from " + OldCaption(source);
    }
    const ClonedForm clone = CloneFormText(source, caption, internalName, oldBase, newBase);
    bool written = false;
    try {
        fs::ReplaceFileSafely(newPath, clone.text);
        written = true;
    } catch (const vbrt::VbError&) {
    }
    if (written && clone.hasCompanion) {
        try {
            fs::FileCopy(WithExtension(sFile, ".FRX"), CompanionTarget(newPath));
        } catch (const vbrt::VbError&) {
        }
    }
    if (written && add) {
        try {
            add(newPath);
        } catch (const vbrt::VbError&) {
        }
    }
    if (!written) {
        dialogs::MsgBox("Can't write file: " + newPath, kCritical, "Clone Error");
        return;
    }
    dialogs::MsgBox(sFile + " has been cloned as " + newPath + "\nand added to your project.",
                    kExclamation, "Clone Complete");
}

bool BackUpFormFile(const std::string& formFile, bool withCompanion, const std::string& title) {
    try {
        const std::string bak = WithExtension(formFile, ".bk$");
        if (fs::FileExists(bak)) {
            fs::Kill(bak);
        }
        fs::FileCopy(formFile, bak);
        const std::string frx = WithExtension(formFile, ".frx");
        if (withCompanion && fs::FileExists(frx)) {
            fs::FileCopy(frx, WithExtension(formFile, ".bx$"));
        }
        return true;
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("Can't back up " + formFile + "\n" + e.description(), kCritical, title);
        return false;
    }
}

bool DeleteControlsProc(const std::string& formFile) {
    EngineState& s = Engine();
    s.gProcText = "";
    std::string text;
    try {
        text = fs::ReadFileBytes(formFile);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Cant open " + formFile + "\nin DeleteControlsProc!", kCritical,
                        "DeleteControls Failure");
        return false;
    }
    try {
        fs::ReplaceFileSafely(formFile, RemoveMarkedProcs(text));
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("DeleteControlsProc Error\n" + e.description(), kCritical,
                        "DeleteControls Failure");
        return false;
    }
    return true;
}

bool PasteMenuIntoFile(const std::string& target, const std::string& source) {
    EngineState& s = Engine();
    if (!BackUpFormFile(target, false, "Paste Menu Error")) {
        return false;
    }
    std::string sourceText;
    try {
        sourceText = fs::ReadFileBytes(source);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open " + source, kCritical, "Paste Menu Error");
        return false;
    }
    EmptyMarks();
    s.gFormBlockDone = false;
    s.gBlockDepth = 0;
    s.gProcText = "";
    s.gMenuBlockText = "";
    if (Upper(Trimmed(target)) == Upper(Trimmed(source))) {
        dialogs::MsgBox("Output Form Name can't be the same as the original!", kCritical,
                        "File Name Error");
        return false;
    }
    FormText file(sourceText);
    CollectControlBlocks(file, 'B', 'M');
    CollectMarkedControlProcs(file);

    std::string targetText;
    try {
        targetText = fs::ReadFileBytes(target);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open " + target, kCritical, "Paste Menu Error");
        return false;
    }
    std::string out;
    switch (SpliceMenu(targetText, s.gMenuBlockText, s.gProcText, out)) {
    case SpliceResult::HasMenu:
        core::ShowNotice("Error Copying Menu",
                         "The form that you are attempting to copy a Menu "
                         "to, already has a menu.  You can't have two menus!");
        return false;
    case SpliceResult::NoFormEnd:
        dialogs::MsgBox(target + " is not a form file: its description has no closing End line.",
                        kCritical, "Paste Menu Error");
        return false;
    case SpliceResult::Done:
        break;
    }
    try {
        fs::ReplaceFileSafely(target, out);
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("Can't write " + target + "\n" + e.description(), kCritical,
                        "Paste Menu Error");
        return false;
    }
    return true;
}

} // namespace clonegen
