// Opening a generated project of N forms with 50 controls each, and saving one form; the peak
// memory of opening 1,000 forms above what the process held before.

#include "generatedproject.h"
#include "ide/environment.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

std::string Generate(int forms) {
    return bench::WriteProject(
        "C:\\BENCH" + std::to_string(forms), forms,
        [](const std::string& name) { return bench::ButtonFormText(name, 50, 5); });
}

void SetRoot() {
    bench::UseBenchRoot("mw_ide_bench");
}

void BM_OpenProject(benchmark::State& state) {
    SetRoot();
    std::string vbp = Generate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new environment for every pass means that each project is opened from an empty state;
        // building and destroying the environment are timed too.
        ide::Environment env;
        benchmark::DoNotOptimize(env.OpenProject(vbp));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProject)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) * 1024;
        }
    }
    return 0;
}

// Peak memory of the open above the start, against the size of the form text read.
void BM_OpenProjectPeakMemory(benchmark::State& state) {
    SetRoot();
    const int forms = static_cast<int>(state.range(0));
    const std::string vbp = Generate(forms);
    double text = 0;
    for (int f = 0; f < forms; ++f) {
        text +=
            static_cast<double>(bench::ButtonFormText("frmGen" + std::to_string(f), 50, 5).size());
    }
    double start = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        start = StatusBytes("VmRSS");
        state.ResumeTiming();
        {
            ide::Environment env;
            benchmark::DoNotOptimize(env.OpenProject(vbp));
            peak = StatusBytes("VmHWM");
        }
    }
    state.counters["text_MB"] = text / (1 << 20);
    state.counters["start_MB"] = start / (1 << 20);
    state.counters["peak_above_start_MB"] = (peak - start) / (1 << 20);
    state.counters["per_text_byte"] = (peak - start) / text;
}
BENCHMARK(BM_OpenProjectPeakMemory)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveOneForm(benchmark::State& state) {
    SetRoot();
    // The project has 200 forms although one is saved, so any cost of a save that depends on the
    // project's size shows in the result.
    std::string vbp = Generate(200);
    ide::Environment env;
    env.OpenProject(vbp);
    // WriteProject numbers the forms from 0, so with 200 of them frmGen100 exists, and cmd7 is
    // among its 50 buttons.
    auto form = env.FindComponent("frmGen100");
    for (auto _ : state) {
        // From the second pass on the caption is already "Saved", so the design being written
        // stays the same.
        form->design->Find("cmd7")->Set("Caption", ide::Value("Saved"));
        benchmark::DoNotOptimize(env.SaveComponent(form).ok);
    }
}
BENCHMARK(BM_SaveOneForm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
