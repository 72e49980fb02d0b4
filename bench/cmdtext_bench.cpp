// The code-text transforms on a selection of the old 32,767-character limit and on 1 MB, and the
// shared reading of BASIC lines on a large module: MB/s, and the memory each takes at its peak
// for each byte of its text ("bytes_per_text_byte", counted by the allocator).
#include "repeattext.h"

#include "commands/comment.h"
#include "commands/indent.h"
#include "commands/uncomment.h"
#include "core/basicline.h"
#include "vbrt/date.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

namespace {

// The heap in use and its peak, as the allocator hands memory out.
std::atomic<std::size_t> gInUse{0};
std::atomic<std::size_t> gPeak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = gInUse += ::malloc_usable_size(p);
    for (std::size_t peak = gPeak; now > peak && !gPeak.compare_exchange_weak(peak, now);) {
    }
    return p;
}

void Release(void* p) {
    if (p != nullptr) {
        gInUse -= ::malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

// The peak of the heap above what was in use before, while f runs once, per byte of text.
template <class F> double PeakPerByte(std::size_t textSize, F f) {
    const std::size_t before = gInUse;
    gPeak = before;
    f();
    return static_cast<double>(gPeak - before) / static_cast<double>(textSize);
}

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

// Runs f over the text as the benchmark's body, with its speed and its memory per text byte.
template <class F> void Measure(benchmark::State& state, const std::string& text, F f) {
    for (auto _ : state) {
        f();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes_per_text_byte"] = PeakPerByte(text.size(), f);
}

void BM_Comment(benchmark::State& state) {
    const std::string text = SampleCode(static_cast<size_t>(state.range(0)));
    Measure(state, text, [&] {
        benchmark::DoNotOptimize(commands::CommentBlock(text, "Ann", vbrt::DateSerial(1997, 3, 7)));
    });
}

void BM_Uncomment(benchmark::State& state) {
    const std::string text = commands::CommentBlock(SampleCode(static_cast<size_t>(state.range(0))),
                                                    "Ann", vbrt::DateSerial(1997, 3, 7));
    Measure(state, text, [&] { benchmark::DoNotOptimize(commands::UncommentText(text)); });
}

void BM_Indent(benchmark::State& state) {
    const std::string text = SampleCode(static_cast<size_t>(state.range(0)));
    Measure(state, text, [&] { benchmark::DoNotOptimize(commands::IndentCode(text, 3)); });
}

// The reading of every line and statement of a large module, each one looked at.
void BM_ReadBasicText(benchmark::State& state) {
    const std::string text = SampleCode(static_cast<size_t>(state.range(0)));
    Measure(state, text, [&] {
        const core::BasicText t = core::ReadBasicText(text);
        std::size_t code = 0;
        for (const core::BasicStatement& s : t.statements) {
            code += s.code.size() + s.head.comment.size();
        }
        benchmark::DoNotOptimize(code);
    });
}

// One line of the whole size: a condition that never ends in Then.
void BM_IndentOneLine(benchmark::State& state) {
    std::string text = "If a";
    while (text.size() < static_cast<size_t>(state.range(0))) {
        text += " And b";
    }
    Measure(state, text, [&] { benchmark::DoNotOptimize(commands::IndentCode(text, 3)); });
}

BENCHMARK(BM_Comment)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_Uncomment)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_Indent)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_IndentOneLine)->Arg(32767)->Arg(1 << 20);
BENCHMARK(BM_ReadBasicText)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
