#include "designers/helpcontextid.h"

#include "core/loadedforms.h"
#include "core/mainstate.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "designers/contextids.h"
#include "designers/designerpattern.h"
#include "ide/extensibility.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "vbrt/modulestate.h"

namespace designers {

namespace forms = platform::forms;
namespace fs = platform::fs;

HelpContextState& modHelpContext() {
    return vbrt::ModuleState<HelpContextState>();
}

frmHelpContextID::frmHelpContextID() : Form("frmHelpContextID") {
    HelpContextID = 1704; // its help topic
    SetCaption("Mendwright Set Help Context ID");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 4065, 1095);

    Label2 = new forms::Label(this, "Label2");
    Label2->SetCaption("Select Help Topic:");
    Label2->Move(60, 60, 1500, 210);
    cbSelectHelpTopic = new forms::ComboBox(this, "cbSelectHelpTopic");
    // Sorting decides which topic LoadContextIds preselects: List(0) is the first by name, not the
    // first in the file.
    cbSelectHelpTopic->SetSorted(true);
    cbSelectHelpTopic->Move(60, 270, 3855, 315);
    pbSetIndex = new forms::SSCommand(this, "pbSetIndex");
    pbSetIndex->SetCaption("Set Index");
    pbSetIndex->Move(60, 630, 1000, 330);
    pbOpenRTF = new forms::SSCommand(this, "pbOpenRTF");
    pbOpenRTF->SetCaption("Open Context File");
    pbOpenRTF->Move(1120, 630, 1600, 330);
    SSCommand3 = new forms::SSCommand(this, "SSCommand3");
    SSCommand3->SetCaption("Help");
    SSCommand3->Move(2780, 630, 700, 330);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(3540, 600, 375, 375);
    CMDialog1 = new forms::CommonDialog(this, "CMDialog1");

    WireHelp(*SSCommand3, *Image1);
    pbOpenRTF->onClick = [this] { LoadContextIds(); };
    pbSetIndex->onClick = [this] { SetIndex(); };
    cbSelectHelpTopic->onClick = [this] { TopicClick(); };
}

void frmHelpContextID::Form_Load() {
    core::modMain().gHelpTopicFormOpen = true;
    // The unload callback goes through HelpContextID() instead of capturing this, so it holds no
    // pointer to a particular window.
    core::SetFormLoaded("frmHelpContextID", [] { designers::HelpContextID().Unload(); });
    core::CenterForm(*this);
    core::SetOnTop(*this);
}

void frmHelpContextID::Form_Unload(int&) {
    core::modMain().gHelpTopicFormOpen = false;
    core::ClearFormLoaded("frmHelpContextID");
}

// Form_Unload clears the same flag; passing true clears it before the unload begins.
void frmHelpContextID::CloseWindow(bool clearOpenFlag) {
    if (clearOpenFlag) {
        core::modMain().gHelpTopicFormOpen = false;
    }
    Unload();
}

void frmHelpContextID::LoadContextIds() {
    try {
        CMDialog1->DialogTitle = "Open File";
        CMDialog1->FileName = "";
        CMDialog1->Filter = "Include (*.hh;*.bas;*.rtf)|*.hh;*.bas;*.rtf";
        CMDialog1->Action(forms::CommonDialog::kOpen);
    } catch (const std::exception&) {
        CloseWindow(true);
        return;
    }
    const std::string path = CMDialog1->FileName;
    if (core::Emty(vbrt::Variant(path))) {
        CloseWindow(false);
        return;
    }
    const int file = fs::FreeFile();
    try {
        fs::Open(path, fs::Mode::Input, file);
    } catch (const std::exception&) {
        platform::dialogs::MsgBox("Can't open Help Context File: \n" + path, 16,
                                  "Project File Error");
        CloseWindow(true);
        return;
    }
    try {
        cbSelectHelpTopic->Clear();
        const ContextFileKind kind = ContextFileKindOf(path);
        if (kind == ContextFileKind::Unknown) {
            platform::dialogs::MsgBox("Unknown Context ID File Type!", 16, "Unknown File Type");
            fs::Close(file);
            CloseWindow(false);
            return;
        }
        ContextLineReader reader{[file] { return fs::Eof(file); },
                                 [file] { return fs::LineInput(file); }};
        ReadContextItems(kind, reader,
                         [this](const std::string& item) { cbSelectHelpTopic->AddItem(item); });
        fs::Close(file);
        if (cbSelectHelpTopic->ListCount() == 0) {
            cbSelectHelpTopic->SetText("");
            platform::dialogs::MsgBox("No help topics were found in " + path + ".", 48,
                                      "No Help Topics");
            return;
        }
        cbSelectHelpTopic->SetText(cbSelectHelpTopic->List(0));
        try {
            modHelpContext().gHelpContextID = TopicNumber(cbSelectHelpTopic->Text());
        } catch (const std::exception&) {
            // a first topic without a number leaves the number as it was, as its click does
        }
    } catch (const std::exception& e) {
        try {
            fs::Close(file);
        } catch (const std::exception&) {
        }
        core::ShowSystemError(e, "LoadContextIds");
    }
}

void frmHelpContextID::TopicClick() {
    const std::string text = cbSelectHelpTopic->Text();
    // Items read "name, number"; a topic without a context ID has no comma, so there is nothing to
    // parse.
    if (text.find(',') == std::string::npos) {
        platform::dialogs::MsgBox("Your RTF File has no Context IDs!", 16, "Invalid RTF");
        return;
    }
    try {
        modHelpContext().gHelpContextID = TopicNumber(text);
    } catch (const std::exception&) {
        // the number stays as it was
    }
}

// Walks from the environment to the active form's selection and gives up silently if a link is
// null or throws, for example when no form is open.
void frmHelpContextID::SetIndex() {
    std::shared_ptr<ide::ControlCollection> selected;
    try {
        const auto app = core::modMain().gVBInstance;
        const auto project = app ? app->ActiveProject() : nullptr;
        const auto form = project ? project->ActiveForm() : nullptr;
        selected = form ? form->SelectedControls() : nullptr;
    } catch (const std::exception&) {
        return;
    }
    if (!selected) {
        return;
    }
    const vbrt::Variant number(modHelpContext().gHelpContextID);
    int count = 0;
    try {
        count = selected->Count();
    } catch (const std::exception&) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Each property has its own try, so a control that refuses one of them still gets the
        // other, and the remaining controls are still written.
        for (const char* property : {"WhatsThisHelpID", "HelpContextID"}) {
            try {
                selected->Item(i)->Properties()->Item(property)->SetValue(number);
            } catch (const std::exception&) {
                // a refused write is skipped
            }
        }
    }
}

forms::FormRef<frmHelpContextID>& HelpContextID() {
    // Being a local static, the reference outlives any one window and is the same for every
    // caller.
    static forms::FormRef<frmHelpContextID> ref;
    return ref;
}

} // namespace designers
