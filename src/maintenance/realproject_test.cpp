// Every code tool over every procedure of a realistic project, its files read where its
// project file lists them (sub-folders, a folder name with a blank): forms with control arrays
// and names that prefix one another, modules and classes of two versions, LF and CR LF files,
// labels, line numbers, labelled and commented End lines, continuations, Property procedures
// with VB5 Attribute lines, alternative headers under "#If", "Next j, i", and comments and
// strings that hold keywords and marker phrases. No tool changes a line that is not its own, and
// the round trips give the statements back.
#include "commands/comment.h"
#include "commands/indent.h"
#include "commands/uncomment.h"
#include "core/basicline.h"
#include "core/projectline.h"
#include "maintenance/changemarkers.h"
#include "maintenance/changereport.h"
#include "maintenance/errortrap.h"
#include "maintenance/structureanalyzer.h"
#include "vbrt/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace maintenance {
namespace {

// Takes a path as the project file writes it, with backslashes, and turns them into slashes to
// open it. Binary mode keeps the CR LF and LF ends apart, which several tests rely on. A missing
// file fails the test but does not stop it: the result is then an empty string.
std::string ReadFixture(const std::string& name) {
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream in(std::string(MW_SOURCE_DIR) + "/src/testsupport/fixtures/realproject/" + path,
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The source files that the project lists, in its order, as paths in its folder.
std::vector<std::string> ProjectFiles() {
    std::vector<std::string> files;
    const std::string project = ReadFixture("Ledger.vbp");
    for (const core::PhysicalLine& l : core::SplitPhysicalLines(project)) {
        // The empty folder keeps the paths relative, such as "lib\clsTax.cls", because ReadFixture
        // puts its own root in front. Project lines that name no code component give an empty path
        // and are passed over.
        const std::string path = core::CodeComponentPath(l.text, "");
        if (!path.empty()) {
            files.push_back(path);
        }
    }
    return files;
}

// The project file is read on the first call and the list is kept for the rest of the run.
const std::vector<std::string>& Files() {
    static const std::vector<std::string> files = ProjectFiles();
    return files;
}

// One procedure cut from a fixture, held twice with different line ends so that a test can show
// that a tool's result does not depend on them.
struct Procedure {
    std::string file;
    std::string name;
    std::string text; // its lines, each ended by CR LF, as the code window gives them
    std::string lf;   // the same lines as the file holds them
};

// The procedures of a file: from each header to its End statement.
std::vector<Procedure> Procedures(const std::string& file) {
    const std::string source = ReadFixture(file);
    const core::BasicText t = core::ReadBasicText(source);
    std::vector<Procedure> out;
    for (size_t i = 0; i < t.statements.size(); ++i) {
        // Works on statements, not lines, so a header continued with "_" is met once and its
        // firstLine and lastLine cover the whole of it. A header with no matching End statement
        // adds nothing to the result.
        const auto h = core::ReadProcHeader(t.statements[i].code);
        if (!h) {
            continue;
        }
        for (size_t j = i + 1; j < t.statements.size(); ++j) {
            // The End statement must fit the kind of the header. A second header met before it, as
            // with alternatives under "#If", stays inside the first procedure and is not listed by
            // itself.
            if (!core::IsProcEnd(t.statements[j].code, h->kind)) {
                continue;
            }
            Procedure p{file, std::string(h->name), {}, {}};
            for (size_t k = t.statements[i].firstLine; k <= t.statements[j].lastLine; ++k) {
                p.text.append(t.lines[k].text).append("\r\n");
                p.lf.append(t.lines[k].text).append("\n");
            }
            out.push_back(std::move(p));
            // Goes on behind the procedure: with the header at statement 4 and the End at 9, the
            // outer loop's increment continues at 10.
            i = j;
            break;
        }
    }
    return out;
}

std::vector<Procedure> AllProcedures() {
    std::vector<Procedure> all;
    for (const std::string& f : Files()) {
        for (Procedure& p : Procedures(f)) {
            all.push_back(std::move(p));
        }
    }
    return all;
}

// Line ends are dropped here, so texts compared through this function may differ in CR LF and LF
// without failing.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (const core::PhysicalLine& l : core::SplitPhysicalLines(text)) {
        lines.emplace_back(l.text);
    }
    return lines;
}

// Lets the trap test compare statements without depending on how many blank lines the tools put
// around theirs. A line of blanks and tabs counts as blank.
std::vector<std::string> WithoutBlankLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        if (l.find_first_not_of(" \t") != std::string::npos) {
            out.push_back(l);
        }
    }
    return out;
}

// The code of a file: from its Option Explicit line on, with the file's own line ends.
std::string CodeSection(const std::string& file) {
    const std::string source = ReadFixture(file);
    for (const core::PhysicalLine& l : core::SplitPhysicalLines(source)) {
        if (l.text.starts_with("Option Explicit")) {
            // The text of a physical line points into source, so the distance between the two
            // pointers is the offset of the line. Taking the rest from there keeps the original
            // line ends, which rejoining the lines would lose.
            return source.substr(static_cast<size_t>(l.text.data() - source.data()));
        }
    }
    return {};
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const std::string& l : LinesOf(text)) {
        out.append(l).append("\r\n");
    }
    return out;
}

// The expected values differ on purpose: RemoveChangeMarkers gives its result with CR LF ends
// whatever came in, while DeleteComments has to hand back the file's own ends.
TEST(RealProject, WholeModulesComeThroughTheToolsUnchanged) {
    const vbrt::Date day = vbrt::DateSerial(1997, 3, 7);
    for (const std::string& f : Files()) {
        const std::string code = CodeSection(f);
        // CodeSection returns an empty string when the line is absent; without this check the
        // tools would be tried on nothing and could pass.
        ASSERT_TRUE(code.starts_with("Option Explicit")) << f;
        const std::string crlf = WithCrLf(code);
        EXPECT_EQ(RemoveChangeMarkers(code), crlf) << f;
        EXPECT_EQ(DeleteComments(code, CommentScope::Mendwright), code) << f;
        EXPECT_EQ(commands::UncommentText(commands::CommentBlock(crlf, "Ann", day)), crlf) << f;
        const std::string analysis = AnalyzeStructure(code);
        // Two asterisks at the start of an output line mark a mismatch. The search includes the CR
        // LF before them, so asterisks inside a line do not count.
        EXPECT_EQ(analysis.find("\r\n**"), std::string::npos) << f << "\n" << analysis;
    }
}

// Guards the tests that loop over AllProcedures, since they would pass without checking anything
// if the list came back empty. The order is that of the project file, then of the code. The names
// carry no kind, so two procedures that share one, such as Amount in clsEntry.cls, show up as two
// equal entries.
TEST(RealProject, EveryProcedureIsFound) {
    std::vector<std::string> names;
    for (const Procedure& p : AllProcedures()) {
        names.push_back(p.file + ":" + p.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "frmLedger.frm:cmdAction_Click",
                         "frmLedger.frm:Form_Load",
                         "frmLedger.frm:Form_QueryUnload",
                         "frmLedger.frm:LoadLedger",
                         "frmLedger.frm:SaveLedger",
                         "frmLedger.frm:DeleteEntry",
                         "frmLedger.frm:txtName_Change",
                         "frmLedger.frm:txtNameFirst_KeyPress",
                         "frmLedgerEntry.frm:EntryCaption",
                         "frmLedgerEntry.frm:EntryCaption",
                         "frmLedgerEntry.frm:cmdOK_Click",
                         "frmLedgerEntry.frm:cmdOKAll_Click",
                         "frmLedgerEntry.frm:txtAmount_GotFocus",
                         "modLedger.bas:Foo",
                         "modLedger.bas:Total",
                         "modLedger.bas:Audit",
                         "modLedger.bas:WaitTicks",
                         "modLedger.bas:NextId",
                         "modLedger.bas:EditFarbe",
                         "modLedger.bas:GoSubExample",
                         "clsEntry.cls:Amount",
                         "clsEntry.cls:Amount",
                         "clsEntry.cls:Account",
                         "clsEntry.cls:Describe",
                         "Ledger Setup\\frmSetup.frm:Rate",
                         "Ledger Setup\\frmSetup.frm:Form_Load",
                         "Ledger Setup\\frmSetup.frm:cmdOK_Click",
                         "Ledger Setup\\frmSetup.frm:CheckRates",
                         "Ledger Setup\\frmSetup.frm:SaveRates",
                         "lib\\clsTax.cls:Rate",
                         "lib\\clsTax.cls:Rate",
                         "lib\\clsTax.cls:Tax",
                     }));
}

TEST(RealProject, IndentKeepsWellIndentedCodeAsItIs) {
    for (const Procedure& p : AllProcedures()) {
        EXPECT_EQ(commands::IndentCode(p.text, 3), p.text) << p.file << " " << p.name;
        // The LF copy is also expected to come back with CR LF ends, so indenting settles the line
        // ends as well.
        EXPECT_EQ(commands::IndentCode(p.lf, 3), p.text) << p.file << " " << p.name << " (LF)";
    }
}

TEST(RealProject, IndentChangesOnlyLeadingWhiteSpace) {
    for (const Procedure& p : AllProcedures()) {
        // Every line moved to the margin, then indented again.
        std::string flat;
        for (const std::string& l : LinesOf(p.text)) {
            // For a line of blanks the search gives npos, and substr would throw on it; the
            // minimum turns it into the line's size and so into an empty line. "   x = 1" has its
            // first character at 3 and becomes "x = 1".
            flat.append(l.substr(std::min(l.size(), l.find_first_not_of(" \t")))).append("\r\n");
        }
        EXPECT_EQ(commands::IndentCode(flat, 3), p.text) << p.file << " " << p.name;
    }
}

TEST(RealProject, CommentThenUncommentGivesTheCodeBack) {
    for (const Procedure& p : AllProcedures()) {
        const std::string block =
            commands::CommentBlock(p.text, "Ann", vbrt::DateSerial(1997, 3, 7));
        // Whatever CommentBlock adds for the name and date has to go again too, because the result
        // must equal the text exactly.
        EXPECT_EQ(commands::UncommentText(block), p.text) << p.file << " " << p.name;
    }
}

TEST(RealProject, TrapAddsOnlyItsOwnLinesAndItsRemovalGivesTheStatementsBack) {
    for (const Procedure& p : AllProcedures()) {
        // value() throws when no header is recognised, which fails the test for that fixture
        // instead of going on with an empty name.
        const ProcKindName proc = ProcKindAndName(p.text).value();
        const std::string trapped = AddLocalErrorTrap(p.text);
        // Taking out the trap's own lines leaves the procedure as it was.
        const std::string trapLine = "   On Error GoTo ErrH_" + proc.name;
        // These seven lines must appear in the trapped text as one unbroken run, compared to the
        // character, including the trailing blank after "Resume".
        const std::vector<std::string> handler = {
            "   Exit " + proc.kind,
            "ErrH_" + proc.name + ":",
            "   ErrHandler Err, Error, \"" + proc.name + "\", \"\"",
            "   Exit " + proc.kind,
            "   ' In debugging set next statement on the Resume, press F8",
            "   ' to isolate the failing line in a large procedure ",
            "   Resume ",
        };
        std::vector<std::string> rest = WithoutBlankLines(LinesOf(trapped));
        const auto trap = std::find(rest.begin(), rest.end(), trapLine);
        // A fatal check, because the iterator is erased below and erasing end() is undefined.
        ASSERT_NE(trap, rest.end()) << p.name;
        // Below the header's Attribute lines and the directives of alternative headers.
        for (auto after = trap; after != rest.end(); ++after) {
            EXPECT_FALSE(after->starts_with("Attribute ") || after->starts_with("#"))
                << p.file << " " << p.name << ": " << *after;
        }
        // A procedure that already holds the trap must be refused, or a second pass would add a
        // second handler under the same label.
        EXPECT_EQ(TrapRefusalOf(trapped), TrapRefusal::AlreadyTrapped) << p.name;
        // Erasing invalidates the iterators behind this point, so the handler is searched for
        // afterwards and not together with the trap line.
        rest.erase(trap);
        const auto block = std::search(rest.begin(), rest.end(), handler.begin(), handler.end());
        ASSERT_NE(block, rest.end()) << p.name;
        rest.erase(block, block + static_cast<std::ptrdiff_t>(handler.size()));
        EXPECT_EQ(rest, WithoutBlankLines(LinesOf(p.text))) << p.file << " " << p.name;

        // The removal keeps one "Exit" line before the End statement.
        std::vector<std::string> back = WithoutBlankLines(LinesOf(RemoveLocalErrorTrap(trapped)));
        // Keeps the index size() - 2 and the iterator end() - 2 below within the vector.
        ASSERT_GE(back.size(), 2u);
        EXPECT_EQ(back[back.size() - 2], "   Exit " + proc.kind) << p.name;
        // With the last lines "Exit Sub" and "End Sub", end() - 2 is the Exit line; once it is
        // gone the statements must match the original.
        back.erase(back.end() - 2);
        EXPECT_EQ(back, WithoutBlankLines(LinesOf(p.text))) << p.file << " " << p.name;
    }
}

TEST(RealProject, MarkerToolsTouchOnlyMarkersAndComments) {
    const vbrt::Date day = vbrt::DateSerial(1997, 3, 7);
    for (const Procedure& p : AllProcedures()) {
        const std::string where = p.file + " " + p.name;
        EXPECT_EQ(RemoveChangeMarkers(p.text), p.text) << where;
        // Removing the markers leaves their surrounding line ends behind: one before and one after
        // a changed block, two in front of an added one. A deleted block goes completely, with the
        // code inside it.
        EXPECT_EQ(RemoveChangeMarkers(ChangedBlock(p.text, "Ann", day)), "\r\n" + p.text + "\r\n")
            << where;
        EXPECT_EQ(RemoveChangeMarkers(AddedBlock("Ann", day) + p.text), "\r\n\r\n" + p.text)
            << where;
        EXPECT_EQ(RemoveChangeMarkers(DeletedBlock(p.text, "Ann", day)), "") << where;

        EXPECT_EQ(DeleteComments(p.text, CommentScope::Mendwright), p.text) << where;
        std::string code;
        for (const std::string& l : LinesOf(p.text)) {
            const size_t first = l.find_first_not_of(' ');
            // Builds the expected text by a simple rule of its own: a line goes if its first
            // character after the blanks is an apostrophe. Comments behind a statement stay with
            // it, and so do empty lines.
            if (first == std::string::npos || l[first] != '\'') {
                code.append(l).append("\r\n");
            }
        }
        EXPECT_EQ(DeleteComments(p.text, CommentScope::All), code) << where;
        // The narrow scope spares ordinary comments, as checked above, yet must take out a whole
        // deleted block.
        EXPECT_EQ(DeleteComments(DeletedBlock(p.text, "Ann", day), CommentScope::Mendwright), "")
            << where;
    }
}

TEST(RealProject, AnalyzerFindsNoMismatchInCorrectCode) {
    for (const Procedure& p : AllProcedures()) {
        const std::string analysis = AnalyzeStructure(p.text);
        EXPECT_EQ(analysis.find("\r\n**"), std::string::npos) << p.name << "\n" << analysis;
        // The analysis has one output line for each source line, so a note added or a line lost
        // would show in the count.
        EXPECT_EQ(LinesOf(analysis).size(), LinesOf(p.text).size()) << p.name;
    }
}

TEST(RealProject, ChangeReportFindsOnlyRealMarkers) {
    for (const std::string& f : Files()) {
        // Three empty criteria let any programmer and any date through, so a false match cannot
        // hide behind the filter. A new scan per file keeps the state of one file out of the next.
        ChangeScan scan(MakeChangeFilter("", "", ""));
        std::vector<std::string> out;
        for (const std::string& line : LinesOf(ReadFixture(f))) {
            scan.Line(line, out);
        }
        EXPECT_FALSE(scan.Found()) << f;
        EXPECT_TRUE(out.empty()) << f;
    }
    // A Changed block in a continued Property header's procedure names that procedure.
    ChangeScan scan(MakeChangeFilter("", "", ""));
    // The header is split over two lines, so the scan must carry it across the continuation to
    // name the procedure when the marker comes.
    std::vector<std::string> out;
    const std::string changed =
        ChangedBlock("   mAmount = cNew\r\n", "Ann", vbrt::DateSerial(1997, 3, 7));
    for (const std::string& line :
         LinesOf("Public Property Let Amount(ByVal cNew _\r\n   As Currency)\r\n" + changed +
                 "End Property\r\n")) {
        scan.Line(line, out);
    }
    // front() on an empty vector is undefined, so this check has to end the test first.
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "*** [Property Let Amount] ***");
}

} // namespace
} // namespace maintenance
