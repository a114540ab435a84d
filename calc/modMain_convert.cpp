#include "modMain_convert.h"

#include <algorithm>

#include "calc/GoverningLoad.h"
#include "calc/SleeveForces.h"
#include "calc/modDummy.h"
#include "common/Text.h"
#include "data/BeamKind.h"
#include "data/modMain_catalogue.h"

namespace modMain {
namespace {

constexpr int32_t kLastWithoutLoadCriteria = 1234;
constexpr const char* kConvertedMark = "変換";

using Evaluation = modDummy::HoleEvaluation;

bool IsConverted(const FloorRecord& floor) { return floor.CadFile.starts_with(kConvertedMark); }

std::string GradeOf(const std::string& text)
{
    if (text.find("490") != std::string::npos) return "490";
    if (text.find("520") != std::string::npos) return "520";
    return "400";
}

// 1 rolled by inner dimensions, 2 by outer, 3 built-up (also for a size
// found in neither table).
int32_t SeriesOf(const std::string& size)
{
    SectionData probe;
    if (GetRollHInner(size, probe)) return 1;
    if (GetRollHOuter(size, probe)) return 2;
    return 3;
}

// The first passing candidate; 0 when none passes.
int32_t FirstPassing(const Evaluation& ev, int32_t count)
{
    for (int32_t k = 1; k <= count && k <= ev.Codes.Count(); ++k)
        if (ev.Codes[k] == 0) return k;
    return 0;
}

// The candidate the evaluation reports. When it reports none (every
// candidate passes), the candidate of the opening's ring, else the first
// passing one: never the empty entry 0, whose kind 0 and zero forces would
// be stored as if they were a result. 0 only when there is no candidate.
int32_t Reported(const Evaluation& ev, int32_t count, const SleeveRecord& sleeve)
{
    const int32_t n = std::min(count, ev.Results.Count());
    if (ev.Index >= 1 && ev.Index <= n) return ev.Index;
    if (const int32_t k = modDummy::CandidateOfRing(ev, n, sleeve); k > 0) return k;
    if (const int32_t k = FirstPassing(ev, n); k > 0) return k;
    return n >= 1 ? 1 : 0;
}

uint8_t KindOf(const Evaluation& ev, int32_t k) { return k >= 1 && k <= ev.Types.Count() ? ev.Types[k] : 0; }


// The first passing candidate becomes the opening's ring.
bool ChooseFirstPassing(SleeveRecord& s, const Evaluation& ev, int32_t count, bool withLp)
{
    const int32_t k = FirstPassing(ev, count);
    if (k == 0) return false;
    s.WelkorKind = ev.Types[k];
    s.WelkorDia = s.Dia;
    if (withLp && k <= ev.Results.Count()) s.Lp = ev.Results[k].Lp;
    s.NGCode = 0;
    s.WelkorName = k <= ev.Marks.Count() ? ev.Marks[k] : std::string();
    return true;
}

// The governing load criteria of the beam's three result lists, from the
// evaluation of its first opening.
void TakeCriteria(clsWELKORData& store, GirderRecord& g, const Evaluation& ev)
{
    const auto first = [](const SharedList1<CalcResult>& list) { return list.Count() >= 1 ? list[1] : CalcResult{}; };
    GoverningLoad::Take(g, first(ev.Results), first(ev.ResultsOut), first(ev.ResultsIn));
    store.SetGirder(g, true);
}

void ConvertBeamTexts(clsWELKORData& store, GirderRecord& g, const FloorRecord& project)
{
    g.Name = Text::Narrow(g.Name);
    g.Tori = Text::Narrow(g.Tori);
    g.Zai = GradeOf(g.Zai);
    g.ZaiLF = GradeOf(g.ZaiLF);
    g.HoleRatio = project.HoleRatio;
    if (g.Series != 3) g.Series = SeriesOf(g.Size);
    store.SetGirder(g, true);
    if (g.SeriesLF != 3) g.SeriesLF = SeriesOf(g.SizeLF);
    store.SetGirder(g, true);
}

void ConvertOpening(clsWELKORData& store, SleeveRecord& s, const Evaluation& ev, int32_t n)
{
    if (ev.Code != 0) {
        s.WelkorKind = 0;
        s.WelkorDia = 0;
        s.WelkorName.clear();
        s.NGCode = ev.Code;
        s.TempKind = KindOf(ev, Reported(ev, n, s));
        store.SetSleeve(s, nullptr, true);
    } else if (ChooseFirstPassing(s, ev, n, true)) {
        store.SetSleeve(s, nullptr, true);
    }
}

void SetLoadCriteriaDefaults(clsWELKORData& store, GirderRecord& g)
{
    // Half the span where the kind's Lw follows it; any other value keeps its
    // Lw and takes a 大梁's deflection limit.
    const BeamKind::KindInfo* kind = BeamKind::Find(g.GirType);
    g.YukaKajyuOn = 1;
    if (kind) g.Lw = kind->Load.LwIsSpan ? g.Span * 0.5 : BeamKind::kSmallBeamWidth;
    g.DirectLambdaOn = 1;
    g.DirectLambda = 100;
    g.Use4 = 1;
    g.DirectDelta = (kind ? *kind : BeamKind::Of(BeamKind::kGirder)).Load.DirectDelta;
    store.SetGirder(g, true);
}

// A beam whose design forces are computed.
void CompleteComputed(clsWELKORData& store, SleeveRecord& s, const Evaluation& ev, int32_t n, int32_t version)
{
    if (ev.Code != s.NGCode) {
        s.NGCode = ev.Code;
        if (ev.Code == 0 && s.WelkorKind == 0) ChooseFirstPassing(s, ev, n, false);
        const int32_t k = Reported(ev, n, s);
        s.TempKind = KindOf(ev, k);
        if (k >= 1 && k <= ev.Results.Count()) SleeveForces::Take(s, ev.Results[k]);
        store.SetSleeve(s, nullptr, true);
        return;
    }
    if (version > kLastWithoutLoadCriteria) return;
    const int32_t k = modDummy::CandidateOfRing(ev, std::min(n, ev.Results.Count()), s);
    if (k == 0) return;
    SleeveForces::Take(s, ev.Results[k]);
    store.SetSleeve(s, nullptr, true);
}

// A beam whose design forces are typed.
void CompleteTyped(clsWELKORData& store, SleeveRecord& s, const Evaluation& ev, int32_t n)
{
    if (s.WelkorKind != 0) {
        const int32_t k = modDummy::CandidateOfRing(ev, std::min(n, ev.Codes.Count()), s);
        if (k == 0) return;
        s.NGCode = ev.Codes[k];
        s.TempKind = KindOf(ev, Reported(ev, n, s));
    } else if (ev.Code != 0) {
        s.NGCode = ev.Code;
        s.WelkorName.clear();
        s.TempKind = KindOf(ev, Reported(ev, n, s));
    } else {
        ChooseFirstPassing(s, ev, n, false);
    }
    store.SetSleeve(s, nullptr, true);
}

// The openings of the beam in position order, each evaluated; the first
// one's evaluation also gives the beam's load criteria.
template <class PerOpening>
void EvaluateOpenings(clsWELKORData& store, GirderRecord& g, PerOpening&& perOpening)
{
    const List1<int32_t> ids = g.SlvIDs;
    for (int32_t j = 1; j <= ids.Count(); ++j) {
        SleeveRecord s;
        store.GetSleeve(ids[j], s, 0);
        Evaluation ev;
        const int32_t n = modDummy::EvaluateHole(store, g, s, false, 0, ev);
        if (j == 1 && n >= 1) TakeCriteria(store, g, ev);
        perOpening(s, ev, n);
    }
}

void Convert(clsWELKORData& store, FloorRecord project)
{
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        ConvertBeamTexts(store, g, project);
        ResolveGirderSection(g);
        EvaluateOpenings(store, g, [&](SleeveRecord& s, const Evaluation& ev, int32_t n) {
            ConvertOpening(store, s, ev, n);
        });
    }
    // The marker no longer begins with "変換": the conversion runs once.
    project.CadFile = "@" + project.CadFile;
    store.SetFloor(project, true);
}

void Complete(clsWELKORData& store, int32_t version)
{
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (version <= kLastWithoutLoadCriteria) SetLoadCriteriaDefaults(store, g);
        ResolveGirderSection(g);
        EvaluateOpenings(store, g, [&](SleeveRecord& s, const Evaluation& ev, int32_t n) {
            if (g.Sekkei != 0) CompleteComputed(store, s, ev, n, version);
            else CompleteTyped(store, s, ev, n);
        });
    }
}

} // namespace

void ConvertOldData(clsWELKORData& store, int32_t version)
{
    FloorRecord project;
    if (store.GetFloor(1, project, 1) != 1) return;
    const modDummy::EvaluationPass pass;
    if (IsConverted(project)) Convert(store, project);
    else Complete(store, version);
}

} // namespace modMain
