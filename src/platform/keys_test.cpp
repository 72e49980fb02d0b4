/*
 * Checks how the key notation is parsed and escaped, and where the strokes go once sent. The parse
 * tests turn a list of strokes into one string with describe(), so that a whole table of inputs
 * can be compared. The delivery tests build a Form, a real window registered and activated with
 * the platform layer, and then look at what its widgets received. A waiting send is checked
 * straight after the call; a send without waiting takes effect only once DoEvents has run.
 */
#include "platform/keys.h"

#include "platform/events.h"
#include "platform/windows.h"
#include "vbrt/error.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace keys = platform::keys;

namespace {

// "Ctrl+Shift+End" for a named key or a key with Ctrl/Alt, the character itself otherwise.
std::string describe(const std::vector<keys::Stroke>& strokes) {
    std::string out;
    for (const keys::Stroke& s : strokes) {
        if (!out.empty()) {
            out += "|";
        }
        // Text keeps the case of a letter but a key code does not: "%fs" gives "Alt+F|s", the
        // first through QKeySequence and the second through its text. An upper-case letter in the
        // notation is expected without the Shift flag, or "C" would show as "Shift+C".
        if (!s.text.empty() && !s.ctrl && !s.alt) {
            out += (s.shift ? "Shift+" : "") + s.text;
        } else {
            out += QKeySequence(QKeyCombination(s.modifiers(), Qt::Key(s.key)))
                       .toString()
                       .toStdString();
        }
    }
    return out;
}

} // namespace

TEST(KeysParse, EveryFormOfTheNotation) {
    // A prefix covers the next key or the whole group after it, and nested groups add up: in
    // "^(+(x)y)" x gets Ctrl and Shift, y only Ctrl. A number in braces repeats the key, and 0
    // yields no stroke at all. In "{} 2}" the first closing brace is the key itself, not the end.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abC 1", "a|b|C| |1"},
        {"%FS", "Alt+F|S"},
        {"%fs", "Alt+F|s"},
        {"+^a", "Ctrl+Shift+A"},
        {"+(ab)c", "Shift+a|Shift+b|c"},
        {"^(+(x)y)", "Ctrl+Shift+X|Ctrl+Y"},
        {"~{ENTER}{enter}", "Return|Return|Return"},
        {"^~", "Ctrl+Return"},
        {"{+}{^}{%}{~}{(}{)}{{}{}}{[}{]}", "+|^|%|~|(|)|{|}|[|]"},
        {"[x]", "[|x|]"},
        {"{LEFT 3}", "Left|Left|Left"},
        {"{a 2}{} 2}", "a|a|}|}"},
        {"{LEFT 0}x", "x"},
        {"{F1}{f16}+{F2}", "F1|F16|Shift+F2"},
        {"{TAB}+{TAB}{ESC}{BS}{BKSP}{BACKSPACE}",
         "Tab|Shift+Tab|Esc|Backspace|Backspace|Backspace"},
        {"{DEL}{DELETE}{INS}{INSERT}", "Del|Del|Ins|Ins"},
        {"{HOME}{END}{PGUP}{PGDN}{UP}{DOWN}{LEFT}{RIGHT}",
         "Home|End|PgUp|PgDown|Up|Down|Left|Right"},
        {"%-C", "Alt+-|C"},
        {"+^({F2})", "Ctrl+Shift+F2"},
    };
    for (const auto& [in, want] : cases) {
        EXPECT_EQ(describe(keys::Parse(in)), want) << in;
    }
}

TEST(KeysParse, TheThreeSelectAllSpellingsAreTheSameKeys) {
    const auto a = keys::Parse("{F7}^{HOME}^+({END})");
    // Pinning one spelling to its text keeps the two comparisons below from passing on three
    // equally wrong results.
    EXPECT_EQ(describe(a), "F7|Ctrl+Home|Ctrl+Shift+End");
    EXPECT_EQ(keys::Parse("{F7}^({HOME})^+({END})"), a);
    EXPECT_EQ(keys::Parse("{F7}^{HOME}^+{END}"), a);
}

TEST(KeysParse, SyntaxErrorsAreError5) {
    // The bad inputs cover unbalanced parentheses, prefixes with no key to apply to, open or empty
    // braces, unknown names and malformed counts. F0 and F17 lie just outside the accepted
    // function keys, since F1 and F16 parse in the table above.
    for (const char* bad : {"(", "a)", "(a", "+", "x%", "^)", "(+)", "{", "{ENTER", "}", "{FOO}",
                            "{F0}", "{F17}", "{LEFT x}", "{LEFT }", "{LEFT 3 4}", "{}"}) {
        try {
            keys::Parse(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const vbrt::VbError& e) {
            EXPECT_EQ(e.number(), 5) << bad;
        }
    }
}

TEST(KeysEscape, BracesEverySpecialCharacterAndParsesBackToTheText) {
    // A brace is itself put in braces, so "{" becomes "{{}" and "}" becomes "{}}".
    EXPECT_EQ(keys::EscapeSendKeys("a+b{c}"), "a{+}b{{}c{}}");
    std::string all;
    // Covers the byte values 32 to 255, leaving out control characters. The counter is an int
    // because one byte could not hold the limit 256.
    for (int c = 32; c < 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    std::string typed;
    for (const keys::Stroke& s : keys::Parse(keys::EscapeSendKeys(all))) {
        // A modifier here would mean that one of the prefix characters had lost its braces and
        // acted on its neighbour.
        ASSERT_FALSE(s.shift || s.ctrl || s.alt);
        typed += s.text;
    }
    EXPECT_EQ(typed, all);
}

namespace {

// A window of the program with a File menu, two text boxes and an F1 shortcut.
struct Form {
    QMainWindow window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    int saved = 0;
    int help = 0;
    platform::windows::Hwnd hwnd = 0;

    Form() {
        QMenu* file = window.menuBar()->addMenu("&File");
        // The handlers capture this, so the Form has to stay where it was built for as long as its
        // window lives.
        QObject::connect(file->addAction("&Save"), &QAction::triggered, [this] { ++saved; });
        auto* f1 = new QAction(&window);
        f1->setShortcut(Qt::Key_F1);
        window.addAction(f1);
        QObject::connect(f1, &QAction::triggered, [this] { ++help; });
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->addWidget(first);
        layout->addWidget(second);
        // From here the window owns body and, through it, both text boxes; first and second are
        // plain pointers that must not be deleted.
        window.setCentralWidget(body);
        hwnd = platform::windows::Register(&window, "ThunderForm");
        window.show();
        // The tests rely on this focus: the first characters they send are expected in the first
        // box.
        first->setFocus();
        platform::windows::Activate(hwnd);
    }
};

} // namespace

TEST(SendKeys, RealKeysReachTheFocusedWidgetMenusAndShortcuts) {
    Form form;
    // The first box gets "abC", Tab moves on, x is typed and erased before y, and Shift+Tab moves
    // back. End and Return then leave the text as it is.
    keys::SendKeys("ab+c{TAB}x{BS}y+{TAB}{END}~", true);
    EXPECT_EQ(form.first->text(), "abC");
    EXPECT_EQ(form.second->text(), "y");
    EXPECT_TRUE(form.first->hasFocus());

    keys::SendKeys("{F1}", true);
    EXPECT_EQ(form.help, 1);
    keys::SendKeys("%FS", true); // the access keys open the menu and run its command
    EXPECT_EQ(form.saved, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A menu left open would take this key, so the second count shows that the shortcut works
    // again after the menu command.
    keys::SendKeys("{F1}", true);
    EXPECT_EQ(form.help, 2);
}

TEST(SendKeys, WithoutWaitTheKeysAreHandledAtTheNextYield) {
    Form form;
    keys::SendKeys("ab");
    keys::SendKeys("c");
    EXPECT_EQ(form.first->text(), "");
    // Two strokes from the first send and one from the second are still queued, which also
    // explains the empty text box.
    EXPECT_EQ(keys::Pending(), 3u);
    platform::events::DoEvents();
    EXPECT_EQ(form.first->text(), "abc");
    EXPECT_EQ(keys::Pending(), 0u);

    // A waiting send first hands over what is still queued, in order.
    keys::SendKeys("d");
    keys::SendKeys("e", true);
    EXPECT_EQ(form.first->text(), "abcde");
}

TEST(SendKeys, AnInterpreterTakesItsWindowsKeysWhileThatWindowIsActive) {
    namespace windows = platform::windows;
    Form form;
    const windows::Hwnd ide =
        windows::AddForeign("Project1 - Microsoft Visual Basic [design]", "wndclass_desked_gsk");
    std::vector<keys::Stroke> got;
    // The target is chosen stroke by stroke, not once for the whole send: Alt+E, C and Esc arrive
    // here, Esc activates the form, and z is typed there.
    keys::SetInterpreter(ide, [&](const keys::Stroke& s) {
        got.push_back(s);
        if (s.key == Qt::Key_Escape) {
            windows::Activate(form.hwnd); // the rest goes to the window now active
        }
    });
    windows::Activate(ide);
    keys::SendKeys("%EC{ESC}z", true);
    EXPECT_EQ(describe(got), "Alt+E|C|Esc");
    EXPECT_EQ(form.first->text(), "z");

    // Keys for a window of another program without an interpreter go nowhere.
    windows::Activate(windows::AddForeign("Notepad", "Notepad"));
    keys::SendKeys("q", true);
    EXPECT_EQ(form.first->text(), "z");
    EXPECT_EQ(got.size(), 3u);
}
