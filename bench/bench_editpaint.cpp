// An Lh edit on the main window, up to the repainted M–Q chart, with the
// window mapped and the event loop running: on the X display named by
// DISPLAY when there is one (Xvfb will do), offscreen otherwise. The
// opening page is shown with its chart scrolled into view and the pointer
// resting on the chart. Each iteration types a new Lh into the opening
// page's box and commits it as the box does, then runs the event loop until
// the chart has been painted and the display has taken the picture. The
// time is measured by hand; the median, the 95th percentile and the worst
// of all iterations are counters, in milliseconds. The argument is the
// openings the project holds: the ten of one beam, or 10,000 of a large
// project (bench/LargeProject.h) opened from its file as the user would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CheckBench.h"
#include "LargeProject.h"
#include "SilentServices.h"
#include "app/frmMain.h"
#include "app/FileCommands.h"
#include "app/check/CheckPanel.h"
#include "app/pages/OpeningPage.h"
#include "check/MQChartBox.h"
#include "common/AppFolder.h"
#include "common/NumText.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

// Counts the paint events a widget receives; once the event loop has
// handed one on, the widget has painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop until the watched widget has painted after `before`
// paints, then waits for the display to take what was sent; false after
// two seconds without a paint.
bool RunUntilPainted(const PaintWatch& watch, int before)
{
    QElapsedTimer limit;
    limit.start();
    while (watch.paints == before) {
        if (limit.elapsed() > 2000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QGuiApplication::sync();
    return true;
}

// The window as large as the screen, the opening page shown and its chart
// scrolled into view; true when the chart can be seen.
bool ShowChart(frmMain& w, const PaintWatch& watch)
{
    w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    w.ActiveTabsInput->SetSelectedTab(2);
    for (QWidget* p = w.Opening().pic耐力図->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w.Opening().pic耐力図, 0, 0);
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 3000 && (!w.windowHandle() || !w.windowHandle()->isExposed() || watch.paints == 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCursor::setPos(w.Opening().pic耐力図->mapToGlobal(w.Opening().pic耐力図->rect().center()));
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return watch.paints > 0 && !w.Opening().pic耐力図->visibleRegion().isEmpty();
}

double Percentile(std::vector<double> ms, double fraction)
{
    if (ms.empty()) return 0.0;
    std::sort(ms.begin(), ms.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(ms.size() - 1) + 0.5);
    return ms[std::min(at, ms.size() - 1)];
}

// The large project written through the program's save from a store of its
// own and opened in the window; false when it was not written or opened.
bool OpenLarge(CheckBench::Window& bench, int64_t openings)
{
    auto fresh = std::make_unique<clsWELKORData>();
    fresh->CopySettingsFrom(bench.Store());
    std::swap(bench.p.state.gobjWelkorData, fresh);
    LargeProject::Build(bench.Store(), LargeProject::ShapeOf(openings));
    const std::string path = AppFolder::WritableDir() + "large.WKR";
    const bool written = LargeProject::Write(path);
    std::swap(bench.p.state.gobjWelkorData, fresh);
    int32_t result = 1;
    if (written) bench.w->Files->OpenProjectFile(path, result);
    return result == 0 && bench.Store().GetSleeveCount() == openings;
}

void BM_LhEditToPaintedChart(benchmark::State& st)
{
    SilentServices services;
    {
        CheckBench::Window bench(services);
        frmMain& w = *bench.w;
        if (st.range(0) > 10 && !OpenLarge(bench, st.range(0))) {
            st.SkipWithError("the large project was not opened");
            return;
        }
        bench.SelectQuietly(bench.OpeningId(5));

        const PaintWatch watch(w.Opening().pic耐力図);
        if (!ShowChart(w, watch)) st.SkipWithError("the chart cannot be seen on this display");
        const double base = w.Editor.Sleeve().HolePos;
        std::vector<double> ms;
        bool moved = false;
        for (auto _ : st) {
            moved = !moved;
            // An edit that keeps the order of the openings.
            const std::string text = NumText::FromDouble(moved ? base + 1.0 : base);
            const int before = watch.paints;
            const auto start = std::chrono::steady_clock::now();
            w.Opening().txtHolePos->setText(QString::fromStdString(text));
            w.Opening().mobjEditBox_txtHolePos_Validate(text);
            const bool painted = RunUntilPainted(watch, before);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (!painted) {
                st.SkipWithError("the chart was not painted after the edit");
                break;
            }
            st.SetIterationTime(took.count());
            ms.push_back(took.count() * 1000.0);
        }
        st.counters["median_ms"] = Percentile(ms, 0.50);
        st.counters["p95_ms"] = Percentile(ms, 0.95);
        st.counters["max_ms"] = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
        st.counters["over_16ms"] =
            ms.empty() ? 0.0
                       : static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.0; }))
                             / static_cast<double>(ms.size());
    }
}
BENCHMARK(BM_LhEditToPaintedChart)->Arg(10)->Arg(10000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A real display when there is one: the cost lies in reaching it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
