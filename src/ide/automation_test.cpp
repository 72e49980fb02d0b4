#include "testsupport/designfixture.h"
#include "testsupport/testenv.h"

#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ide {
namespace {

using ::testing::ElementsAre;

using testsupport::ErrorOf;

class ObjectModelTest : public DesignTest {
protected:
    // The base set-up runs first, so the application object is taken from an environment that is
    // already prepared.
    void SetUp() override {
        DesignTest::SetUp();
        app = env.ApplicationObject();
    }
    // Walks the whole chain again on each call, so the zero-based position refers to the selection
    // at that moment.
    std::shared_ptr<Control> Selected(int i) {
        return app->ActiveProject()->ActiveForm()->SelectedControls()->Item(i);
    }
    Value Read(const std::shared_ptr<Control>& c, const std::string& name) {
        return c->Properties()->Item(name)->GetValue();
    }
    void Write(const std::shared_ptr<Control>& c, const std::string& name, const Value& v) {
        c->Properties()->Item(name)->SetValue(v);
    }
    std::shared_ptr<Application> app;
};

TEST_F(ObjectModelTest, SelectedControlsComeInTheDesignersOrder) {
    Pick({&Ctl("cmdGo"), &Ctl("lblName"), &Ctl("optPick", 1)});
    auto selection = app->ActiveProject()->ActiveForm()->SelectedControls();
    ASSERT_EQ(selection->Count(), 3);
    EXPECT_EQ(vbrt::CStr(Read(selection->Item(0), "Name")), "cmdGo");
    EXPECT_EQ(vbrt::CStr(Read(selection->Item(1), "Name")), "lblName");
    // optPick is a control array, so its element is recognised by Index; a control outside an
    // array reads -1.
    EXPECT_EQ(vbrt::CInt(Read(selection->Item(2), "Index")), 1);
    EXPECT_EQ(vbrt::CInt(Read(selection->Item(0), "Index")), -1);
    // Three controls are picked, so positions 0 to 2 exist and 3 raises error 9, subscript out of
    // range.
    EXPECT_EQ(ErrorOf([&] { selection->Item(3); }), 9);
}

TEST_F(ObjectModelTest, PropertiesReadTheirValuesOrDefaults) {
    Pick({&Ctl("txtName")});
    auto t = Selected(0);
    EXPECT_EQ(vbrt::CStr(Read(t, "Text")), "Ann");
    EXPECT_EQ(vbrt::CInt(Read(t, "Left")), 1200);
    EXPECT_EQ(vbrt::CLng(Read(t, "MaxLength")), 0);    // not in the file: the default
    EXPECT_TRUE(vbrt::CBool(Read(t, "TabStop")));      // default True
    EXPECT_EQ(vbrt::CStr(Read(t, "name")), "txtName"); // names without regard to case
    auto form = app->ActiveProject()->ActiveForm()->Properties();
    EXPECT_EQ(vbrt::CStr(form->Item("Caption")->GetValue()), "A");
    // A write through the form's collection must arrive in the design root and mark the component
    // as modified; both are checked below.
    form->Item("Caption")->SetValue(Value("New"));
    EXPECT_EQ(vbrt::CStr(a->design->Root().Get("Caption")), "New");
    EXPECT_TRUE(a->modified);
}

// Tools set values that the controls often have already; such a line stays as the file
// wrote it, its comment included, and the form counts as unchanged.
TEST_F(ObjectModelTest, AValueSetToWhatItIsKeepsItsLine) {
    const std::string flat = "VERSION 4.00\r\n"
                             "Begin VB.Form frmFlat \r\n"
                             "   Appearance      =   0  'Flat\r\n"
                             "   BorderStyle     =   1  'Fixed Single\r\n"
                             "   Caption         =   \"Kunde \xe4ndern\"\r\n"
                             "   Begin VB.TextBox txtKunde \r\n"
                             "      Appearance      =   0  'Flat\r\n"
                             "      Enabled         =   0   'False\r\n"
                             "      Height          =   285\r\n"
                             "      MaxLength       =   30\r\n"
                             "   End\r\n"
                             "   Begin VB.CheckBox chkAktiv \r\n"
                             "      Caption         =   \"Don't ask\"\r\n"
                             "      Value           =   1  'Checked\r\n"
                             "   End\r\n"
                             "End\r\n"
                             "Attribute VB_Name = \"frmFlat\"\r\n";
    disk.write("C:\\T\\frmFlat.frm", flat);
    auto form = env.AddFile("C:\\T\\frmFlat.frm");
    env.ShowDesigner(form);
    form->design->Select({form->design->Find("txtKunde"), form->design->Find("chkAktiv")});
    auto text = Selected(0), check = Selected(1);
    auto root = app->ActiveProject()->ActiveForm()->Properties();
    root->Item("Appearance")->SetValue(Value(vbrt::Integer(0)));
    root->Item("BorderStyle")->SetValue(Value(vbrt::Integer(1)));
    root->Item("Caption")->SetValue(Value("Kunde \xe4ndern"));
    Write(text, "Appearance", Value(vbrt::Integer(0)));
    Write(text, "Enabled", Value(false));
    Write(text, "MaxLength", Value(vbrt::Integer(30)));
    Write(check, "Value", Value(vbrt::Integer(1)));
    Write(check, "Caption", Value("Don't ask"));
    EXPECT_FALSE(form->modified);
    Write(check, "Caption", Value("Don't"));
    EXPECT_EQ(vbrt::CStr(Read(check, "Caption")), "Don't");
    Write(check, "Caption", Value("Don't ask"));
    form->modified = false;
    ASSERT_TRUE(env.SaveComponentAs(form, "C:\\T\\frmFlat.frm").ok);
    EXPECT_EQ(disk.read("C:\\T\\frmFlat.frm"), flat);

    Write(text, "Appearance", Value(vbrt::Integer(1)));
    EXPECT_TRUE(form->modified);
    ASSERT_TRUE(env.SaveComponent(form).ok);
    EXPECT_EQ(disk.read("C:\\T\\frmFlat.frm").find("0  'Flat\r\n      Enabled"), std::string::npos);
}

TEST_F(ObjectModelTest, WritesAndRefusals) {
    Pick({&Ctl("lblName"), &Ctl("txtName"), &Ctl("chkBold"), &Ctl("linSep")});
    // The positions follow the order of the Pick call above.
    auto label = Selected(0), text = Selected(1), check = Selected(2), line = Selected(3);
    // The cases run in order on the same four controls, so an accepted value stays in place for
    // the cases after it. 380 is a value the property refuses, 438 a property the control does not
    // have.
    struct Case {
        std::shared_ptr<Control> control;
        const char* property;
        Value value;
        int error; // 0: accepted
    } cases[] = {
        {label, "Appearance", Value(vbrt::Integer(0)), 0},
        {label, "Appearance", Value(vbrt::Integer(2)), 380},
        {label, "BackStyle", Value(vbrt::Integer(1)), 0},
        {label, "BackStyle", Value(vbrt::Integer(-1)), 380},
        {label, "TabStop", Value(true), 438},
        {text, "BackStyle", Value(vbrt::Integer(0)), 438},
        {check, "Value", Value(vbrt::Integer(2)), 0},
        {check, "Value", Value(vbrt::Integer(3)), 380},
        {check, "Value", Value(true), 380}, // True is -1
        {text, "Width", Value(vbrt::Integer(-1)), 380},
        {text, "Width", Value(vbrt::Integer(0)), 0},
        {text, "MaxLength", Value(25.0), 0},
        {text, "Left", Value("abc"), 380},
        {text, "Name", Value("txt Other"), 380},
        {text, "Name", Value("2txt"), 380},
        {text, "Name", Value("lblName"), 380}, // taken
        {text, "Name", Value("txtFirst"), 0},
        {line, "TabIndex", Value(vbrt::Integer(0)), 438},
        {line, "X2", Value(vbrt::Integer(500)), 0},
        {text, "NoSuchProperty", Value(vbrt::Integer(0)), 438},
    };
    for (const Case& c : cases) {
        // All cases share one expectation, so the trace tells which property failed.
        SCOPED_TRACE(c.property);
        EXPECT_EQ(ErrorOf([&] { Write(c.control, c.property, c.value); }), c.error);
    }
    // 2 was accepted before 3 and True were refused, so reading 2 shows that a refused write
    // leaves the old value.
    EXPECT_EQ(vbrt::CInt(Read(check, "Value")), 2);
    EXPECT_EQ(vbrt::CLng(Read(text, "MaxLength")), 25);
    // The handle was taken while the control was still called txtName, so it stands for the
    // control and not for its name.
    EXPECT_EQ(vbrt::CStr(Read(text, "Name")), "txtFirst");
    EXPECT_EQ(a->design->Find("txtFirst"), &Ctl("txtFirst"));
}

TEST_F(ObjectModelTest, FontHasItsOwnCollection) {
    Pick({&Ctl("cmdGo")});
    // Font is reached in two steps: the property itself, then the collection of its parts.
    auto font = Selected(0)->Properties()->Item("Font")->ObjectProperties();
    // All four parts are written before any is read, so a write that reset another part would be
    // noticed.
    font->Item("Italic")->SetValue(Value(true));
    font->Item("Bold")->SetValue(Value(true));
    font->Item("Size")->SetValue(Value(12.0));
    font->Item("Name")->SetValue(Value("Arial"));
    EXPECT_TRUE(vbrt::CBool(font->Item("Bold")->GetValue()));
    EXPECT_TRUE(vbrt::CBool(font->Item("Italic")->GetValue()));
    EXPECT_EQ(vbrt::CDbl(font->Item("Size")->GetValue()), 12.0);
    EXPECT_EQ(vbrt::CStr(font->Item("Name")->GetValue()), "Arial");
    EXPECT_EQ(ErrorOf([&] { font->Item("Size")->SetValue(Value(-3.0)); }), 380);
    EXPECT_EQ(ErrorOf([&] { font->Item("Colour"); }), 438);
    // Caption is a plain value without a collection of its own, hence error 424, object required.
    EXPECT_EQ(ErrorOf([&] { Selected(0)->Properties()->Item("Caption")->ObjectProperties(); }),
              424);
}

TEST_F(ObjectModelTest, KeptReferencesFailOnceTheThingIsGone) {
    Pick({&Ctl("cmdGo")});
    // These handles are taken before the cut, because the test is about references that outlive
    // their object.
    auto button = Selected(0);
    auto caption = button->Properties()->Item("Caption");
    auto form = app->ActiveProject()->ActiveForm();
    env.CutControls();
    EXPECT_EQ(ErrorOf([&] { caption->GetValue(); }), 91);
    EXPECT_EQ(ErrorOf([&] { button->Properties(); }), 91);
    // The cut removes the button but not the form, so the form handle still works and reports an
    // empty selection.
    EXPECT_EQ(form->SelectedControls()->Count(), 0);
    // A reload ends the life of the form as well, and the handle that survived the cut now fails.
    env.Reload();
    EXPECT_EQ(ErrorOf([&] { form->Properties(); }), 91);
    // Made with new so that it can be destroyed while the application handle taken from it is
    // still held.
    Environment* gone = new Environment;
    auto orphan = gone->ApplicationObject();
    delete gone;
    EXPECT_EQ(ErrorOf([&] { orphan->ActiveProject(); }), 91);
}

TEST_F(ObjectModelTest, ActiveFormFailsWithoutADesigner) {
    // With a's designer closed and b's code shown, no designer is left to supply the active form,
    // which gives error 5.
    env.CloseWindow({WindowKind::Designer, a});
    env.ShowCode(b, "");
    EXPECT_EQ(ErrorOf([&] { app->ActiveProject()->ActiveForm(); }), 5);
}

TEST_F(ObjectModelTest, InsertFileAddsTheTextToTheFormsCode) {
    // The file has bare line feeds, while the code is expected to hold CR LF, so the insertion has
    // to convert them.
    disk.write("C:\\T\\tempcode.txt", "Private Sub txtName_GotFocus()\nEnd Sub\n");
    app->ActiveProject()->ActiveForm()->InsertFile("C:\\T\\tempcode.txt");
    EXPECT_EQ(a->code.ProcedureNames(),
              (std::vector<std::string>{"cmdGo_Click", "optPick_Click", "txtName_GotFocus"}));
    // The search text starts with the End Sub of the procedure before, which also proves that
    // nothing was put between the two.
    EXPECT_NE(a->code.Text().find("End Sub\r\nPrivate Sub txtName_GotFocus()\r\nEnd Sub\r\n"),
              std::string::npos);
    EXPECT_EQ(
        ErrorOf([&] { app->ActiveProject()->ActiveForm()->InsertFile("C:\\T\\missing.txt"); }), 53);
}

TEST_F(ObjectModelTest, ProjectFileNameAndReload) {
    EXPECT_EQ(app->ActiveProject()->FileName(), "C:\\T\\T.vbp");
    // Changed in memory only, so the reload has to bring back the empty code of the file.
    b->code.SetText("' changed\r\n");
    app->ReloadActiveProject("", true);
    // Looked up by name again, so the check does not rely on b still pointing to a live component.
    EXPECT_EQ(env.FindComponent("frmB")->code.Text(), "");
    env.NewProject();
    EXPECT_EQ(app->ActiveProject()->FileName(), "");
    // A project that was never saved has no file to reload; the test asks only for some error, not
    // a certain number.
    EXPECT_GT(ErrorOf([&] { app->ReloadActiveProject("", true); }), 0);
}

// Counts its calls, so a test can tell a connected menu line from a disconnected one.
class CountingHandler : public ClickHandler {
public:
    int clicks = 0;
    void AfterClick() override { ++clicks; }
};

TEST_F(ObjectModelTest, MenusTakeSubMenusAndLinesWithClickConnections) {
    auto items = app->AddInMenu()->Items();
    auto sub = items->AddMenu("Mendwright");
    auto line1 = sub->Items()->Add("&About");
    auto line2 = sub->Items()->Add("&Refresh");
    auto handler = std::make_shared<CountingHandler>();
    // The same handler is connected to both lines, yet each connection gets its own cookie.
    std::int32_t c1 = line1->ConnectEvents(handler);
    std::int32_t c2 = line2->ConnectEvents(handler);
    EXPECT_NE(c1, c2);
    ASSERT_EQ(env.AddInsMenu().children.size(), 1u);
    // Refers into the environment's menu tree, so it must not be used after the Remove below.
    MenuNode& node = *env.AddInsMenu().children[0];
    EXPECT_EQ(node.caption, "Mendwright");
    ASSERT_EQ(node.children.size(), 2u);
    env.ClickMenuLine(*node.children[0]);
    EXPECT_EQ(handler->clicks, 1);
    line1->DisconnectEvents(c1);
    // The line is still there after the disconnect, but the click no longer reaches the handler
    // and the count stays at 1.
    env.ClickMenuLine(*node.children[0]);
    EXPECT_EQ(handler->clicks, 1);
    EXPECT_EQ(ErrorOf([&] { line1->DisconnectEvents(c1); }), 5);
    // Remove takes the handle here and the caption further down; a caption no longer in the menu
    // gives error 5.
    items->Remove(sub);
    EXPECT_TRUE(env.AddInsMenu().children.empty());
    items->AddMenu("Other");
    EXPECT_EQ(ErrorOf([&] { items->Remove("Mendwright"); }), 5);
    items->Remove("Other");
    EXPECT_TRUE(env.AddInsMenu().children.empty());
    // line2 went away with its parent menu, so its kept handle fails.
    EXPECT_EQ(ErrorOf([&] { line2->ConnectEvents(handler); }), 91);
}

TEST_F(ObjectModelTest, FileControlConnectsReceivers) {
    auto receiver = std::make_shared<RecordingReceiver>();
    auto fc = app->FileControlObject();
    std::int32_t cookie = fc->ConnectEvents(receiver);
    env.SaveComponent(b);
    fc->DisconnectEvents(cookie);
    // The second save comes after the disconnect, so exactly one event may be recorded.
    env.SaveComponent(b);
    EXPECT_THAT(receiver->events, ElementsAre("AfterWriteFile C:\\T\\frmB.frm -1"));
    EXPECT_EQ(ErrorOf([&] { fc->DisconnectEvents(cookie); }), 5);
}

} // namespace
} // namespace ide
