#include "xbase/convertblock.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "platform/dialogs.h"
#include "xbase/rewriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t npos = std::string::npos;

using Lines = std::vector<std::string>;

// Each line gets its own CR LF, so an empty list gives empty text while a list holding one empty
// string gives one blank line. The tables use this to tell "nothing written" from "an empty line
// written".
std::string Join(const Lines& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l + "\r\n";
    }
    return text;
}

std::string ReadProgram(const std::string& name) {
    std::ifstream file(std::string(MW_SOURCE_DIR) + "/src/testsupport/fixtures/xbase/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Convert(const std::string& text) {
    std::string result;
    // A non-fatal check, since the fatal ASSERT forms cannot be used in a function that returns a
    // value. After a failure the caller still compares whatever text was produced.
    EXPECT_TRUE(xbase::ConvertXBaseBlock(text, result));
    return result;
}

// Converts the lines inside PROCEDURE Main and returns what stands between its header and
// its closing lines.
std::string InMain(const Lines& lines) {
    // The wrapper gives the converter a routine name and kind. That is why labels in the expected
    // lines start with Main, as in MainLupEnd, and why a bare RETURN becomes Exit Sub.
    Lines all{"PROCEDURE Main"};
    all.insert(all.end(), lines.begin(), lines.end());
    const std::string out = Convert(Join(all));
    const std::string head = "Sub Main\r\n", tail = "End Sub\r\n \r\n";
    EXPECT_EQ(out.substr(0, head.size()), head) << out;
    // The length is checked before the tail is cut out, because the unsigned subtraction would
    // wrap around on short output. If the frame is missing, the failure is recorded and the full
    // text returned, so the caller's comparison shows it as well.
    if (out.size() < head.size() + tail.size() || out.substr(out.size() - tail.size()) != tail) {
        ADD_FAILURE() << "not closed: " << out;
        return out;
    }
    return out.substr(head.size(), out.size() - head.size() - tail.size());
}

TEST(ConvertXBaseBlock, FrameLines) {
    struct Case {
        std::string in;
        Lines out;
    } cases[] = {
        {"x = 1 ;\r\n+ 2", {"x = 1 + 2"}},
        {"nTotal = nA + ; && add them\r\nnB", {"nTotal = nA + nB"}},
        {"s = a ; // sum\r\n+ b", {"s = a + b"}},
        {"x = 1\ny = 2\r\nz = 3\n", {"x = 1", "y = 2", "z = 3"}},
        {"x = 1 ;", {}},
        {"* Written 12/01/95", {""}},
        {"* This routine sorts the list", {"' This routine sorts the list"}},
        {"// a longer note here\r\n&& and another one",
         {"' a longer note here", "' and another one"}},
        {"x = 1 && the first value", {"'  the first value", "x = 1"}},
        {"x = 1 && one", {"x = 1"}},
        {"x = 2 && a && b // after all", {"'  after all", "x = 2 && a && b"}},
        {"/* note */", {"' note"}},
        {"/* start\r\nx = 1\r\nold code */\r\ny = 2",
         {"' start", "' x = 1", "old code ' */", "y = 2"}},
        {"/* start\r\n*/ tail\r\ny = 2", {"' start", "' */ tail", "y = 2"}},
        {"x = 1 /* open\r\nmore */ y = 2", {"'  open", "' x = 1", "more ' */ y = 2"}},
        {"x = 1 /* shut */", {"'  shut ", "x = 1"}},
        {"LOCAL nCount, cName", {"' LOCAL converted to Dims", "Dim nCount", "Dim cName"}},
        {"PUBLIC gTotal",
         {"' PUBLIC converted to Global (must be moved to Moduele Declaration Section)",
          "Global gTotal"}},
        {"PRIVATE line",
         {"' PRIVATE converted to Dim (may need to move to Module Scope)", "Dim pString"}},
        {"#include 'inkey.ch'", {"' #include \"inkey.ch\""}},
        {"\r\n   \r\nx = 1", {"", "", "x = 1"}},
        {"\tIF lOk", {"If lOk Then"}},
        {"FUNCTION CalcTotal\r\nx = 1", {"Function CalcTotal", "x = 1", "End Function", ""}},
        {"PROCEDURE Main", {"Sub Main", "End Sub", " "}},
        {"", {}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Convert(c.in), Join(c.out)) << c.in;
    }
}

// Each case gets a fresh converter, so state cannot leak between rows. Rows with several lines
// test what is carried over: SELECT writes nothing but changes the prefix of the next statement,
// EXIT depends on the loop before it, and closing words depend on the depth. In "WHILE lMore",
// ENDDO, ENDDO the depth goes to 1 and back to 0, so the second ENDDO comes out as a comment.
TEST(ConvertXBaseBlock, StatementLinesInMain) {
    struct Case {
        std::string in;
        Lines out;
    } cases[] = {
        {"IF nAge > 30 .AND. lActive", {"If nAge > 30  And  lActive Then"}},
        {"IF !lOk", {"If Not lOk Then"}},
        {"IF a == b", {"If a = b Then"}},
        {"IF x != \"!\"", {"If x <> \"!\" Then"}},
        {"x := a[1]->b", {"x = a(1)!b"}},
        {"DO WHILE .NOT. EOF()", {"DO WHILE  Not  oTB.EOF"}},
        {"WHILE x < 10", {"Do While x < 10"}},
        {"SKIP", {"oTB.MoveNext"}},
        {"SKIP -1", {"oTB.MovePrevious -1"}},
        {"GO TOP", {"oTB.MoveFirst"}},
        {"GO BOTTOM", {"oTB.MoveLast"}},
        {"GOTO 5", {"oTB.BookMark =  5"}},
        {"SEEK cLast + cFirst", {"oTB.Seek \"=\",cLast , cFirst"}},
        {"LOCATE FOR nAge > 30", {"oTB.FindFirst FOR nAge > 30"}},
        {"CONTINUE", {"oTB.FindNext"}},
        {"APPEND BLANK", {"oTB.AddNew BLANK"}},
        {"DELETE", {"oTB.Delete"}},
        {"PACK", {"' PACK"}},
        {"ERASE temp.dbf", {"Kill temp.dbf"}},
        {"USE customer", {"' USE customer"}},
        {"@ 10, 5 SAY x", {"' @ 10, 5 SAY x"}},
        {"SET DELETED ON", {"' SET DELETED ON"}},
        {"INDEX ON name TO custname", {"oTB.Index =  name TO custname"}},
        {"CLOSE DATABASES", {"' CLOSE DATABASES", "oTB.Close"}},
        {"close databases", {"' close databases", "DB.Close"}},
        {"REPLACE nTotal WITH nTotal + 1",
         {"' REPLACE nTotal WITH nTotal + 1", "oTB!nTotal = nTotal + 1"}},
        {"REPLACE cust->nTotal WITH 0", {"' REPLACE cust!nTotal WITH 0", "cust!nTotal = 0"}},
        {"RETURN", {"   Exit Sub"}},
        {"cName = UPPER(ALLTRIM(cName))", {"cName = UCase(Trim(cName))"}},
        {"x = SUBSTR(c, 2, 3)", {"x = Mid(c, 2, 3)"}},
        {"x = IF(lOk, 1, 2)", {"x = IIF(lOk, 1, 2)"}},
        {"x = TYPE('nVal')", {"x = VarType(nVal)"}},
        // FOUND() is the opposite of NoMatch.
        {"IF FOUND()", {"If Not oTB.NoMatch Then"}},
        {"IF !FOUND()", {"If oTB.NoMatch Then"}},
        {"IF .NOT. FOUND()", {"If oTB.NoMatch Then"}},
        {"SELECT cust\r\nlHit = found()", {"lHit = Not cust.NoMatch"}},
        {"IF EMPTY(cName)", {"If Emty(cName) Then"}},
        {"lOk = .T.", {"lOk =  True"}},
        {"nTotal += nAmount", {"nTotal = nTotal + nAmount"}},
        {"nLeft -= nPaid", {"nLeft = nLeft - nPaid"}},
        {"RUN dir", {"' RUN dir"}},
        {"x = IIF(lOk, 1, 2)", {"x = IIF(lOk, 1, 2)"}},
        {"i++", {"Inc i"}},
        {"x = y++ + 1", {"x = IncA(y) + 1"}},
        {"IF cCode $ cList",
         {"' Complex String Operators may or may not be converted properly", "' IF cCode $ cList",
          "If  InStr(1, cList, cCode, 1) > 0 Then"}},
        {"IF lOk // ready to go now", {"'  ready to go now", "If lOk Then"}},
        {"lSkip = .F.", {"lSkip =  False"}},
        {"IF x = 'a'", {"If x = \"a\" Then"}},
        {"FOR i = 1 TO 10\r\nEXIT", {"FOR i = 1 TO 10", "Exit For"}},
        {"EXIT", {"Exit"}},
        {"DO Report WITH cName", {"Report cName"}},
        // A keyword is a word of its own at the start of the statement.
        {"selected = 1\r\nSKIP", {"selected = 1", "oTB.MoveNext"}},
        {"LOOPS = 2\r\nreturned = 1\r\ndeleted = .F.",
         {"LOOPS = 2", "returned = 1", "deleted =  False"}},
        {"SELECT cust\r\nSKIP", {"cust.MoveNext"}},
        {"SELECT cust\r\nSELECT\r\nDELETE", {"cust.Delete"}},
        {"BEGIN SEQUENCE\r\nBREAK\r\nEND",
         {"' BEGIN SEQUENCE", "GoTo MainBreakEnd", "' END SEQUENCE", "MainBreakEnd:"}},
        {"ENDIF", {"' End If"}},
        {"ENDDO", {"' Loop"}},
        {"WEND", {"WEND"}},
        {"DO WHILE lMore\r\nIF lSkip\r\nLOOP\r\nENDIF\r\nENDDO",
         {"DO WHILE lMore", "If lSkip Then", "GoTo MainLupEnd", "End If", "MainLupEnd:", "Loop"}},
        {"DO CASE\r\nCASE n = 1\r\nx = 1\r\nCASE n = 2\r\nx = 2\r\nOTHERWISE\r\nx = "
         "0\r\nENDCASE\r\n"
         "ENDIF",
         {"' Do Case Sequence converted due to Incompatability with VB", "If n = 1 Then", "x = 1",
          "ElseIf n = 2 Then", "x = 2", "Else", "x = 0", "End If", "' End If"}},
        {"WHILE lMore\r\nENDDO\r\nENDDO", {"Do While lMore", "Loop", "' Loop"}},
        {"IF a\r\nEND\r\nEND", {"If a Then", "End If", "' END SEQUENCE", "MainBreakEnd:"}},
    };
    for (auto& c : cases) {
        // Double blanks in the expected text are real: replacements such as " And " bring their
        // own blanks and those of the source remain, giving "nAge > 30  And  lActive".
        EXPECT_EQ(InMain({c.in}), Join(c.out)) << c.in;
    }
}

// What real Clipper and dBase programs hold.
TEST(ConvertXBaseBlock, StatementsOfRealProgramsInMain) {
    struct Case {
        std::string in;
        Lines out;
    } cases[] = {
        // ";" separates statements; each is converted.
        {"nTop++ ; nBottom++", {"Inc nTop", "Inc nBottom"}},
        {"? \"a;b\" ; SKIP;DELETE", {"? \"a;b\"", "oTB.MoveNext", "oTB.Delete"}},
        {"a := 1 ; b := 2 // set both at once", {"'  set both at once", "a = 1", "b = 2"}},
        // Continued lines are joined with one blank.
        {"replace deposito with ;\r\n   substr(cDep,4,20)",
         {"' replace deposito with substr(cDep,4,20)", "oTB!deposito = Mid(cDep,4,20)"}},
        {"@ 1, 2 GET cName valid ;\r\n Len(cName) > 0",
         {"' @ 1, 2 GET cName valid Len(cName) > 0"}},
        // One assignment for each WITH pair.
        {"REPLACE a WITH 1, b WITH 2", {"' REPLACE a WITH 1, b WITH 2", "oTB!a = 1", "oTB!b = 2"}},
        {"REPLACE cName WITH 'Smith, J', nAge WITH MAX(n, 1), lOk WITH .T.",
         {"' REPLACE cName WITH \"Smith, J\", nAge WITH MAX(n, 1), lOk WITH  True",
          "oTB!cName = \"Smith, J\"", "oTB!nAge = MAX(n, 1)", "oTB!lOk = True"}},
        // A tab is a blank for every rule.
        {"\tIF lOk\r\n\t\tnX++\r\n\tELSE\r\n\t\tREPLACE\tnX\tWITH\t0\r\n\tENDIF",
         {"If lOk Then", "Inc nX", "Else", "' REPLACE nX WITH 0", "oTB!nX = 0", "End If"}},
        {"IF\tlOk\r\nENDIF", {"If lOk Then", "End If"}},
        {"? \"a\tb\"", {"? \"a\tb\""}},
        // Comment marks inside literals are text.
        {"cMode := \"W*/R\"", {"cMode = \"W*/R\""}},
        {"x := '/* no */' + y", {"x = \"/* no */\" + y"}},
        // LOCA is LOCATE's abbreviation.
        {"LOCA ALL FOR RUT=NUM_CLI", {"oTB.FindFirst ALL FOR RUT=NUM_CLI"}},
        {"locat FOR x > 1", {"oTB.FindFirst FOR x > 1"}},
        // A negative count moves back.
        {"SKIP -11", {"oTB.MovePrevious -11"}},
        {"SKIP - nBack", {"oTB.MovePrevious - nBack"}},
        {"SKIP 10", {"oTB.MoveNext 10"}},
        // TEXT blocks are kept as written.
        {"TEXT\r\nR.U.T.: $ 100;\r\n\r\n   * 'x' && y  \r\nENDTEXT\r\nx := 1",
         {"' TEXT", "' R.U.T.: $ 100;", "'", "'    * 'x' && y  ", "' ENDTEXT", "x = 1"}},
        {"TEXT TO PRINTER\r\n IF x\r\n\tendtext", {"' TEXT TO PRINTER", "'  IF x", "' endtext"}},
        {"text := 'a'", {"text = \"a\""}},
        // A macro declaration names its variable only when the program runs.
        {"PRIVATE &cName[10]",
         {"' PRIVATE converted to Dim (may need to move to Module Scope)",
          "' Macro name kept as a comment: declare the variable it names by hand",
          "' PRIVATE &cName[10]"}},
        {"PRIVATE nA, &cVar.X",
         {"' PRIVATE converted to Dim (may need to move to Module Scope)", "Dim nA",
          "' Macro name kept as a comment: declare the variable it names by hand",
          "' PRIVATE &cVar.X"}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(InMain({c.in}), Join(c.out)) << c.in;
    }
}

TEST(ConvertXBaseBlock, ReturnInAFunctionAssignsTheConvertedValue) {
    struct Case {
        std::string in;
        std::string assigned;
    } cases[] = {
        {"RETURN Str(nDebit,10,2)", "Calc = Str(nDebit,10,2)"},
        {"RETURN (a + b) * 2", "Calc = (a + b) * 2"},
        {"RETURN \"cero\"", "Calc = \"cero\""},
        {"return SUBSTR(cLine, 2) == 'x' .AND. !lEnd",
         "Calc = Mid(cLine, 2) = \"x\"  And  Not lEnd"},
        {"RETURN(.F.)", "Calc = ( False )"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Convert(Join({"FUNCTION Calc", c.in})),
                  Join({"Function Calc", c.assigned, "Exit Function", "End Function", ""}))
            << c.in;
    }
}

TEST(ConvertXBaseBlock, ScopedRoutinesAreHeaders) {
    EXPECT_EQ(Convert(Join({"STATIC PROCEDURE Paint", "STATIC FUNC Calc(a)", "RETURN a",
                            "INIT PROCEDURE Setup", "EXIT PROCEDURE Done", "EXIT"})),
              Join({"Private Sub Paint", "End Sub", " ", "Private Function Calc(a)", "Calc = a",
                    "Exit Function", "End Function", " ", "' INIT PROCEDURE Setup", "Sub Setup",
                    "End Sub", " ", "' EXIT PROCEDURE Done", "Sub Done", "Exit", "End Sub", " "}));
}

TEST(ConvertXBaseBlock, RoutinesCloseOneAnother) {
    const std::string out = Convert(Join({"FUNCTION CalcTotal", "RETURN (nSum)", "PROCEDURE Show",
                                          "RETURN .T.", "func Two(a)", "proc Three"}));
    EXPECT_EQ(out,
              Join({"Function CalcTotal", "CalcTotal = (nSum)", "Exit Function", "End Function",
                    " ", "Sub Show", "' RETURN  True", "Exit Sub", "End Sub", " ",
                    "Function Two(a)", "End Function", " ", "Sub Three", "End Sub", " "}));
}

// Each row places something that looks like an operator, comment mark or keyword where it must be
// left alone. Names such as cargo, nLocal and isempty contain "go", "local" and "empty". Several
// rows also hold a real operator or comment next to the protected text, so a converter that simply
// skipped the whole line would fail too. The mixed-quote row shows a double quote being doubled
// when its single-quoted string changes quotes.
TEST(ConvertXBaseBlock, StringsAndLongerNamesAreNeverRewritten) {
    struct Case {
        std::string in;
        Lines out;
    } cases[] = {
        {"? \"Hi!\"", {"? \"Hi!\""}},
        {"? \"-----------\"", {"? \"-----------\""}},
        {"QOUT(\"=====\")", {"QOUT(\"=====\")"}},
        {"? \"a && b // c\" && note here at end", {"'  note here at end", "? \"a && b // c\""}},
        {"? 'Don\"t go' + \"it's\"", {"? \"Don\"\"t go\" + \"it's\""}},
        {"x := cargo + 1", {"x = cargo + 1"}},
        {"nLocal := 1", {"nLocal = 1"}},
        {"IF x == \".T.\" .AND. !lOk", {"If x = \".T.\"  And  Not lOk Then"}},
        {"cMsg := \"Skip the line [1]\"", {"cMsg = \"Skip the line [1]\""}},
        {"IF isempty(x) // checked once", {"'  checked once", "If isempty(x) Then"}},
        {"x = TYPE('n') + \"a\"", {"x = VarType(n) + \"a\""}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(InMain({c.in}), Join(c.out)) << c.in;
    }
}

// The expected order matters: the declarations of a line come first and its assignments after
// them. Commas inside a string or a call must not split the list, as "x, y" and f(1, 2) check. The
// name "line" has to be renamed alike in its declaration and its assignment. STATIC without a
// value and the longer word PRIVILEGE are no declarations here and pass through unchanged.
TEST(ConvertXBaseBlock, DeclarationsWithInitialValues) {
    struct Case {
        std::string in;
        Lines out;
    } cases[] = {
        {"LOCAL nKey := 255", {"' LOCAL converted to Dims", "Dim nKey", "nKey = 255"}},
        {"LOCAL a := 1, b, c := \"x, y\"",
         {"' LOCAL converted to Dims", "Dim a", "Dim b", "Dim c", "a = 1", "c = \"x, y\""}},
        {"PRIVATE lOk := .T., line := f(1, 2)",
         {"' PRIVATE converted to Dim (may need to move to Module Scope)", "Dim lOk", "Dim pString",
          "lOk = True", "pString = f(1, 2)"}},
        {"PUBLIC gTotal := 0",
         {"' PUBLIC converted to Global (must be moved to Moduele Declaration Section)",
          "Global gTotal", "gTotal = 0"}},
        {"STATIC nCalls := 0", {"Static nCalls", "If IsEmpty(nCalls) Then nCalls = 0"}},
        {"STATIC nCalls", {"STATIC nCalls"}},
        {"LOCAL aList[10]", {"' LOCAL converted to Dims", "Dim aList(10)"}},
        {"PRIVILEGE = 1", {"PRIVILEGE = 1"}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(InMain({c.in}), Join(c.out)) << c.in;
    }
}

// The alias is chosen before the header, so SKIP would read cust.MoveNext if it survived. The
// output starts with the Sub line because SELECT writes none, and the default name oTB shows that
// the alias was cleared.
TEST(ConvertXBaseBlock, HeaderClearsTheAlias) {
    EXPECT_EQ(Convert(Join({"SELECT cust", "PROCEDURE A", "SKIP"})),
              Join({"Sub A", "oTB.MoveNext", "End Sub", " "}));
}

TEST(ConvertXBaseBlock, ProgramOfAnySizeConverts) {
    platform::dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    Lines program{"PROCEDURE Main"}, expected{"Sub Main"};
    for (int i = 0; i < 2000; ++i) {
        program.push_back("nTotal += 1 ; SKIP");
        expected.insert(expected.end(), {"nTotal = nTotal + 1", "oTB.MoveNext"});
    }
    expected.insert(expected.end(), {"End Sub", " "});
    const std::string text = Join(program);
    ASSERT_GT(text.size(), 40000u);
    EXPECT_EQ(Convert(text), Join(expected));
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
    // One line longer than the old limit.
    const std::string line(40000, 'x');
    EXPECT_EQ(Convert(line), line + "\r\n");
}

} // namespace

// A Clipper program of the era: strings full of punctuation, names holding keywords, inline
// assignments.
TEST(ConvertXBaseBlock, RealisticProgramKeepsStringsAndNames) {
    const std::string text = ReadProgram("invoice.prg");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Convert(text),
              Join({"' INVOICE.PRG - prints the open invoices of one customer",
                    "' Written by the accounts team, revised 3/5/96",
                    "' #include \"inkey.ch\"",
                    "",
                    "Sub Invoices",
                    "' LOCAL converted to Dims",
                    "Dim nKey",
                    "Dim cTitle",
                    "nKey = 255",
                    "cTitle = \"Invoices: open, due & paid!\"",
                    "' LOCAL converted to Dims",
                    "Dim nLines",
                    "Dim aTotals(3)",
                    "nLines = 0",
                    "Static nRuns",
                    "If IsEmpty(nRuns) Then nRuns = 0",
                    "' PRIVATE converted to Dim (may need to move to Module Scope)",
                    "Dim cargo",
                    "Dim online",
                    "cargo = \"boxes; crates\"",
                    "online = False",
                    "Inc nRuns",
                    "invoice.MoveFirst",
                    "selected = 0",
                    "? \"-----------------------------------\"",
                    "? cTitle + \" (F10 = quit!)\"",
                    "DO WHILE Not invoice.EOF  And  nKey <> 27",
                    "If cargo = \"boxes; crates\"  And  Not online Then",
                    "QOUT(\"=====  Go on?  =====\")",
                    "End If",
                    "' Complex String Operators may or may not be converted properly",
                    "' IF \"SKIP\" $ cargo",
                    "If  InStr(1, cargo, \"SKIP\", 1) > 0 Then",
                    "selected = selected + 1",
                    "End If",
                    "cNote = \"Don\"\"t SKIP this -- it is due\"",
                    "nLines = nLines + 1",
                    "invoice.MoveNext",
                    "Loop",
                    "invoice.Seek \"=\",\"INV\" , \"001\"",
                    "If Not invoice.NoMatch Then",
                    "? \"Found: line 1 of \" + STR(nLines)",
                    "End If",
                    "   Exit Sub",
                    "",
                    "End Sub",
                    " ",
                    "Function Ratio(nPart, nAll)",
                    "' LOCAL converted to Dims",
                    "Dim nRatio",
                    "nRatio = IIF(nAll = 0, 0, nPart / nAll)",
                    "Ratio = (nRatio)",
                    "Exit Function",
                    "End Function",
                    ""}));
}

// Real programs of the era, converted and checked by what a conversion must keep rather than by
// its text. The programs are read here on their own terms, as xBase: statements (continued
// lines joined, split at ";"), string literals, macros, TEXT blocks, comments and names.
namespace {

const char* const kPrograms[] = {"invoice.prg", "facturas.prg", "clientes.prg", "konten.prg",
                                 "inventar.prg"};

bool NameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool NameChar(char c) {
    return NameStart(c) || (c >= '0' && c <= '9');
}
std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return u;
}
std::string_view Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) {
        return {};
    }
    return s.substr(a, s.find_last_not_of(" \t") + 1 - a);
}

// The words that are the language's own, which the rules rewrite, and the functions that they
// rename (both spellings count as one name).
const std::set<std::string> kKeywords = {
    "IF",        "ELSE",      "ELSEIF",   "ENDIF", "DO",       "WHILE", "ENDDO",   "CASE",
    "OTHERWISE", "ENDCASE",   "FOR",      "TO",    "STEP",     "NEXT",  "EXIT",    "LOOP",
    "RETURN",    "PROCEDURE", "FUNCTION", "PROC",  "FUNC",     "LOCAL", "PRIVATE", "PUBLIC",
    "STATIC",    "PRIV",      "PUBL",     "LOCA",  "LOCATE",   "SKIP",  "GO",      "GOTO",
    "TOP",       "BOTTOM",    "SEEK",     "USE",   "INDEX",    "ON",    "REPLACE", "WITH",
    "APPEND",    "BLANK",     "DELETE",   "PACK",  "CLOSE",    "SET",   "SAY",     "GET",
    "READ",      "TEXT",      "ENDTEXT",  "BEGIN", "SEQUENCE", "BREAK", "END",     "CONTINUE",
    "SELECT",    "T",         "F",        "AND",   "OR",       "NOT",   "INIT",    "IIF"};
const std::map<std::string, std::string> kRenames = {
    {"ALLTRIM", "TRIM"},  {"SUBSTR", "MID"},   {"UPPER", "UCASE"},    {"EMPTY", "EMTY"},
    {"FOUND", "NOMATCH"}, {"LINE", "PSTRING"}, {"STRING", "CSTRING"}, {"RIGHT", "NRIGHT"},
    {"LEFT", "NLEFT"},    {"DATA", "CDATA"},   {"CSTR", "CSTRG"},     {"CURRENCY", "CURRNCY"},
    {"ERROR", "LERROR"},  {"COUNT", "NCOUNT"}};

std::string Canonical(std::string_view word) {
    const std::string u = Upper(word);
    const auto r = kRenames.find(u);
    return r == kRenames.end() ? u : r->second;
}

// The names of a text outside its double-quoted spans, in order.
std::vector<std::string> Names(std::string_view text) {
    std::vector<std::string> names;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            quoted = !quoted;
        }
        if (quoted || !NameStart(text[i]) || (i > 0 && NameChar(text[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && NameChar(text[j])) {
            ++j;
        }
        names.push_back(Canonical(text.substr(i, j - i)));
        i = j;
    }
    return names;
}

using Counts = std::map<std::string, int>;

void Count(std::string_view text, Counts& counts, int times = 1) {
    for (const std::string& n : Names(text)) {
        if (!kKeywords.count(n)) {
            counts[n] += times;
        }
    }
}

std::size_t Occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// Pieces of a statement between the separators outside parentheses, brackets and braces (its
// literals are "" by now).
std::vector<std::string> Pieces(std::string_view s, char separator) {
    std::vector<std::string> pieces(1);
    int depth = 0;
    for (const char c : s) {
        depth += (c == '(' || c == '[' || c == '{') - (c == ')' || c == ']' || c == '}');
        if (c == separator && depth == 0) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

struct Program {
    std::vector<std::string> statements; // code only, every literal written ""
    std::vector<std::string> literals;   // as the converted code writes them
    std::vector<std::string> macros;     // "&name"
    std::vector<std::string> textLines;  // the lines of TEXT blocks
    Counts commentNames;                 // in comments, TEXT blocks and preprocessor lines
};

Program Read(std::string_view text) {
    Program p;
    std::string pending;
    bool inBlock = false, inText = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (inText) {
            if (Upper(Trimmed(line)).starts_with("ENDTEXT")) {
                inText = false;
            } else {
                p.textLines.emplace_back(line);
                Count(line, p.commentNames);
            }
            continue;
        }
        if (!inBlock && Trimmed(line).starts_with('*')) {
            Count(line, p.commentNames);
            continue;
        }
        std::string code;
        for (std::size_t i = 0; i < line.size();) {
            if (inBlock) {
                const std::size_t close = line.find("*/", i);
                Count(line.substr(i, close - i), p.commentNames);
                if (close == std::string_view::npos) {
                    break;
                }
                inBlock = false;
                i = close + 2;
                continue;
            }
            const char c = line[i];
            const std::string_view two = line.substr(i, 2);
            if (c == '"' || c == '\'') {
                std::size_t close = line.find(c, i + 1);
                close = close == std::string_view::npos ? line.size() : close;
                std::string body(line.substr(i + 1, close - i - 1));
                if (c == '\'') {
                    body = core::ReplaceAll(body, "\"", "\"\"");
                }
                p.literals.push_back("\"" + body + "\"");
                code += "\"\"";
                i = close + 1;
                continue;
            }
            if (two == "&&" || two == "//") {
                Count(line.substr(i + 2), p.commentNames);
                break;
            }
            if (two == "/*") {
                inBlock = true;
                i += 2;
                continue;
            }
            if (c == '&' && i + 1 < line.size() && NameStart(line[i + 1])) {
                std::size_t j = i + 1;
                while (j < line.size() && NameChar(line[j])) {
                    ++j;
                }
                p.macros.emplace_back(line.substr(i, j - i));
            }
            code += c;
            ++i;
        }
        const std::string_view trimmed = Trimmed(code);
        if (trimmed.ends_with(';')) {
            pending += std::string(trimmed.substr(0, trimmed.size() - 1)) + " ";
            continue;
        }
        const std::string statement = pending + std::string(trimmed);
        pending.clear();
        if (statement.starts_with('#')) {
            Count(statement, p.commentNames);
            continue;
        }
        for (const std::string& piece : Pieces(statement, ';')) {
            if (!Trimmed(piece).empty()) {
                p.statements.emplace_back(Trimmed(piece));
            }
        }
        const std::string key = Upper(statement);
        inText = key == "TEXT" || key.starts_with("TEXT TO ");
    }
    return p;
}

// The converter's own notes, which name nothing of the program.
bool IsNote(std::string_view line) {
    for (const char* note :
         {"' Complex String Operators may or may not be converted properly",
          "' Do Case Sequence converted due to Incompatability with VB",
          "' Macro name kept as a comment: declare the variable it names by hand"}) {
        if (line == note) {
            return true;
        }
    }
    return line.ends_with(" converted to Dims") ||
           line.ends_with(" converted to Dim (may need to move to Module Scope)") ||
           line.ends_with(" converted to Global (must be moved to Moduele Declaration Section)");
}

// How often each name of the program must stand in its conversion, apart from the names that a
// rule makes stand elsewhere (SELECT's alias becomes the record set of every table command).
// Besides each name once, as written or renamed:
// - REPLACE and a "$" test (outside @ ... SAY) are written as a comment above their conversion:
//   their names twice;
// - a declaration's initial value is assigned apart: the name once more (a STATIC's twice);
// - "name += value" and "name -= value" are written out: the name once more;
// - RETURN with a value in a function assigns it to the function's name;
// - an INIT or EXIT routine's header is also kept as a comment.
Counts ExpectedNames(const Program& p, std::set<std::string>& aliases) {
    Counts expected = p.commentNames;
    std::string routine;
    bool inFunction = false;
    auto abbreviates = [](const std::string& word, std::string_view keyword) {
        return word.size() >= 4 && keyword.starts_with(word);
    };
    for (const std::string& s : p.statements) {
        const std::vector<std::string> words = Names(s);
        const std::string first =
            NameStart(s[0]) ? Upper(s.substr(0, s.find_first_of(" (\t"))) : std::string(1, s[0]);
        if (first == "SELECT" && s.size() > 6 && s[6] != '(') {
            for (const std::string& w : Names(s.substr(6))) {
                aliases.insert(w);
            }
            continue;
        }
        const bool echoed = first == "REPLACE" || (s.find('$') != npos && first != "@");
        Count(s, expected, echoed ? 2 : 1);
        const bool isStatic = first == "STATIC";
        if (((abbreviates(first, "LOCAL") && !abbreviates(first, "LOCATE")) ||
             abbreviates(first, "PRIVATE") || abbreviates(first, "PUBLIC") || isStatic) &&
            s.find(":=") != npos) {
            for (const std::string& item : Pieces(s.substr(first.size()), ',')) {
                if (item.find(":=") != npos) {
                    expected[Names(item)[0]] += isStatic ? 2 : 1;
                }
            }
        }
        std::size_t w = words.empty() ? 0 : 1;
        if (words.size() > 1 &&
            (words[0] == "STATIC" || words[0] == "INIT" || words[0] == "EXIT")) {
            w = 2;
        }
        const std::string kind = words.empty() ? "" : words[w - 1];
        if ((kind == "PROCEDURE" || kind == "PROC" || kind == "FUNCTION" || kind == "FUNC") &&
            w < words.size()) {
            routine = words[w];
            inFunction = kind == "FUNCTION" || kind == "FUNC";
            expected[routine] += w == 2 && words[0] != "STATIC";
        }
        if (first == "RETURN" && !Trimmed(s.substr(6)).empty() && inFunction) {
            ++expected[routine];
        }
        const std::size_t op = s.find_first_of("+-");
        if (!words.empty() && op != npos && op + 1 < s.size() && s[op + 1] == '=' &&
            Trimmed(s.substr(0, op)) == s.substr(0, s.find(' '))) {
            ++expected[words[0]];
        }
    }
    return expected;
}

// The code of a converted line without its literals and comment.
std::string CodeOnly(std::string_view line) {
    std::string code;
    bool quoted = false;
    for (const char c : core::ReadBasicLine(line).code) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            code += c;
        }
    }
    return Upper(code);
}

std::size_t LinesBeginning(const std::vector<std::string>& code, std::string_view word) {
    return std::count_if(code.begin(), code.end(), [word](const std::string& c) {
        return c.starts_with(word) && (c.size() == word.size() || !NameChar(c[word.size()]));
    });
}

} // namespace

TEST(ConvertXBaseBlock, RealProgramsKeepWhatTheyMean) {
    platform::dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    bool large = false;
    for (const char* name : kPrograms) {
        SCOPED_TRACE(name);
        const std::string source = ReadProgram(name);
        ASSERT_FALSE(source.empty());
        large = large || source.size() > 40000;
        std::string out;
        ASSERT_TRUE(xbase::ConvertXBaseBlock(source, out));
        const Program p = Read(source);

        std::vector<std::string> lines, code; // every line; the code of the code lines
        for (std::size_t at = 0; at < out.size();) {
            const std::size_t end = out.find("\r\n", at);
            ASSERT_NE(end, npos) << "a line without CR LF";
            lines.push_back(out.substr(at, end - at));
            at = end + 2;
            if (!core::ReadBasicLine(lines.back()).code.empty()) {
                code.push_back(CodeOnly(lines.back()));
            }
        }

        // Every literal and every macro stands as written; TEXT lines stand in order, as
        // comments.
        for (const std::vector<std::string>* kept : {&p.literals, &p.macros}) {
            for (const std::string& l : *kept) {
                EXPECT_GE(Occurrences(out, l),
                          static_cast<std::size_t>(std::count(kept->begin(), kept->end(), l)))
                    << l;
            }
        }
        auto next = lines.begin();
        for (const std::string& t : p.textLines) {
            next = std::find(next, lines.end(), t.empty() ? "'" : "' " + t);
            if (next == lines.end()) {
                ADD_FAILURE() << "TEXT line " << t;
                break;
            }
        }

        // Every name stands as often as the rules say.
        std::set<std::string> aliases;
        const Counts expected = ExpectedNames(p, aliases);
        Counts got;
        for (const std::string& l : lines) {
            if (!IsNote(l)) {
                Count(l, got);
            }
        }
        for (const auto& [n, times] : expected) {
            if (!aliases.count(n)) {
                EXPECT_EQ(got[n], times) << n;
            }
        }

        // No statement is lost: the table commands and jumps each give their own.
        struct Kind {
            std::set<std::string> statements;
            std::vector<const char*> converted;
        } kinds[] = {
            {{"SKIP"}, {".MOVENEXT", ".MOVEPREVIOUS"}},
            {{"GO", "GOTO"}, {".MOVEFIRST", ".MOVELAST", ".BOOKMARK"}},
            {{"DELETE"}, {".DELETE"}},
            {{"APPEND"}, {".ADDNEW"}},
            {{"LOCATE", "LOCAT", "LOCA"}, {".FINDFIRST"}},
            {{"CONTINUE"}, {".FINDNEXT"}},
        };
        for (const Kind& k : kinds) {
            std::size_t want = 0, have = 0;
            for (const std::string& s : p.statements) {
                want += k.statements.count(Upper(s.substr(0, s.find(' '))));
            }
            for (const std::string& c : code) {
                for (const char* member : k.converted) {
                    have += Occurrences(c, member);
                }
            }
            EXPECT_EQ(have, want) << *k.statements.begin();
        }
        std::size_t jumps = 0, exits = 0, assignments = 0;
        for (const std::string& s : p.statements) {
            const std::vector<std::string> w = Names(s);
            const std::string first = w.empty() ? "" : w[0];
            jumps += first == "LOOP" || first == "BREAK";
            exits += first == "RETURN" || (first == "EXIT" && w.size() == 1);
            if (first == "REPLACE") {
                assignments += std::count(w.begin(), w.end(), "WITH");
            }
        }
        EXPECT_EQ(LinesBeginning(code, "GOTO"), jumps);
        EXPECT_EQ(LinesBeginning(code, "EXIT"), exits);
        EXPECT_EQ(std::count_if(code.begin(), code.end(),
                                [](const std::string& c) {
                                    const std::size_t eq = c.find(" = ");
                                    return eq != npos && c.substr(0, eq).find('!') != npos &&
                                           c.substr(0, eq).find(' ') == npos;
                                }),
                  static_cast<std::ptrdiff_t>(assignments));

        // What is left as code is converted: no word or operator of xBase alone.
        for (const std::string& c : code) {
            for (const std::string& n : Names(c)) {
                for (const char* word :
                     {"WITH", "ENDIF", "ENDDO", "ENDCASE", "OTHERWISE", "REPLACE", "SKIP", "LOCATE",
                      "LOCA", "ENDTEXT", "PROCEDURE", "PROC", "FUNC"}) {
                    EXPECT_NE(n, word) << c;
                }
            }
            for (const char* op : {".AND.", ".OR.", ".NOT.", ":=", "==", "!=", "->", "+=", "-="}) {
                EXPECT_EQ(c.find(op), npos) << c;
            }
        }

        // Each block is closed, inside the routine that opened it.
        std::vector<core::BlockKind> open;
        auto closes = [&open](core::BlockKind opener) {
            const bool ok = !open.empty() && open.back() == opener;
            if (ok) {
                open.pop_back();
            }
            return ok;
        };
        for (const std::string& l : lines) {
            using core::BlockKind;
            const BlockKind kind = core::ReadBlockStatement(core::ReadBasicLine(l).code).kind;
            switch (kind) {
            case BlockKind::IfBlock:
            case BlockKind::For:
            case BlockKind::Do:
            case BlockKind::While:
                open.push_back(kind);
                break;
            case BlockKind::ProcHeader:
                EXPECT_TRUE(open.empty()) << l;
                open.push_back(kind);
                break;
            case BlockKind::ElseIf:
            case BlockKind::Else:
                EXPECT_TRUE(!open.empty() && open.back() == BlockKind::IfBlock) << l;
                break;
            case BlockKind::EndIf:
                EXPECT_TRUE(closes(BlockKind::IfBlock)) << l;
                break;
            case BlockKind::Next:
                EXPECT_TRUE(closes(BlockKind::For)) << l;
                break;
            case BlockKind::Loop:
                EXPECT_TRUE(closes(BlockKind::Do)) << l;
                break;
            case BlockKind::Wend:
                EXPECT_TRUE(closes(BlockKind::While)) << l;
                break;
            case BlockKind::ProcEnd:
                EXPECT_TRUE(closes(BlockKind::ProcHeader)) << l;
                break;
            default:
                break;
            }
        }
        EXPECT_TRUE(open.empty());
    }
    EXPECT_TRUE(large) << "one program over 40K";
    EXPECT_TRUE(platform::dialogs::Script().asked().empty());
}
