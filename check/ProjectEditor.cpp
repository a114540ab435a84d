// The editor's document: its records as the store holds them, the stores
// its commands make, and the parts every answer carries.
#include "ProjectEditor.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

// Only the addresses are kept, so both objects must outlive their use here or be attached again.
// The current floor, beam and opening are not reset; a Select call has to follow to read them from
// the new store.
void ProjectEditor::Attach(clsWELKORData& store, const clsWelkor& rings)
{
    store_ = &store;
    rings_ = &rings;
}

void ProjectEditor::AttachOpenProject()
{
    modMain::State& app = modMain::App();
    // With no open project, an earlier attachment stays in force.
    if (app.gobjWelkorData) Attach(*app.gobjWelkorData, app.gobjWelkor);
}

// Const, yet it hands out a writable store, so const methods can read through it too. Before the
// first Attach it throws instead of dereferencing null.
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
    // Both reads go into locals, so a failure of either leaves the current opening and beam
    // untouched.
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
    // SlvIDs counts from 1. A beam without openings gets an empty record, or the opening of the
    // beam shown before would stay current.
    if (girder_.SlvCount() < 1) sleeve_ = SleeveRecord{};
    else store.GetSleeve(girder_.SlvIDs[1], sleeve_, 0);
    store.GetFloor(girder_.FloorID, floor_, 0);
    return true;
}

void ProjectEditor::SelectFloor(int32_t floorId)
{
    floor_.FloorID = floorId;
    Store().GetFloor(floorId, floor_, 0);
    // A beam already current on this floor stays current with its opening; only the floor record
    // is read again. GirID 0 means no beam is current.
    if (girder_.GirID != 0 && girder_.FloorID == floorId) return;
    // The floor left keeps its items: undo, edits and checks reach only
    // what the floor shown holds.
    if (floor_.GirCount() >= 1 && SelectBeam(floor_.GirIDs[1])) return;
    // Reached when the floor has no beams or its first one cannot be read.
    girder_ = GirderRecord{};
    sleeve_ = SleeveRecord{};
}

void ProjectEditor::Reload()
{
    // The two reads are independent: a record the store no longer returns keeps its copy in
    // memory.
    const clsWELKORData& store = Store();
    GirderRecord g;
    if (store.GetGirder(girder_.GirID, g, 0) == 1) {
        Resolve(g);
        girder_ = std::move(g);
    }
    SleeveRecord s;
    if (sleeve_.SlvID != 0 && store.GetSleeve(sleeve_.SlvID, s, 0) == 1) sleeve_ = std::move(s);
}

void ProjectEditor::ReloadGirder()
{
    GirderRecord g;
    if (Store().GetGirder(girder_.GirID, g, 0) != 1) return;
    Resolve(g);
    girder_ = std::move(g);
}

// Reads the flag through the store, so a store must be attached before a Showing is made.
ProjectEditor::Showing::Showing(ProjectEditor& e) : e_(e), was_(e.Project().GetModified()) {}

ProjectEditor::Showing::~Showing() { e_.Store().SetModified(was_); }

bool ProjectEditor::Join(bool girder, bool reselect)
{
    // Depth counts the open handlers. At 0 or 1 the caller commits itself; at 2, Join(false, true)
    // notes an opening commit with re-selection and returns true. Notes add up until TakePending
    // clears them.
    if (depth_ <= 1) return false;
    (girder ? pending_.girder : pending_.sleeve) = true;
    pending_.reselect = pending_.reselect || reselect;
    return true;
}

void ProjectEditor::StoreSleeve(const SleeveRecord& sleeve, bool marked)
{
    clsWELKORData& store = Store();
    const bool wasModified = store.GetModified();
    store.SetSleeve(sleeve, nullptr, marked);
    if (!marked) store.SetModified(wasModified);
    // Tells the check that follows in the same command that the project is already marked, so a
    // ring it picks is stored unmarked.
    if (marked && sleeve.SlvID == sleeve_.SlvID) storedAsEdit_ = true;
    if (sleeve.GirID == girder_.GirID) RefreshOrder();
    NoteChange(sleeve.GirID);
}

void ProjectEditor::StoreGirder(bool marked)
{
    RefreshOrder();
    Store().SetGirder(girder_, marked);
    NoteChange(girder_.GirID);
    // Stays set through later unmarked stores, until TakeChanges clears it.
    changes_.beamEdited = changes_.beamEdited || marked;
}

void ProjectEditor::NoteChange(int32_t girId)
{
    std::vector<int32_t>& beams = changes_.beams;
    // Each beam is listed once, in order of first store: stores to 4, 7, 4 give 4, 7.
    if (std::find(beams.begin(), beams.end(), girId) == beams.end()) beams.push_back(girId);
}

// Storing the beam must not put an old order of its openings back, or the
// engine would see wrong neighbours.
void ProjectEditor::RefreshOrder()
{
    GirderRecord stored;
    // Only the order is taken over; other fields changed in memory but not yet stored survive.
    if (Store().GetGirder(girder_.GirID, stored, 0) == 1) girder_.SlvIDs = stored.SlvIDs;
}

List1<int32_t> ProjectEditor::OpeningsOf(const List1<int32_t>& girIds) const
{
    List1<int32_t> out;
    for (int32_t girId : girIds) {
        GirderRecord g;
        if (Store().GetGirder(girId, g, 0) == 1)
            for (int32_t slvId : g.SlvIDs) out.Add(slvId);
    }
    return out;
}

void ProjectEditor::FinishView(EditorView& view) const
{
    view.candidates = marks_;
    view.chosen = entry_;
    view.neighbourRing = neighbourRing_;
    view.curve = curve_;
    view.canUndo = undo_.CanUndo();
    view.canRedo = undo_.CanRedo();
}

EditorView ProjectEditor::Idle() const
{
    EditorView view;
    FinishView(view);
    return view;
}

EditorView ProjectEditor::Unchanged() const
{
    EditorView view = Idle();
    view.idle = true;
    return view;
}

// Leaves the ring list, neighbour and curve as the command filled them, unlike FinishView.
EditorView ProjectEditor::Changed(EditorView view) const
{
    view.modified = Store().GetModified();
    view.canUndo = undo_.CanUndo();
    view.canRedo = undo_.CanRedo();
    return view;
}

EditorView ProjectEditor::Refused(std::string why) const
{
    EditorView view = Idle();
    view.refused = true;
    view.refusal = std::move(why);
    view.modified = Store().GetModified();
    return view;
}
