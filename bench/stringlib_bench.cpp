// The line walk and ReplaceAll over code texts of 32 KB, 1 MB and 10 MB.
#include "repeattext.h"

#include "core/stringlib.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string CodeText(std::size_t size) {
    static const std::string kProc = "Private Sub cmdSave_Click()\r\n"
                                     "    Dim sName As String\r\n"
                                     "    On Error GoTo ErrHandler\r\n"
                                     "    sName = Trim$(txtName.Text)\r\n"
                                     "    If sName = \"\" Then Exit Sub\r\n"
                                     "    rsData!Name = sName ' store it\r\n"
                                     "    Exit Sub\r\n"
                                     "ErrHandler:\r\n"
                                     "    MsgBox Error$\r\n"
                                     "End Sub\r\n"
                                     "\r\n";
    // The last line may be cut short, which does not matter here. The text has exactly the
    // requested size, so the benchmarks can count bytes from their argument.
    return bench::RepeatToSize(kProc, size);
}

void LineWalk(benchmark::State& state) {
    const std::string text = CodeText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Lines are numbered from 1, so the loop includes n. Fetching every line by its number
        // shows whether GetLine starts over each time: the walk would then grow with the square of
        // the text, and the 10 MB rate would collapse.
        std::size_t n = core::LineCount(text, 0);
        std::size_t bytes = 0;
        for (std::size_t i = 1; i <= n; ++i) {
            bytes += core::GetLine(text, 0, i).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void ReplaceAll(benchmark::State& state) {
    const std::string text = CodeText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Each whole copy of the procedure holds sName four times, and the new name is two
        // characters longer, so the result grows by 8 bytes per copy and cannot be made in place
        // at the same length.
        std::string out = core::ReplaceAll(text, "sName", "strName");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

// The arguments are 32,768, 1,048,576 and 10,485,760 bytes.
BENCHMARK(LineWalk)->Arg(32 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplaceAll)->Arg(32 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
