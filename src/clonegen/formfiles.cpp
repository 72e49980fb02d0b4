#include "clonegen/formfiles.h"

#include "clonegen/formengine.h"
#include "clonegen/textkernelsdeletecontrols.h"
#include "clonegen/textkernelsformclone.h"
#include "clonegen/textkernelsmenusplice.h"
#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/formremoval.h"
#include "core/pleasewait.h"
#include "core/projectcomponents.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "vbrt/error.h"

#include <cctype>

namespace clonegen {

namespace dialogs = platform::dialogs;
namespace fs = platform::fs;

namespace {

using kernels::Trimmed;

// These are Visual Basic's MsgBox icon values. Passed alone they leave the button part at 0, which
// is a single OK button.
constexpr int kCritical = 16;
constexpr int kExclamation = 48;

std::string Folder(const std::string& path) {
    // The closing "\" is kept so that a file name can be appended directly: "C:\work\a.vbp" gives
    // "C:\work\". A bare file name gives "", and the result then stays relative.
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Asks before a file that exists is replaced; its old text then goes to its backup.
bool MayReplace(const std::string& path, const std::string& backup) {
    if (!fs::FileExists(path)) {
        return true;
    }
    // This comes before the question, so the user is not asked about a replacement that would then
    // be refused.
    if (core::RefuseReadOnly(path, "Clone Form")) {
        return false;
    }
    return dialogs::MsgBox(path + " already exists.\nReplace it?  Its old text is kept as " +
                               backup + ".",
                           dialogs::vbYesNo + dialogs::vbQuestion, "Clone Form") == dialogs::vbYes;
}

} // namespace

std::vector<std::string> ProjectComponentNames(const std::string& projectFile) {
    std::vector<std::string> names;
    for (const core::ProjectComponent& c : core::ProjectComponents(projectFile)) {
        if (!core::IsCodeComponent(c.entry)) {
            continue;
        }
        std::string name = c.name;
        // A file the project lists but that is not there holds no name; one that is there but
        // can't be read raises its error, since its name can't be checked.
        if (name.empty() && fs::FileExists(c.path)) {
            name = core::FormNameOf(fs::ReadFileBytes(c.path));
        }
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

void PickFileToClone(const std::string& filter, const std::string& title,
                     dialogs::CommonDialog& dialog, const AddToProject& add,
                     const std::string& projectFile) {
    // It stays false when the dialog throws, so an error is treated like a cancelled dialog.
    bool picked = false;
    try {
        dialog.DialogTitle = title;
        dialog.FileName = "";
        dialog.Filter = filter;
        picked = dialog.Action(dialogs::CommonDialog::kOpen);
    } catch (const vbrt::VbError&) {
    }
    // A cancelled dialog asks for nothing more.
    if (picked && !dialog.FileName.empty()) {
        // CloneFileAs takes the path by reference and sets the dialog's FileName to its own
        // proposal, so passing the member itself would change the source path midway.
        const std::string source = dialog.FileName; // the dialog is used again
        CloneFileAs(source, dialog, add, projectFile);
    }
    // This is reached after a cancelled dialog as well, so the marks of an earlier copy do not
    // outlive the command.
    if (Engine().gControlsCopied) {
        EmptyMarks();
    }
}

void CloneFileAs(const std::string& sFile, dialogs::CommonDialog& dialog, const AddToProject& add,
                 const std::string& projectFile) {
    std::string source;
    try {
        source = fs::ReadFileBytes(sFile);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open file: " + sFile, kCritical, "Open Error");
        return;
    }
    platform::events::SetMousePointer(0);

    std::string newPath;
    try {
        dialog.FileName = "NewFile.FRM";
        dialog.DialogTitle = "Select or Enter Name for New Object";
        dialog.Filter = "*.FRM";
        if (!dialog.Action(dialogs::CommonDialog::kSave)) {
            return;
        }
        newPath = dialog.FileName;
    } catch (const vbrt::VbError& e) {
        if (e.number() == dialogs::cdlCancel) {
            return;
        }
        newPath = dialog.FileName;
    }
    if (newPath.empty() || newPath.find("NewFile") != std::string::npos) {
        dialogs::MsgBox("You must select a Filename for your New Object!", kCritical,
                        "Input Error");
        return;
    }
    if (core::SamePath(newPath, sFile)) {
        dialogs::MsgBox("Cloned Form Name can't be the same as the original!", kCritical,
                        "File Name Error");
        return;
    }
    // The companion: the one the source names, copied under the clone's file name.
    const std::string reference = CompanionReference(source);
    const std::string companionSource = reference.empty() ? "" : Folder(sFile) + reference;
    const std::string companionTarget = Folder(newPath) + vbrt::UCase(FileTitle(newPath)) + ".FRX";
    // Neither file of the clone may be one the project or the source holds: the environment
    // would go on showing their old text and write it back. Without the project's files and
    // names the new ones cannot be checked.
    std::vector<core::ProjectComponent> components;
    std::vector<std::string> usedNames;
    std::string projectName;
    try {
        components = core::ProjectComponents(projectFile);
        usedNames = ProjectComponentNames(projectFile);
        projectName = core::ProjectName(projectFile);
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("Can't read " + projectFile + "\n" + e.description() +
                            "\nThe form has not been cloned.",
                        kCritical, "Clone Error");
        return;
    }
    auto heldBy = [&](const std::string& path) -> std::string {
        if (!companionSource.empty() && core::SamePath(path, companionSource)) {
            return "the binary file of " + sFile;
        }
        for (const core::ProjectComponent& c : components) {
            if (core::SamePath(path, c.path)) {
                return "a file of your project";
            }
            if (c.entry == core::ProjectEntry::Form &&
                core::SamePath(path, WithExtension(c.path, ".frx"))) {
                return "the binary file of " + c.path;
            }
        }
        return {};
    };
    for (const std::string& path : {newPath, reference.empty() ? std::string() : companionTarget}) {
        const std::string held = path.empty() ? std::string() : heldBy(path);
        if (!held.empty()) {
            dialogs::MsgBox(path + " is " + held + "; choose another name for the clone.",
                            kCritical, "File Name Error");
            return;
        }
    }
    const std::string internalName =
        dialogs::InputBox("Enter Internal Name for Cloned Object.", "Internal Name", "CloneName");
    if (internalName.empty()) {
        dialogs::MsgBox("You must choose a name for Cloned Object!", kExclamation, "Input Error");
        return;
    }
    if (!IsValidFormName(internalName)) {
        dialogs::MsgBox(internalName + " is not a valid name: a name begins with a letter and "
                                       "holds only letters, digits and \"_\".",
                        kExclamation, "Input Error");
        return;
    }
    if (core::IsReservedWord(internalName)) {
        dialogs::MsgBox(internalName + " is a reserved word of the language; choose another name.",
                        kExclamation, "Input Error");
        return;
    }
    if (vbrt::UCase(projectName) == vbrt::UCase(internalName)) {
        dialogs::MsgBox(internalName + " is the name of your project; choose another name.",
                        kExclamation, "Input Error");
        return;
    }
    for (const std::string& used : usedNames) {
        if (vbrt::UCase(used) == vbrt::UCase(internalName)) {
            dialogs::MsgBox(internalName +
                                " is already the name of a component of your project; choose "
                                "another name.",
                            kExclamation, "Input Error");
            return;
        }
    }
    std::string caption = dialogs::InputBox("Please enter the Caption for your new form.",
                                            "New Form Caption", "New Form Caption");
    if (caption.empty()) {
        caption = "Cloned from " + OldCaption(source);
    }

    const ClonedForm clone = CloneFormText(source, caption, internalName,
                                           reference.empty() ? "" : FileTitle(newPath) + ".FRX");
    std::string companion;
    if (clone.hasCompanion) {
        try {
            companion = fs::ReadFileBytes(companionSource);
        } catch (const vbrt::VbError& e) {
            dialogs::MsgBox("Can't read " + companionSource + ", the binary file of " + sFile +
                                "\n" + e.description() + "\nThe form has not been cloned.",
                            kCritical, "Clone Error");
            return;
        }
    }
    const std::string formBackup = WithExtension(newPath, ".bk$");
    const std::string companionBackup = WithExtension(newPath, ".bx$");
    if (!MayReplace(newPath, formBackup) ||
        (clone.hasCompanion && !MayReplace(companionTarget, companionBackup))) {
        return;
    }

    // The form and its companion go in together, both or neither; a file that is replaced
    // keeps its old text as its backup.
    std::vector<fs::Replacement> files;
    if (clone.hasCompanion) {
        files.push_back({companionTarget, companion, companionBackup});
    }
    files.push_back({newPath, clone.text, formBackup});
    try {
        fs::ReplaceFilesWithBackups(files);
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("Can't write " + newPath + "\n" + e.description() +
                            "\nThe form has not been cloned.",
                        kCritical, "Clone Error");
        return;
    }
    bool added = false;
    try {
        if (add) {
            add(newPath);
            added = true;
        }
    } catch (const vbrt::VbError&) {
    }
    if (!added) {
        dialogs::MsgBox(sFile + " has been cloned as " + newPath +
                            ",\nbut the clone can't be added to your project.",
                        kCritical, "Clone Error");
        return;
    }
    dialogs::MsgBox(sFile + " has been cloned as " + newPath + "\nand added to your project.",
                    kExclamation, "Clone Complete");
}

bool BackUpFormFile(const std::string& formFile, bool withCompanion, const std::string& title) {
    try {
        // Both backups are written together or not at all, so they always match.
        std::vector<std::pair<std::string, std::string>> backups = {
            {WithExtension(formFile, ".bk$"), fs::ReadFileBytes(formFile)}};
        const std::string frx = WithExtension(formFile, ".frx");
        if (withCompanion && fs::FileExists(frx)) {
            backups.emplace_back(WithExtension(formFile, ".bx$"), fs::ReadFileBytes(frx));
        }
        fs::ReplaceFilesSafely(backups);
        return true;
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("Can't back up " + formFile + "\n" + e.description(), kCritical, title);
        return false;
    }
}

bool DeleteControlsProc(const std::string& formFile, std::vector<std::string>* dropped) {
    std::string text;
    try {
        text = fs::ReadFileBytes(formFile);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Cant open " + formFile + "\nin DeleteControlsProc!", kCritical,
                        "DeleteControls Failure");
        return false;
    }
    try {
        // The new text is complete before the replacement starts, so an error while it is built
        // leaves the file unchanged. The marks must be in the engine's state before the call, and
        // no backup is made here.
        fs::ReplaceFileSafely(formFile,
                              RemoveMarkedProcs(text, Engine().gCloneMarkedControls, dropped));
    } catch (const vbrt::VbError& e) {
        dialogs::MsgBox("DeleteControlsProc Error\n" + e.description(), kCritical,
                        "DeleteControls Failure");
        return false;
    }
    return true;
}

bool BuildMenuPaste(const std::string& target, const std::string& source, std::string& out,
                    std::vector<std::string>* skipped) {
    EngineState& s = Engine();
    std::string sourceText;
    try {
        sourceText = fs::ReadFileBytes(source);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open " + source, kCritical, "Paste Menu Error");
        return false;
    }
    EmptyMarks();
    if (core::SamePath(target, source)) {
        dialogs::MsgBox("Output Form Name can't be the same as the original!", kCritical,
                        "File Name Error");
        return false;
    }
    // The menu items' names are the marks whose procedures go with the menu.
    const MenuBlocks menus = s.gCopyMenu ? CollectControlBlocks(sourceText) : MenuBlocks{};
    for (const std::string& name : menus.names) {
        s.gCloneMarkedControls.push_back(ControlObject{name, 0, 0, "VB.Menu"});
    }
    const std::string procText = CollectMarkedControlProcs(sourceText, s.gCloneMarkedControls);
    if (Trimmed(menus.text).empty()) {
        dialogs::MsgBox("No menu was copied from " + source + ", so " + target +
                            " has not been changed.",
                        kExclamation, "Paste Menu Error");
        return false;
    }

    std::string targetText;
    try {
        targetText = fs::ReadFileBytes(target);
    } catch (const vbrt::VbError&) {
        dialogs::MsgBox("Can't open " + target, kCritical, "Paste Menu Error");
        return false;
    }
    switch (SpliceMenu(targetText, menus.text, procText, out, skipped)) {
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
    return !core::RefuseReadOnly(target, "Paste Menu Error");
}

bool WriteMenuPaste(const std::string& target, const std::string& text) {
    // The old form becomes its backup once the new one is in place.
    const std::string backup = WithExtension(target, ".bk$");
    try {
        fs::ReplaceFilesWithBackups({{target, text, backup}});
    } catch (const vbrt::VbError& e) {
        const bool backupFailed = e.description().ends_with(": " + fs::FullPath(backup));
        dialogs::MsgBox((backupFailed ? "Can't back up " : "Can't write ") + target + "\n" +
                            e.description(),
                        kCritical, "Paste Menu Error");
        return false;
    }
    return true;
}

bool PasteMenuIntoFile(const std::string& target, const std::string& source) {
    std::string out;
    // The && keeps the order: the target is backed up and written only after the whole new text
    // has been built and accepted.
    return BuildMenuPaste(target, source, out) && WriteMenuPaste(target, out);
}

} // namespace clonegen
