// The environment's windows with many designers open: saving every form, opening one more
// designer, and one designer showing a form of many controls.

#include "generatedproject.h"
#include "ide/environment.h"
#include "ide/ui/designerwindow.h"
#include "ide/ui/instance.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// A form of buttons in rows, with a frame holding an option array every 50 controls.
std::string FormText(const std::string& name, int controls) {
    std::string s = "VERSION 4.00\r\nBegin VB.Form " + name +
                    " \r\n   Caption         =   \"Generated\"\r\n"
                    "   ClientHeight    =   6000\r\n   ClientWidth     =   8000\r\n";
    for (int c = 0; c < controls; ++c) {
        std::string n = std::to_string(c);
        // Five columns and twelve rows, after which the positions repeat, so any number of
        // controls stays within the form's 8000 by 6000. Control 67 gets left 120 + 2 * 1500 =
        // 3120 and top 120 + 1 * 450 = 570, the same place as control 7.
        std::string left = std::to_string(120 + (c % 5) * 1500);
        std::string top = std::to_string(120 + (c / 5 % 12) * 450);
        // The first frame is control 49, so the 20-control forms have none. Each frame brings one
        // option button beyond the requested number: 1250 controls give 25 frames and 1275
        // controls in the file.
        if (c % 50 == 49) {
            s += "   Begin VB.Frame fra" + n +
                 " \r\n      Caption         =   \"Box\"\r\n"
                 "      Height          =   900\r\n      Left            =   " +
                 left + "\r\n      TabIndex        =   " + n +
                 "\r\n      Top             =   " + top +
                 "\r\n      Width           =   1335\r\n"
                 "      Begin VB.OptionButton opt" +
                 n +
                 " \r\n"
                 "         Caption         =   \"One\"\r\n         Height          =   255\r\n"
                 "         Index           =   0\r\n         Left            =   120\r\n"
                 "         Top             =   240\r\n         Width           =   1000\r\n"
                 "      End\r\n   End\r\n";
            continue;
        }
        s += "   Begin VB.CommandButton cmd" + n + " \r\n      Caption         =   \"Button " + n +
             "\"\r\n      Height          =   375\r\n      Left            =   " + left +
             "\r\n      TabIndex        =   " + n + "\r\n      Top             =   " + top +
             "\r\n      Width           =   1335\r\n   End\r\n";
    }
    s += "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    return s;
}

// A project of forms in a folder of drive C:, written once per shape.
std::string Generate(int forms, int controls) {
    // The root has to be set before WriteProject runs, since that is what gives drive C: its
    // folder. The shape is part of the project's folder name, as in DESIGN25X20, so projects of
    // different shapes do not overwrite each other.
    bench::UseBenchRoot("mw_ide_designers_bench");
    return bench::WriteProject(
        "C:\\DESIGN" + std::to_string(forms) + "X" + std::to_string(controls), forms,
        [controls](const std::string& name) { return FormText(name, controls); });
}

void Settle() {
    // Runs the events that are waiting in Qt's queue. Called inside the timed loops, it charges
    // paints and other queued window work to the pass that caused it.
    QApplication::processEvents();
}

// Saves every form of the project while each has its designer open.
void BM_SaveAllWithDesignersOpen(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    std::string vbp = Generate(forms, 20);
    ide::Instance ide;
    ide.Start();
    ide.Open(vbp);
    // Opening the designers is set-up and stays outside the timing; the Settle after it keeps
    // their first events out of the first timed pass.
    for (const auto& c : ide.Model().Components()) {
        ide.Model().ShowDesigner(c);
    }
    Settle();
    for (auto _ : state) {
        for (const auto& c : ide.Model().Components()) {
            benchmark::DoNotOptimize(ide.Model().SaveComponent(c).ok);
        }
        Settle();
    }
    state.SetComplexityN(forms);
}
BENCHMARK(BM_SaveAllWithDesignersOpen)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Opens the project and a designer for every form.
void BM_OpenWithDesigners(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    std::string vbp = Generate(forms, 20);
    ide::Instance ide;
    ide.Start();
    for (auto _ : state) {
        // The same instance is reused, so from the second pass on Open runs while the previous
        // project and its designers are still there, and replacing them is part of the measured
        // time.
        ide.Open(vbp);
        for (const auto& c : ide.Model().Components()) {
            ide.Model().ShowDesigner(c);
        }
        Settle();
    }
    // The number of forms is the N of the linear fit. A large RMS in the report means that the
    // time does not grow in proportion to the forms.
    state.SetComplexityN(forms);
}
BENCHMARK(BM_OpenWithDesigners)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A designer for a form of that many controls: opened, drawn and closed.
void BM_DesignerOfManyControls(benchmark::State& state) {
    const int controls = static_cast<int>(state.range(0));
    std::string vbp = Generate(1, controls);
    ide::Instance ide;
    ide.Start();
    ide.Open(vbp);
    // The project was generated with a single form, so the first component is the one under test.
    auto form = ide.Model().Components().front();
    for (auto _ : state) {
        ide.Model().ShowDesigner(form);
        ide::DesignerWindow* designer = ide.DesignerOf(form);
        // grab renders the whole widget into a pixmap, which forces the drawing to happen even
        // though nothing appears on a screen. DesignerOf must come after ShowDesigner, because its
        // result is used without a null check.
        benchmark::DoNotOptimize(designer->grab());
        // Closing the window makes the next pass open a designer again; otherwise ShowDesigner
        // would find one already open.
        ide.Model().CloseWindow({ide::WindowKind::Designer, form});
        Settle();
    }
    state.SetComplexityN(controls);
}
BENCHMARK(BM_DesignerOfManyControls)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it must be set first.
    // The last argument 0 leaves a platform chosen by the caller in place.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Written out instead of BENCHMARK_MAIN because widgets need a QApplication that exists before
    // them and outlives them. It also takes Qt's own options out of argv before the benchmark
    // library parses the rest.
    QApplication app(argc, argv);
    platform::dialogs::UseScript([](const std::string&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
