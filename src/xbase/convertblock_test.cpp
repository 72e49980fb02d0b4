#include "xbase/convertblock.h"

#include "platform/dialogs.h"
#include "xbase/rewriters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string Join(const Lines& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l + "\r\n";
    }
    return text;
}

std::string Convert(const std::string& text) {
    std::string result;
    EXPECT_TRUE(xbase::ConvertXBaseBlock(text, result));
    return result;
}

// Converts the lines inside PROCEDURE Main and returns what stands between its header and
// its closing lines.
std::string InMain(const Lines& lines) {
    Lines all{"PROCEDURE Main"};
    all.insert(all.end(), lines.begin(), lines.end());
    const std::string out = Convert(Join(all));
    const std::string head = "Sub Main\r\n", tail = "End Sub\r\n \r\n";
    EXPECT_EQ(out.substr(0, head.size()), head) << out;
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
    std::ifstream file(std::string(MW_SOURCE_DIR) + "/src/testsupport/fixtures/xbase/invoice.prg",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    EXPECT_EQ(Convert(text.str()),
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
