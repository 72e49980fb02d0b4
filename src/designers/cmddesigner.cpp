#include "designers/cmddesigner.h"

#include "core/helppicture.h"
#include "core/loadedforms.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "designers/designerpattern.h"
#include "designers/designerstate.h"
#include "designers/dialogcode.h"
#include "vbrt/runtime.h"

namespace designers {

namespace forms = platform::forms;

namespace {

forms::SSCommand* Button(QWidget* form, const char* name, const char* caption, double left) {
    auto* button = new forms::SSCommand(form, name);
    button->SetCaption(caption);
    button->Move(left, 3060, 1155, 375);
    return button;
}

// Runs one step of a test whose errors are ignored.
template <class Step> void Ignoring(Step step) {
    // Drops standard exceptions only; anything else still leaves the step.
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

frmCMDDesigner::frmCMDDesigner() : Form("frmCMDDesigner") {
    HelpContextID = 1702; // its help topic
    SetCaption("Mendwright Common Dialog Designer");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 6540, 3900);

    Frame3D2 = new forms::SSFrame(this, "Frame3D2");
    Frame3D2->SetCaption("Dialog Type");
    Frame3D2->Move(120, 60, 2055, 1935);
    const char* names[] = {"rbOpenFile", "rbSaveAs", "rbColor", "rbFont", "rbPrinter", "rbHelp"};
    const char* captions[] = {"Open File Dialog", "Save As Dialog", "Color Dialog",
                              "Font Dialog",      "Printer Dialog", "Help Function"};
    forms::SSOption** options[] = {&rbOpenFile, &rbSaveAs, &rbColor, &rbFont, &rbPrinter, &rbHelp};
    for (int i = 0; i < 6; ++i) {
        *options[i] = new forms::SSOption(Frame3D2, names[i]);
        (*options[i])->SetCaption(captions[i]);
        (*options[i])->Move(120, 240 + i * 270, 1815, 255);
    }
    rbOpenFile->SetValue(true);

    lblDialogCaption = new forms::Label(this, "lblDialogCaption");
    lblDialogCaption->SetCaption("Dialog Caption");
    lblDialogCaption->Move(2280, 60, 4095, 210);
    txtTitle = new forms::TextBox(this, "txtTitle");
    txtTitle->SetText("Open");
    txtTitle->Move(2280, 270, 4095, 300);
    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("Flags (Multiple Selections Allowable)");
    Label1->Move(2280, 630, 4095, 210);
    lbFlagList = new forms::ListBox(this, "lbFlagList", -1, 1);
    lbFlagList->Move(2280, 840, 4095, 1155);
    lblFilter = new forms::Label(this, "lblFilter");
    lblFilter->SetCaption("Filter");
    lblFilter->Move(120, 2100, 1000, 210);
    cbFilter = new forms::ComboBox(this, "cbFilter");
    cbFilter->Move(120, 2310, 6255, 315);
    CommonDialog1 = new forms::CommonDialog(this, "CommonDialog1");

    pbTest = Button(this, "pbTest", "Test", 120);
    pbShowCode = Button(this, "pbShowCode", "Show Code", 1380);
    pbPaintIt = Button(this, "pbPaintIt", "Paint It", 2640);
    pbExit = Button(this, "pbExit", "Exit", 3900);
    SSCommand3 = Button(this, "SSCommand3", "Help", 5160);
    SSCommand3->Move(5160, 3060, 735, 375);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(6000, 3060, 375, 375);
    core::ShowHelpPicture(*Image1);

    for (int i = 0; i < 6; ++i) {
        const int type = i + 1;
        (*options[i])->onClick = [this, type] { ChooseType(type); };
    }
    EnterMovesOn(*txtTitle);
    SelectOnFocus(*txtTitle);
    WireHelp(*SSCommand3, *Image1);
    pbTest->onClick = [this] { TestDialog(); };
    pbShowCode->onClick = [this] { ShowGeneratedCode(GenerateDialogCode()); };
    pbPaintIt->onClick = [this] {
        modDesigners().gGeneratedCode = GenerateDialogCode();
        PaintCode(*this, modDesigners().gGeneratedCode);
    };
    pbExit->onClick = [this] { Unload(); };
}

void frmCMDDesigner::Form_Load() {
    // The unload step goes through CMDDesigner() and captures no pointer to this form.
    core::SetFormLoaded("frmCMDDesigner", [] { CMDDesigner().Unload(); });
    for (const std::string& filter : DialogFilters()) {
        cbFilter->AddItem(filter);
    }
    // Comes after the list is filled, so the form opens with an empty filter and not with one of
    // the entries.
    cbFilter->SetText("");
    core::CenterForm(*this);
    // The option shown selected is the type chosen, with its flags listed.
    ChooseType(kOpenFile);
}

// The int& argument is left untouched, so this form does not ask to stay open.
void frmCMDDesigner::Form_Unload(int&) {
    core::ClearFormLoaded("frmCMDDesigner");
}

void frmCMDDesigner::ChooseType(int type) {
    struct TypeLook {
        bool filter;
        const char* label;
        const char* title;
    };
    static const TypeLook looks[] = {
        {true, "Dialog Caption", "Open File"},
        {true, "Dialog Caption", "Save As"},
        {false, "Dialog Caption", "Color"},
        {false, "Dialog Caption", "Font"},
        {false, "Dialog Caption", "Print Setup"},
        {false, "Help File Path && FileName", "c:\\MyAppDir\\MyApp.hlp"},
    };
    // Not range checked: type must be 1 to 6, one for each row, so type 3 gives the "Color" row.
    const TypeLook& look = looks[type - 1];
    dialogType_ = type;
    cbFilter->SetEnabled(look.filter);
    lblDialogCaption->SetCaption(look.label);
    // Replaces whatever the user had typed, as the text has another meaning for the help type.
    txtTitle->SetText(look.title);
    // Without this the flags of the type before would stay in the list and could be selected for
    // the new one.
    lbFlagList->Clear();
    for (const std::string& item : DialogFlagItems(type)) {
        lbFlagList->AddItem(item);
    }
}

std::vector<std::string> frmCMDDesigner::SelectedItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < lbFlagList->ListCount(); ++i) {
        if (lbFlagList->Selected(i)) {
            items.push_back(lbFlagList->List(i));
        }
    }
    return items;
}

std::string frmCMDDesigner::GetFlagsText() const {
    // Reads the selection anew on each call, so the code reflects the list as it stands then.
    return FlagsText(SelectedItems());
}

std::int32_t frmCMDDesigner::GetFlags() const {
    try {
        // A failure is reported here and counts as 0, so TestDialog goes on to open its dialog
        // without flags.
        return FlagsValue(SelectedItems());
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "GetFlags");
        return 0;
    }
}

std::string frmCMDDesigner::GenerateDialogCode() const {
    return DialogCode(dialogType_, txtTitle->Text(), cbFilter->Text(), GetFlagsText());
}

void frmCMDDesigner::TestDialog() {
    forms::CommonDialog& dlg = *CommonDialog1;
    const std::string caption = txtTitle->Text();
    try {
        switch (dialogType_) {
        case kOpenFile:
        case kSaveAs:
            dlg.DialogTitle = caption;
            // Cleared so that a name left by an earlier test is not offered again.
            dlg.FileName = "";
            dlg.Filter = cbFilter->Text();
            dlg.Flags = GetFlags();
            // The type serves as the action number too, which lets open and save share this
            // branch.
            dlg.Action(dialogType_);
            break;
        case kColor:
            dlg.DialogTitle = caption;
            dlg.Flags = GetFlags();
            dlg.Action(kColor);
            break;
        case kFont: {
            dlg.DialogTitle = caption;
            const std::int32_t flags = GetFlags();
            // With no flags selected 3 is sent instead of 0; a selection that gives 4, say, goes
            // through unchanged.
            dlg.Flags = flags == 0 ? 3 : flags;
            // An error from showing this dialog is dropped, while one from the open, save, color
            // or help dialog reaches the catch below and is reported.
            Ignoring([&] { dlg.Action(kFont); });
            break;
        }
        case kPrinter:
            dlg.DialogTitle = caption;
            Ignoring([&] { dlg.Flags = GetFlags(); });
            dlg.Min = 1;
            dlg.Max = 32767;
            Ignoring([&] { dlg.Action(kPrinter); });
            break;
        case kHelp:
            // For this type the title box holds the path of the help file, so the same text goes
            // to App() and to the dialog.
            vbrt::App().HelpFile = caption;
            dlg.HelpFile = caption;
            dlg.HelpCommand = 3;
            dlg.Flags = GetFlags();
            dlg.Action(kHelp);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "TestDialog");
    }
}

forms::FormRef<frmCMDDesigner>& CMDDesigner() {
    // Created on the first call and shared by every later one.
    static forms::FormRef<frmCMDDesigner> ref;
    return ref;
}

} // namespace designers
