/*
 * Tests menus through a small editor form whose handlers write the name of the chosen menu to a
 * log. One test sends keys, the other looks at the structure, opens a menu and triggers an action
 * directly; both then compare the log, so order and unwanted clicks count too.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/forms/textbox.h"
#include "testsupport/formdriver.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::forms {
namespace {

// An editor-like window: an Edit menu with access keys, shortcuts, a separator and a sub-menu.
struct frmEdit : Form {
    frmEdit() : Form("frmEdit32") {
        Move(0, 0, 6000, 4000);
        txtEdit = new TextBox(this, "txtEdit", -1, true);
        txtEdit->Move(0, 0, 5000, 2000);
        mnuFile = new Menu(this, "mnuFile", "&File");
        mnuFileOpen = new Menu(mnuFile, "mnuFileOpen", "&File Open");
        mnuOpenBas = new Menu(mnuFileOpen, "mnuOpenBas", ".&BAS Files");
        mnuEdit = new Menu(this, "mnuEdit", "&Edit");
        mnuPaste = new Menu(mnuEdit, "mnuPaste", "&Paste");
        mnuPaste->SetShortcut(QKeySequence("Ctrl+V"));
        mnuSep = new Menu(mnuEdit, "mnuSep", "-");
        mnuSelectCut = new Menu(mnuEdit, "mnuSelectCut", "S&elect && Cut");
        mnuFind = new Menu(mnuEdit, "mnuFind", "&Find");
        mnuFind->SetShortcut(QKeySequence(Qt::Key_F2));
        // mnuFileOpen, mnuEdit and mnuSep get no handler, so opening the Edit menu leaves no entry
        // in the log. m is captured by value, as the loop variable is gone when a click comes.
        for (Menu* m : {mnuFile, mnuOpenBas, mnuPaste, mnuSelectCut, mnuFind}) {
            m->onClick = [this, m] { log.push_back(m->Name()); };
        }
    }
    TextBox* txtEdit;
    Menu *mnuFile, *mnuFileOpen, *mnuOpenBas, *mnuEdit, *mnuPaste, *mnuSep, *mnuSelectCut, *mnuFind;
    std::vector<std::string> log;
};

TEST(Menu, AccessKeysAndShortcutsChooseLines) {
    frmEdit f;
    f.Show();
    testsupport::Focus(f.txtEdit);
    testsupport::Key(f.txtEdit, Qt::Key_E, Qt::AltModifier);
    // Alt+E must have opened the Edit menu, or the P that follows would not be an access key.
    ASSERT_EQ(QApplication::activePopupWidget(), f.mnuEdit->SubMenu());
    testsupport::Key(f.txtEdit, Qt::Key_P);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    testsupport::Key(f.txtEdit, Qt::Key_F2);
    testsupport::Key(f.txtEdit, Qt::Key_V, Qt::ControlModifier);
    // Paste appears twice: first by its access key, then by Ctrl+V after F2 has chosen Find.
    EXPECT_EQ(f.log, (std::vector<std::string>{"mnuPaste", "mnuFind", "mnuPaste"}));
}

TEST(Menu, SubMenusSeparatorsAndCaptions) {
    frmEdit f;
    f.Show();
    EXPECT_TRUE(f.mnuSep->IsSeparator());
    EXPECT_EQ(f.mnuSep->Caption(), "-");
    EXPECT_TRUE(f.mnuSep->Action()->text().isEmpty()); // a line, with no "-" beside it
    EXPECT_EQ(f.mnuSelectCut->Caption(), "S&elect && Cut");
    ASSERT_NE(f.mnuFileOpen->SubMenu(), nullptr);
    EXPECT_EQ(f.mnuFile->SubMenu()->actions().front(), f.mnuFileOpen->Action());
    // Only menus built on the form stand in the bar; the others are in their parents' drop-downs.
    EXPECT_EQ(f.MenuBar()->actions().size(), 2); // File and Edit
    // The client area starts below the menu bar.
    EXPECT_EQ(f.ClientArea()->y(), f.MenuBar()->height());
    // The text box was moved to 0, 0, so its offset within the form is the height of the bar
    // alone.
    EXPECT_EQ(f.txtEdit->mapTo(&f, QPoint(0, 0)).y(), f.MenuBar()->height());

    f.mnuFile->SubMenu()->popup(QPoint(0, 0)); // opening a menu with lines is its Click
    f.mnuOpenBas->Action()->trigger();
    // A disabled action does not answer its shortcut, so F2 adds no mnuFind to the log.
    f.mnuFind->SetEnabled(false);
    testsupport::Key(f.txtEdit, Qt::Key_F2);
    EXPECT_EQ(f.log, (std::vector<std::string>{"mnuFile", "mnuOpenBas"}));
    f.mnuPaste->SetChecked(true);
    EXPECT_TRUE(f.mnuPaste->Checked());

    // The line shows "Select & Cut" with E as its access key.
    EXPECT_EQ(f.mnuSelectCut->Action()->text(), "S&elect && Cut");
    // Drops the earlier clicks, so that only the two keys below count: Alt+E opens Edit from the
    // bar, then E chooses the line within it.
    f.log.clear();
    testsupport::Key(f.txtEdit, Qt::Key_E, Qt::AltModifier);
    testsupport::Key(f.txtEdit, Qt::Key_E);
    EXPECT_EQ(f.log, (std::vector<std::string>{"mnuSelectCut"}));
}

} // namespace
} // namespace platform::forms
