// The code finder beside grep (LC_ALL=C grep -rniaF), each run in the same iteration over the
// same files with the hits counted by both: a nested tree of generated projects (each project
// searched in project scope), thousands of files of a few KB in one folder, and the same files
// ten folders deep (both in directory scope). The counter "ratio" is the finder's median time
// over grep's. MW_FINDER_TREE keeps the trees in that folder.

#include "editor/codesearch.h"
#include "editor/editorfile.h"
#include "editor/sourcefiles.h"
#include "platform/fs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace stdfs = std::filesystem;

// A linear congruential generator with a fixed seed, so that a fresh one starts the same sequence
// in each run and the trees stay comparable. The state wraps modulo 2^32, and the step moves
// through all its values before it repeats. The low 8 bits are dropped because they repeat
// soonest. The result lies in 0 to n - 1, and n must not be 0.
struct Rng {
    std::uint32_t s = 12345;
    std::uint32_t operator()(std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % n;
    }
};

// The searches depend on this list: "kunde" is part of two of the 18 words, "Kunde" and
// "dbKunden", and the rare searches need "Rabatt". A change here shifts the hit counts of the
// benchmarks.
const char* const kWords[] = {"Kunde",  "Betrag",  "rsOrders", "Summe",    "txtName",  "Index",
                              "Faktor", "nCount",  "gTotal",   "Rabatt",   "dbKunden", "sPfad",
                              "Datum",  "lblInfo", "Anzahl",   "mnuDatei", "cmdOK",    "Wert"};

std::string Word(Rng& r) {
    return kWords[r(sizeof kWords / sizeof kWords[0])];
}

// One procedure of 5 to 40 lines: statements, comments, strings that hold keywords.
void Procedure(Rng& r, std::string& out, int n) {
    // One procedure in three is a function; the flag is kept because the closing line has to match
    // the head.
    const bool function = r(3) == 0;
    out += (r(2) ? "Private " : "Public ");
    out += function ? "Function " : "Sub ";
    // The number n makes the name unique in its file, and the bracket directly after it lets a
    // search for "rabatt_3(" match this head but not that of "Rabatt_30".
    out += Word(r) + "_" + std::to_string(n) + "(ByVal a As Integer)" +
           (function ? " As Long" : "") + "\r\n";
    out += "    Dim i As Integer, " + Word(r) + " As String\r\n";
    for (int k = 0, lines = 5 + static_cast<int>(r(36)); k < lines; ++k) {
        switch (r(6)) {
        case 0:
            // The comment holds "End Sub" in the middle of a procedure, where it ends nothing.
            out += "    ' " + Word(r) + " wird hier neu berechnet (End Sub steht unten)\r\n";
            break;
        case 1:
            out += "    If " + Word(r) + " > " + std::to_string(r(1000)) + " Then " + Word(r) +
                   " = " + Word(r) + " * 2\r\n";
            break;
        case 2:
            // Doubled quotes stand for one quote inside a BASIC string, so the generated line
            // shows the text "Sub Main" within a literal, not a procedure head.
            out += "    MsgBox \"Der " + Word(r) + " fehlt: \"\"Sub Main\"\"\", vbExclamation\r\n";
            break;
        case 3:
            // Three statements on one line, so the assignment starts after a colon and not at the
            // start of the line.
            out += "    For i = 0 To " + std::to_string(r(50)) + ": " + Word(r) +
                   "(i) = " + Word(r) + "(i) + a: Next i\r\n";
            break;
        default:
            out +=
                "    " + Word(r) + "." + Word(r) + " = " + Word(r) + " & \"" + Word(r) + "\"\r\n";
        }
    }
    out += function ? "End Function\r\n\r\n" : "End Sub\r\n\r\n";
}

// A form of 5 to 40 controls and 1 to maxProcs procedures.
std::string FormFile(Rng& r, const std::string& name, int maxProcs) {
    std::string s = "VERSION 4.00\r\nBegin VB.Form " + name +
                    " \r\n   Caption         =   \"Kunden\"\r\n   ClientHeight    =   6000\r\n";
    // The control's number follows the word, so two controls that draw the same word still differ,
    // as Index0 and Index7 do.
    for (int c = 0, n = 5 + static_cast<int>(r(36)); c < n; ++c) {
        s += "   Begin VB.TextBox " + Word(r) + std::to_string(c) +
             " \r\n      Height          =   285\r\n      Left            =   " +
             std::to_string(r(8000)) + "\r\n      TabIndex        =   " + std::to_string(c) +
             "\r\n   End\r\n";
    }
    s += "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    // maxProcs must be at least 1, since the generator divides by it. With 16 the form gets 1 to
    // 16 procedures, numbered 0 to 15 at most.
    for (int p = 0, n = 1 + static_cast<int>(r(maxProcs)); p < n; ++p) {
        Procedure(r, s, p);
    }
    return s;
}

// A module or class of 1 to maxProcs procedures after its declarations.
std::string CodeFile(Rng& r, const std::string& name, int maxProcs) {
    std::string s = "Attribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    // From 0 to 19 globals, so some files have no declarations beyond Option Explicit.
    for (int g = 0, n = static_cast<int>(r(20)); g < n; ++g) {
        s += "Global " + Word(r) + std::to_string(g) + " As Long\r\n";
    }
    for (int p = 0, n = 1 + static_cast<int>(r(maxProcs)); p < n; ++p) {
        Procedure(r, s, p);
    }
    return s;
}

// The parent folder of the trees. The builders delete and rewrite only "projects", "flat" and
// "deep" below it, so those three names must hold nothing of value in a folder set by the
// variable.
stdfs::path BenchFolder() {
    const char* keep = std::getenv("MW_FINDER_TREE");
    return keep != nullptr ? stdfs::path(keep) : stdfs::temp_directory_path() / "mw_finder_bench";
}

// The path on drive Z: that the editor's functions are given: /tmp/a/b.bas becomes Z:\tmp\a\b.bas.
// The path must be absolute, or no backslash follows the drive. Files are written by their native
// path and searched by this one, so both have to lead to the same file.
std::string Windows(const stdfs::path& p) {
    std::string s = "Z:" + p.string();
    for (char& c : s) {
        c = c == '/' ? '\\' : c;
    }
    return s;
}

// Binary mode keeps the CR LF pairs exactly as generated.
void Write(const stdfs::path& file, const std::string& text) {
    stdfs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Projects in nested folders, about 80 MB in 8,000 files of real size: forms beside the
// project, modules, classes and a setup form in sub-folders, shared modules in the group's
// folder beside the projects. Each file belongs to one project.
struct ProjectTree {
    // grep walks everything below this folder, while the finder goes by the project files.
    stdfs::path root;
    std::vector<std::string> projects; // Windows paths
};

// The tree is built at the first call and shared by the later ones. The benchmarks beside grep
// call this for an argument of BesideGrep, so the building is over before their timing starts.
const ProjectTree& Projects() {
    static const ProjectTree tree = [] {
        ProjectTree t;
        t.root = BenchFolder() / "projects";
        // A file left here by an earlier layout would be found by grep but named by no project,
        // and the two hit counts would drift apart.
        stdfs::remove_all(t.root);
        const char* const groups[] = {"Kunden",   "Lager", "Buchhaltung", "Werkzeuge",
                                      "Personal", "Kasse", "Versand",     "Archiv"};
        // One generator and one file number run through the whole tree: 8 groups of 9 projects
        // with 110 files each give 7,920 source files, and no number occurs twice.
        Rng r;
        int file = 0;
        for (const char* group : groups) {
            for (int p = 0; p < 9; ++p) {
                const std::string name = std::string(group) + std::to_string(p);
                // Every third project one level deeper.
                const stdfs::path home =
                    t.root / group / (p % 3 == 2 ? "Alt Versionen" : "") / name;
                // These entries name no source file of the tree. The project file itself is
                // outside grep's --include patterns, so its text adds no hits there.
                std::string vbp = "Type=Exe\r\nReference=*\\G{00020430-0000-0000-C000-"
                                  "000000000046}#2.0#0#..\\SYSTEM\\STDOLE2.TLB#OLE Automation\r\n"
                                  "Object={F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.0#0; "
                                  "COMDLG32.OCX\r\n";
                // The ranges of f share out the 110 files: 60 forms, 2 setup forms, 28 modules, 15
                // classes and 5 shared modules. Each branch writes its file and sets the matching
                // project line; the path in that line is relative to the project's folder and must
                // lead to the file written.
                for (int f = 0; f < 110; ++f, ++file) {
                    const std::string id = std::to_string(file);
                    std::string line;
                    if (f < 60) {
                        const std::string form = "frmG" + id;
                        line = "Form=" + form + ".frm";
                        Write(home / (form + ".frm"), FormFile(r, form, 16));
                    } else if (f < 62) {
                        const std::string form = "frmSetup" + id;
                        line = "Form=GP2 Setup\\" + form + ".frm";
                        Write(home / "GP2 Setup" / (form + ".frm"), FormFile(r, form, 16));
                    } else if (f < 90) {
                        const std::string mod = "modG" + id;
                        line = "Module=" + mod + "; Module\\" + mod + ".bas";
                        Write(home / "Module" / (mod + ".bas"), CodeFile(r, mod, 20));
                    } else if (f < 105) {
                        const std::string cls = "clsG" + id;
                        line = "Class=" + cls + "; Klassen\\" + cls + ".cls";
                        Write(home / "Klassen" / (cls + ".cls"), CodeFile(r, cls, 12));
                    } else {
                        const std::string mod = "modShared" + id;
                        // The parent of home is the group's folder, or "Alt Versionen" for every
                        // third project. So Kunden0 has its shared modules in Kunden/Gemeinsam,
                        // and Kunden2 in Kunden/Alt Versionen/Gemeinsam; "..\Gemeinsam" is right
                        // for both.
                        line = "Module=" + mod + "; ..\\Gemeinsam\\" + mod + ".bas";
                        Write(home.parent_path() / "Gemeinsam" / (mod + ".bas"),
                              CodeFile(r, mod, 20));
                    }
                    vbp += line + "\r\n";
                }
                vbp += "Startup=\"frmG0\"\r\nName=\"" + name + "\"\r\n";
                Write(home / (name + ".vbp"), vbp);
                t.projects.push_back(Windows(home / (name + ".vbp")));
            }
        }
        return t;
    }();
    return tree;
}

// 6,000 forms and modules of a few KB in one folder; the same files (hard links) in a folder
// ten levels deep.
struct FlatFolders {
    stdfs::path flat;
    stdfs::path deep;
};

// Built once at the first call, like the project tree, and from a fresh generator, so its files
// don't depend on whether that tree was built before.
const FlatFolders& Flat() {
    static const FlatFolders folders = [] {
        FlatFolders f;
        f.flat = BenchFolder() / "flat";
        f.deep = BenchFolder() / "deep";
        stdfs::remove_all(f.flat);
        // Must come before the loop below extends the path, so that the whole old tree goes.
        // Creating a hard link fails if the name already exists.
        stdfs::remove_all(f.deep);
        for (int level = 1; level <= 10; ++level) {
            f.deep /= "Ebene " + std::to_string(level);
        }
        stdfs::create_directories(f.flat);
        stdfs::create_directories(f.deep);
        Rng r;
        for (int n = 0; n < 6000; ++n) {
            // Two files in three are forms: 4,000 forms and 2,000 modules.
            const bool form = n % 3 != 2;
            const std::string name = (form ? "frmK" : "modK") + std::to_string(n);
            const std::string file = name + (form ? ".frm" : ".bas");
            Write(f.flat / file, form ? FormFile(r, name, 6) : CodeFile(r, name, 8));
            // Both names lead to the same data on disk and in the cache, so the flat and the deep
            // runs differ by the path and not by the content.
            stdfs::create_hard_link(f.flat / file, f.deep / file);
        }
        return f;
    }();
    return folders;
}

// grep's hits (lines) over the source files below folder.
std::size_t Grep(const stdfs::path& folder, const char* text) {
    // The text and the folder stand between single quotes for the shell, so neither may contain
    // one.
    const std::string command = "LC_ALL=C grep -rniaF --include='*.frm' --include='*.bas' "
                                "--include='*.cls' -e '" +
                                std::string(text) + "' '" + folder.string() + "'";
    std::FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) {
        return 0;
    }
    // grep prints one line for each source line that matches, so a line with the word twice counts
    // once. Counting line ends by blocks needs no care for lines split between two reads.
    std::size_t lines = 0;
    char buf[1 << 16];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, out)) {
        for (std::size_t i = 0; i < n; ++i) {
            lines += buf[i] == '\n';
        }
    }
    ::pclose(out);
    return lines;
}

// The finder's hits in the files, as the window searches them.
std::size_t Find(editor::SourceFiles& files, const char* text, editor::FindType type) {
    std::size_t hits = 0;
    editor::SearchSteps steps;
    steps.kind = [type] { return type; };
    // The callbacks hold references to locals of this function, which is enough because the search
    // is run before it returns. Using the line number keeps its value from being optimized away,
    // as grep -n has to give it too.
    steps.hit = [&hits](size_t, const editor::FinderHit& hit) {
        benchmark::DoNotOptimize(hit.lineNumber);
        ++hits;
        return true;
    };
    // An unreadable file adds nothing and stops nothing here; it can show only as a gap between
    // "hits" and "grep_hits".
    steps.unreadable = [](size_t) {};
    editor::SearchFiles(files, text, steps);
    return hits;
}

std::size_t FindInProjects(const char* text, editor::FindType type) {
    std::size_t hits = 0;
    for (const std::string& project : Projects().projects) {
        // The folder is the project's path up to its last backslash. Reading the project and
        // listing its files happen at every call, so they are part of the measured time.
        editor::SourceFiles files(project.substr(0, project.rfind('\\')),
                                  editor::ProjectSourceFiles(editor::ReadSourceFile(project)));
        hits += Find(files, text, type);
    }
    return hits;
}

std::size_t FindInFolder(const stdfs::path& folder, const char* text) {
    const std::string path = Windows(folder);
    // The folder is listed anew at every call, so the listing counts in the finder's time, as
    // grep's own walk does in its time.
    editor::SourceFiles files(path,
                              editor::DirectorySourceFiles(platform::fs::DirList(path + "\\*.*")));
    return Find(files, text, editor::FindType::AllInstances);
}

// Takes a copy because it sorts. With an even number of values it gives the upper of the middle
// two: 3 for 1, 2, 3, 4.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each iteration runs the finder, then grep; the iteration's time is the finder's. The ratio is
// of the median times, so that a moment of another program's load on the machine weighs less.
template <class Finder>
void BesideGrep(benchmark::State& state, const stdfs::path& grepFolder, const char* text,
                Finder find) {
    using Clock = std::chrono::steady_clock;
    std::size_t hits = find();
    std::size_t grepHits = Grep(grepFolder, text); // both once, to warm the cache
    std::vector<double> finderTimes;
    std::vector<double> grepTimes;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        hits = find();
        const auto t1 = Clock::now();
        // grep's time includes starting the shell and the process and reading all its output
        // through the pipe.
        grepHits = Grep(grepFolder, text);
        const auto t2 = Clock::now();
        finderTimes.push_back(std::chrono::duration<double>(t1 - t0).count());
        grepTimes.push_back(std::chrono::duration<double>(t2 - t1).count());
        // Only the finder's seconds are reported, which takes effect because these benchmarks are
        // registered with UseManualTime.
        state.SetIterationTime(finderTimes.back());
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["grep_hits"] = static_cast<double>(grepHits);
    state.counters["grep_ms"] = Median(grepTimes) * 1000;
    // Below 1 the finder was faster: 50 ms against grep's 100 ms gives 0.5.
    state.counters["ratio"] = Median(finderTimes) / Median(grepTimes);
}

void BM_ProjectsRare(benchmark::State& state) {
    // Only a file with at least 18 procedures has a number 17. Forms stop at 15 and classes at 11,
    // so the hits come from modules alone, about 20 in the whole tree.
    BesideGrep(state, Projects().root, "rabatt_17(",
               [] { return FindInProjects("rabatt_17(", editor::FindType::AllInstances); });
}
void BM_ProjectsCommon(benchmark::State& state) {
    // Every form has at least one hit, from its caption "Kunden", besides those from the words
    // drawn at random.
    BesideGrep(state, Projects().root, "kunde",
               [] { return FindInProjects("kunde", editor::FindType::AllInstances); });
}
void BM_FlatRare(benchmark::State& state) {
    // The number is 3 here because these files are smaller: forms end at procedure 5 and modules
    // at 7, so a search for number 17 would find nothing.
    BesideGrep(state, Flat().flat, "rabatt_3(",
               [] { return FindInFolder(Flat().flat, "rabatt_3("); });
}
void BM_FlatCommon(benchmark::State& state) {
    BesideGrep(state, Flat().flat, "kunde", [] { return FindInFolder(Flat().flat, "kunde"); });
}
void BM_DeepRare(benchmark::State& state) {
    // The path is that of the innermost folder, so grep also starts there and doesn't walk down
    // the ten levels.
    BesideGrep(state, Flat().deep, "rabatt_3(",
               [] { return FindInFolder(Flat().deep, "rabatt_3("); });
}
void BM_DeepCommon(benchmark::State& state) {
    BesideGrep(state, Flat().deep, "kunde", [] { return FindInFolder(Flat().deep, "kunde"); });
}
// No grep beside it: grep has no such kind of search.
void BM_ProjectsAssignments(benchmark::State& state) {
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = FindInProjects("gtotal", editor::FindType::ShowAssignments);
    }
    state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(BM_ProjectsRare)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ProjectsCommon)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FlatRare)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FlatCommon)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DeepRare)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DeepCommon)->Unit(benchmark::kMillisecond)->UseManualTime();
// This one sets no iteration time of its own, so it is measured by the wall clock around its loop.
BENCHMARK(BM_ProjectsAssignments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
