/*
 * Exercises the list box and the combo box through their own methods and through simulated clicks
 * and typing on a shown form. The callbacks count or log what they receive, so the tests pin down
 * which changes are reported and in what order, as well as the resulting items, indexes and error
 * numbers.
 */
#include "platform/forms/listbox.h"

#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "testsupport/formdriver.h"
#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

using Names = std::vector<std::string>;

// Works for both controls, since it needs only ListCount and List.
template <class List> Names Items(const List& list) {
    Names out;
    for (int i = 0; i < list.ListCount(); ++i) {
        out.push_back(list.List(i));
    }
    return out;
}

using testsupport::ErrorOf;

TEST(ListBox, SortedItemsAndASimpleMultipleChoice) {
    Form form("frmCMDDesigner");
    ListBox lbFlagList(&form, "lbFlagList", -1, 1);
    lbFlagList.Move(0, 0, 3000, 2000);
    lbFlagList.SetSorted(true);
    for (const char* item :
         {"cdlOFNReadOnly", "cdlCCRGBInit", "CDLOFNHelpButton", "cdlOFNHelpButton"}) {
        lbFlagList.AddItem(item);
    }
    // The two spellings of the help button item compare as equal, so the later one goes after the
    // earlier. It was added last and landed in row 2, which is what NewIndex reports.
    EXPECT_EQ(Items(lbFlagList),
              (Names{"cdlCCRGBInit", "CDLOFNHelpButton", "cdlOFNHelpButton", "cdlOFNReadOnly"}));
    EXPECT_EQ(lbFlagList.NewIndex(), 2);
    lbFlagList.SetItemData(0, 1);
    EXPECT_EQ(lbFlagList.ItemData(0), 1);
    EXPECT_EQ(lbFlagList.ListIndex(), -1);

    int clicks = 0;
    lbFlagList.onClick = [&] { ++clicks; };
    form.Show();
    QListWidget* list = &lbFlagList;
    // Takes the position from the row's current rectangle, so the click follows the layout.
    auto clickItem = [&](int i) {
        QPoint p = list->visualItemRect(list->item(i)).center();
        testsupport::Click(list, p.x() * 15, p.y() * 15);
    };
    clickItem(0);
    clickItem(3);
    clickItem(0); // a second click takes the choice back
    EXPECT_FALSE(lbFlagList.Selected(0));
    EXPECT_TRUE(lbFlagList.Selected(3));
    EXPECT_EQ(lbFlagList.SelCount(), 1);
    // Each click changed the selection once, including the one that deselected row 0, so three
    // clicks are counted while only row 3 stays selected.
    EXPECT_EQ(clicks, 3);
    // Setting row 1 from code adds to the choice instead of replacing row 3.
    lbFlagList.SetSelected(1, true);
    EXPECT_EQ(lbFlagList.SelCount(), 2);

    lbFlagList.RemoveItem(0);
    EXPECT_EQ(lbFlagList.ListCount(), 3);
    // Three items leave 0 to 2 as valid indexes. Reading past the end gives an empty string, while
    // removing or choosing index 3 raises an error.
    EXPECT_EQ(lbFlagList.List(7), "");
    EXPECT_EQ(ErrorOf([&] { lbFlagList.RemoveItem(3); }), 381);
    EXPECT_EQ(ErrorOf([&] { lbFlagList.SetListIndex(3); }), 380);
    lbFlagList.Clear();
    EXPECT_EQ(lbFlagList.ListCount(), 0);
}

TEST(ListBox, ASingleChoiceClicksOnEveryChange) {
    Form form("frmBookMark");
    ListBox lbBookmarks(&form, "lbBookmarks");
    for (const char* item : {"Form1 12", "Module1 3"}) {
        lbBookmarks.AddItem(item);
    }
    Names clicked;
    lbBookmarks.onClick = [&] { clicked.push_back(lbBookmarks.Text()); };
    lbBookmarks.SetListIndex(1);
    // In single choice this moves the choice from row 1 to row 0 and counts as a click.
    lbBookmarks.SetSelected(0, true);
    lbBookmarks.SetListIndex(-1);
    EXPECT_EQ(lbBookmarks.Text(), "");
    // Three changes were made but only two are logged, because clearing the choice with -1 is not
    // reported.
    EXPECT_EQ(clicked, (Names{"Module1 3", "Form1 12"}));
}

TEST(ComboBox, StylesTextAndEvents) {
    Form form("frmHelpContextID");
    ComboBox cbSelectHelpTopic(&form, "cbSelectHelpTopic");
    cbSelectHelpTopic.SetSorted(true);
    ComboBox cbProc(&form, "cbProc", -1, vbComboDropdownList);
    Names log;
    cbSelectHelpTopic.onChange = [&] { log.push_back("Change " + cbSelectHelpTopic.Text()); };
    cbProc.onClick = [&] { log.push_back("Click " + cbProc.Text()); };
    for (const char* item : {"Topic B, 20", "topic a, 10", "Topic C, 30"}) {
        cbSelectHelpTopic.AddItem(item);
        cbProc.AddItem(item);
    }
    // The same items go into both boxes: the sorted one ignores letter case, the other keeps the
    // order of adding.
    EXPECT_EQ(Items(cbSelectHelpTopic), (Names{"topic a, 10", "Topic B, 20", "Topic C, 30"}));
    EXPECT_EQ(Items(cbProc), (Names{"Topic B, 20", "topic a, 10", "Topic C, 30"}));
    // Adding items chooses none and leaves an editable box's text alone.
    EXPECT_EQ(cbProc.ListIndex(), -1);
    EXPECT_EQ(cbSelectHelpTopic.Text(), "");
    EXPECT_TRUE(log.empty());

    cbSelectHelpTopic.SetText(cbSelectHelpTopic.List(0));
    // In a dropdown list, setting the text chooses the matching item without regard to case. The
    // log shows the item's own spelling, "Topic C, 30", and text that matches no item raises error
    // 383.
    cbProc.SetText("TOPIC C, 30");
    EXPECT_EQ(cbProc.ListIndex(), 2);
    EXPECT_EQ(ErrorOf([&] { cbProc.SetText("nothing like it"); }), 383);
    form.Show();
    testsupport::Type(&cbSelectHelpTopic, "!");
    // The rejected text left no entry. The typed "!" was appended to the text set from code, and
    // both changes were reported.
    EXPECT_EQ(log, (Names{"Change topic a, 10", "Click Topic C, 30", "Change topic a, 10!"}));
    cbSelectHelpTopic.SetSelStart(0);
    cbSelectHelpTopic.SetSelLength(5);
    EXPECT_EQ(cbSelectHelpTopic.SelLength(), 5u);
}

} // namespace
} // namespace platform::forms
