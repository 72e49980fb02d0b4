#include "platform/keys.h"

#include "vbrt/error.h"

#include <QKeySequence>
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
    EXPECT_EQ(describe(a), "F7|Ctrl+Home|Ctrl+Shift+End");
    EXPECT_EQ(keys::Parse("{F7}^({HOME})^+({END})"), a);
    EXPECT_EQ(keys::Parse("{F7}^{HOME}^+{END}"), a);
}

TEST(KeysParse, SyntaxErrorsAreError5) {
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
    EXPECT_EQ(keys::EscapeSendKeys("a+b{c}"), "a{+}b{{}c{}}");
    std::string all;
    for (int c = 32; c < 256; ++c) {
        all.push_back(static_cast<char>(c));
    }
    std::string typed;
    for (const keys::Stroke& s : keys::Parse(keys::EscapeSendKeys(all))) {
        ASSERT_FALSE(s.shift || s.ctrl || s.alt);
        typed += s.text;
    }
    EXPECT_EQ(typed, all);
}
