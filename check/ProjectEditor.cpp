// The editor's records as the store holds them, its stores and the check's
// questions to the engine.
#include "ProjectEditor.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "OpeningCheck.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"

void ProjectEditor::Attach(clsWELKORData& store, const clsWelkor& rings)
{
    store_ = &store;
    rings_ = &rings;
}

clsWELKORData& ProjectEditor::Store() const
{
    if (!store_) throw std::logic_error("the editor has no store");
    return *store_;
}

// A catalogue that cannot be read leaves the sections as they are (its loss
// was reported at start-up).
void ProjectEditor::Resolve(GirderRecord& girder)
{
    try {
        modMain::ResolveGirderSection(girder);
    } catch (const std::exception&) {
    }
}

bool ProjectEditor::SelectOpening(int32_t slvId)
{
    const clsWELKORData& store = Store();
    SleeveRecord s;
    GirderRecord g;
    if (store.GetSleeve(slvId, s, 0) != 1 || store.GetGirder(s.GirID, g, 0) != 1) return false;
    Resolve(g);
    sleeve_ = std::move(s);
    girder_ = std::move(g);
    store.GetFloor(girder_.FloorID, floor_, 0);
    return true;
}

bool ProjectEditor::SelectBeam(int32_t girId)
{
    const clsWELKORData& store = Store();
    GirderRecord g;
    if (store.GetGirder(girId, g, 0) != 1) return false;
    Resolve(g);
    girder_ = std::move(g);
    if (girder_.SlvCount() < 1) sleeve_ = SleeveRecord{};
    else store.GetSleeve(girder_.SlvIDs[1], sleeve_, 0);
    store.GetFloor(girder_.FloorID, floor_, 0);
    return true;
}

void ProjectEditor::Reload()
{
    const clsWELKORData& store = Store();
    GirderRecord g;
    if (store.GetGirder(girder_.GirID, g, 0) == 1) {
        Resolve(g);
        girder_ = std::move(g);
    }
    SleeveRecord s;
    if (sleeve_.SlvID != 0 && store.GetSleeve(sleeve_.SlvID, s, 0) == 1) sleeve_ = std::move(s);
}

void ProjectEditor::StoreSleeve(const SleeveRecord& sleeve, bool marked)
{
    clsWELKORData& store = Store();
    const bool wasModified = store.GetModified();
    store.SetSleeve(sleeve, nullptr, marked);
    if (!marked) store.SetModified(wasModified);
    if (marked && sleeve.SlvID == sleeve_.SlvID) storedAsEdit_ = true;
    if (sleeve.GirID == girder_.GirID) RefreshOrder();
    NoteChange(sleeve.GirID);
}

void ProjectEditor::StoreGirder(bool marked)
{
    RefreshOrder();
    Store().SetGirder(girder_, marked);
    NoteChange(girder_.GirID);
    changes_.beamEdited = changes_.beamEdited || marked;
}

void ProjectEditor::NoteChange(int32_t girId)
{
    std::vector<int32_t>& beams = changes_.beams;
    if (std::find(beams.begin(), beams.end(), girId) == beams.end()) beams.push_back(girId);
}

// Storing the beam must not put an old order of its openings back, or the
// engine would see wrong neighbours.
void ProjectEditor::RefreshOrder()
{
    GirderRecord stored;
    if (Store().GetGirder(girder_.GirID, stored, 0) == 1) girder_.SlvIDs = stored.SlvIDs;
}

void ProjectEditor::CentreOpenings()
{
    EditEachOpening([this](SleeveRecord& s) { s.Henshin = girder_.Sec.D * 0.5; });
}

void ProjectEditor::JoinOpenings()
{
    EditEachOpening([this](SleeveRecord& s) { s.JointC = girder_.JointLF; });
}

// Every opening of the current beam changed and stored as an edit; the
// current opening follows.
void ProjectEditor::EditEachOpening(const std::function<void(SleeveRecord&)>& change)
{
    const clsWELKORData& store = Store();
    const List1<int32_t> ids = girder_.SlvIDs;
    for (int32_t id : ids) {
        SleeveRecord s;
        if (store.GetSleeve(id, s, 0) != 1) continue;
        change(s);
        StoreSleeve(s, true);
        if (s.SlvID == sleeve_.SlvID) sleeve_ = s;
    }
}

void ProjectEditor::Evaluate()
{
    Resolve(girder_);
    modDummy::HoleEvaluation ev;
    CandidateTotal = Engine.Evaluate(Store(), girder_, sleeve_, ev);
    Evaluation = std::move(ev);
}

void ProjectEditor::UpdateOthers(bool reselect)
{
    const clsWELKORData& store = Store();
    const List1<int32_t> ids = girder_.SlvIDs;  // the updates may reorder the beam's copy
    for (int32_t id : ids) {
        if (id == sleeve_.SlvID) continue;
        SleeveRecord other;
        if (store.GetSleeve(id, other, 0) == 0) continue;
        UpdateOther(other, reselect);
    }
}

void ProjectEditor::UpdateOther(SleeveRecord& other, bool reselect)
{
    const SleeveRecord updated = OpeningCheck::UpdatedOther(Engine, Store(), girder_, other, reselect);
    // An opening the update leaves as it is needs no store.
    if (updated == other) return;
    other = updated;
    StoreSleeve(other, false);
}

bool ProjectEditor::ProposeRing(SleeveRecord& sleeve) const
{
    return OpeningCheck::ProposeRing(Engine, Store(), girder_, sleeve);
}

bool ProjectEditor::Join(bool girder, bool reselect)
{
    if (depth_ <= 1) return false;
    (girder ? pending_.girder : pending_.sleeve) = true;
    pending_.reselect = pending_.reselect || reselect;
    return true;
}

ProjectEditor::Pending ProjectEditor::TakePending() { return std::exchange(pending_, Pending{}); }

bool ProjectEditor::PushUndo(const UndoEntry& entry)
{
    if (UndoBusy) return false;
    ++UndoPos;
    UndoCount = UndoPos;
    UndoList.Resize(UndoCount);
    UndoList[UndoCount] = entry;
    return true;
}

void ProjectEditor::ClearUndo()
{
    UndoPos = 0;
    UndoCount = 0;
    UndoList.Clear();
}

std::size_t ProjectEditor::LastOpening(const std::vector<FloorReselect::Row>& rows)
{
    for (std::size_t i = rows.size(); i > 0; --i)
        if (rows[i - 1].slvId != 0) return i - 1;
    return rows.size();
}

std::vector<FloorReselect::Row> ProjectEditor::ReselectFloor(int32_t floorId, std::string& shown,
                                                             const FloorReselect::Step& step,
                                                             const FloorReselect::Stored& stored)
{
    clsWELKORData& store = Store();
    std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store, floorId);
    const std::size_t last = LastOpening(rows);
    if (!rings_) throw std::logic_error("the editor has no ring catalogue");
    FloorReselect::Pass pass{store, *rings_, Engine, shown};
    const std::span<const FloorReselect::Row> all(rows);
    FloorReselect::Run(pass, all.first(last < rows.size() ? last : rows.size()), step, stored);
    shown = pass.shown;
    // The ring list shows only the text the last check left.
    marks_.clear();
    if (!shown.empty()) marks_.push_back(shown);
    entry_ = shown.empty() ? -1 : 0;
    // The run hands its list on to the last opening, which the window
    // shows and re-selects as the run did each one before it.
    if (last < rows.size()) {
        SelectOpening(rows[last].slvId);
        listedFor_ = rows[last].slvId;
    } else {
        listedFor_.reset();
    }
    return rows;
}
