// Completion of opened projects: the load criteria's defaults of older
// files, converted projects completed once, and the design forces of an
// opening whose every candidate passes.
#include "AppFixture.h"
#include "ProjectFiles.h"
#include "calc/modMain_convert.h"
#include "calc/modMain_project.h"

#include <memory>

namespace {

class Completion : public AppFixture {
protected:
    std::string Write(const std::string& name, int32_t version, const std::function<void(clsWELKORData&)>& build)
    {
        const std::string path = Writable() + name;
        std::string data = ProjectFiles::Data(build);
        if (version != 1240) data = ProjectFiles::WithVersion(data, version);
        EXPECT_TRUE(ProjectFiles::Write(path, data));
        return path;
    }
    void OpenFile(const std::string& path)
    {
        int32_t result = 9;
        w->Files->OpenProjectFile(path, result);
        ASSERT_EQ(result, 0);
    }
    // The store read from the file and completed, before any window shows
    // it: the check of the opening shown afterwards rewrites that opening.
    std::unique_ptr<clsWELKORData> Completed(const std::string& path)
    {
        modMain::OpenedProject file = modMain::ReadProjectFile(path);
        EXPECT_EQ(file.result, 0);
        if (!file.store) return std::make_unique<clsWELKORData>();
        file.store->prpExamineSys(true);
        modMain::ConvertOldData(*file.store, file.version);
        return std::move(file.store);
    }
    GirderRecord Beam(const std::string& name)
    {
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirderByIndex(i, g);
            if (g.Name == name) return g;
        }
        ADD_FAILURE() << "no beam " << name;
        return {};
    }
    SleeveRecord FirstOpening(const GirderRecord& g)
    {
        SleeveRecord s;
        if (g.SlvCount() >= 1) store().GetSleeve(g.SlvIDs[1], s, 0);
        return s;
    }
};

// A beam of kind, span and mark on floor 1 (the first one is the default beam).
GirderRecord AddBeam(clsWELKORData& s, const std::string& name, uint8_t girType, double span)
{
    GirderRecord g;
    SleeveRecord o;
    modDummy::AddDefaultGirder(g, o, 1);
    g.Name = name;
    g.GirType = girType;
    g.Span = span;
    s.SetGirder(g, true);
    return g;
}

TEST_F(Completion, FilesOfFormat1234GetTheLoadCriteriaDefaults)
{
    Open();
    const auto build = [](clsWELKORData& s) {
        GirderRecord g;
        s.GetGirderByIndex(1, g);
        g.Name = "G1";
        g.Span = 6000;
        g.Lw = 4000;
        g.DirectDelta = 500;
        g.DirectLambda = 80;
        s.SetGirder(g, true);
        AddBeam(s, "C1", 2, 3000);
        AddBeam(s, "B1", 1, 6000);
    };
    OpenFile(Write("v1234.WKR", 1234, build));
    EXPECT_FALSE(store().GetModified());
    const struct {
        const char* mark;
        double lw;
        double delta;
    } expected[] = {{"G1", 3000, 300}, {"C1", 1500, 250}, {"B1", 3000, 300}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.mark);
        const GirderRecord g = Beam(e.mark);
        EXPECT_EQ(g.Lw, e.lw);
        EXPECT_EQ(g.DirectDelta, e.delta);
        EXPECT_EQ(g.DirectLambda, 100);
        EXPECT_EQ(g.DirectLambdaOn, 1);
        EXPECT_EQ(g.YukaKajyuOn, 1);
        EXPECT_EQ(g.Use4, 1);
    }

    // A file of the current format keeps its own criteria.
    OpenFile(Write("v1240.WKR", 1240, build));
    const GirderRecord g = Beam("G1");
    EXPECT_EQ(g.Lw, 4000);
    EXPECT_EQ(g.DirectDelta, 500);
    EXPECT_EQ(g.DirectLambda, 80);
    EXPECT_FALSE(store().GetModified());
}

// What the engine says of an opening of the open project.
modDummy::HoleEvaluation Evaluate(clsWELKORData& store, GirderRecord g, const SleeveRecord& s, int32_t& n)
{
    modMain::ResolveGirderSection(g);
    modDummy::HoleEvaluation ev;
    n = modDummy::EvaluateHole(store, g, s, false, 0, ev);
    return ev;
}

int32_t CandidateOfKind(const modDummy::HoleEvaluation& ev, int32_t n, int32_t kind)
{
    for (int32_t k = 1; k <= n; ++k)
        if (ev.Types[k] == kind) return k;
    return 0;
}

// A project converted from elsewhere gets half-width marks, grade numbers,
// section series found in the tables and a ring for every opening that has
// a passing candidate; once its marker is changed, it is only completed.
TEST_F(Completion, AConvertedProjectIsConvertedOnce)
{
    Open();
    const std::string path = Write("converted.WKR", 1240, [](clsWELKORData& s) {
        FloorRecord f;
        s.GetFloor(1, f, 1);
        f.CadFile = "変換元データ";
        f.HoleRatio = 0.6;
        s.SetFloor(f, true);
        GirderRecord g;
        s.GetGirderByIndex(1, g);
        g.Name = "Ｇ１";
        g.Tori = "Ｘ１－Ｙ２";
        g.Zai = "SN490B";
        g.ZaiLF = "SM520";
        g.Series = 1;
        g.Size = "400*200*9*12";    // only among the outer sizes
        g.SeriesLF = 2;
        g.SizeLF = "400*200*8*13";  // among the inner sizes
        g.HoleRatio = 0.5;
        g.Span = 6000;
        s.SetGirder(g, true);
        SleeveRecord o;
        s.GetSleeve(g.SlvIDs[1], o, 0);
        o.Dia = 150;
        o.HolePos = 1500;
        s.SetSleeve(o, nullptr, true);
    });
    OpenFile(path);
    EXPECT_FALSE(store().GetModified());
    FloorRecord project;
    store().GetFloor(1, project, 1);
    EXPECT_EQ(project.CadFile, "@変換元データ");
    GirderRecord g;
    store().GetGirderByIndex(1, g);
    EXPECT_EQ(g.Name, "G1");
    EXPECT_EQ(g.Tori, "X1-Y2");
    EXPECT_EQ(g.Zai, "490");
    EXPECT_EQ(g.ZaiLF, "520");
    EXPECT_EQ(g.Series, 2);
    EXPECT_EQ(g.SeriesLF, 1);
    EXPECT_EQ(g.HoleRatio, 0.6);

    SleeveRecord s;
    store().GetSleeve(g.SlvIDs[1], s, 0);
    int32_t n = 0;
    const modDummy::HoleEvaluation ev = Evaluate(store(), g, s, n);
    ASSERT_GE(n, 1);
    ASSERT_EQ(ev.Code, 0);
    int32_t first = 1;
    while (ev.Codes[first] != 0) ++first;
    EXPECT_EQ(s.WelkorKind, ev.Types[first]);
    EXPECT_EQ(s.WelkorName, ev.Marks[first]);
    EXPECT_EQ(s.WelkorDia, 150);
    EXPECT_EQ(s.NGCode, 0);
    EXPECT_EQ(s.Lp, ev.Results[first].Lp);
    EXPECT_EQ(g.WCode1, ev.Results[1].LhNo);
    EXPECT_EQ(g.W1, ev.Results[1].W);
    EXPECT_EQ(grid().TextMatrix(2, 6), "G1");

    // Saved and opened again: completed, not converted a second time.
    g.Name = "Ｇ２";
    store().SetGirder(g, true);
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileSave");
    OpenFile(path);
    store().GetFloor(1, project, 1);
    EXPECT_EQ(project.CadFile, "@変換元データ");
    store().GetGirderByIndex(1, g);
    EXPECT_EQ(g.Name, "Ｇ２");
    EXPECT_FALSE(store().GetModified());
}

// Every candidate passes, so the evaluation reports none; the opening's
// stored code differs: its design forces become its own ring's, not the
// empty entry's zeros.
TEST_F(Completion, WithEveryCandidatePassingTheRingsForcesAreTaken)
{
    Open();
    const std::string path = Write("allpass.WKR", 1240, [](clsWELKORData& s) {
        GirderRecord g;
        s.GetGirderByIndex(1, g);
        g.Span = 6000;
        g.Sekkei = 1;
        s.SetGirder(g, true);
        SleeveRecord o;
        s.GetSleeve(g.SlvIDs[1], o, 0);
        o.Dia = 150;
        o.HolePos = 3000;
        o.WelkorKind = 3;  // 150S
        o.WelkorDia = 150;
        o.WelkorName = "150S";
        o.NGCode = 9;
        o.TempKind = 0;
        s.SetSleeve(o, nullptr, true);
    });
    const auto done = Completed(path);
    GirderRecord g;
    done->GetGirderByIndex(1, g);
    SleeveRecord s;
    done->GetSleeve(g.SlvIDs[1], s, 0);
    int32_t n = 0;
    const modDummy::HoleEvaluation ev = Evaluate(*done, g, s, n);
    ASSERT_EQ(ev.Code, 0);
    ASSERT_EQ(ev.Index, 0);  // every candidate passes: none is reported
    const int32_t k = CandidateOfKind(ev, n, 3);
    ASSERT_GT(k, 0);
    const CalcResult& r = ev.Results[k];
    ASSERT_GT(r.Mdl, 0);

    EXPECT_EQ(s.NGCode, 0);
    EXPECT_EQ(s.WelkorKind, 3);
    EXPECT_EQ(s.TempKind, 3);
    EXPECT_EQ(s.MDL, r.Mdl);
    EXPECT_EQ(s.QDL, r.Qdl);
    EXPECT_EQ(s.MDS, r.MdsDir[1]);
    EXPECT_EQ(s.QDS, r.QdsDir[1]);
    EXPECT_EQ(s.MDS2, r.MdsDir[2]);
    EXPECT_EQ(s.QDS2, r.QdsDir[2]);
    EXPECT_EQ(s.MDU, r.MduDir[1]);
    EXPECT_EQ(s.QDU, r.QduDir[1]);
    EXPECT_EQ(s.MDU2, r.MduDir[2]);
    EXPECT_EQ(s.QDU2, r.QduDir[2]);
    // Opened in the window, the shown opening's check keeps that ring.
    OpenFile(path);
    EXPECT_FALSE(store().GetModified());
}

// An opening without a ring whose code changed to 0 gets the first passing
// ring, and the forces of that ring.
TEST_F(Completion, AnOpeningWithoutARingGetsTheFirstPassingOne)
{
    Open();
    const std::string path = Write("noring.WKR", 1240, [](clsWELKORData& s) {
        GirderRecord g;
        s.GetGirderByIndex(1, g);
        g.Span = 6000;
        s.SetGirder(g, true);
        SleeveRecord o;
        s.GetSleeve(g.SlvIDs[1], o, 0);
        o.Dia = 100;
        o.HolePos = 1500;
        o.NGCode = 3;
        s.SetSleeve(o, nullptr, true);
    });
    const auto done = Completed(path);
    GirderRecord g;
    done->GetGirderByIndex(1, g);
    SleeveRecord s;
    done->GetSleeve(g.SlvIDs[1], s, 0);
    int32_t n = 0;
    const modDummy::HoleEvaluation ev = Evaluate(*done, g, s, n);
    ASSERT_EQ(ev.Code, 0);
    ASSERT_GE(n, 1);
    EXPECT_EQ(s.WelkorKind, ev.Types[1]);
    EXPECT_EQ(s.WelkorName, ev.Marks[1]);
    EXPECT_EQ(s.TempKind, ev.Types[1]);
    EXPECT_EQ(s.MDL, ev.Results[1].Mdl);
    EXPECT_GT(s.MDL, 0);
}

} // namespace
