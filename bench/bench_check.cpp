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

#include "SilentServices.h"
#include "app/frmMain.h"
#include "calc/HoleArrangementHook.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "check/modMain_chart.h"
#include "common/AppFolder.h"
#include "controls/modCtlInput.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

struct Program {
    modMain::State state;
    modMain::ScopedState useState{state};
    modWelkorCalc::State engine;
    modWelkorCalc::ScopedState useEngine{engine};
    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    modMain::ScreenState screen;
    modMain::ScopedScreenState useScreen{screen};
    modCtlInput::Rules rules;
};

// The new project's beam made the reference beam (H-400x200x8x13, span
// 6000) with ten openings of diameter 150, 500 mm apart.
void TenOpenings(clsWELKORData& store)
{
    GirderRecord g;
    store.GetGirder(1, g, 1);
    g.Span = 6000;
    store.SetGirder(g, false);
    for (int32_t i = 0; i < 10; ++i) {
        SleeveRecord s;
        if (i == 0) {
            store.GetSleeve(g.SlvIDs[1], s, 0);
        } else {
            s.FloorID = g.FloorID;
            s.GirID = g.GirID;
            store.AddSleeve(s, nullptr);
        }
        s.HolePos = 750 + 500 * i;
        s.Dia = 150;
        s.Henshin = 200;
        store.SetSleeve(s, nullptr, false);
    }
}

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
