// The code finder's walk over a generated tree of about 80 MB of forms and modules: each file
// read once and searched, every hit with its procedure and line. MW_FINDER_TREE keeps the tree
// in that folder (to compare with other searchers on the same files).

#include "editor/codesearch.h"
#include "editor/editorfile.h"
#include "platform/fs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A lower bound of 83,886,080 bytes: TheTree adds whole files until the total reaches it, so the
// tree ends up slightly larger.
constexpr std::size_t kTreeBytes = 80u << 20;

// A linear congruential generator whose arithmetic wraps at 32 bits. The fixed seed lets one build
// generate the same tree on every run, which keeps hit counts comparable.
struct Rng {
    std::uint32_t s = 12345;
    std::uint32_t operator()(std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so eight are shifted out
        // before the remainder is taken. The result lies in 0 to n - 1, and n must not be 0.
        return (s >> 8) % n;
    }
};

const char* const kWords[] = {"Kunde",  "Betrag",  "rsOrders", "Summe",    "txtName",  "Index",
                              "Faktor", "nCount",  "gTotal",   "Rabatt",   "dbKunden", "sPfad",
                              "Datum",  "lblInfo", "Anzahl",   "mnuDatei", "cmdOK",    "Wert"};

std::string Word(Rng& r) {
    return kWords[r(sizeof kWords / sizeof kWords[0])];
}

// One procedure of 5 to 40 lines: statements, comments, strings that hold keywords.
void Procedure(Rng& r, std::string& out, int n) {
    // One procedure in three is a Function. The choice is kept because the header, the return type
    // and the closing line must agree on it.
    const bool function = r(3) == 0;
    out += (r(2) ? "Private " : "Public ");
    out += function ? "Function " : "Sub ";
    // The number n keeps procedure names distinct within a file whatever word is drawn. Procedure
    // 17 with the word Rabatt gives "Rabatt_17(", the text BM_FinderRare looks for.
    out += Word(r) + "_" + std::to_string(n) + "(ByVal a As Integer)" +
           (function ? " As Long" : "") + "\r\n";
    out += "    Dim i As Integer, " + Word(r) + " As String\r\n";
    // The line count is drawn once, in the loop's initializer: r(36) gives 0 to 35, hence 5 to 40
    // lines.
    for (int k = 0, lines = 5 + static_cast<int>(r(36)); k < lines; ++k) {
        switch (r(6)) {
        case 0:
            // The comment contains "End Sub" so that a search that took it for code would end the
            // procedure too early.
            out += "    ' " + Word(r) + " wird hier neu berechnet (End Sub steht unten)\r\n";
            break;
        case 1:
            out += "    If " + Word(r) + " > " + std::to_string(r(1000)) + " Then " + Word(r) +
                   " = " + Word(r) + " * 2\r\n";
            break;
        case 2:
            // The doubled quotes put "Sub Main" inside a string literal, where it must not count
            // as a procedure header.
            out += "    MsgBox \"Der " + Word(r) + " fehlt: \"\"Sub Main\"\"\", vbExclamation\r\n";
            break;
        case 3:
            // Three statements share one line here, parted by colons, with the assignment in the
            // middle and not at the line's start.
            out += "    For i = 0 To " + std::to_string(r(50)) + ": " + Word(r) +
                   "(i) = " + Word(r) + "(i) + a: Next i\r\n";
            break;
        // Takes both 4 and 5, so about a third of the lines are plain assignments to a member.
        default:
            out +=
                "    " + Word(r) + "." + Word(r) + " = " + Word(r) + " & \"" + Word(r) + "\"\r\n";
        }
    }
    out += function ? "End Function\r\n\r\n" : "End Sub\r\n\r\n";
}

std::string FormFile(Rng& r, int f) {
    std::string s = "VERSION 4.00\r\nBegin VB.Form frmGen" + std::to_string(f) +
                    " \r\n   Caption         =   \"Kunden\"\r\n   ClientHeight    =   6000\r\n";
    for (int c = 0; c < 30; ++c) {
        s += "   Begin VB.TextBox " + Word(r) + std::to_string(c) +
             " \r\n      Height          =   285\r\n      Left            =   " +
             std::to_string(r(8000)) + "\r\n      TabIndex        =   " + std::to_string(c) +
             "\r\n   End\r\n";
    }
    // The End line closes the form's description, and the code starts after it. Line numbers and
    // procedures in a form file therefore follow some 150 lines of control properties.
    s += "End\r\nAttribute VB_Name = \"frmGen" + std::to_string(f) + "\"\r\nOption Explicit\r\n";
    for (int p = 0; p < 60; ++p) {
        Procedure(r, s, p);
    }
    return s;
}

std::string ModuleFile(Rng& r, int m) {
    std::string s =
        "Attribute VB_Name = \"modGen" + std::to_string(m) + "\"\r\nOption Explicit\r\n";
    for (int g = 0; g < 20; ++g) {
        s += "Global " + Word(r) + std::to_string(g) + " As Long\r\n";
    }
    for (int p = 0; p < 80; ++p) {
        Procedure(r, s, p);
    }
    return s;
}

struct Tree {
    std::filesystem::path folder;
    std::vector<std::string> files; // Windows paths
    std::size_t bytes = 0;
};

// The tree is written on the first call and shared by all benchmarks of the run through the
// static. Files are written again in each run and are not removed afterwards.
const Tree& TheTree() {
    static const Tree tree = [] {
        Tree t;
        const char* keep = std::getenv("MW_FINDER_TREE");
        t.folder = keep != nullptr ? std::filesystem::path(keep)
                                   : std::filesystem::temp_directory_path() / "mw_finder_bench";
        std::filesystem::create_directories(t.folder);
        Rng r;
        // Of each three files two are forms and one is a module: frmGen0.frm, frmGen1.frm,
        // modGen2.bas, and so on. The shared n keeps the file names unique.
        for (int n = 0; t.bytes < kTreeBytes; ++n) {
            const bool form = n % 3 != 2;
            const std::string name =
                (form ? "frmGen" : "modGen") + std::to_string(n) + (form ? ".frm" : ".bas");
            const std::string text = form ? FormFile(r, n) : ModuleFile(r, n);
            // Binary mode keeps the CR LF pairs and makes the size on disk equal text.size(). The
            // stream is a temporary, so the file is closed at the end of this statement, before
            // anything reads it.
            std::ofstream(t.folder / name, std::ios::binary) << text;
            // The finder takes Windows paths, so the host path goes under drive Z: and its slashes
            // are turned below: /tmp/a.frm becomes Z:\tmp\a.frm.
            t.files.push_back("Z:" + (t.folder / name).string());
            t.bytes += text.size();
        }
        for (std::string& f : t.files) {
            for (char& c : f) {
                c = c == '/' ? '\\' : c;
            }
        }
        return t;
    }();
    return tree;
}

void Search(benchmark::State& state, const char* text, editor::FindType type) {
    // Fetched before the timed loop, so generating the files does not count towards the search
    // time.
    const Tree& tree = TheTree();
    std::size_t hits = 0;
    for (auto _ : state) {
        // Reset in every pass, so the hits counter reports one walk of the tree and does not grow
        // with the number of iterations.
        hits = 0;
        for (const std::string& file : tree.files) {
            editor::FileSearch search(editor::ReadSourceFile(file));
            // Each file gets a new FileSearch, and Next is called on it until it returns no hit.
            // Reading the file is inside the timed loop as well.
            while (auto hit = search.Next(text, type)) {
                benchmark::DoNotOptimize(hit->lineNumber);
                ++hits;
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tree.bytes));
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["MB"] = static_cast<double>(tree.bytes) / (1 << 20);
}

void BM_FinderRare(benchmark::State& state) {
    // Only procedure 17 of a file can match, and only if it drew this one of 18 words, so about
    // one file in 18 has a hit. The text is lower case while the tree has "Rabatt_17(", so a
    // case-sensitive search would find nothing.
    Search(state, "rabatt_17(", editor::FindType::AllInstances);
}
void BM_FinderCommon(benchmark::State& state) {
    Search(state, "kunde", editor::FindType::AllInstances);
}
void BM_FinderAssignments(benchmark::State& state) {
    Search(state, "gtotal", editor::FindType::ShowAssignments);
}

// Wall-clock time is used because waiting for file reads does not show up in CPU time.
BENCHMARK(BM_FinderRare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderCommon)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinderAssignments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
