/*
 * Builds the appearance palette and turns its buttons into changes to the controls selected in the
 * designer, or to the form itself. The constructor creates the widgets, gives them pictures and
 * tips, and wires the clicks. Alignment, sizing and undo are passed to Geometry(), and spacing to
 * RunSpacing. Colour, font, appearance and text commands write properties through Visit objects,
 * taken from WalkSelection or, where the command supports it and the Form option is on, from
 * FormVisit. The colour and font commands borrow the dialog of the hot button bar, so they need
 * that bar loaded.
 */
#include "layout/appertab.h"

#include "core/helppicture.h"
#include "core/hotbuttons.h"
#include "core/loadedforms.h"
#include "core/palette.h"
#include "core/toolregistry.h"
#include "layout/geometry.h"
#include "layout/layoutpictures.h"
#include "layout/selwalk.h"
#include "layout/spacing.h"
#include "layout/textboxcode.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/strings.h"

#include <tuple>

namespace layout {

namespace forms = platform::forms;

namespace {

constexpr int kButtonTopic = 1033;
constexpr int kTextBoxTopic = 1042;
constexpr long kBlue = 0x00FF0000;
constexpr long kPaleYellow = 0x0080FFFF;
constexpr long kGrey = 0x00C0C0C0;
// Side of a square picture button. Four in a row from 60 end at 60 + 4 * 375 = 1560, just short of
// the next group at 1620.
constexpr double kPic = 375;

// A box holding nothing but blanks counts as empty; SetMaxLength uses this to leave a property
// alone when no value was typed.
bool Filled(const forms::TextBox& box) {
    return !vbrt::Trim(box.Text()).empty();
}

} // namespace

// Widgets are created first because the picture, tip and click tables further down use the member
// pointers. The palette's unload callback goes through ApperTab(), the shared reference, and not
// through this object's own pointer.
frmApperTab::frmApperTab()
    : Form("frmApperTab"), palette_(*this, "frmApperTab", [] { ApperTab().Unload(); }) {
    SetCaption("Mendwright Appearance");
    SetBorderStyle(forms::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetBackColor(kGrey);
    Move(0, 0, 3810, 4485);

    QWidget* area = ClientArea();
    GroupLabel(area, "Label1", "Align", 60, 30, 1500);
    for (int i = 0; i < 4; ++i) {
        pbAlign.push_back(Button(area, "pbAlign", i, "", 60 + i * kPic, 200, kPic, kPic));
        // The index is captured by value, since the loop variable is gone when a click arrives. It
        // selects the row of the edge table in pbAlign_Click, so the order of creation must match
        // that table.
        pbAlign[i]->onClick = [this, i] { pbAlign_Click(i); };
    }
    GroupLabel(area, "Label2", "Space", 1620, 30, 1200);
    pbSpaceHorizontal = Button(area, "pbSpaceHorizontal", -1, "", 1620, 200, kPic, kPic);
    pbSpaceVertical = Button(area, "pbSpaceVertical", -1, "", 1620 + kPic, 200, kPic, kPic);
    pbUndo = Button(area, "pbUndo", -1, "", 1620 + 2 * kPic, 200, kPic, kPic);
    GroupLabel(area, "Label3", "Size", 60, 600, 1200);
    for (int i = 0; i < 3; ++i) {
        pbSize.push_back(Button(area, "pbSize", i, "", 60 + i * kPic, 770, kPic, kPic));
        pbSize[i]->onClick = [this, i] { pbSize_Click(i); };
    }
    // A doubled ampersand shows as one; a single one would mark an access key.
    GroupLabel(area, "Label4", "Size && Space", 1620, 600, 1500);
    pbDistributeHorizontal = Button(area, "pbDistributeHorizontal", -1, "", 1620, 770, kPic, kPic);
    pbFillHorizontal = Button(area, "pbFillHorizontal", -1, "", 1620 + kPic, 770, kPic, kPic);
    pbDistributeVertical =
        Button(area, "pbDistributeVertical", -1, "", 1620 + 2 * kPic, 770, kPic, kPic);
    pbFillVertical = Button(area, "pbFillVertical", -1, "", 1620 + 3 * kPic, 770, kPic, kPic);

    SSFrame2 = new forms::SSFrame(area, "SSFrame2");
    SSFrame2->SetCaption("Reference Control");
    core::SmallFont(*SSFrame2);
    SSFrame2->Move(60, 1190, 3660, 500);
    pbSetRefObj = Button(SSFrame2, "pbSetRefObj", -1, "Select", 120, 200, 1600, 250);
    pbClearRefObj = Button(SSFrame2, "pbClearRefObj", -1, "Clear", 1900, 200, 1600, 250);

    // This frame and the text box frame below share the name SSFrame1 and are told apart by index,
    // 0 here and 1 there.
    SSFrame1_0 = new forms::SSFrame(area, "SSFrame1", 0);
    SSFrame1_0->SetCaption("Set Multi Properties");
    core::SmallFont(*SSFrame1_0);
    SSFrame1_0->Move(60, 1720, 1800, 1450);
    SSPanel2 = new forms::SSPanel(SSFrame1_0, "SSPanel2");
    SSPanel2->Move(60, 180, 1680, 420);
    GroupLabel(SSPanel2, "Label5", "Radio && Chk Value", 30, 0, 1600);
    rbTrue = new forms::OptionButton(SSPanel2, "rbTrue");
    rbTrue->SetCaption("True");
    rbTrue->Move(30, 180, 750, 220);
    rbFalse = new forms::OptionButton(SSPanel2, "rbFalse");
    rbFalse->SetCaption("False");
    rbFalse->Move(850, 180, 750, 220);
    pbAppear3D = Button(SSFrame1_0, "pbAppear3D", -1, "3D", 60, 640, 540, 250);
    pbAppearFlat = Button(SSFrame1_0, "pbAppearFlat", -1, "Flat", 620, 640, 540, 250);
    // Has no caption because it gets a picture further down, as the align, space and size buttons
    // do.
    pbClearText = Button(SSFrame1_0, "pbClearText", -1, "", 1180, 640, 560, 250);
    pbForeColor = Button(SSFrame1_0, "pbForeColor", -1, "Fore Color", 60, 910, 830, 250);
    pbBackColor = Button(SSFrame1_0, "pbBackColor", -1, "Back Color", 910, 910, 830, 250);
    pbFont = Button(SSFrame1_0, "pbFont", -1, "Font", 60, 1170, 1680, 250);

    SSFrame3 = new forms::SSFrame(area, "SSFrame3");
    SSFrame3->SetCaption("Easy To Forget");
    core::SmallFont(*SSFrame3);
    SSFrame3->Move(1920, 1720, 1800, 1450);
    rbControls = new forms::OptionButton(SSFrame3, "rbControls");
    rbControls->SetCaption("Selected Controls");
    rbControls->Move(60, 180, 1700, 220);
    rbForm = new forms::OptionButton(SSFrame3, "rbForm");
    rbForm->SetCaption("Form");
    rbForm->Move(60, 400, 1700, 220);
    GroupLabel(SSFrame3, "Label6", "Max Length", 60, 660, 800);
    txtMaxLength = new forms::TextBox(SSFrame3, "txtMaxLength");
    // At most three characters can be typed, so the largest whole number is 999.
    txtMaxLength->SetMaxLength(3);
    txtMaxLength->Move(880, 630, 420, 250);
    pbSetMaxLength = Button(SSFrame3, "pbSetMaxLength", -1, "Set", 1340, 630, 400, 250);
    GroupLabel(SSFrame3, "Label7", "Name", 60, 930, 500);
    txtName = new forms::TextBox(SSFrame3, "txtName");
    txtName->Move(600, 900, 1140, 250);
    GroupLabel(SSFrame3, "Label8", "Caption", 60, 1190, 500);
    txtCaption = new forms::TextBox(SSFrame3, "txtCaption");
    txtCaption->Move(600, 1160, 1140, 250);

    SSFrame1_1 = new forms::SSFrame(area, "SSFrame1", 1);
    SSFrame1_1->SetCaption("Behind Text Boxes");
    core::SmallFont(*SSFrame1_1);
    SSFrame1_1->Move(60, 3200, 3660, 660);
    // Holds the address of each member pointer, so that the loop below can both create the check
    // box and store it in its member.
    struct Check {
        forms::CheckBox** box;
        const char* name;
        const char* caption;
        double left, top;
    };
    const Check checks[] = {
        {&chkSelectonFocus, "chkSelectonFocus", "Select on Focus", 60, 180},
        {&chkEntertoTab, "chkEntertoTab", "Enter => Tab", 60, 405},
        {&chkKillbeeponEnter, "chkKillbeeponEnter", "KillBeep on Enter", 1260, 180},
        {&chkUpperCaseText, "chkUpperCaseText", "Upper Case Text", 1260, 405},
    };
    for (const Check& c : checks) {
        *c.box = new forms::CheckBox(SSFrame1_1, c.name);
        (*c.box)->SetCaption(c.caption);
        (*c.box)->Move(c.left, c.top, 1180, 225);
        core::SmallFont(**c.box);
        (*c.box)->SetValue(1);
        (*c.box)->HelpContextID = kTextBoxTopic;
        (*c.box)->WhatsThisHelpID = kTextBoxTopic;
    }
    pbPastetoForm = Button(SSFrame1_1, "pbPastetoForm", -1, "Paste to Form", 2480, 240, 1120, 300);
    // Replaces the general button topic that Button has just set, so this button shares its help
    // with the check boxes beside it.
    pbPastetoForm->HelpContextID = kTextBoxTopic;
    pbPastetoForm->WhatsThisHelpID = kTextBoxTopic;

    SSCommand2 = Button(area, "SSCommand2", -1, "Help", 60, 3890, 900, 270);
    pbStayOnTop = Button(area, "pbStayOnTop", -1, "Set Stay On Top", 1020, 3890, 1800, 270);
    Image2 = new forms::Image(area, "Image2");
    Image2->Move(3000, 3890, 270, 270);
    core::ShowHelpPicture(*Image2);
    for (forms::SSCommand* button :
         {pbAlign[0], pbAlign[1], pbAlign[2], pbAlign[3], pbSize[0], pbSize[1], pbSize[2],
          pbSpaceHorizontal, pbSpaceVertical, pbUndo, pbDistributeHorizontal, pbFillHorizontal,
          pbDistributeVertical, pbFillVertical, pbClearText}) {
        // The picture is looked up by name and index, so renaming or reordering these buttons also
        // changes which picture they ask for. The loop reads the member pointers and must follow
        // the creation of all of them.
        button->SetPicture(ApperTabPicture(button->Name(), button->Index()));
    }

    lblToolTips = new forms::Label(area, "lblToolTips");
    lblToolTips->Move(0, 4170, 3795, 285);
    lblToolTips->SetBackColor(kPaleYellow);
    lblToolTips->SetBorderStyle(1);
    palette_.TipStrip(*lblToolTips);

    const std::pair<forms::Control*, const char*> tips[] = {
        {pbAlign[0], "Align Selected Controls Left"},
        {pbAlign[1], "Align Selected Controls Top"},
        {pbAlign[2], "Align Selected Control Bottom"},
        {pbAlign[3], "Align Selected Controls Right"},
        {pbSize[0], "Size Selected Controls Horizontal"},
        {pbSize[1], "Size Selected Controls Vertical"},
        {pbSize[2], "Size Selected Control Both"},
        {pbSpaceHorizontal, "Space Selected Controls Horizontal"},
        {pbSpaceVertical, "Space Selected Controls Vertical"},
        {pbDistributeHorizontal, "Distribute Selected Controls Horizontally"},
        {pbDistributeVertical, "Distribute Selected Controls Vertically"},
        {pbFillHorizontal, "Fill Horiz Space with Selected Controls"},
        {pbFillVertical, "Fill Vertical Space with Selected Controls"},
        {pbUndo, "Undo last Size or Space Operation"},
        {pbSetRefObj, "Set Selected Control as Reference"},
        {pbClearRefObj, "Clear the Reference Control"},
        {pbForeColor, "Set Fore Color of Selected Controls"},
        {pbBackColor, "Set Back Color of Selected Controls"},
        {pbFont, "Set Font, Size, Name, Bold of selected controls"},
        {pbAppear3D, "Set Appearance to 3D"},
        {pbAppearFlat, "Set Appearance to Flat"},
        {pbClearText, "Clear Caption/Text of Controls"},
        {rbTrue, "Click to Set Radio/Check Values True"},
        {rbFalse, "Click to Set Radio/Check Values False"},
        {rbControls, "Set Control Properties"},
        {rbForm, "Set Form Properties"},
        {txtMaxLength, "Set Max Length of Text Box Input"},
        {txtName, "Set Name of One control"},
        {txtCaption, "Set Caption of selected controls"},
        {pbSetMaxLength, "Set Max Length, Name, && Caption"},
        {pbPastetoForm, "Paste checked Text Box Options code"},
        {chkSelectonFocus, "Text will be selected on GotFocus"},
        {chkEntertoTab, "Enter key tabs to next control"},
        {chkKillbeeponEnter, "Kills Beep on pressing Enter key"},
        {chkUpperCaseText, "Convert input to upper case"},
    };
    // The tip strip was handed to the palette just above; here each control is paired with the
    // text to show in it.
    for (const auto& [control, tip] : tips) {
        palette_.Tip(*control, tip);
    }

    // Entering one of these boxes selects its text, so that typing replaces the old value. The
    // length is that of the trimmed text: "abc" followed by two blanks selects 3 characters. The
    // box pointer is captured by value because the loop variable does not outlive the loop.
    for (forms::TextBox* box : {txtMaxLength, txtName, txtCaption}) {
        box->onGotFocus = [box] {
            box->SetSelStart(0);
            box->SetSelLength(vbrt::Trim(box->Text()).size());
        };
    }

    pbUndo->onClick = [this] { UndoProc(); };
    pbSetRefObj->onClick = [] { Geometry().SetReference(); };
    pbClearRefObj->onClick = [] { Geometry().ClearReference(); };
    // Pairs each button with the operation and direction it runs; true means vertical.
    const std::tuple<forms::SSCommand*, SpaceKind, bool> spacing[] = {
        {pbSpaceVertical, SpaceKind::Space, true},
        {pbSpaceHorizontal, SpaceKind::Space, false},
        {pbDistributeVertical, SpaceKind::Distribute, true},
        {pbDistributeHorizontal, SpaceKind::Distribute, false},
        {pbFillVertical, SpaceKind::Fill, true},
        {pbFillHorizontal, SpaceKind::Fill, false},
    };
    for (const auto& [button, kind, vertical] : spacing) {
        // The init-captures copy the kind and direction into the handler, which outlives both the
        // loop and the local table.
        button->onClick = [kind = kind, vertical = vertical] { RunSpacing(kind, vertical); };
    }
    pbForeColor->onClick = [this] { Color(true); };
    pbBackColor->onClick = [this] { Color(false); };
    pbFont->onClick = [this] { FontCommand(); };
    // 1 stands for 3D and 0 for flat, and the number is written to the Appearance property as it
    // is.
    pbAppear3D->onClick = [this] { Appearance(1); };
    pbAppearFlat->onClick = [this] { Appearance(0); };
    pbClearText->onClick = [this] { ClearText(); };
    rbTrue->onClick = [this] { SetValues(true); };
    rbFalse->onClick = [this] { SetValues(false); };
    pbSetMaxLength->onClick = [this] { SetMaxLength(); };
    palette_.StayOnTopButton(*pbStayOnTop);
    palette_.HelpButton(*SSCommand2);
    pbPastetoForm->onClick = [this] { PasteToForm(); };
}

// Creates a button with the general help topic; a caller that needs another topic sets it
// afterwards. An index of -1 is passed for buttons that stand alone, and 0 upwards for the pbAlign
// and pbSize arrays.
forms::SSCommand* frmApperTab::Button(QWidget* parent, const char* name, int index,
                                      const std::string& caption, double left, double top,
                                      double width, double height) {
    auto* button = new forms::SSCommand(parent, name, index);
    button->SetCaption(caption);
    button->Move(left, top, width, height);
    button->HelpContextID = kButtonTopic;
    button->WhatsThisHelpID = kButtonTopic;
    return button;
}

// Makes a small blue heading. The height is fixed at 180, so callers give just the position and
// width.
forms::Label* frmApperTab::GroupLabel(QWidget* parent, const char* name, const std::string& caption,
                                      double left, double top, double width) {
    auto* label = new forms::Label(parent, name);
    label->SetCaption(caption);
    core::SmallFont(*label);
    label->SetForeColor(kBlue);
    label->Move(left, top, width, 180);
    return label;
}

// Movement over the form's own surface means the pointer is not on a control, so the tip is taken
// down.
void frmApperTab::Form_MouseMove(int, int, double, double) {
    palette_.HideTip();
}

void frmApperTab::Form_Load() {
    // Starts with the selected controls as the target, so FormMode() is false until the user picks
    // Form.
    rbControls->SetValue(true);
    palette_.Load();
}

// Leaves the cancel argument untouched, so this handler does not hold up the unload.
void frmApperTab::Form_QueryUnload(int&, int) {
    palette_.Unload();
}

// Read afresh by each command that can work on the form, so a change of option takes effect on the
// next click.
bool frmApperTab::FormMode() const {
    return rbForm->Value();
}

// The undo methods here hold no state of their own; the records are kept by Geometry().
void frmApperTab::BuildUndoObject(vbrt::Integer t, vbrt::Integer l, vbrt::Integer h,
                                  vbrt::Integer w) {
    Geometry().BuildUndoObject(t, l, h, w);
}

void frmApperTab::ClearUndoCollection() {
    Geometry().ClearUndoCollection();
}

void frmApperTab::UndoProc() {
    Geometry().UndoProc();
}

void frmApperTab::DoAlignment(const std::string& MainProp, const std::string& ShiftProp) {
    // An empty ShiftProp is passed on as an empty Value, not as an empty string. Align left thus
    // sends "Left" with no second property, while align bottom sends "Top" with "Height".
    Geometry().DoAlignment(MainProp, ShiftProp.empty() ? ide::Value() : ide::Value(ShiftProp));
}

void frmApperTab::DoSize(vbrt::Integer SizeFlags) {
    Geometry().DoSize(SizeFlags);
}

// Rows follow the button order: left, top, bottom, right. A bottom edge is Top plus Height and a
// right edge is Left plus Width, hence the second property in the last two rows. An index outside
// 0 to 3 does nothing.
void frmApperTab::pbAlign_Click(int index) {
    static const char* const edges[][2] = {
        {"Left", ""}, {"Top", ""}, {"Top", "Height"}, {"Left", "Width"}};
    if (index >= 0 && index < 4) {
        DoAlignment(edges[index][0], edges[index][1]);
    }
}

void frmApperTab::pbSize_Click(int index) {
    if (index >= 0 && index < 3) {
        // Buttons 0, 1 and 2 give 1, 2 and 3. As flags, 1 is horizontal and 2 vertical, so 3 asks
        // for both.
        DoSize(static_cast<vbrt::Integer>(index + 1));
    }
}

// Asks for a colour and writes it to ForeColor or BackColor of the target. The dialog belongs to
// the hot button bar; without a loaded bar the command ends quietly.
void frmApperTab::Color(bool fore) {
    auto* bar = core::HotButtons().IfLoaded();
    if (!bar) {
        return;
    }
    forms::CommonDialog& dialog = *bar->CommonDialog1;
    dialog.DialogTitle = fore ? "Select Fore Color" : "Select Back Color";
    std::uint32_t color = 0;
    try {
        // The dialog is shared with FontCommand, which leaves its own flags set, so they are
        // cleared before the colour dialog opens.
        dialog.Flags = 0;
        dialog.SetAction(3);
        // Cancelling may show up here or as an exception from the dialog; both ways return before
        // anything is written.
        if (dialog.Cancelled()) {
            return;
        }
        color = dialog.Color;
    } catch (const std::exception&) {
        return;
    }
    const std::string property = fore ? "ForeColor" : "BackColor";
    // The unsigned colour is converted to a Long, so the property receives a signed 32-bit number.
    const ide::Value value(static_cast<vbrt::Long>(color));
    if (FormMode()) {
        FormVisit().Write(property, value);
        return;
    }
    for (const Visit& visit : WalkSelection()) {
        visit.Write(property, value);
    }
}

// Follows the same course as Color: borrow the bar's dialog, return on cancel or failure, then
// write to the form or to each selected control. Nothing is changed until the dialog has been
// accepted.
void frmApperTab::FontCommand() {
    auto* bar = core::HotButtons().IfLoaded();
    if (!bar) {
        return;
    }
    forms::CommonDialog& dialog = *bar->CommonDialog1;
    try {
        dialog.DialogTitle = "Font";
        dialog.Flags = 1;
        dialog.SetAction(4);
        if (dialog.Cancelled()) {
            return;
        }
    } catch (const std::exception&) {
        return;
    }
    // Writes the three chosen font attributes to one target, so form and controls are treated
    // alike. It holds the dialog by reference, which is enough because it is used just within this
    // call.
    auto apply = [&dialog](const Visit& visit) {
        visit.WriteFont("Bold", dialog.FontBold);
        visit.WriteFont("Size", static_cast<float>(dialog.FontSize));
        visit.WriteFont("Name", dialog.FontName);
    };
    if (FormMode()) {
        apply(FormVisit());
        return;
    }
    for (const Visit& visit : WalkSelection()) {
        apply(visit);
    }
}

void frmApperTab::Appearance(int value) {
    if (FormMode()) {
        FormVisit().Write("Appearance", static_cast<vbrt::Integer>(value));
        return;
    }
    for (const Visit& visit : WalkSelection()) {
        visit.Write("Appearance", static_cast<vbrt::Integer>(value));
        // Controls also get BackStyle 0, whether 3D or flat was chosen; the form branch above
        // leaves that property out.
        visit.Write("BackStyle", vbrt::Integer{0});
    }
}

// Works on the selected controls even while the Form option is on. Both properties are attempted
// on each control, since the text shown may be held in either one.
void frmApperTab::ClearText() {
    for (const Visit& visit : WalkSelection()) {
        visit.Write("Text", "");
        visit.Write("Caption", "");
    }
}

void frmApperTab::SetValues(bool value) {
    forms::OptionButton* option = value ? rbTrue : rbFalse;
    // A click handler that runs while its option is off writes nothing, so the value written
    // always agrees with the option shown as chosen.
    if (!option->Value()) {
        return;
    }
    for (const Visit& visit : WalkSelection()) {
        visit.Write("Value", value);
    }
}

// Applies the typed entries, and despite the name this covers Name and Caption too. A blank box
// leaves its property as it is, so a caption can be set without touching the rest. On the form the
// maximum length is passed over, even if one was typed.
void frmApperTab::SetMaxLength() {
    if (FormMode()) {
        const Visit form = FormVisit();
        if (Filled(*txtName)) {
            form.Write("Name", txtName->Text());
        }
        if (Filled(*txtCaption)) {
            form.Write("Caption", txtCaption->Text());
        }
        return;
    }
    for (const Visit& visit : WalkSelection()) {
        if (Filled(*txtMaxLength)) {
            // Val turns the text into a number, so MaxLength is not written as a string.
            visit.Write("MaxLength", vbrt::Val(txtMaxLength->Text()));
        }
        if (Filled(*txtName)) {
            visit.Write("Name", txtName->Text());
        }
        if (Filled(*txtCaption)) {
            visit.Write("Caption", txtCaption->Text());
        }
    }
}

// Collects the four check boxes into options and hands them to PasteTextBoxCode, which does the
// pasting. A box counts as on at the value 1 and as off at any other.
void frmApperTab::PasteToForm() {
    TextBoxOptions options;
    options.enterToTab = chkEntertoTab->Value() == 1;
    options.selectOnFocus = chkSelectonFocus->Value() == 1;
    options.killBeep = chkKillbeeponEnter->Value() == 1;
    options.upperCase = chkUpperCaseText->Value() == 1;
    PasteTextBoxCode(options);
}

// Gives out the one shared reference to the window, made on the first call. The registered tool
// and the palette's unload callback both use it, so they act on the same window.
forms::FormRef<frmApperTab>& ApperTab() {
    static forms::FormRef<frmApperTab> window;
    return window;
}

// Registers how to show the window under its form name; the window is not touched until the tool
// is run. The number passed to the callback is ignored.
void RegisterApperTab() {
    core::RegisterTool("frmApperTab", [](int) { ApperTab()->Show(); });
}

} // namespace layout
