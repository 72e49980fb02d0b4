/*
 * Lets the user fill in the three texts of an input box, then try the box, see its code or paint
 * the code. The constructor builds the controls and wires the buttons, and the text boxes are the
 * only store of the design: Test, Show Code and Paint It read them afresh at each click. The last
 * two go through GenerateInputBoxCode, so both give the same statements for the same texts.
 */
#include "designers/inputboxdesigner.h"

#include "core/helppicture.h"
#include "core/loadedforms.h"
#include "core/windowplace.h"
#include "designers/designerpattern.h"
#include "designers/designerstate.h"
#include "designers/msgboxcode.h"
#include "platform/dialogs.h"

namespace designers {

namespace forms = platform::forms;

namespace {

forms::Label* MakeLabel(QWidget* form, const char* name, const char* text, double top) {
    auto* label = new forms::Label(form, name);
    label->SetCaption(text);
    label->Move(120, top, 3375, 210);
    return label;
}

// The tops passed in are 420 apart and a button is 375 high, which leaves 45 between neighbours.
forms::SSCommand* Button(QWidget* form, const char* name, const char* caption, double top) {
    auto* button = new forms::SSCommand(form, name);
    button->SetCaption(caption);
    button->Move(3720, top, 1155, 375);
    return button;
}

} // namespace

frmInputBox::frmInputBox() : Form("frmInputBox") {
    HelpContextID = 1701; // its help topic
    SetCaption("Mendwright Input Box Designer");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    Move(0, 0, 5070, 2955);

    Label1 = MakeLabel(this, "Label1", "Window Caption", 60);
    txtWindowCaption = new forms::TextBox(this, "txtWindowCaption");
    txtWindowCaption->SetText("Window Caption");
    txtWindowCaption->Move(120, 270, 3375, 300);
    Label2 = MakeLabel(this, "Label2", "Default Input Text", 630);
    txtDefaultInputText = new forms::TextBox(this, "txtDefaultInputText");
    txtDefaultInputText->SetText("Default Input Text");
    txtDefaultInputText->Move(120, 840, 3375, 300);
    Label3 = MakeLabel(this, "Label3", "Prompt Text", 1200);
    txtPromptText = new forms::TextBox(this, "txtPromptText", -1, true);
    txtPromptText->SetScrollBars(2);
    // The closing line break is part of the text, so if left as it is it comes out in the code as
    // & Chr$(13) & Chr$(10) after the literal.
    txtPromptText->SetText("Your message should be entered here.\r\n");
    txtPromptText->Move(120, 1410, 3375, 975);

    pbTest = Button(this, "pbTest", "Test", 60);
    pbShowCode = Button(this, "pbShowCode", "Show Code", 480);
    pbPaintIt = Button(this, "pbPaintIt", "Paint It", 900);
    pbCancel = Button(this, "pbCancel", "Cancel", 1320);
    SSCommand3 = Button(this, "SSCommand3", "Help", 1740);
    image1 = new forms::Image(this, "image1");
    image1->Move(4080, 2160, 375, 375);
    core::ShowHelpPicture(*image1);

    // The prompt box is left out, since its text may run over several lines.
    EnterMovesOn(*txtWindowCaption);
    EnterMovesOn(*txtDefaultInputText);
    for (forms::TextBox* box : {txtWindowCaption, txtDefaultInputText, txtPromptText}) {
        SelectOnFocus(*box);
    }
    WireHelp(*SSCommand3, *image1);

    pbTest->onClick = [this] {
        platform::dialogs::InputBox(txtPromptText->Text(), txtWindowCaption->Text(),
                                    txtDefaultInputText->Text());
    };
    pbShowCode->onClick = [this] { ShowGeneratedCode(GenerateInputBoxCode()); };
    pbPaintIt->onClick = [this] {
        // Generated once, so the stored text and the painted one are the same.
        const std::string code = GenerateInputBoxCode();
        modDesigners().gGeneratedCode = code;
        PaintCode(*this, code);
    };
    pbCancel->onClick = [this] { Unload(); };
}

void frmInputBox::Form_Load() {
    core::CenterForm(*this);
    // The name must match the one that Form_Unload clears.
    core::SetFormLoaded("frmInputBox", [] { InputBoxDesigner().Unload(); });
}

void frmInputBox::Form_Unload(int&) {
    core::ClearFormLoaded("frmInputBox");
}

// InputBoxCode trims the blanks around each text, whereas the Test button passes the texts on as
// typed.
std::string frmInputBox::GenerateInputBoxCode() const {
    return InputBoxCode(txtPromptText->Text(), txtWindowCaption->Text(),
                        txtDefaultInputText->Text());
}

forms::FormRef<frmInputBox>& InputBoxDesigner() {
    static forms::FormRef<frmInputBox> ref;
    return ref;
}

} // namespace designers
