#pragma once
// Between the project store and the main window: the current floor, beam
// and opening, the last evaluation of the opening and the choices that
// steer its check. The window shows what the editor holds and hands the
// user's edits to it; an edit is stored once, the opening checked once, and
// the records kept as the store has them. No Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcResult.h"
#include "calc/HoleEngine.h"
#include "calc/ZoneTable.h"
#include "calc/modDummy.h"
#include "common/List1.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "BeamEdit.h"
#include "FloorReselect.h"
#include "UndoEntry.h"

class clsWELKORData;

class ProjectEditor {
public:
    // The engine the check asks; tests put scripted answers in its place.
    HoleEngine Engine = HoleEngine::Real();

    // ---- the current items -------------------------------------------------
    // The pages' handlers write the edited field here and commit it at once.
    FloorRecord& Floor() { return floor_; }
    GirderRecord& Girder() { return girder_; }
    SleeveRecord& Sleeve() { return sleeve_; }
    const FloorRecord& Floor() const { return floor_; }
    const GirderRecord& Girder() const { return girder_; }
    const SleeveRecord& Sleeve() const { return sleeve_; }

    // The opening with its beam (sections resolved) and floor; false, and
    // nothing changed, when the store has no such opening.
    bool SelectOpening(int32_t slvId);
    // The beam with its first opening (none: an empty opening) and floor.
    bool SelectBeam(int32_t girId);
    // The beam and the opening read again, as the store holds them now.
    void Reload();

    // ---- typed edits of the current beam and floor -------------------------
    // The field set on the current beam with the rules that follow it: the
    // kind's defaults, the default load width, the sections resolved, every
    // opening moved to a new mid-depth or given its typed forces (those
    // openings stored as edits). False when the value is the stored one and
    // there is nothing to commit. The beam itself is not stored here.
    bool EditBeam(const BeamEdit& edit);
    // The current floor as the store holds it under the id.
    void SelectFloor(int32_t floorId);
    // The current floor, as stored, put at a place of the floors' order and
    // stored as an edit.
    void PlaceFloor(int32_t dispOrder);

    // ---- storing ---------------------------------------------------------------
    // Unmarked, the project keeps the modified flag it had: the check's own
    // stores are no edit. Storing an opening may move it among the beam's
    // openings; the current beam follows the store's order.
    void StoreSleeve(const SleeveRecord& sleeve, bool marked);
    void StoreGirder(bool marked);
    // What the stores since the last TakeChanges changed: the beams whose
    // record or openings were stored (their rows of the list to rewrite),
    // and whether the current beam was stored as an edit (its pages' fields
    // to show again as stored).
    struct Changes {
        std::vector<int32_t> beams;
        bool beamEdited = false;
    };
    Changes TakeChanges() { return std::exchange(changes_, Changes{}); }

    // Every opening of the current beam at half the depth of its section.
    void CentreOpenings();
    // Every opening of the current beam considering the start-end joint
    // as the beam does.
    void JoinOpenings();

    // ---- the check -----------------------------------------------------------------
    // The last evaluation of the current opening with every candidate ring
    // (CandidateTotal of them) and the result of the candidate shown.
    modDummy::HoleEvaluation Evaluation;
    int32_t CandidateTotal = 0;
    CalcResult Result;
    // The opening evaluated afresh; a failing engine leaves the last
    // evaluation as it was.
    void Evaluate();
    // The beam's other openings brought up to date from their evaluations.
    void UpdateOthers(bool reselect);
    // The ring the engine proposes for an opening without one.
    bool ProposeRing(SleeveRecord& sleeve) const;
    // The window's choices that steer the judgement, set by it before each:
    // the ring list's entry (from 0, -1 none) and the ring of the
    // neighbouring opening the pitch is measured to.
    int32_t RingEntry = -1;
    std::string NeighbourRing;
    // The ten strengths (Malh … Quh, n) the check's chart was drawn with;
    // the enlarged chart draws from them, since printing overwrites the
    // engine's shared copy.
    std::array<double, 10> Curve{};
    // The zone table of the current beam as the zone study last got it.
    ZoneTable Zone;

    // ---- the batch re-selection of a floor ----------------------------------------
    // Every opening of the floor in the list's order re-selected on the
    // store but the last, which is loaded as the current opening for the
    // window to re-select where it shows it. shown: the ring list's text
    // before, afterwards as the last check left it. Answers the floor's rows;
    // step is told of each row before its turn.
    std::vector<FloorReselect::Row> ReselectFloor(int32_t floorId, std::string& shown,
                                                  const FloorReselect::Step& step);
    // The last opening among the rows (its index; rows.size() when none).
    static std::size_t LastOpening(const std::vector<FloorReselect::Row>& rows);

    // ---- undo and redo of an opening's Lh (kind 1) and E (kind 2) ----------
    // Entries 1 to UndoCount, UndoPos the last in effect; UndoBusy while an
    // entry is applied, whose edit records nothing.
    List1<UndoEntry> UndoList;
    int32_t UndoCount = 0;
    int32_t UndoPos = 0;
    bool UndoBusy = false;
    // Records an edit after the position (the undone edits after it go);
    // false while an entry is applied.
    bool PushUndo(const UndoEntry& entry);
    void ClearUndo();

    // ---- an edit set off by a handler ----------------------------------------------
    // A handler of the pages may set off others (a list set, a box ticked)
    // before it commits: their commits join its own, so one edit stores and
    // checks once. Open while the window runs a handler.
    class Handler {
    public:
        explicit Handler(ProjectEditor& e) : e_(e) { ++e_.depth_; }
        ~Handler() { --e_.depth_; }
        Handler(const Handler&) = delete;
        Handler& operator=(const Handler&) = delete;

    private:
        ProjectEditor& e_;
    };
    struct Pending {
        bool girder = false;
        bool sleeve = false;
        bool reselect = false;
    };
    // True when the commit joins the handler that set it off (it is noted
    // and done by that handler's commit or at its end).
    bool Join(bool girder, bool reselect);
    // The commits noted so far, cleared.
    Pending TakePending();
    bool Outermost() const { return depth_ <= 1; }

private:
    static clsWELKORData& Store();
    static void Resolve(GirderRecord& girder);
    void RefreshOrder();
    void NoteChange(int32_t girId);
    void EditEachOpening(const std::function<void(SleeveRecord&)>& change);

    FloorRecord floor_;
    GirderRecord girder_;
    SleeveRecord sleeve_;
    int32_t depth_ = 0;
    Pending pending_;
    Changes changes_;
};
