// The check of the current opening on the main window, offscreen, with the
// real engine and the shipped catalogues: one opening of a beam with ten
// openings is committed (stored as an edit) and checked again, the beam's
// other openings updated, its neighbouring rings refilled and its rows of
// the list rewritten; and an opening shown through the list's row change
// before such an edit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "CheckBench.h"
#include "SilentServices.h"
#include "app/frmMain.h"
#include "calc/HoleArrangementHook.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

using CheckBench::Program;
using CheckBench::TenOpenings;

void BM_CheckOpening(benchmark::State& st)
{
    QTemporaryDir writable;
    AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());
    SilentServices services;
    {
        Program p;
        p.state.services = &services;
        p.state.gstrDataNewPath = std::string(WELKOR_APP_DIR) + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        p.state.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        modCtlInput::InitInputRules(p.rules);
        frmMain w;
        w.InputRules = &p.rules;
        w.Show(0);
        w.tmr利用規約->stop();
        clsWELKORData& store = *p.state.gobjWelkorData;
        TenOpenings(store);
        w.RefreshGirList("");
        GirderRecord g;
        store.GetGirder(1, g, 1);
        const int32_t slvId = g.SlvIDs[5];
        w.RowSelecting = true;
        w.grdGirList->SetRow(w.FindSleeveRow(slvId));
        w.RowSelecting = false;

        bool moved = false;
        for (auto _ : st) {
            moved = !moved;
            w.CurSleeve.HolePos = moved ? 3001 : 3000;  // an edit that keeps the order
            w.CommitSleeve();
            benchmark::DoNotOptimize(w.CandTotal);
        }
        st.counters["candidates"] = w.CandTotal;
        store.SetModified(false);
        w.Unload();
    }
    QApplication::processEvents();
    AppFolder::SetForTesting("", "");
}
BENCHMARK(BM_CheckOpening)->Unit(benchmark::kMillisecond);

// An opening row of the same beam made current by the list's row change
// (the item shown and checked), then an Lh edit of it committed (checked
// again). Two openings take turns, so that the row really changes.
void BM_ShowOpening(benchmark::State& st)
{
    QTemporaryDir writable;
    AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());
    SilentServices services;
    {
        Program p;
        p.state.services = &services;
        p.state.gstrDataNewPath = std::string(WELKOR_APP_DIR) + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        p.state.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        modCtlInput::InitInputRules(p.rules);
        frmMain w;
        w.InputRules = &p.rules;
        w.Show(0);
        w.tmr利用規約->stop();
        clsWELKORData& store = *p.state.gobjWelkorData;
        TenOpenings(store);
        w.RefreshGirList("");
        GirderRecord g;
        store.GetGirder(1, g, 1);
        const int32_t ids[] = {g.SlvIDs[5], g.SlvIDs[6]};

        int turn = 0;
        for (auto _ : st) {
            const int32_t slvId = ids[turn % 2];
            const bool moved = (turn / 2) % 2 == 0;
            ++turn;
            w.grdGirList->SetRow(-1);
            w.grdGirList->SetRow(w.FindSleeveRow(slvId));
            // An edit that keeps the order of the openings.
            w.CurSleeve.HolePos += moved ? 1 : -1;
            w.CommitSleeve();
            benchmark::DoNotOptimize(w.CandTotal);
        }
        st.counters["candidates"] = w.CandTotal;
        store.SetModified(false);
        w.Unload();
    }
    QApplication::processEvents();
    AppFolder::SetForTesting("", "");
}
BENCHMARK(BM_ShowOpening)->Unit(benchmark::kMillisecond);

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
