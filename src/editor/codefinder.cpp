#include "editor/codefinder.h"

#include "core/environment.h"
#include "core/helpcontents.h"
#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/programicon.h"
#include "core/projectline.h"
#include "core/selectdirectory.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "editor/codesearch.h"
#include "editor/editorfile.h"
#include "editor/editorstate.h"
#include "editor/sourcefiles.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/textbox.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "vbrt/strings.h"

#include <QKeySequence>
#include <QPointer>

namespace editor {

namespace forms = platform::forms;
namespace dialogs = platform::dialogs;
namespace events = platform::events;
namespace fs = platform::fs;

namespace {

constexpr int kHourglass = 11;

// Both access functions at the end go through this one reference, which is created on first use.
forms::FormRef<frmCodeFinder>& CodeFinderRef() {
    static forms::FormRef<frmCodeFinder> ref;
    return ref;
}

void NoSearchText() {
    dialogs::MsgBox("You have not entered a search string!", dialogs::vbCritical, "Search Aborted");
}

} // namespace

frmCodeFinder::frmCodeFinder() : Form("frmCodeFinder") {
    SetCaption("Mendwright Code Finder");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetIcon(core::ProgramIcon());
    Move(0, 0, 6840, 3015);

    auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* l = new forms::Label(ClientArea(), name);
        l->Move(left, top, width, 255);
        l->SetCaption(caption);
        return l;
    };
    label("Label1", "Search Path:", 120, 120, 1100);
    lblSearchPath = label("lblSearchPath", "", 1260, 120, 5300);
    label("Label2", "File:", 120, 420, 1100);
    lblFile = label("lblFile", "", 1260, 420, 2000);
    label("Label3", "Procedure:", 120, 720, 1100);
    lblProcedure = label("lblProcedure", "", 1260, 720, 2000);
    label("Label4", "Line Number:", 120, 1020, 1100);
    lblLineNumber = label("lblLineNumber", "", 1260, 1020, 2000);
    label("Label5", "Code:", 120, 1320, 1100);
    txtCode = new forms::TextBox(ClientArea(), "txtCode");
    txtCode->Move(120, 1560, 6400, 315);
    txtCode->SetFontBold(true);

    auto* frame = new forms::SSFrame(ClientArea(), "Frame1");
    frame->Move(3480, 360, 3060, 1080);
    frame->SetCaption("Find Type");
    rbAllInstances = new forms::OptionButton(frame, "rbAllInstances");
    rbAllInstances->Move(120, 240, 2600, 240);
    rbAllInstances->SetCaption("All Instances");
    // The default choice. SearchFile tests the other two buttons and takes All Instances when
    // neither is set.
    rbAllInstances->SetValue(true);
    rbShowDefinitions = new forms::OptionButton(frame, "rbShowDefinitions");
    rbShowDefinitions->Move(120, 500, 2600, 240);
    rbShowDefinitions->SetCaption("Show Definitions");
    rbShowAssignments = new forms::OptionButton(frame, "rbShowAssignments");
    rbShowAssignments->Move(120, 760, 2600, 240);
    rbShowAssignments->SetCaption("Show Assignments");

    // One row of buttons, each as wide as its caption needs.
    auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = new forms::SSCommand(ClientArea(), name);
        b->Move(left, 2040, width, 375);
        b->SetCaption(caption);
        return b;
    };
    // Each button starts 40 units after the one before ends: 120 + 960 + 40 = 1120, then 1120 +
    // 1060 + 40 = 2220. A wider caption means moving every button to its right.
    pbSelectProject = button("pbSelectProject", "Select Project", 120, 960);
    pbSelectDirectory = button("pbSelectDirectory", "Select Directory", 1120, 1060);
    pbFind = button("pbFind", "Find", 2220, 600);
    pbStopSearch = button("pbStopSearch", "Stop Search", 2860, 820);
    pbFindNext = button("pbFindNext", "Find Next", 3720, 760);
    pbClose = button("pbClose", "Close", 4520, 600);
    SSCommand3 = button("SSCommand3", "Help", 5160, 600);
    Image1 = new forms::Image(ClientArea(), "Image1");
    Image1->Move(6000, 2040, 480, 480);
    Image1->SetPicture(core::ProgramPixmap(32));
    CMDialog1 = new forms::CommonDialog(this, "CMDialog1");

    // No check of searching_ here, unlike the menu line: SearchCode disables this button while it
    // runs.
    pbFind->onClick = [this] { Find(true); };
    pbFindNext->onClick = [this] { FindNext(); };
    pbStopSearch->onClick = [this] { Stop(); };
    pbClose->onClick = [this] { Unload(); };
    pbSelectProject->onClick = [this] { SelectProject("MAK Files (*.MAK;*.VBP)|*.mak;*.vbp"); };
    pbSelectDirectory->onClick = [this] { SelectDirectory(); };
    SSCommand3->onClick = [] { platform::keys::SendKeys("{F1}", true); };
    Image1->onClick = [] { core::ShowHelpContents(); };
    BuildMenus();
}

void frmCodeFinder::BuildMenus() {
    auto* file = new forms::Menu(this, "mnuFile", "&File");
    auto* find = new forms::Menu(this, "mnuFind", "F&ind");
    auto line = [this](forms::Menu* parent, const char* name, const char* caption,
                       const char* shortcut, std::function<void()> act) {
        auto* m = new forms::Menu(parent, name, caption);
        // Lines without a shortcut, such as the separator, pass an empty string.
        if (*shortcut) {
            m->SetShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        }
        m->onClick = std::move(act);
        menus_.push_back(m);
    };
    line(file, "mnuSelectProject", "Select &Project", "Ctrl+P",
         [this] { SelectProject("MAK Files (*.MAK)|*.mak"); });
    line(file, "mnuSelectDirectory", "Select &Directory", "Ctrl+D", [this] { SelectDirectory(); });
    line(file, "mnuSep1", "-", "", nullptr);
    line(file, "mnuExit", "E&xit", "Ctrl+X", [this] { Unload(); });
    line(find, "mnuFindFind", "&Find", "F2", [this] {
        // The menu stays usable while a search waits at a hit, so without this check F2 would
        // start a second search inside the first.
        if (!searching_) {
            Find(false);
        }
    });
    line(find, "mnuFindNext", "Find &Next", "F3", [this] { FindNext(); });
    line(find, "mnuStopSearch", "&Stop Search", "F4", [this] { Stop(); });
}

// Knows the lines under the two menus, not the menus themselves: "mnuFile" gives nullptr, as does
// an unknown name.
forms::Menu* frmCodeFinder::MenuLine(const std::string& name) const {
    for (forms::Menu* m : menus_) {
        if (m->Name() == name) {
            return m;
        }
    }
    return nullptr;
}

void frmCodeFinder::Form_Load() {
    // Registers a way for other code to close this window; Form_Unload takes the entry out again.
    core::SetFormLoaded("frmCodeFinder", [this] { Unload(); });
    core::CenterForm(*this);
    core::MainState& m = core::modMain();
    m.gProjectFile = core::ActiveProjectFileName(m.gProjectFile);
    lblSearchPath->SetCaption(m.gProjectFile);
}

void frmCodeFinder::Form_Unload(int&) {
    // Releases a search waiting at a hit: its loop in SearchFile sees the new state and ends the
    // search.
    state_ = kClosing;
    core::ClearFormLoaded("frmCodeFinder");
    modEditor().gCodeFindText.clear();
}

void frmCodeFinder::Find(bool yieldFirst) {
    const std::string answer =
        dialogs::InputBox("Please enter the search string that you wish to find.",
                          "Enter Search Pattern", "search pattern");
    // Lets pending events be handled after the input box has closed and before the search takes
    // over.
    if (yieldFirst) {
        events::DoEvents();
    }
    // Stored before the check, so an empty or cancelled input also discards the previous text, and
    // Find Next then reports that there is none.
    modEditor().gCodeFindText = answer;
    if (answer.empty()) {
        NoSearchText();
        return;
    }
    SearchCode();
}

void frmCodeFinder::FindNext() {
    try {
        if (modEditor().gCodeFindText.empty()) {
            NoSearchText();
            return;
        }
        // This does not search by itself. It ends the wait in SearchFile, which is further down
        // the same call stack, and that loop then looks for the next hit. With no search waiting
        // it has no effect, as SearchCode sets the state anew.
        state_ = kGoOn;
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "pbFindNext_Click");
    }
}

void frmCodeFinder::Stop() {
    // SearchCode returns early on a stop and skips its own re-enabling, so the button is released
    // here.
    pbFind->SetEnabled(true);
    state_ = kStopped;
}

void frmCodeFinder::SelectProject(const std::string& filter) {
    CMDialog1->DialogTitle = "Select Project";
    CMDialog1->FileName = "";
    CMDialog1->Filter = filter;
    core::MainState& m = core::modMain();
    // Cancelling the dialog leaves the project name and the label empty rather than restoring the
    // earlier project.
    m.gProjectFile = CMDialog1->Action(forms::CommonDialog::kOpen) ? CMDialog1->FileName : "";
    m.gSearchProject = true;
    lblSearchPath->SetCaption(m.gProjectFile);
}

void frmCodeFinder::SelectDirectory() {
    core::ShowSelectDirectory();
    // The window may have been unloaded while the directory was being chosen; then label and scope
    // stay as they are.
    if (!IsLoaded()) {
        return;
    }
    lblSearchPath->SetCaption(core::modMain().gSearchPath);
    core::modMain().gSearchProject = false;
}

void frmCodeFinder::SearchCode() {
    core::MainState& m = core::modMain();
    pbFind->SetEnabled(false);
    files_.clear();
    searching_ = true;
    std::string folder;
    try {
        if (m.gSearchProject) {
            std::string project;
            try {
                project = ReadSourceFile(m.gProjectFile);
            } catch (const std::exception&) {
                dialogs::MsgBox("Can't open " + m.gProjectFile, dialogs::vbCritical, "File Error");
                pbFind->SetEnabled(true);
                searching_ = false;
                return;
            }
            files_ = ProjectSourceFiles(project);
            folder = core::ProjectFolder(m.gProjectFile);
        } else {
            events::SetMousePointer(kHourglass);
            files_ = DirectorySourceFiles(fs::DirList(m.gSearchPath + "\\*.*"));
            folder = m.gSearchPath;
        }
        state_ = kGoOn;
        SourceFiles files(folder, files_);
        // The window is touched only at hits and messages: between them it shows nothing new.
        events::SetMousePointer(kHourglass);
        const QPointer<frmCodeFinder> self(this);
        size_t shown = files.size();
        SearchSteps steps;
        steps.kind = [this] {
            return rbShowDefinitions->Value()   ? FindType::ShowDefinitions
                   : rbShowAssignments->Value() ? FindType::ShowAssignments
                                                : FindType::AllInstances;
        };
        steps.unreadable = [&](size_t i) {
            events::SetMousePointer(0);
            dialogs::MsgBox("Can't open " + files.Path(i), dialogs::vbCritical, "File Error");
            events::SetMousePointer(kHourglass);
        };
        steps.hit = [&](size_t i, const FinderHit& hit) {
            if (shown != i) {
                lblFile->SetCaption(files.Name(i));
                shown = i;
            }
            state_ = kWaitingAtHit;
            txtCode->SetText(hit.line);
            lblLineNumber->SetCaption(vbrt::Str(hit.lineNumber));
            lblProcedure->SetCaption(hit.procedure);
            events::SetMousePointer(0);
            while (self && state_ == kWaitingAtHit) {
                events::Idle();
            }
            // The window may be gone once it was closed at the hit.
            if (!self || state_ == kClosing || state_ == kStopped) {
                return false;
            }
            events::SetMousePointer(kHourglass);
            return true;
        };
        const bool toTheEnd = SearchFiles(files, modEditor().gCodeFindText, steps);
        events::SetMousePointer(0);
        if (!toTheEnd) {
            if (self) {
                searching_ = false;
            }
            return;
        }
        dialogs::MsgBox("No more instances of search string\ncan be found.", dialogs::vbExclamation,
                        "Search Complete");
    } catch (const std::exception& e) {
        events::SetMousePointer(0);
        core::ShowSystemError(e, "SearchCode");
    }
    searching_ = false;
    if (IsLoaded()) {
        pbFind->SetEnabled(true);
    }
}

frmCodeFinder& CodeFinder() {
    return CodeFinderRef().Get();
}

frmCodeFinder* LoadedCodeFinder() {
    return CodeFinderRef().IfLoaded();
}

} // namespace editor
