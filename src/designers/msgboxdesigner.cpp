#include "designers/msgboxdesigner.h"

#include "core/loadedforms.h"
#include "core/systemerror.h"
#include "core/windowplace.h"
#include "designers/designerpattern.h"
#include "platform/dialogs.h"

namespace designers {

namespace forms = platform::forms;

namespace {

// The top is measured inside the frame, so the first option of each group sits at 240 whatever the
// frame's own place on the form.
forms::SSOption* Option(QWidget* frame, const char* name, const char* caption, double top) {
    auto* option = new forms::SSOption(frame, name);
    option->SetCaption(caption);
    option->Move(120, top, 2055, 255);
    return option;
}

forms::SSCommand* Button(QWidget* form, const char* name, const char* caption, double left,
                         double top, double width) {
    auto* button = new forms::SSCommand(form, name);
    button->SetCaption(caption);
    button->Move(left, top, width, 375);
    return button;
}

} // namespace

frmMsgBox::frmMsgBox() : Form("frmMsgBox") {
    HelpContextID = 1700; // its help topic
    SetCaption("Mendwright MsgBox Designer");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 5925, 4140);

    Label1 = new forms::Label(this, "Label1");
    Label1->SetCaption("Title");
    Label1->Move(120, 60, 2600, 210);
    txtTitle = new forms::TextBox(this, "txtTitle");
    txtTitle->SetText("MsgBox Caption");
    txtTitle->Move(120, 270, 3255, 300);
    Label2 = new forms::Label(this, "Label2");
    Label2->SetCaption("Message (Press Enter for Multi-Lines)");
    Label2->Move(120, 630, 3255, 210);
    txtMessage = new forms::TextBox(this, "txtMessage", -1, true);
    txtMessage->SetScrollBars(3);
    txtMessage->SetText("Type lines & press Enter for Multiline");
    txtMessage->Move(120, 840, 3255, 1215);

    Frame3D1 = new forms::SSFrame(this, "Frame3D1");
    Frame3D1->SetCaption("Box Type");
    Frame3D1->Move(3480, 60, 2295, 855);
    rbMsgboxStatement = Option(Frame3D1, "rbMsgboxStatement", "MsgBox Statement", 240);
    rbMsgboxFunction = Option(Frame3D1, "rbMsgboxFunction", "MsgBox Function", 510);
    rbMsgboxStatement->SetValue(true);

    Frame3D2 = new forms::SSFrame(this, "Frame3D2");
    Frame3D2->SetCaption("MsgBox Buttons");
    Frame3D2->Move(3480, 960, 2295, 1815);
    rbOk = Option(Frame3D2, "rbOk", "Ok", 240);
    rbOkcancel = Option(Frame3D2, "rbOkcancel", "Ok, Cancel", 500);
    rbAbortRetryIgnore = Option(Frame3D2, "rbAbortRetryIgnore", "Abort, Retry, Ignore", 760);
    rbYesNoCancel = Option(Frame3D2, "rbYesNoCancel", "Yes, No, Cancel", 1020);
    rbYesNo = Option(Frame3D2, "rbYesNo", "Yes, No", 1280);
    rbRetryCancel = Option(Frame3D2, "rbRetryCancel", "Retry, Cancel", 1540);
    rbOk->SetValue(true);

    SSFrame1 = new forms::SSFrame(this, "SSFrame1");
    SSFrame1->SetCaption("Default Button");
    SSFrame1->Move(120, 2100, 1695, 1095);
    rbButton1 = Option(SSFrame1, "rbButton1", "Button 1", 240);
    rbButton2 = Option(SSFrame1, "rbButton2", "Button 2", 500);
    rbButton3 = Option(SSFrame1, "rbButton3", "Button 3", 760);
    for (forms::SSOption* option : {rbButton1, rbButton2, rbButton3}) {
        option->Move(120, option->Top(), 1455, 255);
    }
    rbButton1->SetValue(true);

    chkSystemModal = new forms::SSCheck(this, "chkSystemModal");
    chkSystemModal->SetCaption("System Modal");
    chkSystemModal->Move(3480, 2850, 2295, 255);

    Label3 = new forms::Label(this, "Label3");
    Label3->SetCaption("Select Icon");
    Label3->Move(1920, 2100, 1455, 210);
    pbStop = Button(this, "pbStop", "Stop", 1920, 2340, 735);
    pbQuestion = Button(this, "pbQuestion", "?", 2640, 2340, 735);
    pbExclamation = Button(this, "pbExclamation", "!", 1920, 2760, 735);
    pbInfo = Button(this, "pbInfo", "i", 2640, 2760, 735);

    pbTest = Button(this, "pbTest", "Test", 120, 3300, 1000);
    pbPaintIt = Button(this, "pbPaintIt", "Paint It", 1200, 3300, 1000);
    pbShowCode = Button(this, "pbShowCode", "Show Code", 2280, 3300, 1100);
    pbExit = Button(this, "pbExit", "Exit", 3460, 3300, 1000);
    SSCommand3 = Button(this, "SSCommand3", "Help", 4540, 3300, 800);
    Image1 = new forms::Image(this, "Image1");
    Image1->Move(5400, 3300, 375, 375);

    EnterMovesOn(*txtTitle);
    SelectOnFocus(*txtTitle);
    SelectOnFocus(*txtMessage);
    WireHelp(*SSCommand3, *Image1);

    rbMsgboxStatement->onClick = [this] { boxType_ = 'S'; };
    rbMsgboxFunction->onClick = [this] { boxType_ = 'F'; };
    const std::pair<forms::SSOption*, std::pair<int, int>> sets[] = {
        {rbOk, {0, 1}},          {rbOkcancel, {1, 2}}, {rbAbortRetryIgnore, {2, 3}},
        {rbYesNoCancel, {3, 3}}, {rbYesNo, {4, 2}},    {rbRetryCancel, {5, 2}}};
    for (const auto& [option, set] : sets) {
        const int value = set.first, count = set.second;
        option->onClick = [this, value, count] {
            buttonSet_ = value;
            EnableDefaultButtons(count);
        };
    }
    const std::pair<forms::SSCommand*, int> icons[] = {
        {pbStop, 16}, {pbQuestion, 32}, {pbExclamation, 48}, {pbInfo, 64}};
    for (const auto& [button, value] : icons) {
        const int icon = value;
        button->onClick = [this, icon] { icon_ = icon; };
    }
    // A system-modal box shows no icon; unchecked again, it has the icon the user chose.
    chkSystemModal->onClick = [this] { systemModal_ = chkSystemModal->Value() == 1 ? 4096 : 0; };
    pbTest->onClick = [this] { TestMsgBoxProc(); };
    pbShowCode->onClick = [this] { ShowGeneratedCode(SetUpPaintProc()); };
    pbPaintIt->onClick = [this] { PaintCode(*this, SetUpPaintProc()); };
    pbExit->onClick = [this] { Unload(); };
}

void frmMsgBox::Form_Load() {
    core::CenterForm(*this);
    // Lets the core close the window by calling this function. The name is the key that
    // Form_Unload uses to take the entry out, so the two must stay equal.
    core::SetFormLoaded("frmMsgBox", [] { MsgBoxDesigner().Unload(); });
    // The options themselves are not touched here; their start choice comes from the constructor,
    // and a new start state has to be changed in both places.
    boxType_ = 'S';
    buttonSet_ = 0;
    icon_ = 16;
    systemModal_ = 0;
    txtMessage->SetText("Type lines and press Enter for Multiline\r\n");
}

void frmMsgBox::Form_Unload(int&) {
    core::ClearFormLoaded("frmMsgBox");
}

// A set of one or two buttons puts the choice back on Button 1, because the option selected so far
// may be the one being disabled: with Button 3 chosen, a click on Ok, Cancel selects Button 1. A
// set of three keeps the choice, and any other count changes nothing.
void frmMsgBox::EnableDefaultButtons(int iButtonCount) {
    if (iButtonCount == 1 || iButtonCount == 2) {
        rbButton2->SetEnabled(iButtonCount == 2);
        rbButton3->SetEnabled(false);
        rbButton1->SetValue(true);
    } else if (iButtonCount == 3) {
        rbButton2->SetEnabled(true);
        rbButton3->SetEnabled(true);
    }
}

MsgBoxDesign frmMsgBox::Design() const {
    MsgBoxDesign design;
    design.boxType = boxType_;
    design.buttonSet = buttonSet_;
    design.icon = icon_;
    design.systemModal = systemModal_;
    // 3 is the remaining case and is not checked itself, so it would also result if no option were
    // selected.
    design.defaultButton = rbButton1->Value() ? 1 : (rbButton2->Value() ? 2 : 3);
    design.title = txtTitle->Text();
    design.message = txtMessage->Text();
    return design;
}

// An exception is reported and ends here; the caller then goes on with an empty string as the
// code.
std::string frmMsgBox::SetUpPaintProc() {
    try {
        return MsgBoxCode(Design());
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "SetUpPaintProc");
        return "";
    }
}

// Uses the same Design() as the code generator, but passes the title with its blanks. The button
// pressed in the test box is not evaluated.
void frmMsgBox::TestMsgBoxProc() {
    try {
        const MsgBoxDesign design = Design();
        platform::dialogs::MsgBox(MsgBoxPrompt(design.message), MsgBoxTypeNumber(design),
                                  design.title);
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "TestMsgBoxProc");
    }
}

forms::FormRef<frmMsgBox>& MsgBoxDesigner() {
    // Built at the first call and shared by all callers, so tool registry, unload callback and
    // tests reach the same form.
    static forms::FormRef<frmMsgBox> ref;
    return ref;
}

} // namespace designers
