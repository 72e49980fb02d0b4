/*
 * Checks the token readers and the line rewriters on literal strings, mostly through tables of
 * input and expected text. Lines that must come back unchanged are listed beside the rewritten
 * ones, since they fix where a rewriter has to hold back. Functions that edit their argument have
 * a separate table, because the returned text and the edited line are both compared.
 */
#include "xbase/rewriters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace xbase;

// Collects tokens up to the first empty one, then reads once more to show that the end is stable.
std::vector<std::string> Words(const std::string& text) {
    WorkTextState work{text, 1, text.size()};
    std::vector<std::string> words;
    for (std::string w = GetNextWord(work); !w.empty(); w = GetNextWord(work)) {
        words.push_back(w);
    }
    EXPECT_EQ(GetNextWord(work), "");
    return words;
}

TEST(GetNextWord, SplitsBlankRunsLineEndsAndMarks) {
    using W = std::vector<std::string>;
    EXPECT_EQ(Words("SELECT  cust"), (W{"SELECT", "  ", "cust"}));
    EXPECT_EQ(Words("a\r\nb"), (W{"a", "\r\n", "b"}));
    // The first CR has no LF behind it and stands alone; the second takes the LF along.
    EXPECT_EQ(Words("\r\r\n"), (W{"\r", "\r\n"}));
    // Byte DF is 223, so each one is a token even when doubled, while a tab and an LF without a CR
    // count as ordinary characters.
    EXPECT_EQ(Words("a\xdf\xdf b\tc\n"), (W{"a", "\xdf", "\xdf", " ", "b\tc\n"}));
    EXPECT_EQ(Words(""), W{});
}

// In "f(a, b)" the comma arrives while a parenthesis is open, so "f(a" loses it and becomes "fa";
// the comma is consumed and " b)" remains.
TEST(GetNextPSOWord, TakesOperandsAndDropsStrayParens) {
    struct Case {
        std::string text, operand, rest;
    } cases[] = {
        {"(cName $ cList)", "cName", "$ cList)"},
        {" cList)", "cList", ""},
        {"\"a b\" x", "\"a b\"", "x"},
        {"f(a, b)", "fa", " b)"},
        {"a[1].b!c ", "a[1].b!c", " "},
        {"   ", "", "   "},
    };
    for (auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(GetNextPSOWord(text), c.operand) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

// In the case with "a$b" as right operand, the line counts two "$" signs: the first pass converts
// the operator, and the second meets the quoted one and stops, keeping the result.
TEST(Rewriters, LineCases) {
    struct Case {
        std::string (*fn)(const std::string&);
        std::string in, out;
    } cases[] = {
        {ConvertDollarOperator, "IF cCode $ cList", "IF  InStr(1, cList, cCode, 1) > 0 "},
        {ConvertDollarOperator, "IF a $ cAll  And  b", "IF a $ cAll  And  b"},
        {ConvertDollarOperator, "x = \"a$b\" $ c", "x = \"a$b\" $ c"},
        {ConvertDollarOperator, "$ c", "$ c"},
        {ConvertDollarOperator, "IF c $ \"a$b\"", "IF  InStr(1, \"a$b\", c, 1) > 0 "},
        {ConvertDollarOperator, "IF \"x\" = y .or. c $ \"$\"", "IF \"x\" = y .or. c $ \"$\""},
        {ConvertDollarOperator, "x = a $", "x = a $"},
        {ConvertDollarOperator, "l = (a $ b) .or. (c $ d)",
         "l = ( InStr(1, b, a, 1) > 0 ) .or. ( InStr(1, d, c, 1) > 0 )"},
        {ConvertPlusEquals, "nTotal += nA - 1", "nTotal = nTotal + nA - 1"},
        {ConvertPlusEquals, "nTotal += nA * 2", "nTotal += nA * 2"},
        {ConvertPlusEquals, "nTotal+=1", "nTotal+=1"},
        {ConvertPlusEquals, "nTotal += ", "nTotal += "},
        {ConvertMinusEquals, "n -= k", "n = n - k"},
        {ConvertMinusEquals, "n += k", "n += k"},
        {DropDateOnlyComment, "' 12/01/95", ""},
        {DropDateOnlyComment, "' jb 3/5/96", ""},
        {DropDateOnlyComment, " ' Revised 3/5/96 by JB ", "' Revised 3/5/96 by JB"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.fn(c.in), c.out) << c.in;
    }
}

// Names inside longer names, in quotes or in a comment have to survive: "count_x = COUNT + Count"
// changes only on the right, in either letter case.
TEST(Rewriters, InPlaceCases) {
    struct Case {
        std::string (*fn)(std::string&);
        std::string in, out;
    } cases[] = {
        {ConvertIncDec, "i++", "Inc i"},
        {ConvertIncDec, "--i", "Dec i"},
        {ConvertIncDec, "i-- && gone", "Dec i"},
        {ConvertIncDec, "x = y++ + 1", "x = IncA(y) + 1"},
        {ConvertIncDec, "x = ++y", "x = IncB(y)"},
        {ConvertIncDec, "n = a-- * 2", "n = DecA(a) * 2"},
        {ConvertIncDec, "n = a++ + --b", "n = IncA(a) + DecB(b)"},
        {ConvertIncDec, "s = \"y++\" + y++", "s = \"y++\" + IncA(y)"},
        {ConvertIncDec, "? \"-----\"", "? \"-----\""},
        {RenameReserved, "x = line", "x = pString"},
        {RenameReserved, "Dim string", "Dim cString"},
        {RenameReserved, "online = line", "online = pString"},
        {RenameReserved, "x = \"line\" ' the line", "x = \"line\" ' the line"},
        {RenameReserved, "count_x = COUNT + Count", "count_x = nCount + nCount"},
        {RenameReserved, "nCount = 1", "nCount = 1"},
        {RenameReserved, "IF EMPTY(cData) .OR. Error", "IF emty(cData) .OR. lError"},
        {RenameReserved, ";;, ", ";;, "},
    };
    for (auto& c : cases) {
        // The function edits this copy, so the input in the table can still label a failure.
        std::string line = c.in;
        EXPECT_EQ(c.fn(line), c.out) << c.in;
        EXPECT_EQ(line, c.out) << c.in;
    }
}

} // namespace
