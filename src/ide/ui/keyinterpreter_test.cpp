/*
 * Types key strings into a KeyInterpreter and checks which menu lines ran and which keys went on
 * to the window. Keys turns a string into presses, and Sent feeds them one by one to an
 * interpreter bound to its own recording Host. The host logs shown captions in ran and characters
 * in windowKeys, so the tests can compare both. The interpreter tests work on a new Sent with its
 * own copy of the menus, so a caption changed in one case does not reach another. The first test
 * checks the caption helpers alone.
 */
#include "ide/ui/keyinterpreter.h"

#include <Qt>
#include <gtest/gtest.h>

#include <string>

namespace {

using ide::Command;
using ide::Key;
using ide::MenuItem;

// Leaves text at 0, so a key made here without Keys is logged as '?' by Host::WindowKey.
Key K(int code, bool alt = false, bool ctrl = false, bool shift = false) {
    Key k;
    k.code = code;
    k.alt = alt;
    k.ctrl = ctrl;
    k.shift = shift;
    return k;
}

// Letters and symbols as the notation types them: "%" before a key holds Alt.
std::vector<Key> Keys(const std::string& text) {
    std::vector<Key> keys;
    bool alt = false;
    for (char c : text) {
        // Alt is held for the next key only: "%FS" gives Alt+F and then a plain S.
        if (c == '%') {
            alt = true;
            continue;
        }
        // Qt's codes for letters are their upper-case characters, so "f" and "F" give the same
        // code; text keeps the case as typed, which is what windowKeys shows.
        Key k = K(std::toupper(static_cast<unsigned char>(c)), alt);
        k.text = c;
        keys.push_back(k);
        alt = false;
    }
    return keys;
}

// Stands in for the environment. Tests change bar or childOpen before sending the keys that should
// see the change.
struct Host : ide::KeyInterpreter::Host {
    std::vector<MenuItem> bar = ide::DefaultMenuBar();
    bool childOpen = true;
    std::vector<std::string> ran;
    std::string windowKeys;

    std::vector<MenuItem> MenuBar() override { return bar; }
    std::vector<MenuItem> SystemMenu() override {
        // An empty list is how a host reports that no window is open.
        return childOpen ? ide::DefaultSystemMenu() : std::vector<MenuItem>{};
    }
    void Run(const MenuItem& line) override {
        // Logged before the click and whether or not there is one: the default lines have no
        // click, and only their captions show that they ran.
        ran.push_back(ide::MenuText(line.caption));
        if (line.click) {
            line.click();
        }
    }
    bool DialogKey(const Key&) override { return false; }
    void WindowKey(const Key& key) override { windowKeys += key.text ? key.text : '?'; }
};

// host is declared before keys because the interpreter keeps a reference to it: it is built first
// and destroyed last.
struct Sent {
    Host host;
    ide::KeyInterpreter keys{host};
    void Send(const std::string& text) {
        for (const Key& k : Keys(text)) {
            keys.Press(k);
        }
    }
};

TEST(MenuModel, AccessKeysAndTexts) {
    EXPECT_EQ(ide::AccessKey("&File"), 'F');
    EXPECT_EQ(ide::AccessKey("P&roject"), 'R');
    // The pair "&&" is skipped as a whole, so the mark that counts is the one before "q".
    EXPECT_EQ(ide::AccessKey("Save && &quit"), 'Q');
    EXPECT_EQ(ide::AccessKey("None"), 0);
    // A mark at the very end has no letter after it.
    EXPECT_EQ(ide::AccessKey("Trailing&"), 0);
    EXPECT_EQ(ide::MenuText("Save && &quit"), "Save & quit");
}

TEST(KeyInterpreter, EnglishMenuKeysRunTheirLines) {
    const std::pair<const char*, const char*> table[] = {
        {"%FS", "Save File"}, {"%FR", "Remove File"}, {"%FP", "Print..."}, {"%VR", "Project"},
        {"%VX", "Toolbox"},   {"%EC", "Copy"},        {"%ET", "Cut"},      {"%EP", "Paste"},
        {"%EF", "Find..."},   {"%vc", "Code"},        {"%-C", "Close"},
    };
    for (const auto& [keys, line] : table) {
        // A new interpreter for each row, so neither an open menu nor a logged line carries over
        // to the next.
        Sent s;
        s.Send(keys);
        // Must be an ASSERT: ran[0] below needs an entry to read.
        ASSERT_EQ(s.host.ran.size(), 1u) << keys;
        EXPECT_EQ(s.host.ran[0], line) << keys;
        EXPECT_FALSE(s.keys.MenuOpen());
        EXPECT_EQ(s.host.windowKeys, "") << keys;
    }
}

TEST(KeyInterpreter, CaptionsWithOtherAccessKeysAreFollowed) {
    Sent s;
    s.host.bar[0].caption = "&Datei";
    // Index 3 is Save File, as the separator after Open Project counts as an entry.
    s.host.bar[0].items[3].caption = "Datei s&peichern";
    s.Send("%FS");
    EXPECT_TRUE(s.host.ran.empty());
    EXPECT_EQ(s.host.windowKeys, "FS"); // no File menu: the keys go on to the window
    // "Print..." also has P as its access key, but the renamed line stands before it and the first
    // match wins.
    s.Send("%DP");
    ASSERT_EQ(s.host.ran.size(), 1u);
    EXPECT_EQ(s.host.ran[0], "Datei speichern");
}

TEST(KeyInterpreter, AddInLinesInSubMenusAreReachedAndClicked) {
    Sent s;
    int clicks = 0;
    MenuItem sub;
    sub.caption = "Mendwright";
    sub.submenu = true;
    MenuItem line;
    line.caption = "Hot &Buttons";
    line.command = Command::AddInLine;
    line.click = [&] { ++clicks; };
    sub.items.push_back(line);
    // Entry 3 of the bar is Add-Ins, which has no lines by default.
    s.host.bar[3].items.push_back(sub);
    // "Mendwright" has no access key, so M finds it by its first letter; B then picks the line
    // inside it.
    s.Send("%AMB");
    EXPECT_EQ(clicks, 1);
}

TEST(KeyInterpreter, EscapeUnknownLettersAndArrows) {
    Sent s;
    s.Send("%FQ"); // no line Q: the menu stays open
    EXPECT_TRUE(s.keys.MenuOpen());
    s.keys.Press(K(Qt::Key_Escape));
    EXPECT_FALSE(s.keys.MenuOpen());
    s.Send("x");
    EXPECT_EQ(s.host.windowKeys, "x");

    s.Send("%E");
    s.keys.Press(K(Qt::Key_Down)); // Undo -> Redo
    s.keys.Press(K(Qt::Key_Down)); // over the separator to Cut
    s.keys.Press(K(Qt::Key_Return));
    ASSERT_EQ(s.host.ran.size(), 1u);
    EXPECT_EQ(s.host.ran[0], "Cut");
}

TEST(KeyInterpreter, ShortcutsAndSystemMenuWithNoWindow) {
    Sent s;
    s.keys.Press(K(Qt::Key_F7));
    // Ctrl+C with no menu open, which has to be found as the shortcut of Edit's Copy line.
    s.keys.Press(K(Qt::Key_C, false, true));
    s.keys.Press(K(Qt::Key_Home, false, true)); // an editing key, no menu line
    EXPECT_EQ(s.host.ran, (std::vector<std::string>{"Code", "Copy"}));
    EXPECT_EQ(s.host.windowKeys, "?");
    s.host.childOpen = false;
    s.Send("%-C");
    // Still the two lines from above: without a system menu, "%-C" must not run Close.
    EXPECT_EQ(s.host.ran.size(), 2u);
}

} // namespace
