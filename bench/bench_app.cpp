// Start-up to the main window: a fresh program state, the catalogues, the
// splash and the main window loaded and shown, offscreen; and the program's
// start in a process of its own against bare Qt main windows', on the
// platform QT_QPA_PLATFORM names (offscreen when it names none; xcb with
// DISPLAY for a real X server). The terms of use are not waited for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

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

// "WxH" as a size; empty when it is not one.
QSize SizeOf(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).trimmed().split(QLatin1Char('x'));
    if (parts.size() != 2) return {};
    return {parts[0].toInt(), parts[1].toInt()};
}

// A chart drawn as the program's M–Q chart is: a frame, grid lines, a
// curve and a few captions.
class PaintedChart : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(30, 10, -10, -30));
        p.setPen(Qt::lightGray);
        for (int i = 1; i < 10; ++i) {
            p.drawLine(30 + i * (width() - 40) / 10, 10, 30 + i * (width() - 40) / 10, height() - 30);
            p.drawLine(30, 10 + i * (height() - 40) / 10, width() - 10, 10 + i * (height() - 40) / 10);
        }
        p.setPen(QPen(Qt::blue, 2));
        QPolygonF curve;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            curve << QPointF(30 + t * (width() - 40), height() - 30 - (height() - 40) * (1 - t * t));
        }
        p.drawPolyline(curve);
        p.setPen(Qt::black);
        p.drawText(QRect(0, height() - 25, width(), 20), Qt::AlignCenter, QStringLiteral("M (kN·m)"));
        p.drawText(QRect(0, 0, 30, 20), Qt::AlignCenter, QStringLiteral("Q"));
    }
};

// One page of the bare window: captions with boxes, lists and check boxes
// in a grid; the first page also holds a table, the second the chart.
QWidget* BarePage(int n)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int r = 0; r < 10; ++r) {
        grid->addWidget(new QLabel(QStringLiteral("項目%1-%2").arg(n).arg(r)), r, 0);
        grid->addWidget(new QLineEdit(QString::number(100 * r)), r, 1);
    }
    for (int r = 0; r < 4; ++r) {
        auto* combo = new QComboBox;
        for (int i = 0; i < 8; ++i) combo->addItem(QStringLiteral("%1 - 選択肢").arg(i));
        grid->addWidget(combo, r, 2);
        grid->addWidget(new QCheckBox(QStringLiteral("条件%1").arg(r)), r + 4, 2);
    }
    if (n == 0) {
        auto* table = new QTableWidget(40, 10);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 10; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
        grid->addWidget(table, 10, 0, 1, 3);
    } else if (n == 1) {
        auto* chart = new PaintedChart;
        chart->setMinimumSize(320, 240);
        grid->addWidget(chart, 10, 0, 1, 3);
    }
    return page;
}

// A bare Qt main window of the program's size and kind, everything built
// before it shows: eight menus of eight commands, a tool bar, a status bar
// and six pages behind tabs.
class SameSizeWindow : public QMainWindow {
public:
    explicit SameSizeWindow(const QSize& size)
    {
        for (int m = 0; m < 8; ++m) {
            QMenu* menu = menuBar()->addMenu(QStringLiteral("メニュー%1(&%1)").arg(m));
            for (int a = 0; a < 8; ++a) menu->addAction(QStringLiteral("コマンド%1-%2(&%2)...").arg(m).arg(a));
        }
        QToolBar* tools = addToolBar(QStringLiteral("標準"));
        for (const QString& caption : {QStringLiteral("新規"), QStringLiteral("開く"), QStringLiteral("保存"),
                                       QStringLiteral("印刷"), QStringLiteral("元に戻す")})
            tools->addAction(caption);
        statusBar()->showMessage(QStringLiteral("準備完了"));
        auto* tabs = new QTabWidget;
        for (int n = 0; n < 6; ++n) tabs->addTab(BarePage(n), QStringLiteral("ページ%1").arg(n + 1));
        setCentralWidget(tabs);
        if (!size.isEmpty()) resize(size);
    }
};

// Until the window system has mapped the window (at most two seconds).
void WaitUntilExposed(QWidget& w)
{
    QElapsedTimer waited;
    waited.start();
    while ((w.windowHandle() == nullptr || !w.windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents();
}

// A child process of this program: a bare Qt main window with a menu and
// a status bar, a bare one of the program's size and kind, or the
// program's own start as main() makes it, each ending the moment its main
// window is mapped. The program's child tells its window's size when asked.
int ChildMain(int argc, char** argv, const std::string& kind)
{
    std::optional<modMain::CataloguesRead> catalogues;
    if (kind == "--child=start" || kind == "--child=size") catalogues = modMain::ReadCataloguesAhead(WELKOR_APP_DIR);
    QApplication app(argc, argv);
    if (kind == "--child=bare") {
        QMainWindow plain;
        plain.menuBar()->addMenu(QStringLiteral("ファイル(&F)"))->addAction(QStringLiteral("開く(&O)..."));
        plain.statusBar()->showMessage(QStringLiteral("準備完了"));
        plain.show();
        WaitUntilExposed(plain);
        std::_Exit(0);
    }
    if (kind.starts_with("--child=same:")) {
        SameSizeWindow window(SizeOf(kind.substr(13)));
        window.show();
        WaitUntilExposed(window);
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
    if (catalogues) run.catalogues = std::move(*catalogues);
    modMain::Main(run);
    WaitUntilExposed(*run.main);
    if (kind == "--child=size") {
        const QSize size = run.main->size();
        std::printf("%dx%d\n", size.width(), size.height());
        std::fflush(stdout);
    }
    std::_Exit(run.main->isVisible() ? 0 : 1);
}

struct Took {
    double wall = 0, cpu = 0;  // seconds
    bool ok = false;
    std::string said;  // what the child wrote
};

// This program run again as a child of the given kind, from its start to
// its end.
Took RunChild(const std::string& kind)
{
    Took took;
    int out[2];
    if (pipe(out) != 0) return took;
    QElapsedTimer wall;
    wall.start();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        char* const args[] = {const_cast<char*>(self.c_str()), const_cast<char*>(kind.c_str()), nullptr};
        execv(self.c_str(), args);
        std::_Exit(127);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return took;
    }
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) took.said.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return took;
    took.wall = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    took.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    took.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return took;
}

void Add(Took& sum, const Took& one)
{
    sum.wall += one.wall;
    sum.cpu += one.cpu;
}

// Start-up to the mapped main window against two bare Qt main windows: a
// small one with a menu and a status bar, and one of the program's size
// and kind (SameSizeWindow), each a process of its own started afresh, one
// after the other in every iteration. A first start, not timed, tells the
// program's window size. The time is the start-up's; counters: the bare
// windows' and the start-up's wall and CPU milliseconds, the start-up's
// share of the same-size window's (wall_ratio, cpu_ratio) and of the small
// one's (small_ratio), and the machine's one-minute load at the end
// (figures taken on a busy machine say little).
void BM_StartAgainstBareWindow(benchmark::State& st)
{
    const Took sized = RunChild("--child=size");
    const QSize size = SizeOf(sized.said);
    if (!sized.ok || size.isEmpty()) {
        st.SkipWithError("the program did not tell its window's size");
        return;
    }
    const std::string same = "--child=same:" + sized.said.substr(0, sized.said.find('\n'));
    Took bare, sameSize, start;
    for (auto _ : st) {
        const Took b = RunChild("--child=bare");
        const Took m = RunChild(same);
        const Took s = RunChild("--child=start");
        if (!b.ok || !m.ok || !s.ok) {
            st.SkipWithError("a child did not map its window");
            return;
        }
        st.SetIterationTime(s.wall);
        Add(bare, b);
        Add(sameSize, m);
        Add(start, s);
    }
    const double n = static_cast<double>(std::max<int64_t>(1, st.iterations()));
    st.counters["bare_ms"] = bare.wall * 1000 / n;
    st.counters["bare_cpu_ms"] = bare.cpu * 1000 / n;
    st.counters["same_ms"] = sameSize.wall * 1000 / n;
    st.counters["same_cpu_ms"] = sameSize.cpu * 1000 / n;
    st.counters["start_ms"] = start.wall * 1000 / n;
    st.counters["start_cpu_ms"] = start.cpu * 1000 / n;
    st.counters["wall_ratio"] = sameSize.wall > 0 ? start.wall / sameSize.wall : 0;
    st.counters["cpu_ratio"] = sameSize.cpu > 0 ? start.cpu / sameSize.cpu : 0;
    st.counters["small_ratio"] = bare.wall > 0 ? start.wall / bare.wall : 0;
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
    if (kind.starts_with("--child=")) return ChildMain(argc, argv, kind);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
