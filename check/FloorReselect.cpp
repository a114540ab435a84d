// The batch re-selection of one floor: the check of the current opening
// with re-selection, run for each opening straight on the store.
#include "FloorReselect.h"

#include <deque>
#include <utility>

#include "calc/HoleEngineMemo.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "check/OpeningCheck.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"

namespace FloorReselect {
namespace {

// The beam's openings as the store orders them after a write.
void FollowOrder(const clsWELKORData& store, GirderRecord& girder)
{
    GirderRecord stored;
    if (store.GetGirder(girder.GirID, stored, 0) == 1) girder.SlvIDs = stored.SlvIDs;
}

// The check's own writes are no edit: storing an opening re-sorts its beam,
// which would mark the project.
void StoreOpening(clsWELKORData& store, const SleeveRecord& sleeve, GirderRecord& girder)
{
    const bool wasModified = store.GetModified();
    store.SetSleeve(sleeve, nullptr, false);
    store.SetModified(wasModified);
    if (sleeve.GirID == girder.GirID) FollowOrder(store, girder);
}

void StoreBeam(clsWELKORData& store, GirderRecord& girder)
{
    FollowOrder(store, girder);
    store.SetGirder(girder, false);
}

// Without the catalogue the sections stay as they were.
void ResolveSections(GirderRecord& girder)
{
    try {
        modMain::ResolveGirderSection(girder);
    } catch (const std::exception&) {
    }
}

} // namespace

// The beam's other openings come out of each check's update as they went
// in, over and over: an update is taken again when the beam, the opening
// and the engine's working state are as they were.
struct Pass::Remembered {
    struct Entry {
        GirderRecord girder;
        SleeveRecord in, out;
        modWelkorCalc::State before, after;
    };
    std::deque<Entry> list;
    static constexpr std::size_t kCapacity = 64;

    SleeveRecord Updated(const HoleEngine& engine, const clsWELKORData& store, const GirderRecord& girder,
                         const SleeveRecord& sleeve)
    {
        modWelkorCalc::State& state = modWelkorCalc::Engine();
        for (const Entry& e : list) {
            if (!(e.in == sleeve) || !(e.before == state) || !(e.girder == girder)) continue;
            state = e.after;
            return e.out;
        }
        Entry e;
        e.girder = girder;
        e.in = sleeve;
        e.before = state;
        e.out = OpeningCheck::UpdatedOther(engine, store, girder, sleeve, false);
        e.after = state;
        if (list.size() >= kCapacity) list.pop_front();
        list.push_back(std::move(e));
        return list.back().out;
    }

    // The beam's sections: resolved again only when what they are looked up
    // by (sizes, grades, the sections it brings) differs from the last beam's.
    void Resolve(GirderRecord& girder)
    {
        if (resolvedOnce && SameLookUp(girder, lastIn)) {
            girder.Sec = lastOut.Sec;
            girder.SecLF = lastOut.SecLF;
            return;
        }
        lastIn = girder;
        ResolveSections(girder);
        lastOut = girder;
        resolvedOnce = true;
    }
    static bool SameLookUp(const GirderRecord& a, const GirderRecord& b)
    {
        return a.Series == b.Series && a.SeriesLF == b.SeriesLF && a.Size == b.Size && a.Zai == b.Zai &&
               a.SizeLF == b.SizeLF && a.ZaiLF == b.ZaiLF && a.Sec == b.Sec && a.SecLF == b.SecLF;
    }
    GirderRecord lastIn, lastOut;
    bool resolvedOnce = false;
};

std::vector<Row> RowsOf(const clsWELKORData& store, int32_t floorId)
{
    std::vector<Row> rows;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord girder;
        store.GetGirderByIndex(i, girder);
        if (girder.FloorID != floorId) continue;
        rows.push_back({girder.GirID, 0});
        for (int32_t id : girder.SlvIDs) rows.push_back({girder.GirID, id});
    }
    return rows;
}

bool CheckOpening(Pass& pass, GirderRecord& girder, SleeveRecord& sleeve, bool reselect)
{
    clsWELKORData& store = pass.store;
    if (!(girder.Span > 0)) {
        pass.shown.clear();  // the panel is cleared
        return false;
    }
    modDummy::HoleEvaluation ev;
    const int32_t total = pass.engine.Evaluate(store, girder, sleeve, ev);
    const OpeningCheck::Candidates cands = OpeningCheck::ListOf(ev, total, sleeve.Dia);
    const OpeningCheck::Choice choice = OpeningCheck::ChooseRing(cands, girder, sleeve, reselect, pass.shown);
    const bool picked = choice.pick == OpeningCheck::Pick::Candidate || choice.pick == OpeningCheck::Pick::AsUser;
    const int32_t entry = picked ? choice.entry : -1;
    if (picked || choice.pick == OpeningCheck::Pick::NoRing) OpeningCheck::TakeRing(sleeve, ev, total, entry + 1);
    if (choice.pick == OpeningCheck::Pick::NoRing) StoreOpening(store, sleeve, girder);
    if (choice.pick == OpeningCheck::Pick::AsUser) {
        // Chosen as the user would: an edit of the opening.
        store.SetSleeve(sleeve, nullptr, true);
        FollowOrder(store, girder);
    }
    pass.shown = entry >= 0 ? cands.marks[static_cast<std::size_t>(entry)] : std::string();

    // The neighbouring ring only sets the panel's pitch, which nobody sees here.
    const OpeningCheck::Input in{store,  pass.rings, pass.engine, girder, sleeve, cands, entry, {},
                                 modWelkorCalc::Engine().gdblCurveStrength};
    OpeningCheck::Outcome out = OpeningCheck::Judge(in);
    girder = std::move(out.girder);
    if (out.stored) StoreOpening(store, *out.stored, girder);
    StoreBeam(store, girder);
    sleeve = std::move(out.sleeve);
    modWelkorCalc::Engine().gdblCurveStrength = out.curve;

    const List1<int32_t> ids = girder.SlvIDs;  // the updates may reorder the beam's copy
    for (int32_t id : ids) {
        if (id == sleeve.SlvID) continue;
        SleeveRecord other;
        if (store.GetSleeve(id, other, 0) == 0) continue;
        const SleeveRecord updated = pass.remembered ? pass.remembered->Updated(pass.engine, store, girder, other)
                                                  : OpeningCheck::UpdatedOther(pass.engine, store, girder, other, false);
        StoreOpening(store, updated, girder);
    }
    if (girder.Sekkei != 1) store.SetSleeveFlag(sleeve);
    return true;
}

void ReselectOpening(Pass& pass, int32_t slvId)
{
    clsWELKORData& store = pass.store;
    SleeveRecord sleeve;
    GirderRecord girder;
    if (store.GetSleeve(slvId, sleeve, 0) == 0) return;
    if (store.GetGirder(sleeve.GirID, girder, 0) == 0) return;
    if (pass.remembered) pass.remembered->Resolve(girder);
    else ResolveSections(girder);
    // Shown first, as making it current shows it: what that check leaves
    // (the typed forces in use, the beam's governing load, the neighbours)
    // is what the re-selection starts from. Showing is no edit.
    const bool wasModified = store.GetModified();
    CheckOpening(pass, girder, sleeve, false);
    store.SetModified(wasModified);
    CheckOpening(pass, girder, sleeve, true);
}

void Run(Pass& pass, std::span<const Row> rows, const Step& step)
{
    // Each opening is evaluated again and again with nothing changed
    // (shown, re-selected, and after every check of its beam's others).
    HoleEngineMemo memo;
    const HoleEngine remembered = memo.Over(pass.engine);
    Pass::Remembered beams;
    Pass run{pass.store, pass.rings, remembered, pass.shown, &beams};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (step) step(i, rows[i]);
        if (rows[i].slvId != 0) ReselectOpening(run, rows[i].slvId);
    }
    pass.shown = run.shown;
}

} // namespace FloorReselect
