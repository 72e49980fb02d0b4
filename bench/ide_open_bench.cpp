// Opening a generated project of N forms with 50 controls each, and saving one form.

#include "ide/environment.h"
#include "platform/fs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string FormText(int form, int controls) {
    std::string name = "frmGen" + std::to_string(form);
    std::string s = "VERSION 4.00\r\nBegin VB.Form " + name +
                    " \r\n   Caption         =   \"Generated\"\r\n"
                    "   ClientHeight    =   6000\r\n   ClientWidth     =   8000\r\n";
    for (int c = 0; c < controls; ++c) {
        std::string n = std::to_string(c);
        s += "   Begin VB.CommandButton cmd" + n + " \r\n      Caption         =   \"Button " + n +
             "\"\r\n      Height          =   375\r\n      Left            =   " +
             std::to_string(120 + (c % 5) * 1500) + "\r\n      TabIndex        =   " + n +
             "\r\n      Top             =   " + std::to_string(120 + (c / 5) * 450) +
             "\r\n      Width           =   1335\r\n   End\r\n";
    }
    s += "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    for (int c = 0; c < controls; c += 5)
        s += "\r\nPrivate Sub cmd" + std::to_string(c) + "_Click()\r\n    Caption = \"" +
             std::to_string(c) + "\"\r\nEnd Sub\r\n";
    return s;
}

// Writes the project into a folder of drive C: once per size.
std::string Generate(int forms) {
    std::string folder = "C:\\BENCH" + std::to_string(forms);
    std::string vbp;
    if (!platform::fs::DirExists(folder))
        platform::fs::MkDir(folder);
    for (int f = 0; f < forms; ++f) {
        std::string file = "frmGen" + std::to_string(f) + ".frm";
        platform::fs::WriteFileBytes(folder + "\\" + file, FormText(f, 50));
        vbp += "Form=" + file + "\r\n";
    }
    vbp += "Name=\"Bench\"\r\n";
    platform::fs::WriteFileBytes(folder + "\\Bench.vbp", vbp);
    return folder + "\\Bench.vbp";
}

void SetRoot() {
    static std::string root = [] {
        auto dir = std::filesystem::temp_directory_path() / "mw_ide_bench";
        std::filesystem::create_directories(dir);
        setenv("MENDWRIGHT_ROOT", dir.c_str(), 1);
        return dir.string();
    }();
}

void BM_OpenProject(benchmark::State& state) {
    SetRoot();
    std::string vbp = Generate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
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

void BM_SaveOneForm(benchmark::State& state) {
    SetRoot();
    std::string vbp = Generate(200);
    ide::Environment env;
    env.OpenProject(vbp);
    auto form = env.FindComponent("frmGen100");
    for (auto _ : state) {
        form->design->Find("cmd7")->Set("Caption", ide::Value("Saved"));
        benchmark::DoNotOptimize(env.SaveComponent(form).ok);
    }
}
BENCHMARK(BM_SaveOneForm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
