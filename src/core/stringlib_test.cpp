/*
 * Pins down the edge cases of the string library, mostly with tables of inputs and expected
 * results. The line tests matter most for changes: GetLine keeps a cursor between calls, so they
 * read lines in order, out of order, from two texts in turn and from a buffer whose content
 * changes. Others cover token separators, overlapping matches, texts longer than 32767 characters,
 * and the blank values and arithmetic errors of variants.
 */
#include "core/stringlib.h"

#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::GetLine;
using core::LineCount;
using vbrt::Variant;

// The rest shows how much is consumed. "a,,b" loses one comma, trailing blanks stay, and leading
// separators go with the token, as the tab does. The byte e9 is neither an ASCII letter nor a
// digit, so it splits "ab" from "z".
TEST(GetNextToken, RemovesTokenAndOneSeparator) {
    struct Case {
        std::string text;
        const char* extra;
        const char* token;
        const char* rest;
    } cases[] = {
        {"  word more words", "", "word", "more words"},
        {"a,,b", "", "a", ",b"},
        {",b", "", "b", ""},
        {"word   ", "", "word", "   "},
        {"   ", "", "", "   "},
        {"", "", "", ""},
        {"txtName.Text = x", "._", "txtName.Text", "= x"},
        {"  (x", " ", "  x", ""},
        {"\tab\xe9z", "", "ab", "z"},
        {"Sub Main()", "", "Sub", "Main()"},
    };
    for (Case& c : cases) {
        // Works on a copy, because the call shortens its argument and the original is still needed
        // for the failure message.
        std::string text = c.text;
        EXPECT_EQ(core::GetNextToken(text, c.extra), c.token) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(GetNextToken, VariantTextsThatAreEmptyOrNullStay) {
    Variant null = Variant::Null();
    EXPECT_EQ(core::GetNextToken(null, ""), "");
    EXPECT_TRUE(null.IsNull());
    Variant empty;
    EXPECT_EQ(core::GetNextToken(empty, ""), "");
    EXPECT_TRUE(empty.IsEmpty());
    Variant text("x = 1");
    EXPECT_EQ(core::GetNextToken(text, ""), "x");
    // The blank after x is the one separator removed; the blank after the equals sign stays.
    EXPECT_EQ(text, Variant("= 1"));
}

TEST(Replace, AllFirstAndCase) {
    EXPECT_EQ(core::ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(core::ReplaceAll("Aa", "a", "b"), "Ab");
    EXPECT_EQ(core::ReplaceAllText("Aa", "a", "b"), "bb");
    // Matches do not overlap: four a's hold two pairs, not three.
    EXPECT_EQ(core::ReplaceAll("aaaa", "aa", "b"), "bb");
    // Both spellings are found and removed, and the x before them is kept.
    EXPECT_EQ(core::ReplaceAllText("xABcabC", "abc", ""), "x");
    EXPECT_EQ(core::ReplaceAll("abc", "z", "y"), "abc");
    // An empty find text leaves the text as it is.
    EXPECT_EQ(core::ReplaceAll("abc", "", "y"), "abc");
    EXPECT_EQ(core::ReplaceAllText("abc", "", "y"), "abc");

    std::string t = "Dim Form1 As form1";
    // The match ignores letter case, yet the second form1 stays because one occurrence is
    // replaced.
    EXPECT_EQ(core::ReplaceFirst(t, "FORM1", "Form2"), "Dim Form2 As form1");
    EXPECT_EQ(t, "Dim Form2 As form1");
    std::string u = "abc";
    EXPECT_EQ(core::ReplaceFirst(u, "", "x"), "abc");
    EXPECT_EQ(core::ReplaceFirst(u, "q", "x"), "abc");
}

TEST(InStrLast, FindsTheLastStartAndYieldsBeforeEachSearch) {
    int yields = 0;
    core::StringLib().yield = [&] { ++yields; };
    // The backslashes stand at positions 3, 6 and 11 counted from 1, so the last one gives 11.
    EXPECT_EQ(core::InStrLast("\\", "C:\\VB\\PROJ\\Form1.frm"), 11u);
    EXPECT_EQ(yields, 4); // three hits, then the search that finds none
    // Overlapping hits start at 1, 2 and 3; a search that skipped whole matches would stop at 1
    // and then 3 as well, but by a different path.
    EXPECT_EQ(core::InStrLast("aa", "aaaa"), 3u);
    EXPECT_EQ(core::InStrLast("zz", "aaaa"), 0u);
    EXPECT_EQ(core::InStrLast("", "aaaa"), 0u);
}

// A line ends at the pair CR LF and not at either character alone. In the last case the first CR
// belongs to line one, the pair ends it, and the lone LF is line two.
TEST(LineWalk, CountsAndLines) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"x", {"x"}},
        {"ab\r\n", {"ab"}},
        {"ab\r\nc", {"ab", "c"}},
        {"\r\n", {""}},
        {"a\rb", {"a\rb"}},
        {"a\nb\r\n", {"a\nb"}},
        {"ab\r\n\r\nef", {"ab", "", "ef"}},
        {"\r\r\n\n", {"\r", "\n"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(LineCount(c.text, 0), c.lines.size()) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(GetLine(c.text, 0, i + 1), c.lines[i]) << c.text << " line " << i + 1;
        }
        // One number past the last line gives an empty text, also for a text without lines.
        EXPECT_EQ(GetLine(c.text, 0, c.lines.size() + 1), "");
    }
}

TEST(LineWalk, OutOfOrderCallsWalkAgainFromLineOne) {
    std::string text = "one\r\ntwo\r\nthree\r\nfour";
    EXPECT_EQ(GetLine(text, 0, 1), "one");
    EXPECT_EQ(GetLine(text, 0, 3), "three");
    EXPECT_EQ(GetLine(text, 0, 4), "four");
    EXPECT_EQ(GetLine(text, 0, 2), "two");
    EXPECT_EQ(GetLine(text, 0, 1), "one");
    EXPECT_EQ(GetLine(text, 0, 99), "");
    EXPECT_EQ(GetLine(text, 0, 0), "");
}

TEST(LineWalk, TheCursorBelongsToItsText) {
    std::string a = "a1\r\na2\r\na3";
    std::string b = "b1\r\nb2\r\nb3";
    EXPECT_EQ(GetLine(a, 0, 1), "a1");
    // Both texts have the same length, so the differing data pointer is what stops the cursor of a
    // from being used for b.
    EXPECT_EQ(GetLine(b, 0, 2), "b2");
    // Another text of the same length in the same buffer: the next line number starts over.
    EXPECT_EQ(GetLine(a, 0, 1), "a1");
    a = "x\r\ny1\r\ny22";
    ASSERT_EQ(a.size(), b.size());
    // The old cursor stood at offset 4, past "a1" and its CR LF, and going on from there would
    // give "1". The changed bytes of the last line force a new walk, which finds "y1".
    EXPECT_EQ(GetLine(a, 0, 2), "y1");
    // The same text changed in place behind the cursor.
    std::string c = "c1\r\nc2\r\nc3";
    EXPECT_EQ(GetLine(c, 0, 1), "c1");
    c[0] = 'z';
    c[1] = '\r';
    c[2] = '\n';
    c[3] = 'q';
    EXPECT_EQ(GetLine(c, 0, 2), "qc2");
}

TEST(LineWalk, WidthCutsLongLines) {
    std::string text = "abcdefg\r\nhi\r\n\r\nabcdef";
    // Seven characters at width 3 give two full pieces and "g". The empty line still counts as a
    // piece, and the final "def" ends exactly at the end of the text, so no empty piece follows
    // it.
    std::vector<std::string> pieces = {"abc", "def", "g", "hi", "", "abc", "def"};
    ASSERT_EQ(LineCount(text, 3), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(GetLine(text, 3, i + 1), pieces[i]) << i + 1;
    }
}

TEST(LineWalk, TextsPastSixteenBitPositions) {
    // Each line is longer than 32767, the largest 16-bit signed value, so a position kept in such
    // an integer would overflow.
    std::string line(40000, 'x');
    std::string text = line + "\r\n" + line + "\r\nend";
    EXPECT_EQ(LineCount(text), 3u);
    EXPECT_EQ(GetLine(text, 0, 2), line);
    EXPECT_EQ(GetLine(text, 0, 3), "end");
    EXPECT_EQ(core::CountLeadingBlanks(std::string(40000, ' ') + "x"), 40000u);
    // "end" starts three characters before the end counted from 0, which is size minus 2 counted
    // from 1.
    EXPECT_EQ(core::InStrLast("end", text), text.size() - 2);
}

TEST(CharacterTests, BlanksLettersAndDigits) {
    EXPECT_EQ(core::CountLeadingBlanks("   x"), 3u);
    EXPECT_EQ(core::CountLeadingBlanks(""), 0u);
    EXPECT_EQ(core::CountLeadingBlanks("   "), 3u);
    // A tab is not a blank here, so the count stops at once.
    EXPECT_EQ(core::CountLeadingBlanks("\tx"), 0u);
    EXPECT_TRUE(core::IsDigitChar("7a"));
    EXPECT_FALSE(core::IsDigitChar(" 7"));
    EXPECT_FALSE(core::IsDigitChar(""));
    EXPECT_TRUE(core::IsLetterChar("z9"));
    // Letters are A to Z in either case; a byte above the ASCII range does not count.
    EXPECT_FALSE(core::IsLetterChar("\xc4"));
    EXPECT_FALSE(core::IsLetterChar("_"));
}

// The table holds near misses beside the blank values: a tab, the text "0" and noon on the blank
// date are not empty. An object reference and a zero byte value are kinds that Emty does not treat
// as blank.
TEST(Emty, BlankValueOfEachKind) {
    const vbrt::Date jan1 = vbrt::DateSerial(1901, 1, 1);
    struct Case {
        Variant v;
        bool empty;
    } cases[] = {
        {Variant(""), true},
        {Variant("   "), true},
        {Variant("\t"), false},
        {Variant("0"), false},
        {Variant(), true},
        {Variant::Null(), true},
        {Variant(vbrt::Integer{0}), true},
        {Variant(vbrt::Long{0}), true},
        {Variant(0.0f), true},
        {Variant(0.0), true},
        {Variant(vbrt::Currency{0}), true},
        {Variant(vbrt::Integer{3}), false},
        {Variant(0.5), false},
        {Variant(jan1), true},
        {Variant(vbrt::Date{jan1.serial + 0.5}), false},
        {Variant(false), true},
        {Variant(true), false},
        {Variant(vbrt::ObjectRef{}), false},
        {Variant(std::uint8_t{0}), false},
    };
    for (const Case& c : cases) {
        // The type number is printed on failure to tell which row went wrong.
        EXPECT_EQ(core::Emty(c.v), c.empty) << static_cast<int>(c.v.Type());
    }
}

TEST(IncDec, ChangeTheVariableAndReturnBeforeOrAfter) {
    Variant v(vbrt::Integer{5});
    // IncA hands back the old 5 while v moves to 6; IncB then returns the same 7 that v holds.
    EXPECT_EQ(core::IncA(v), Variant(vbrt::Integer{5}));
    EXPECT_EQ(v, Variant(vbrt::Integer{6}));
    EXPECT_EQ(core::IncB(v), Variant(vbrt::Integer{7}));
    EXPECT_EQ(v, Variant(vbrt::Integer{7}));
    v = Variant(vbrt::Integer{5});
    EXPECT_EQ(core::DecA(v), Variant(vbrt::Integer{5}));
    EXPECT_EQ(v, Variant(vbrt::Integer{4}));
    core::Inc(v);
    core::Inc(v);
    core::Dec(v);
    EXPECT_EQ(v, Variant(vbrt::Integer{5}));
    // An Empty variant counts as zero in the addition and comes out as an Integer.
    Variant e;
    core::Inc(e);
    EXPECT_EQ(e, Variant(vbrt::Integer{1}));

    vbrt::Integer i = 5;
    EXPECT_EQ(core::DecB(i), 4);
    EXPECT_EQ(i, 4);
    // This is the lowest 16-bit value, so one step down must raise an error and leave i as it was.
    i = -32768;
    EXPECT_THROW(core::DecB(i), vbrt::VbError);
    EXPECT_EQ(i, -32768);
    Variant bad("abc");
    EXPECT_THROW(core::Inc(bad), vbrt::VbError);
}
