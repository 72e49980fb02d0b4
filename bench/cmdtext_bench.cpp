// The code-text transforms on a selection of the old 32,767-character limit and on 1 MB.
#include "repeattext.h"

#include "commands/comment.h"
#include "commands/indent.h"
#include "commands/uncomment.h"
#include "vbrt/date.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Procedures of ordinary code, cut to the given size at a line end.
std::string SampleCode(size_t size) {
    // The text is static, so it is built on the first call and shared by later ones. It mixes If,
    // Select Case, For and Do blocks with a label and a trailing comment, which gives the indenter
    // nested levels to open and close.
    static const std::string kProc = "Private Sub cmdOk_Click()\r\n"
                                     "    Dim i As Integer\r\n"
                                     "    On Error GoTo ErrHandler\r\n"
                                     "    For i = 1 To 10\r\n"
                                     "        If i Mod 2 = 0 Then\r\n"
                                     "            List1.AddItem \"Even: \" & Str$(i) ' note\r\n"
                                     "        Else\r\n"
                                     "            Select Case i\r\n"
                                     "            Case 1\r\n"
                                     "                x = 1\r\n"
                                     "            Case Else\r\n"
                                     "                x = 2\r\n"
                                     "            End Select\r\n"
                                     "        End If\r\n"
                                     "    Next i\r\n"
                                     "    Do\r\n"
                                     "        DoEvents\r\n"
                                     "    Loop Until x > 0\r\n"
                                     "    Exit Sub\r\n"
                                     "ErrHandler:\r\n"
                                     "    MsgBox Error$\r\n"
                                     "End Sub\r\n"
                                     "\r\n";
    std::string s = bench::RepeatToSize(kProc, size);
    // RepeatToSize cuts at an exact byte count, which can fall inside a line or between CR and LF.
    // Searching back for the last whole CR LF and keeping its two bytes drops that partial line,
    // so the result may be shorter than size. Below 27 bytes not even the first line is whole,
    // rfind gives npos and the cut text stays as it is.
    const size_t cut = s.rfind("\r\n");
    s.resize(cut == std::string::npos ? size : cut + 2);
    return s;
}

void BM_Comment(benchmark::State& state) {
    const std::string text = SampleCode(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(commands::CommentBlock(text, "Ann", vbrt::DateSerial(1997, 3, 7)));
    }
    // Counts text.size() and not the argument, because SampleCode may return fewer bytes than
    // asked for.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Uncomment(benchmark::State& state) {
    // The input is commented once, outside the timed loop, with the same name and date as in
    // BM_Comment. The comment marks make it longer than the argument, and the byte rate below is
    // based on that longer text.
    const std::string text = commands::CommentBlock(SampleCode(static_cast<size_t>(state.range(0))),
                                                    "Ann", vbrt::DateSerial(1997, 3, 7));
    for (auto _ : state) {
        benchmark::DoNotOptimize(commands::UncommentText(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Indent(benchmark::State& state) {
    const std::string text = SampleCode(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(commands::IndentCode(text, 3));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// One line of the whole size: a condition that never ends in Then.
void BM_IndentOneLine(benchmark::State& state) {
    // Each step adds 6 bytes to the first 4, so the text ends at the first length not below the
    // argument: 32,770 bytes for 32,767, and exactly 1,048,576 for 1 << 20. It holds no line end
    // at all.
    std::string text = "If a";
    while (text.size() < static_cast<size_t>(state.range(0))) {
        text += " And b";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(commands::IndentCode(text, 3));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The two sizes are run for the same transform so that their byte rates can be compared: work that
// grows faster than the text shows as a lower rate at 1 << 20.
BENCHMARK(BM_Comment)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_Uncomment)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_Indent)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_IndentOneLine)->Arg(32767)->Arg(1 << 20);

} // namespace

BENCHMARK_MAIN();
