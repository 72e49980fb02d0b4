/*
 * Checks TextBox and RichTextBox on a Form, with keys and focus driven by testsupport. The cases
 * cover positions counted with CR LF, the order of key and change events, the length limit, focus
 * events, the colour of the selection, and wrapping with scroll bars. Handlers append to a Log, so
 * one comparison checks both which events came and in what order.
 */
#include "platform/forms/textbox.h"

#include "platform/forms/form.h"
#include "platform/forms/richtextbox.h"
#include "testsupport/formdriver.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

using Log = std::vector<std::string>;

TEST(TextBox, SelectionCountsPositionsInTheTextWithCrLf) {
    Form form("frmEdit32");
    RichTextBox txtEdit(&form, "txtEdit");
    // "c" stands at 4, the break of the empty line at 8 and "x" at 10. The text is 13 long, so
    // start 10 with length 99 selects 3 characters.
    txtEdit.SetText("ab\r\ncd\r\n\r\nxyz");
    EXPECT_EQ(txtEdit.Text(), "ab\r\ncd\r\n\r\nxyz");
    struct Case {
        size_t start, length;
        std::string selected;
    };
    for (const Case& c : {Case{0, 2, "ab"}, Case{4, 2, "cd"}, Case{1, 4, "b\r\nc"},
                          Case{6, 5, "\r\n\r\nx"}, Case{10, 99, "xyz"}, Case{13, 5, ""}}) {
        txtEdit.SetSelStart(c.start);
        txtEdit.SetSelLength(c.length);
        EXPECT_EQ(txtEdit.SelStart(), c.start) << c.start;
        EXPECT_EQ(txtEdit.SelText(), c.selected) << c.start;
        EXPECT_EQ(txtEdit.SelLength(), c.selected.size()) << c.start;
        // What Text says stands at SelStart is what is selected.
        EXPECT_EQ(txtEdit.Text().substr(c.start, c.selected.size()), c.selected);
    }
    txtEdit.SetSelStart(99); // past the end: the end
    EXPECT_EQ(txtEdit.SelStart(), 13u);

    txtEdit.SetSelStart(4);
    txtEdit.SetSelLength(2);
    // Four characters, CR LF counted as two, replace the two selected at 4, so the caret ends at 4
    // + 4 = 8.
    txtEdit.SetSelText("C\r\nD");
    EXPECT_EQ(txtEdit.Text(), "ab\r\nC\r\nD\r\n\r\nxyz");
    EXPECT_EQ(txtEdit.SelStart(), 8u); // the caret after the inserted text
    EXPECT_EQ(txtEdit.SelLength(), 0u);
    txtEdit.SetText("caf\xe9 \xa0");
    EXPECT_EQ(txtEdit.Text(), "caf\xe9 \xa0"); // 8-bit text, a no-break space kept
}

TEST(TextBox, KeyEventsChangeAndMaxLength) {
    Form form("frmNewProcedure");
    TextBox Text1(&form, "Text1");
    Text1.Move(0, 0, 3000, 300);
    Log log;
    Text1.onKeyDown = [&](int& code, int shift) {
        log.push_back("KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    };
    Text1.onKeyPress = [&](int& ascii) {
        log.push_back("KeyPress " + std::to_string(ascii));
        // With KeyAscii set to 0 neither Enter nor "!" reaches the text, so no Change follows
        // their KeyPress in the log.
        if (ascii == 13 || ascii == '!') {
            ascii = 0; // swallowed
        } else if (ascii >= 'a' && ascii <= 'z') {
            ascii -= 32; // typed as another character
        }
    };
    Text1.onChange = [&] { log.push_back("Change " + Text1.Text()); };
    form.Show();
    testsupport::Type(&Text1, "a!\r");
    EXPECT_EQ(log, (Log{"KeyDown 65 0", "KeyPress 97", "Change A", "KeyDown 49 0", "KeyPress 33",
                        "KeyDown 13 0", "KeyPress 13"}));
    EXPECT_EQ(Text1.Text(), "A");

    log.clear();
    Text1.SetText("A");
    EXPECT_TRUE(log.empty()); // the same text is no change
    Text1.SetText("AB");
    EXPECT_EQ(log, Log{"Change AB"});

    // MaxLength bounds typing and pasting, not code.
    Text1.SetMaxLength(3);
    Text1.SetSelStart(2);
    // The box holds "AB", so "c" fills it as "C", and "d" and "e" are refused.
    testsupport::Type(&Text1, "cde");
    EXPECT_EQ(Text1.Text(), "ABC");
    // Replacing "B" leaves 2 of the 3 places taken, so one character of "xyz" fits. It stays a
    // small letter, as a paste does not go through KeyPress.
    Text1.SetSelStart(1);
    Text1.SetSelLength(1);
    QApplication::clipboard()->setText("xyz");
    Text1.paste();
    EXPECT_EQ(Text1.Text(), "AxC");
    Text1.SetText("longer than three");
    EXPECT_EQ(Text1.Text(), "longer than three");
}

TEST(TextBox, FocusEventsFollowTheFocus) {
    Form form("frmApperTab");
    TextBox txtName(&form, "txtName");
    TextBox txtCaption(&form, "txtCaption");
    txtCaption.Move(0, 400, 1000, 300);
    Log log;
    txtName.onGotFocus = [&] { log.push_back("txtName GotFocus"); };
    txtName.onLostFocus = [&] { log.push_back("txtName LostFocus"); };
    txtCaption.onGotFocus = [&] {
        log.push_back("txtCaption GotFocus");
        // The start comes first, since setting it drops any selection.
        txtCaption.SetSelStart(0);
        txtCaption.SetSelLength(txtCaption.Text().size());
    };
    txtCaption.SetText("Form1");
    form.Show();
    testsupport::Focus(&txtName);
    testsupport::Focus(&txtCaption);
    // The box that loses the focus reports before the one that gains it, and no event comes twice.
    EXPECT_EQ(log, (Log{"txtName GotFocus", "txtName LostFocus", "txtCaption GotFocus"}));
    EXPECT_EQ(txtCaption.SelText(), "Form1");
}

// Pixels of the box drawn in the selection's colour.
int HighlightedPixels(TextBox& box) {
    // A pixel counts when it has exactly this colour. The letters drawn over the highlight do not
    // count, so the tests ask for more than 50 pixels and not for an exact number.
    const QColor highlight =
        QApplication::palette(&box).color(QPalette::Active, QPalette::Highlight);
    const QImage image = box.grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == highlight;
        }
    }
    return n;
}

// As in the system's text boxes, a selection is seen only in the box that has the focus, so
// the focus can be told at a glance; a new BackColor keeps it so.
TEST(TextBox, SelectionShowsOnlyWhileTheBoxHasTheFocus) {
    Form form("frmReplace");
    form.Move(0, 0, 4000, 2000);
    TextBox txtFindWhat(&form, "txtFindWhat");
    txtFindWhat.Move(0, 0, 3000, 300);
    TextBox txtReplaceWith(&form, "txtReplaceWith");
    txtReplaceWith.Move(0, 400, 3000, 300);
    form.Show();
    txtFindWhat.SetText("Command1");
    testsupport::Focus(&txtFindWhat);
    txtFindWhat.SetSelStart(0);
    txtFindWhat.SetSelLength(7);
    // Seven of the eight letters are selected, which gives a highlight well above the threshold.
    EXPECT_GT(HighlightedPixels(txtFindWhat), 50);
    testsupport::Focus(&txtReplaceWith);
    EXPECT_EQ(HighlightedPixels(txtFindWhat), 0);
    EXPECT_EQ(txtFindWhat.SelLength(), 7u); // still selected, only not shown
    // The low byte is red: 0xC0FFFF means red FF, green FF and blue C0. The palette change it
    // causes must not bring the highlight back while the focus is in the other box.
    txtFindWhat.SetBackColor(0xC0FFFFL);
    EXPECT_EQ(HighlightedPixels(txtFindWhat), 0);
    EXPECT_EQ(txtFindWhat.grab().toImage().pixelColor(40, 10), QColor(0xFF, 0xFF, 0xC0));
    testsupport::Focus(&txtFindWhat);
    EXPECT_GT(HighlightedPixels(txtFindWhat), 50);
}

TEST(TextBox, MultiLineAndScrollBars) {
    Form form("frmShowCode");
    TextBox single(&form, "txtMaxLength");
    TextBox multi(&form, "Text1", -1, true);
    // 3 asks for both bars, and with a horizontal bar lines do not wrap; 2 leaves that bar out, so
    // they do.
    multi.SetScrollBars(3);
    EXPECT_EQ(multi.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(multi.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    multi.SetScrollBars(2);
    EXPECT_EQ(multi.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(multi.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    single.SetScrollBars(3); // a single line has none
    EXPECT_EQ(single.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    form.Show();
    testsupport::Type(&multi, "a\rb");
    EXPECT_EQ(multi.Text(), "a\r\nb");
    testsupport::Type(&single, "a\rb");
    EXPECT_EQ(single.Text(), "ab"); // Enter does not break a single line
}

} // namespace
} // namespace platform::forms
