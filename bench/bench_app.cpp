// Start-up to the main window: a fresh program state, the catalogues, the
// splash and the main window loaded and shown, offscreen; and the program's
// start in a process of its own against a bare Qt main window's. The terms
// of use are not waited for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SilentServices.h"
#include "app/ProgramContext.h"
#include "app/frmMain.h"
#include "app/modMain_start.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "app/Pictures.h"
#include "platform/ui/FocusStyle.h"
#include "platform/ui/InterfaceFont.h"
#include "platform/ui/Translations.h"

namespace {

std::string self;  // this program's path, for its children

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

// Until the window system has mapped the window (at most two seconds).
void WaitUntilExposed(QWidget& w)
{
    QElapsedTimer waited;
    waited.start();
    while ((w.windowHandle() == nullptr || !w.windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
}

// A child process of this program: a bare Qt main window with a menu and
// a status bar, or the program's own start as main() makes it, each ending
// the moment its main window is mapped.
int ChildMain(int argc, char** argv, bool bare)
{
    QApplication app(argc, argv);
    if (bare) {
        QMainWindow plain;
        plain.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("開く(&O)..."));
        plain.statusBar()->showMessage(QStringLiteral("準備完了"));
        plain.show();
        WaitUntilExposed(plain);
        std::_Exit(0);
    }
    QApplication::setStyle(new FocusStyle);
    InterfaceFont::Apply();
    QApplication::setWindowIcon(Pictures::AppIcon());
    Translations::InstallJapanese();
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir writable;
    AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());
    SilentServices services;
    ProgramContext context(&services);
    modMain::Run run;
    modMain::Main(run);
    WaitUntilExposed(*run.main);
    std::_Exit(run.main->isVisible() ? 0 : 1);
}

struct Took {
    double wall = 0, cpu = 0;  // seconds
    bool ok = false;
};

// This program run again as a child of the given kind, from its start to
// its end.
Took RunChild(const char* kind)
{
    Took took;
    QElapsedTimer wall;
    wall.start();
    const pid_t child = fork();
    if (child == 0) {
        char* const args[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kind), nullptr};
        execv(self.c_str(), args);
        std::_Exit(127);
    }
    if (child < 0) return took;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return took;
    took.wall = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    took.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    took.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return took;
}

// Start-up to the mapped main window against a bare Qt main window with a
// menu and a status bar, each a process of its own started afresh, one
// after the other in every iteration. The time is the start-up's;
// counters: the bare window's and the start-up's wall and CPU milliseconds,
// the start-up's share of the bare window's, and the machine's one-minute
// load at the end (figures taken on a busy machine say little).
void BM_StartAgainstBareWindow(benchmark::State& st)
{
    Took bare, start;
    for (auto _ : st) {
        const Took b = RunChild("--child=bare");
        const Took s = RunChild("--child=start");
        if (!b.ok || !s.ok) {
            st.SkipWithError("a child did not map its window");
            return;
        }
        st.SetIterationTime(s.wall);
        bare.wall += b.wall;
        bare.cpu += b.cpu;
        start.wall += s.wall;
        start.cpu += s.cpu;
    }
    const double n = static_cast<double>(std::max<int64_t>(1, st.iterations()));
    st.counters["bare_ms"] = bare.wall * 1000 / n;
    st.counters["start_ms"] = start.wall * 1000 / n;
    st.counters["bare_cpu_ms"] = bare.cpu * 1000 / n;
    st.counters["start_cpu_ms"] = start.cpu * 1000 / n;
    st.counters["ratio"] = bare.wall > 0 ? start.wall / bare.wall : 0;
    st.counters["cpu_ratio"] = bare.cpu > 0 ? start.cpu / bare.cpu : 0;
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) st.counters["load"] = load[0];
}
BENCHMARK(BM_StartAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    self = argv[0];
    const std::string kind = argc == 2 ? argv[1] : "";
    if (kind.starts_with("--child=")) return ChildMain(argc, argv, kind == "--child=bare");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
