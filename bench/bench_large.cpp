// Projects of 2,000, 10,000 and 20,000 openings (bench/LargeProject.h),
// written once per size through the program's own save: reading the file
// (also the smallest with 2 GB appended, and a damaged one of 240 MB),
// opening it in the main window (offscreen), and re-selecting every ring of
// the project: by the engine at once (on one thread and on every core), and
// by the window floor by floor (also 20,000 openings at 10 and at 80 a
// beam). The first argument is the opening count or the openings a beam, so
// a run can leave out the large ones by name. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for
// medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CoreMeter.h"
#include "FirstRun.h"
#include "LargeProject.h"
#include "SilentServices.h"
#include "app/ProgramContext.h"
#include "app/frmMain.h"
#include "app/FileCommands.h"
#include "app/FlagScope.h"
#include "platform/widgets/VSFlexGrid.h"
#include "check/ProjectEditor.h"
#include "calc/HoleArrangementHook.h"
#include "calc/modDummy.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "common/Text.h"
#include "controls/modCtlInput.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "tests/support/EditorAccess.h"

namespace {

// The program's state with the shipped catalogues, for the whole run.
struct Program {
    QTemporaryDir writable;
    SilentServices services;
    ProgramContext context{&services};
    modCtlInput::Rules rules;
    std::map<std::string, std::string> files;  // by name

    Program()
    {
        AppFolder::SetForTesting(WELKOR_APP_DIR, (writable.path() + QStringLiteral("/")).toStdString());
        context.app.gstrDataNewPath = std::string(WELKOR_APP_DIR) + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        context.app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        modCtlInput::InitInputRules(rules);
    }
    ~Program() { AppFolder::SetForTesting("", ""); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    clsWELKORData& Store() { return *context.app.gobjWelkorData; }

    // The .WKR file of that many openings (of mixed beams when asked),
    // made on first use; "" when it could not be written.
    const std::string& FileOf(int64_t count, bool mixed = false)
    {
        LargeProject::Shape shape = LargeProject::ShapeOf(count);
        shape.mixed = mixed;
        return FileOf(shape, (mixed ? "mixed-" : "large-") + NumText::FromDouble(static_cast<double>(count)));
    }

    // The .WKR file of the shape under that name, made on first use.
    const std::string& FileOf(const LargeProject::Shape& shape, const std::string& name)
    {
        auto found = files.find(name);
        if (found != files.end()) return found->second;
        auto fresh = std::make_unique<clsWELKORData>();
        fresh->CopySettingsFrom(Store());
        std::swap(context.app.gobjWelkorData, fresh);
        LargeProject::Build(Store(), shape);
        const std::string path = AppFolder::WritableDir() + name + ".WKR";
        const bool written = LargeProject::Write(path);
        std::swap(context.app.gobjWelkorData, fresh);
        context.app.gstrProjectFile.clear();
        return files[name] = written ? path : std::string();
    }
};

Program* program = nullptr;

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(2000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

// The project file read into a fresh store, as the open dialog does before
// the window takes it.
void BM_ReadProject(benchmark::State& st)
{
    const std::string& path = program->FileOf(st.range(0));
    if (path.empty()) {
        st.SkipWithError("the project file could not be written");
        return;
    }
    int32_t openings = 0;
    CoreMeter meter;
    for (auto _ : st) {
        meter.Start();
        {
            modMain::OpenedProject file = modMain::ReadProjectFile(path);
            openings = file.result == 0 && file.store ? file.store->GetSleeveCount() : -1;
        }
        meter.Stop();
        if (openings < 0) {
            st.SkipWithError("the project file was not read");
            return;
        }
    }
    if (openings != st.range(0)) st.SkipWithError("the file read back another opening count");
    // The processor time of the whole process, in ms a read.
    st.counters["process_cpu_ms"] = benchmark::Counter(meter.CpuMs(), benchmark::Counter::kAvgIterations);
    FirstRun::Report(st, {"read", path, NumText::FromDouble(static_cast<double>(st.range(0)))});
}
BENCHMARK(BM_ReadProject)->Apply(Sizes);

// A 200 MB file of zero bytes named .WKR (no project: its decoded first line
// never ends) refused by the same read.
void BM_RefuseLargeDamagedFile(benchmark::State& st)
{
    const std::string path = AppFolder::WritableDir() + "damaged.WKR";
    std::error_code ec;
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, std::uintmax_t{200} << 20, ec);
    if (ec) {
        st.SkipWithError("the damaged file could not be made");
        return;
    }
    for (auto _ : st) {
        const modMain::OpenedProject file = modMain::ReadProjectFile(path);
        if (file.fault != modMain::ReadFault::NotProject) {
            st.SkipWithError("the damaged file was not refused as no project");
            break;
        }
    }
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_RefuseLargeDamagedFile)->Unit(benchmark::kMillisecond);

// A 240 MB file of the project's title line and zero bytes after it (a
// project file whose tail was lost), refused as damaged where the damage
// stands: bytes read and held are counters.
void BM_RefuseDamageAfterTheTitle(benchmark::State& st)
{
    const std::string path = AppFolder::WritableDir() + "damaged-after-title.WKR";
    std::error_code ec;
    {
        std::string title = Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n");
        ProjectFile::Complement(title);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << title;
    }
    std::filesystem::resize_file(path, std::uintmax_t{240} << 20, ec);
    if (ec) {
        st.SkipWithError("the damaged file could not be made");
        return;
    }
    modMain::OpenedProject file;
    for (auto _ : st) {
        file = modMain::ReadProjectFile(path);
        if (file.fault != modMain::ReadFault::NotProject) {
            st.SkipWithError("the damaged file was not refused as damaged");
            break;
        }
    }
    st.counters["bytes_read"] = static_cast<double>(file.bytesRead);
    st.counters["bytes_held"] = static_cast<double>(file.bytesHeld);
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_RefuseDamageAfterTheTitle)->Unit(benchmark::kMillisecond);

// The project of 2,000 openings with 2 GB appended (as by truncate -s +2G,
// without taking the disk): read as far as the project goes.
void BM_ReadPaddedProject(benchmark::State& st)
{
    const std::string& plain = program->FileOf(2000);
    const std::string path = AppFolder::WritableDir() + "padded.WKR";
    std::error_code ec;
    namespace fs = std::filesystem;
    if (!plain.empty()) fs::copy_file(plain, path, fs::copy_options::overwrite_existing, ec);
    if (!plain.empty() && !ec) fs::resize_file(path, fs::file_size(plain) + (std::uintmax_t{2} << 30), ec);
    if (plain.empty() || ec) {
        st.SkipWithError("the padded project file could not be made");
        return;
    }
    for (auto _ : st) {
        const modMain::OpenedProject file = modMain::ReadProjectFile(path);
        if (file.result != 0 || !file.store || file.store->GetSleeveCount() != 2000) {
            st.SkipWithError("the padded project file was not read as the project");
            break;
        }
    }
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_ReadPaddedProject)->Unit(benchmark::kMillisecond);

// The main window opening the file: read, completed and shown in the list.
void BM_OpenInWindow(benchmark::State& st)
{
    const std::string& path = program->FileOf(st.range(0));
    if (path.empty()) {
        st.SkipWithError("the project file could not be written");
        return;
    }
    std::optional<frmMain> w;
    w.emplace();
    w->InputRules = &program->rules;
    w->Show(0);
    w->tmr利用規約->stop();
    int32_t result = 1;
    for (auto _ : st) {
        w->Files->OpenProjectFile(path, result);
        if (result != 0) break;
    }
    const int32_t openings = program->Store().GetSleeveCount();
    program->Store().SetModified(false);
    w->Unload();
    w.reset();
    QApplication::processEvents();
    if (result != 0) st.SkipWithError("the window did not open the project");
    else if (openings != st.range(0)) st.SkipWithError("the window opened another opening count");
}
BENCHMARK(BM_OpenInWindow)->Apply(Sizes);

// The main window (offscreen) with a project file opened.
class OpenedWindow {
public:
    explicit OpenedWindow(const std::string& path)
    {
        w_.emplace();
        w_->InputRules = &program->rules;
        w_->Show(0);
        w_->tmr利用規約->stop();
        if (!path.empty()) w_->Files->OpenProjectFile(path, result_);
    }
    ~OpenedWindow()
    {
        program->Store().SetModified(false);
        w_->Unload();
        w_.reset();
        QApplication::processEvents();
    }
    OpenedWindow(const OpenedWindow&) = delete;
    OpenedWindow& operator=(const OpenedWindow&) = delete;

    bool Opened() const { return result_ == 0; }

    // The floor shown, its current row on its tenth beam (entered).
    int32_t TenthBeam()
    {
        const FloorRecord& floor = w_->Editor.Floor();
        if (floor.GirCount() < 10) return 0;
        const int32_t row = w_->FindGirderRow(floor.GirIDs[10]);
        const FlagScope selecting(w_->RowSelecting, true);
        w_->grdGirList->SetRow(row);
        return floor.GirIDs[10];
    }

    // The beam deleted as the list's delete command does after its
    // question: every view follows the editor's answer.
    void DeleteBeam(int32_t girId)
    {
        List1<int32_t> ids;
        ids.Add(girId);
        w_->Session.Send([&](ProjectEditor& e) { return e.Items().DeleteBeams(ids); });
    }

    // The same as the command made it before the list followed the
    // answers: the editor's answer dropped, the floor's rows refilled.
    void DeleteBeamRefilling(int32_t girId)
    {
        List1<int32_t> ids;
        ids.Add(girId);
        w_->Editor.Items().DeleteBeams(ids);
        RefillList();
    }

    // The list's whole refill of the floor shown.
    void RefillList() { w_->RefreshGirList(""); }

    int64_t TextWrites() const { return w_->grdGirList->TextWrites(); }

    // The batch re-selection (一括再引当て) of every floor in turn, as the
    // floor's tab shows it: the window's floor, then the list of it under
    // its tab's key (the list's own key would make the floor shown before
    // current again). Only the re-selections are metered.
    void ReselectEveryFloor(CoreMeter& reselecting)
    {
        clsWELKORData& store = program->Store();
        for (int32_t f = 1; f <= store.GetFloorCount(); ++f) {
            store.GetFloor(f, EditorAccess::Floor(w_->Editor), 1);
            w_->RefreshGirList("ID=" + std::to_string(w_->Editor.Floor().FloorID));
            reselecting.Start();
            w_->WelkorRun(nullptr);
            reselecting.Stop();
        }
    }

private:
    std::optional<frmMain> w_;
    int32_t result_ = 1;
};

// The window with the project file opened; nothing where it could not be
// (the benchmark is told why).
std::unique_ptr<OpenedWindow> OpenIn(benchmark::State& st, const std::string& path)
{
    if (path.empty()) {
        st.SkipWithError("the project file could not be written");
        return nullptr;
    }
    auto w = std::make_unique<OpenedWindow>(path);
    if (w->Opened()) return w;
    st.SkipWithError("the window did not open the project");
    return nullptr;
}

// The window's batch re-selection run on every floor of the opened project
// in turn, each floor's list shown first. The time is the wall clock's, the
// CPU time that of every thread together. Counters: the seconds of the
// re-selections alone (without showing each floor) and the openings that
// pass.
void BM_WelkorRunEveryFloor(benchmark::State& st)
{
    const auto w = OpenIn(st, program->FileOf(st.range(0)));
    if (!w) return;
    CoreMeter reselecting;
    for (auto _ : st) w->ReselectEveryFloor(reselecting);
    const double passes = static_cast<double>(std::max<int64_t>(1, st.iterations()));
    st.counters["reselecting_s"] = reselecting.WallMs() / 1e3 / passes;
    const int32_t passing = LargeProject::PassingCount(program->Store());
    st.counters["passing"] = passing;
    if (passing * 2 < program->Store().GetSleeveCount()) st.SkipWithError("most openings should pass");
}
BENCHMARK(BM_WelkorRunEveryFloor)->Apply(Sizes)->UseRealTime()->MeasureProcessCPUTime();

// The window's batch re-selection of 20,000 openings (the second argument)
// on 10 floors at 10 or 80 openings a beam (the first), every floor in
// turn: what a pass costs an opening should not grow with the openings its
// beam holds. Counters: the processor time of every thread over the
// re-selections alone, per opening (us_per_opening), its wall time (wall_s)
// and the openings that pass.
void BM_BatchPerBeam(benchmark::State& st)
{
    const auto perBeam = static_cast<int32_t>(st.range(0));
    const int64_t count = st.range(1);
    const auto w = OpenIn(st, program->FileOf(LargeProject::ShapePerBeam(count, perBeam),
                                              "per-beam-span80-" + NumText::FromDouble(perBeam) + "-" +
                                                  NumText::FromDouble(static_cast<double>(count))));
    if (!w) return;
    const int32_t openings = program->Store().GetSleeveCount();
    if (openings != count) {
        st.SkipWithError("the project holds another opening count");
        return;
    }
    CoreMeter reselecting;
    for (auto _ : st) w->ReselectEveryFloor(reselecting);
    const double passes = static_cast<double>(std::max<int64_t>(1, st.iterations()));
    st.counters["us_per_opening"] = reselecting.CpuMs() * 1e3 / passes / openings;
    st.counters["wall_s"] = reselecting.WallMs() / 1e3 / passes;
    st.counters["passing"] = LargeProject::PassingCount(program->Store());
}
BENCHMARK(BM_BatchPerBeam)->Args({10, 20000})->Args({80, 20000})->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Every opening of the project given its first passing ring again: in turn
// on one thread (the second argument 1) and shared among every core. The
// time is the wall clock's, the CPU time that of every thread together.
// Counters: the openings that pass, the runs the openings were split into,
// those that started as the pass in turn had them (reused whole), those
// evaluated again because their starting state differed, those of
// them that never met their first evaluation (not reused at all), the
// beams evaluated again, the openings selected as a like one met before
// (remembered) and the cores kept busy (CPU time over wall time).
void SelectAllRingsOf(benchmark::State& st, bool mixed)
{
    const std::string& path = program->FileOf(st.range(0), mixed);
    modMain::OpenedProject file = modMain::ReadProjectFile(path);
    if (file.result != 0 || !file.store) {
        st.SkipWithError("the project file was not read");
        return;
    }
    clsWELKORData& store = *file.store;
    const modDummy::PassSharing sharing{static_cast<int32_t>(st.range(1)), 0};
    modDummy::PassReport report;
    CoreMeter cores;
    for (auto _ : st) {
        cores.Start();
        report = modDummy::SelectAllRings(store, 1, sharing);
        cores.Stop();
    }
    const int32_t passing = LargeProject::PassingCount(store);
    st.counters["passing"] = passing;
    st.counters["runs"] = report.runs;
    st.counters["reused"] = report.runs - report.evaluatedAgain;
    st.counters["again"] = report.evaluatedAgain;
    st.counters["not_reused"] = report.notReused;
    st.counters["beams_again"] = static_cast<double>(report.beamsAgain);
    st.counters["remembered"] = static_cast<double>(report.remembered);
    st.counters["cores"] = cores.Cores();
    if (passing * 2 < store.GetSleeveCount()) st.SkipWithError("most openings should pass");
}

void BM_SelectAllRings(benchmark::State& st) { SelectAllRingsOf(st, false); }

// The same on a project of beams of differing kinds in turn.
void BM_SelectAllRingsMixed(benchmark::State& st) { SelectAllRingsOf(st, true); }

void SizesAndThreads(benchmark::internal::Benchmark* b)
{
    const auto cores = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
    for (const int64_t count : {2000, 10000, 20000}) {
        b->Args({count, 1});
        if (cores > 1) b->Args({count, cores});
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK(BM_SelectAllRings)->Apply(SizesAndThreads);
BENCHMARK(BM_SelectAllRingsMixed)->Apply(SizesAndThreads);

// One beam of the first floor (50 beams of 20 openings at 20,000) deleted
// in the window, as the delete command does after its question: the store
// and the undo list, the list following the answer (the beam's rows
// removed, the beams below numbered anew) and the beam standing in its
// place entered and checked. Beside it the same delete as the command made
// it before, with the whole refill of the floor, and that refill alone.
// The time is the processor time of the process; cells_written counts the
// cell texts the list took a pass.
void DeleteBeams(benchmark::State& st, bool refilling)
{
    const auto w = OpenIn(st, program->FileOf(st.range(0)));
    if (!w) return;
    int64_t written = 0;
    for (auto _ : st) {
        st.PauseTiming();
        const int32_t girId = w->TenthBeam();
        const int64_t before = w->TextWrites();
        st.ResumeTiming();
        if (girId == 0) {
            st.SkipWithError("the floor ran out of beams");
            break;
        }
        if (refilling) w->DeleteBeamRefilling(girId);
        else w->DeleteBeam(girId);
        written += w->TextWrites() - before;
    }
    st.counters["cells_written"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kAvgIterations);
    FirstRun::Report(st, {refilling ? "delete-refilling" : "delete", program->FileOf(st.range(0))});
}

void BM_DeleteBeamInList(benchmark::State& st) { DeleteBeams(st, false); }
BENCHMARK(BM_DeleteBeamInList)->Arg(20000)->Iterations(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_DeleteBeamRefillingList(benchmark::State& st) { DeleteBeams(st, true); }
BENCHMARK(BM_DeleteBeamRefillingList)->Arg(20000)->Iterations(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RefillList(benchmark::State& st)
{
    const auto w = OpenIn(st, program->FileOf(st.range(0)));
    if (!w) return;
    int64_t written = 0;
    for (auto _ : st) {
        st.PauseTiming();
        w->TenthBeam();
        const int64_t before = w->TextWrites();
        st.ResumeTiming();
        w->RefillList();
        written += w->TextWrites() - before;
    }
    st.counters["cells_written"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kAvgIterations);
    FirstRun::Report(st, {"refill", program->FileOf(st.range(0))});
}
BENCHMARK(BM_RefillList)->Arg(20000)->Iterations(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The first run of a benchmark in this fresh process (FirstRun.h): the
// project file args[1] of args[2] openings read once, or one beam of the
// project file args[1] deleted in the window (the list following, or
// refilled), or its first floor refilled.
int FirstRunOf(const std::vector<std::string>& args)
{
    if (args.size() == 2 && (args[0] == "delete" || args[0] == "delete-refilling" || args[0] == "refill")) {
        OpenedWindow w(args[1]);
        const int32_t girId = w.Opened() ? w.TenthBeam() : 0;
        if (girId == 0) return 1;
        FirstRun::Meter meter;
        meter.Start();
        if (args[0] == "delete") w.DeleteBeam(girId);
        else if (args[0] == "delete-refilling") w.DeleteBeamRefilling(girId);
        else w.RefillList();
        meter.Stop();
        return 0;
    }
    if (args.size() != 3 || args[0] != "read") return 2;
    FirstRun::Meter meter;
    meter.Start();
    const modMain::OpenedProject file = modMain::ReadProjectFile(args[1]);
    const int32_t openings = file.result == 0 && file.store ? file.store->GetSleeveCount() : -1;
    meter.Stop();
    return NumText::FromDouble(static_cast<double>(openings)) == args[2] ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Program shared;
    program = &shared;
    if (const auto child = FirstRun::ChildArgs(argc, argv)) {
        const int code = FirstRunOf(*child);
        program = nullptr;
        return code;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program = nullptr;
    return 0;
}
