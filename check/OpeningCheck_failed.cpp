// The list of failed openings of a floor, from the store's records and a
// fresh evaluation of each listed opening.
#include "NGRemedy.h"
#include "OpeningCheck.h"
#include "calc/modWelkorCalc.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"

namespace OpeningCheck {
namespace {

FailedRow EntryRow(int32_t beamNo, int32_t openingNo, const GirderRecord& g, const SleeveRecord& s,
                   const std::string& judgement)
{
    FailedRow row;
    row.beamNo = std::to_string(beamNo);
    row.openingNo = std::to_string(openingNo);
    row.beamMark = g.Name;
    row.gridLine = g.Tori;
    // Without a ring diameter the mark stays empty.
    if (s.WelkorDia > 0) row.ringMark = modWelkor::GetRingMark(s.WelkorDia, static_cast<uint8_t>(s.WelkorKind), s.WelkorName);
    row.lh = modMain::FormatNum3(s.HolePos);
    row.e = modMain::FormatNum3(s.Henshin);
    row.judgement = judgement;
    row.remedy = NGRemedy::RemedyOf(judgement);
    row.slvId = s.SlvID;
    return row;
}

// The opening evaluated afresh: the candidates of its ring type that failed
// on their height, and its place among the beam's openings.
void AddFurtherRows(std::vector<FailedRow>& rows, const clsWELKORData& store, const HoleEngine& engine,
                    const SleeveRecord& sleeve, const std::string& judgement)
{
    // A beam record of its own, so resolving the section here leaves the caller's beam as it was
    // read.
    GirderRecord girder;
    store.GetGirder(sleeve.GirID, girder, 0);
    modMain::ResolveGirderSection(girder);
    modDummy::HoleEvaluation ev;
    HoleEngine::Normalise(ev, engine.EvaluateHole(store, girder, sleeve, ev));
    // A ring already chosen decides the type; without one it is that of the candidate the
    // evaluation proposes. With WelkorKind 0 and Index 3, Types[3] is taken.
    const int32_t ringType = sleeve.WelkorKind >= 1 ? sleeve.WelkorKind : ev.Types[ev.Index];
    std::string arrangement;
    modDummy::GetHoleArrangementText(store, girder, sleeve, arrangement);
    for (const NGRemedy::Row& r : NGRemedy::FurtherRows(judgement, ringType, ev.Types, ev.Codes2, arrangement)) {
        FailedRow row;
        // A further row belongs to the entry row pushed just before it: beam, opening and ring
        // stay blank, and only slvId ties it to the opening.
        row.entry = false;
        row.judgement = r.judgement;
        row.remedy = r.remedy;
        row.slvId = sleeve.SlvID;
        rows.push_back(std::move(row));
    }
}

} // namespace

// An empty text means the opening passed, and FailedOpenings lists it on no other ground. A stored
// NGCode wins; the place among the neighbours is asked for only when the code is 0.
std::string JudgementText(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve)
{
    if (sleeve.NGCode != 0) return modWelkorCalc::GetNGText(sleeve.NGCode);
    std::string text;
    // The return value decides, not the text: 0 is no fault, whatever was written to text.
    if (modDummy::GetHoleArrangementText(store, girder, sleeve, text) == 0) return {};
    return text;
}

std::vector<FailedRow> FailedOpenings(const clsWELKORData& store, int32_t floorId, const HoleEngine& engine)
{
    std::vector<FailedRow> rows;
    int32_t beamNo = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (g.FloorID != floorId) continue;
        // Counts the beams of this floor only, with or without failures. If the store's first
        // three beams lie on floors 5, 7 and 5, floor 5 numbers them 1 and 2.
        ++beamNo;
        for (int32_t k = 1; k <= g.SlvCount(); ++k) {
            SleeveRecord s;
            store.GetSleeve(g.SlvIDs[k], s, 0);
            const std::string judgement = JudgementText(store, g, s);
            // Skipped before the fresh evaluation, which is run for failed openings alone. k still
            // advances, so a beam whose second opening alone fails shows opening number 2.
            if (judgement.empty()) continue;
            rows.push_back(EntryRow(beamNo, k, g, s, judgement));
            AddFurtherRows(rows, store, engine, s, judgement);
        }
    }
    return rows;
}

} // namespace OpeningCheck
