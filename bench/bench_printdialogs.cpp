// The print dialog printing the strength sheets of 100 openings (20 beams
// of 5) to the program's printer set to PDF: the selection collected from
// the floors and beams, the sheets composed on a fresh engine and every
// page sent through the printing window. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "SilentServices.h"
#include "check/ProjectEditor.h"
#include "app/ProgramContext.h"
#include "app/modMain_grid.h"
#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/print/VSPrinter.h"
#include "print/dialogs/PrintOutput.h"
#include "print/dialogs/dlgPrint.h"
#include "print/kit/modPrint_state.h"

namespace {

// The program's shared objects with the catalogues loaded and a project of
// 20 girders H 400*200*8*13, span 6000, each with openings of 150 mm and
// ring 150J at Lh 1000 to 5000, all flagged for printing.
struct Program {
    explicit Program(const std::string& writable)
    {
        services.answer = Services::Answer::Ok;
        AppFolder::SetForTesting(WELKOR_APP_DIR, writable);
        context = std::make_unique<ProgramContext>(&services);
        modMain::State* app = &context->app;
        app->gstrDataNewPath = std::string(WELKOR_APP_DIR) + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        modDummy::MakeNewProject();
        clsWELKORData& store = *app->gobjWelkorData;
        GirderRecord first;
        store.GetGirder(1, first, 1);
        first.Span = 6000;
        store.SetGirder(first, false);
        store.DeleteSleeve(first.SlvIDs[1], nullptr);
        for (int32_t b = 1; b <= 20; ++b) {
            GirderRecord g;
            store.GetGirder(first.GirID, g, 0);
            if (b > 1) {
                g.GirID = 0;
                g.SlvIDs.Clear();
                g.Name = "G" + NumText::FromDouble(b);
                store.AddGirder(g, nullptr, false);
            }
            for (int32_t k = 1; k <= 5; ++k) {
                SleeveRecord s;
                s.FloorID = g.FloorID;
                s.GirID = g.GirID;
                s.Dia = 150;
                s.HolePos = 1000.0 * k;
                s.Henshin = 200;
                s.WelkorKind = 1;
                s.WelkorDia = 150;
                store.AddSleeve(s, nullptr);
            }
        }
    }
    ~Program() { AppFolder::SetForTesting("", ""); }

    SilentServices services;
    std::unique_ptr<ProgramContext> context;  // made once the folders are set
};

void BM_PrintSelectionPdf(benchmark::State& st)
{
    QTemporaryDir folder;
    Program p((folder.path() + QStringLiteral("/")).toStdString());
    QPrinter& printer = modPrint::ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.path() + QStringLiteral("/selection.pdf");
    printer.setOutputFileName(pdf);
    ProjectEditor editor;
    editor.AttachOpenProject();
    dlg印刷 form(1, &modMain::FillGirderGrid, [&](bool floor, int32_t id, bool on) {
        floor ? editor.ProjectWide().SetFloorPrinted(id, on) : editor.ProjectWide().SetBeamPrinted(id, on);
    });
    form.Show(0);
    form.optStyle[0]->setChecked(true);
    for (auto _ : st) {
        // Each print a first one: the file the one before left would be
        // asked about, and these services answer no question with Yes.
        st.PauseTiming();
        QFile::remove(pdf);
        st.ResumeTiming();
        form.cmdPrint_Click();
    }
    const int pages = form.VSPrinter1 ? form.VSPrinter1->PrintedPages() : 0;
    st.counters["pages"] = pages;
    form.Unload();
    if (pages != 100) st.SkipWithError("expected 100 sheets printed");
    if (p.services.messages != 0) st.SkipWithError("the print was refused");
}
BENCHMARK(BM_PrintSelectionPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
