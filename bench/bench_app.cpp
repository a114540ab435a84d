// Start-up to the main window: a fresh program state, the catalogues, the
// splash and the main window loaded and shown, offscreen. The terms of use
// are not waited for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "SilentServices.h"
#include "app/ProgramContext.h"
#include "app/frmMain.h"
#include "app/modMain_start.h"
#include "common/AppFolder.h"
#include "data/modMain.h"

namespace {

struct Program {
    explicit Program(Services& services) : context(&services) {}
    ProgramContext context;
    modMain::Run run;
};

void BM_StartToMainWindow(benchmark::State& st)
{
    QTemporaryDir writable;
    AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());
    SilentServices services;
    for (auto _ : st) {
        std::optional<Program> program;
        program.emplace(services);
        modMain::Main(program->run);
        benchmark::DoNotOptimize(program->run.main->isVisible());

        st.PauseTiming();
        frmMain& w = *program->run.main;
        w.tmr利用規約->stop();
        program->context.app.gobjWelkorData->SetModified(false);
        w.Unload();
        program.reset();
        QApplication::processEvents();
        st.ResumeTiming();
    }
    AppFolder::SetForTesting("", "");
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
