/*
 * Builds the Setup window in code, fills its boxes from the settings file and writes back what was
 * changed. The constructor lays out the language, indent and user groups from layout tables and
 * enters each box by name in boxes_, which the focus order, loading and saving all look up.
 * Form_Load puts the file's values into the boxes and remembers them in shown_. A group's button
 * compares its boxes with shown_ through EntriesOf and passes the differences to WriteAndClose,
 * which unloads the window unless the write failed.
 */
#include "core/intversion.h"

#include "core/settings.h"
#include "core/setupboxes.h"
#include "core/windowplace.h"
#include "platform/dialogs.h"
#include "platform/forms/convert.h"
#include "platform/forms/fonts.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "vbrt/strings.h"

#include <QFontMetrics>

#include <algorithm>

namespace core {

namespace forms = platform::forms;

namespace {

constexpr int kEnter = 13;
constexpr int kSetupHelpTopic = 1100;

// BoxWidthFor measures with the same face, size and weight; a change here needs the same change
// there, or the columns no longer fit their texts.
void BoxFont(forms::Control& control) {
    control.SetFontName("MS Sans Serif");
    control.SetFontSize(8.25);
    control.SetFontBold(true);
}

// The width in twips a keystroke box needs to show its design text whole.
double BoxWidthFor(const std::string& text) {
    QFont font = forms::EraFont("MS Sans Serif", 8.25);
    font.setBold(true);
    // The 10 pixels on top of the text's own width are added before the conversion to twips, so
    // the margin follows the screen's resolution.
    return forms::TwipsX(QFontMetrics(font).horizontalAdvance(platform::toQt(text)) + 10);
}

// Keystroke boxes in two rows of five, each under its menu's and command's labels.
constexpr double kCellLeft = 120;
constexpr double kMinBoxWidth = 750;
// Rows are spaced for a label of 210 twips and a box of 300: the first row's boxes run from 2200
// to 2500, 30 above the second row's labels at 2530. The second row ends at 3040, inside the
// frame's height of 3145.
constexpr double kRowTops[] = {1990, 2530};
constexpr double kLabelHeight = 210;
constexpr double kBoxHeight = 300;

} // namespace

// Creates the controls group by group. Labels come before their boxes because their measured ends
// decide where the boxes start. The code counts on LanguageBoxTable holding two caption boxes
// first and then ten keystroke boxes, five to a row.
frmIntVersion::frmIntVersion() : Form("frmIntVersion") {
    SetCaption("Setup");
    SetBorderStyle(forms::vbFixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, 6510, 5400);

    fraNonEnglish = new forms::SSFrame(this, "fraNonEnglish");
    fraNonEnglish->SetCaption("Change Only For Non English Version of VB");
    fraNonEnglish->Move(120, 60, 6255, 3145);

    lblCaptions = new forms::Label(fraNonEnglish, "lblCaptions");
    lblCaptions->Move(120, 240, 6000, 400);
    lblCaptions->SetCaption("Enter the values in the text boxes below to Exactly match the "
                            "Captions for VB in Design && Break Mode.");

    const auto& language = LanguageBoxTable();
    // The first pass finds where the longer label ends, the second starts both boxes 90 twips
    // after it. The width makes up the rest, so the right edge stays at 6120: labels ending at
    // 1500 give a box from 1590 that is 4530 wide.
    double boxLeft = 0;
    for (int i = 0; i < 2; ++i) {
        boxLeft = std::max(boxLeft, MakeLabels(fraNonEnglish, language[i], 120, 700 + i * 330));
    }
    for (int i = 0; i < 2; ++i) {
        MakeBox(fraNonEnglish, language[i], boxLeft + 90, 660 + i * 330, 6120 - boxLeft - 90);
    }

    lblKeystrokes = new forms::Label(fraNonEnglish, "lblKeystrokes");
    lblKeystrokes->Move(120, 1350, 6000, 620);
    lblKeystrokes->SetCaption(
        "Enter the &Underlined KeyStrokes for the respective Menu Options for your Version "
        "of Visual Basic which correspond to the English Menu Options that are listed below: "
        "(%= ALT)");

    // Each column as wide as its widest labels, the boxes under them.
    double left = kCellLeft;
    // Both rows are measured before any box is made, since a wide text in the second row also
    // widens the box above it. The entry for row 1, column 3 is 2 + 5 + 3 = 10.
    for (int column = 0; column < 5; ++column) {
        double right = left + kMinBoxWidth;
        for (int row = 0; row < 2; ++row) {
            right = std::max(right, left + BoxWidthFor(language[2 + row * 5 + column].designText));
            right = std::max(right, MakeLabels(fraNonEnglish, language[2 + row * 5 + column], left,
                                               kRowTops[row]));
        }
        for (int row = 0; row < 2; ++row) {
            MakeBox(fraNonEnglish, language[2 + row * 5 + column], left,
                    kRowTops[row] + kLabelHeight, right - left);
        }
        left = right + 90;
    }

    fraIndent = new forms::SSFrame(this, "fraIndent");
    fraIndent->SetCaption("Indent Options");
    fraIndent->Move(120, 3270, 2500, 1410);
    const double tabLeft = MakeLabels(fraIndent, TabSizeBox(), 120, 370);
    MakeBox(fraIndent, TabSizeBox(), tabLeft + 90, 330, 375);
    pbSetTabSize = new forms::SSCommand(fraIndent, "pbSetTabSize");
    pbSetTabSize->SetCaption("Set Options");
    pbSetTabSize->Move(120, 900, 2250, 375);

    fraUser = new forms::SSFrame(this, "fraUser");
    fraUser->SetCaption("User");
    fraUser->Move(2700, 3270, 3675, 1410);
    boxLeft = 0;
    for (int i = 0; i < 2; ++i) {
        // Laid out like the caption boxes, with the right edge at 3555, which leaves 120 twips to
        // the frame's edge.
        boxLeft = std::max(boxLeft, MakeLabels(fraUser, UserBoxTable()[i], 120, 340 + i * 360));
    }
    for (int i = 0; i < 2; ++i) {
        MakeBox(fraUser, UserBoxTable()[i], boxLeft + 90, 300 + i * 360, 3555 - boxLeft - 90);
    }
    pbSetUser = new forms::SSCommand(fraUser, "pbSetUser");
    pbSetUser->SetCaption("Set User");
    pbSetUser->Move(2350, 1000, 1200, 330);

    pbOk = new forms::SSCommand(this, "pbOk");
    pbOk->SetCaption("Set Non English Version");
    pbOk->Move(120, 4800, 2800, 375);
    pbCancel = new forms::SSCommand(this, "pbCancel");
    pbCancel->SetCaption("Close");
    pbCancel->SetCancel(true);
    pbCancel->Move(5000, 4800, 1375, 375);

    for (forms::SSCommand* button : {pbOk, pbCancel, pbSetTabSize, pbSetUser}) {
        button->HelpContextID = kSetupHelpTopic;
    }

    // The focus goes through the boxes in the order of their keys, then to the buttons.
    std::vector<QWidget*> order;
    for (const SetupBoxLayout& layout : LanguageBoxTable()) {
        order.push_back(Box(layout.name));
    }
    order.push_back(Box(TabSizeBox().name));
    order.push_back(pbSetTabSize);
    for (const SetupBoxLayout& layout : UserBoxTable()) {
        order.push_back(Box(layout.name));
    }
    order.insert(order.end(), {pbSetUser, pbOk, pbCancel});
    // Qt links one pair at a time, so the calls run from front to back to form a single chain.
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }

    // Collects the language boxes alone; a tab length or name typed but not set by its own button
    // is dropped when the window closes.
    pbOk->onClick = [this] {
        std::vector<const SetupBoxLayout*> layouts;
        for (const SetupBoxLayout& layout : LanguageBoxTable()) {
            layouts.push_back(&layout);
        }
        WriteAndClose("LanguageSendkeys", EntriesOf(layouts));
    };
    pbSetTabSize->onClick = [this] { WriteAndClose("Configuration", EntriesOf({&TabSizeBox()})); };
    // The user's entries share the Configuration section with the tab length but are written
    // without it.
    pbSetUser->onClick = [this] {
        WriteAndClose("Configuration", EntriesOf({&UserBoxTable()[0], &UserBoxTable()[1]}));
    };
    pbCancel->onClick = [this] { Unload(); };
}

// Labels are named after their box: txtFileSave gives lblFileSave0, lblFileSave1 and so on. Each
// label's width is read only after its caption is set with AutoSize on, so the next one starts
// where the text ends. A layout without labels returns left unchanged.
double frmIntVersion::MakeLabels(QWidget* frame, const SetupBoxLayout& layout, double left,
                                 double top) {
    const std::string base = "lbl" + std::string(layout.name).substr(3);
    int n = 0;
    for (const char* text : layout.labels) {
        auto* label = new forms::Label(frame, QString::fromStdString(base + std::to_string(n++)));
        label->Move(left, top, 0, kLabelHeight);
        label->SetAutoSize(true);
        label->SetCaption(text);
        left += label->Width();
    }
    return left;
}

forms::TextBox* frmIntVersion::MakeBox(QWidget* frame, const SetupBoxLayout& layout, double left,
                                       double top, double width) {
    auto* box = new forms::TextBox(frame, layout.name);
    box->Move(left, top, width, kBoxHeight);
    box->SetMaxLength(static_cast<size_t>(layout.maxLength));
    box->SetText(layout.designText);
    BoxFont(*box);
    box->onGotFocus = [box] {
        box->SetSelStart(0);
        box->SetSelLength(FocusSelectionLength(box->Text()));
    };
    // Enter arrives twice. Here its character is set to 0 so that nothing is typed, and the
    // key-down handler sends a Tab in its place to move the focus on.
    box->onKeyPress = [](int& keyAscii) {
        if (keyAscii == kEnter) {
            keyAscii = 0;
        }
    };
    box->onKeyDown = [](int& keyCode, int) {
        if (keyCode == kEnter) {
            platform::keys::SendKeys("{TAB}", true);
        }
    };
    if (layout.keystroke) {
        box->onLostFocus = [box] { box->SetText(vbrt::UCase(box->Text())); };
    }
    box->HelpContextID = kSetupHelpTopic;
    boxes_[layout.name] = box;
    return box;
}

forms::TextBox* frmIntVersion::Box(const std::string& name) const {
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

// Texts are compared without their outer spaces, so adding a blank to "%FS" is no change, while
// "%DS" is. The entry itself carries the text as it stands in the box. A box with no remembered
// setting counts as changed.
std::vector<SetupEntry>
frmIntVersion::EntriesOf(const std::vector<const SetupBoxLayout*>& layouts) const {
    std::vector<SetupEntry> entries;
    for (const SetupBoxLayout* layout : layouts) {
        const std::string text = Box(layout->name)->Text();
        auto shown = shown_.find(layout->name);
        if (shown == shown_.end() || vbrt::Trim(shown->second) != vbrt::Trim(text)) {
            entries.push_back({layout->key, text});
        }
    }
    return entries;
}

void frmIntVersion::WriteAndClose(const std::string& section,
                                  const std::vector<SetupEntry>& entries) {
    // With no entries the file is not touched and the window simply closes. After a failed write
    // the return keeps the window and its typed texts for another try.
    if (!entries.empty() && !WriteSetupEntries(section, entries)) {
        platform::dialogs::MsgBox("Mendwright can't write its settings to " + SettingsFile() + ".",
                                  platform::dialogs::vbCritical);
        return;
    }
    Unload();
}

// Replaces the design texts set by the constructor.
void frmIntVersion::Form_Load() {
    CenterForm(*this);
    // The boxes show the settings as the file holds them now (a key that is missing reads "").
    auto show = [this](const SetupBoxLayout& layout, const char* section, std::size_t limit) {
        std::string value = ReadIniValue(section, layout.key);
        // A limit of 0 means no cut. The cut comes before the value is remembered, so a long name
        // shortened for display does not count as typed.
        if (limit != 0) {
            value = value.substr(0, limit);
        }
        shown_[layout.name] = value;
        Box(layout.name)->SetText(value);
    };
    for (const SetupBoxLayout& layout : LanguageBoxTable()) {
        show(layout, "LanguageSendkeys", 0);
    }
    show(TabSizeBox(), "Configuration", 0);
    for (const SetupBoxLayout& layout : UserBoxTable()) {
        show(layout, "Configuration", kNameLength);
    }
}

forms::FormRef<frmIntVersion>& IntVersion() {
    // One reference for the whole program, made at the first call.
    static forms::FormRef<frmIntVersion> window;
    return window;
}

void ShowSetupWindow() {
    IntVersion()->Show();
}

} // namespace core
