// Dead Events on one form of a generated project of 25 and of 1,000 forms: the add-in connected
// to the environment, the form's designer active, the command run as its button runs it. Each
// turn the form gets back the procedure of a deleted button first (outside the timing).

#include "core/addin.h"
#include "core/pleasewait.h"
#include "core/startup.h"
#include "generatedproject.h"
#include "ide/environment.h"
#include "ide/ui/instance.h"
#include "maintenance/deadeventcleanup.h"
#include "platform/dialogs.h"
#include "platform/fs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const char* const kDead = "\r\nPrivate Sub cmdGone_Click()\r\n    Beep\r\nEnd Sub\r\n";

// The environment with the add-in connected and a generated project open, made once per size.
struct Session {
    explicit Session(int forms) {
        bench::UseBenchRoot("mw_deadevents_bench");
        platform::fs::ResetState();
        platform::fs::WindowsDir(); // the program's folders, as at a first start
        static const bool installed = [] {
            core::InstallAddIn();
            // A first start tells that the add-in has been entered in the settings.
            platform::dialogs::Script().answer(platform::dialogs::vbOK);
            core::Main();
            platform::dialogs::Script().clear();
            return true;
        }();
        (void)installed;
        const std::string vbp = bench::WriteProject(
            "C:\\DEAD" + std::to_string(forms), forms,
            [](const std::string& n) { return bench::ButtonFormText(n, 20, 2); });
        ide = std::make_unique<ide::Instance>();
        ide->Start();
        if (!ide->Open(vbp)) {
            std::fprintf(stderr, "can't open %s\n", vbp.c_str());
            std::abort();
        }
    }
    ~Session() { ide->Exit(); }
    std::unique_ptr<ide::Instance> ide;
};

void BM_DeadEvents(benchmark::State& state) {
    const int forms = static_cast<int>(state.range(0));
    Session session(forms);
    ide::Environment& env = session.ide->Model();
    const std::string name = "frmGen" + std::to_string(forms / 2);
    for (auto _ : state) {
        state.PauseTiming();
        auto form = env.FindComponent(name);
        if (!form) {
            state.SkipWithError("the form left the project");
            break;
        }
        form->code.Append(kDead);
        env.NotifyCode(form);
        env.ShowDesigner(form);
        QApplication::processEvents();
        state.ResumeTiming();
        maintenance::DeleteDeadEventsProc();
        state.PauseTiming();
        if (auto* notice = core::LoadedPleaseWait()) {
            notice->Unload();
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeadEvents)->Arg(25)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::dialogs::UseScript([](const std::string& message) {
        std::fprintf(stderr, "unexpected dialog: %s\n", message.c_str());
        std::abort();
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
