/*
 * Supplies fixed tables that describe the text boxes and writes the entered texts into the
 * settings file. Each table is built on first use and handed out by reference, so callers share
 * one constant copy. The keys in the rows are those that the settings reader looks up, so a key
 * renamed here must be renamed there as well.
 */
#include "core/setupboxes.h"

#include "core/settings.h"
#include "platform/profile.h"
#include "vbrt/strings.h"

namespace core {

// Row order matters, as the keys are written in it. The limits just fit the design texts of the
// keystroke rows: "%FS" has 3 characters and "%FP%C{ENTER}" has 12.
const std::array<SetupBoxLayout, 12>& LanguageBoxTable() {
    static const std::array<SetupBoxLayout, 12> table = {{
        {"txtVBDesign",
         {"Design Mode Caption"},
         "Microsoft Visual Basic [design]",
         0,
         "VBDesignName",
         false},
        {"txtVBBreak",
         {"Break Mode Caption"},
         "Microsoft Visual Basic [break]",
         0,
         "VBBreakName",
         false},
        {"txtFileSave", {"&File", " &Save"}, "%FS", 3, "FileSave", true},
        {"txtFileRemove", {"&File", " &Remove"}, "%FR", 3, "FileRemove", true},
        {"txtFilePrintCode", {"&File", " &Print ", "&Code"}, "%FP%C{ENTER}", 12, "FilePrint", true},
        {"txtViewProject", {"&View", "P&roject"}, "%VR", 3, "ViewProject", true},
        {"txtViewToolbox", {"&View", "Toolbo&x"}, "%VX", 3, "ViewToolbox", true},
        {"txtEditCopy", {"&Edit", " &Copy"}, "%EC", 3, "CopyToClipboard", true},
        {"txtEditCut", {"&Edit", "Cu&t"}, "%ET", 3, "CutToClipboard", true},
        {"txtEditPaste", {"&Edit", "&Paste"}, "%EP", 3, "PasteFromClipboard", true},
        {"txtEditFind", {"&Edit", "&Find"}, "%EF", 3, "EditFind", true},
        {"txtCloseWindows", {"Close Windows"}, "%-C", 3, "CloseWindows", true},
    }};
    return table;
}

const SetupBoxLayout& TabSizeBox() {
    // A limit of one character keeps the entry far inside the 16-bit range that reading the tab
    // size demands.
    static const SetupBoxLayout box = {"txtTabSize", {"Tab Length"}, "3", 1, "TabSize", false};
    return box;
}

const std::array<SetupBoxLayout, 2>& UserBoxTable() {
    // The limit is the fixed name length, so a name that fits the box is not cut when it is read
    // back.
    static const std::array<SetupBoxLayout, 2> table = {{
        {"txtUserName", {"User Name"}, "", static_cast<int>(kNameLength), "UserName", false},
        {"txtCompanyName",
         {"Company Name"},
         "",
         static_cast<int>(kNameLength),
         "CompanyName",
         false},
    }};
    return table;
}

bool WriteSetupEntries(const std::string& section, const std::vector<SetupEntry>& entries) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const SetupEntry& entry : entries) {
        // Names are held padded to 30 characters; trimming writes "Ann Smith" with 9.
        values.emplace_back(entry.key, vbrt::Trim(entry.text));
    }
    return platform::profile::WritePrivateProfileStrings(section, values, SettingsFile());
}

std::size_t FocusSelectionLength(const std::string& text) {
    // For the same padded name this gives 9, so the padding stays outside the selection; a box of
    // blanks gives 0.
    return vbrt::Trim(text).size();
}

} // namespace core
