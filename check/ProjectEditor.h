#pragma once
// Between the project store and the main window: the current floor, beam
// and opening, the last evaluation of the opening and the choices that
// steer its check. The window shows what the editor holds and hands the
// user's edits to it; an edit is stored once, the opening checked once, and
// the records kept as the store has them. No Qt.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
#include "EditorView.h"
#include "FloorReselect.h"
#include "UndoEntry.h"

class clsWELKORData;
class clsWelkor;

class ProjectEditor {
public:
    // The engine the check asks; tests put scripted answers in its place.
    HoleEngine Engine = HoleEngine::Real();

    // ---- the current items -------------------------------------------------
    // Read-only: every change is one of the commands below.
    const FloorRecord& Floor() const { return floor_; }
    const GirderRecord& Girder() const { return girder_; }
    const SleeveRecord& Sleeve() const { return sleeve_; }
    // Tests reach the records themselves (tests/support/EditorAccess.h).
    struct TestAccess;

    // The opening with its beam (sections resolved) and floor; false, and
    // nothing changed, when the store has no such opening.
    bool SelectOpening(int32_t slvId);
    // The beam with its first opening (none: an empty opening) and floor.
    bool SelectBeam(int32_t girId);
    // The beam and the opening read again, as the store holds them now.
    void Reload();
    // The current beam's sections looked up again (a catalogue that cannot
    // be read leaves them).
    void ResolveSections() { Resolve(girder_); }

    // ---- typed edits of the current beam and floor -------------------------
    // The field set on the current beam with the rules that follow it: the
    // kind's defaults, the default load width, the sections resolved, every
    // opening moved to a new mid-depth or given its typed forces (those
    // openings stored as edits). False when the value is the stored one and
    // there is nothing to commit. The beam itself is not stored here.
    bool EditBeam(const BeamEdit& edit);
    // The same, then the beam committed (CommitEdit: stored as an edit and
    // checked, its rings chosen anew with reselect; it joins a handler that
    // set it off) and the view answered. applied is told once the field is
    // set, before the commit: what a view shows of the new value may set off
    // edits that join this one. While the pages are filled nothing is
    // committed; onlyChanged: the stored value again does nothing at all.
    EditorView SetBeam(const BeamEdit& edit, bool reselect = true, bool onlyChanged = false,
                       const std::function<void()>& applied = {});
    // The current floor as the store holds it under the id; on a floor
    // switch its first beam with that beam's first opening (none: empty
    // ones) become current, never the beam of the floor left.
    void SelectFloor(int32_t floorId);
    // The current floor, as stored, put at a place of the floors' order and
    // stored as an edit.
    void PlaceFloor(int32_t dispOrder);

    // ---- commands on the project's floors, beams and openings ---------------
    // Each stores every record it changes once and answers what it added,
    // removed or rewrote (EditorView::floors, girders, sleeves, refill). None
    // is on the undo list; a deletion drops the entries of the openings it
    // deletes. ProjectEditor_items.cpp, _floors.cpp, _project.cpp, _file.cpp.
    //
    // A beam on the current floor, made current with its first opening:
    // copy, the current beam with copies of its openings; else the default
    // beam with one opening.
    EditorView AddBeam(bool copy);
    // An opening on the current beam, made current: copy, the current one
    // again; else a new one at Lh 0 and mid-depth. joint: the new opening
    // considers the start-end joint, and the beam, committed with its rings
    // chosen anew, uses it (the check's view answered).
    EditorView AddOpening(bool copy, bool joint);
    // The beams with their openings, and the openings; the current items stay.
    EditorView DeleteBeams(const List1<int32_t>& girIds);
    EditorView DeleteOpenings(const List1<int32_t>& slvIds);
    // The current beam one place up (1) or down (2) among its floor's beams;
    // each place keeps its id, so the beam takes its partner's. Idle at
    // either end.
    EditorView MoveBeam(uint8_t direction);
    // The current floor's beams, in the store's order, renamed where the
    // mark given differs.
    EditorView RenameBeams(const List1<std::string>& marks);
    // A beam's node in the list opened (0) or closed (2), and every beam of
    // the current floor's: a view state, stored without marking the project.
    EditorView SetCollapsed(int32_t girId, uint8_t state);
    EditorView SetAllCollapsed(uint8_t state);
    // Every floor's beams in the order of their marks (0) or grid lines (1).
    EditorView SortBeams(uint8_t key);

    // A floor with the defaults of a new project, its default beam and
    // opening; a copy of the current floor with its beams and openings under
    // the name given. The new floor becomes the current one.
    EditorView AddFloor();
    EditorView CopyFloor(const std::string& name);
    // The current floor with its beams and openings.
    EditorView DeleteFloor();
    // The current floor one place right (later) or left in the floors'
    // order, changing places with the floor there; idle at either end.
    EditorView MoveFloor(bool right);

    // The project's name (floor 1, which hands it on to every floor) and the
    // current floor's name; the project floor and the current floor as a
    // dialog edited them.
    EditorView SetProjectName(const std::string& name);
    EditorView SetFloorName(const std::string& name);
    EditorView SetProjectDetail(const FloorRecord& project);
    EditorView SetFloorDetail(const FloorRecord& floor);
    // The design conditions of the project floor, whose pitch factor, load
    // area option and d/D limit every beam of every floor keeps a copy of.
    EditorView SetDesignConditions(const FloorRecord& project);
    // Every opening of the project given its ring anew (stored as the current
    // beam's way of finding forces asks).
    EditorView ReselectAllRings();
    // The study the project is saved with (1 strength diagram, 2 zone): a
    // view of the project, stored without marking it.
    EditorView SetStudyMode(int32_t mode);
    // The project as its file holds it: no unsaved change.
    void MarkSaved();

    // ==== the open project: replaced, or floors inserted from another
    // (ProjectEditor_file.cpp) ===============================================
    // The store read from a project file, completed for its format version,
    // becomes the open project, unmodified; a failure of the completion
    // leaves the open project as it was.
    void OpenProject(std::unique_ptr<clsWELKORData> read, int32_t version);
    // A new project in a store set up as the open one; floor 1 current.
    void NewProject();
    // A new project in the open store, as start-up made it.
    void InitProject();
    // Floors of another project copied in with their beams and openings,
    // everything under new ids: each as a new floor (asFloors: the project
    // floor's header under the source floor's name), else their beams onto
    // the floor given. Ids the source does not hold are passed over.
    EditorView InsertFloors(const clsWELKORData& source, const std::vector<int32_t>& floorIds, bool asFloors,
                            int32_t targetFloorId);
    // A copy of the floor without auxiliary lines, texts and beams.
    static FloorRecord EmptyFloorCopy(const FloorRecord& floor);
    // The open project, for reading: only the editor writes it.
    const clsWELKORData& Project() const { return Store(); }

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
    // One other opening of the current beam brought up to date from its
    // evaluation and, when that changed it, stored (never as an edit).
    void UpdateOther(SleeveRecord& other, bool reselect);
    // The ring the engine proposes for an opening without one.
    bool ProposeRing(SleeveRecord& sleeve) const;
    // The ten strengths (Malh … Quh, n) the check's chart was drawn with,
    // kept from one check to the next; the enlarged chart draws from them,
    // since printing and the floor's re-selection overwrite the engine's
    // shared copy.
    std::array<double, 10> Curve{};
    // The zone table of the current beam as the zone study last got it.
    ZoneTable Zone;
    // The zone study of the current beam: its zone table (typed forces give
    // none: every type fails) and its design load, the beam stored (never as
    // an edit). Answers the applicable diameters and the web's ranks.
    struct ZoneStudied {
        List1<double> dias;
        uint8_t rankOut = 0;
        uint8_t rankIn = 0;
    };
    ZoneStudied StudyZone();

    // ---- the batch re-selection of a floor ----------------------------------------
    // Every opening of the floor in the list's order re-selected on the
    // store but the last, which is loaded as the current opening for the
    // window to re-select where it shows it. shown: the ring list's text
    // before, afterwards as the last check left it. Answers the floor's rows;
    // step is told of each row before its turn, stored of the beams the
    // pass tells of as it stores them (FloorReselect::Run).
    std::vector<FloorReselect::Row> ReselectFloor(int32_t floorId, std::string& shown,
                                                  const FloorReselect::Step& step,
                                                  const FloorReselect::Stored& stored = {});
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
    // The entries of openings the store no longer holds dropped, with a
    // deleted item: undoing them could only step over them.
    void DropDeletedUndo();

    // Showing an item is no edit: the checks it sets off store what they
    // find, and the project keeps the modified flag it had, however the
    // showing ends.
    class Showing {
    public:
        explicit Showing(ProjectEditor& e) : e_(e), was_(e.Project().GetModified()) {}
        ~Showing() { e_.Store().SetModified(was_); }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        ProjectEditor& e_;
        bool was_;
    };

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

    // ==== the store, the opening's typed edits and its check, each edit
    // stored once and checked once, answering what the window shows
    // (ProjectEditor_edits.cpp, _check.cpp, _undo.cpp) =======================
    // The open project's store and the ring catalogue; the window attaches
    // them again whenever the project's store is replaced.
    void Attach(clsWELKORData& store, const clsWelkor& rings);
    // The same with the program's open project and catalogue, when it has one.
    void AttachOpenProject();
    // The installation-zone study: an edit is stored and the zone view shown
    // in place of the check.
    bool ZoneStudy = false;
    // A check under way is not started again by what the window shows of
    // it (the list's rows, the pages' boxes): while set, Check does nothing.
    bool CheckLock = false;
    // The pages are being filled from the records: their handlers' edits
    // follow the filling rules and commit nothing.
    bool Filling = false;

    // Lh (refused at or beyond the beam's length; clearRing: no ring is
    // kept), E, the hole diameter, design force index (MDL, QDL … QDU2) in
    // both its sets, the joint-considered switch and the figure-view switch.
    EditorView SetLh(double lh, bool clearRing = true);
    EditorView SetE(double e);
    EditorView SetDiameter(double dia);
    EditorView SetForce(int index, double value);
    EditorView SetJointConsidered(bool on);
    EditorView SetFigureView(bool on);
    // Entry (from 0; -1 none) of the ring list made the opening's ring.
    EditorView ChooseRing(int32_t entry);
    // The neighbouring ring the pitch is measured to; check: the opening is
    // checked again with it.
    EditorView ChooseNeighbourRing(const std::string& mark, bool check);
    // The ring chosen anew.
    EditorView Reselect();
    // The beam and/or the opening stored as an edit, then checked (or the
    // zone view asked for); joins a handler that set it off.
    EditorView CommitEdit(bool girder, bool sleeve, bool reselect);
    // The same, done now: the edits noted by handlers are in the arguments.
    EditorView Commit(bool girder, bool sleeve, bool reselect);
    struct CheckRequest {
        bool reselect = false;          // the opening's ring chosen anew
        bool reselectOthers = false;    // the same for the beam's other openings
        bool refillNeighbours = true;   // the neighbouring rings listed again
        bool storeChoice = true;        // a ring chosen as the user would is stored
    };
    EditorView Check(const CheckRequest& request);
    // The ring list's entry of the stored ring (-1 none), made the chosen
    // one; checked: its candidate is taken into the opening as a choice of
    // the list would.
    int32_t ShowStoredRing(bool checked);
    // The ring list's entries, the chosen one and the text it shows.
    const std::vector<std::string>& Candidates() const { return marks_; }
    int32_t ChosenEntry() const { return entry_; }
    std::string ShownRing() const;
    // The neighbouring ring as a list shows it without its choice being an
    // edit, and the least pitch to it from own (the opening's ring when empty).
    void NoteNeighbourRing(const std::string& mark) { neighbourRing_ = mark; }
    const std::string& NeighbourRing() const { return neighbourRing_; }
    // The zone study's rings a neighbour may carry: the types of the zone
    // table that may be installed. The ring held becomes the one shown
    // before when still listed, else the first, else none.
    EditorView ZoneNeighbours(const std::string& shownBefore);
    std::string PitchToNeighbour(const std::string& own = {}) const;
    // The check's evaluation emptied; the opening keeps its ring.
    void ClearCheck();

    // The opening of the entry Undo (old) or Redo would apply next; 0 none.
    int32_t UndoTarget(bool old) const;
    // The entry applied when its opening is current and shown (else only
    // stepped over), as the user's own edit of the box, recording nothing.
    EditorView Undo(bool shown = true);
    EditorView Redo(bool shown = true);
    bool CanUndo() const { return UndoPos >= 1; }
    bool CanRedo() const { return UndoPos < UndoCount; }

private:
    clsWELKORData& Store() const;
    EditorView Idle() const;
    EditorView Unchanged() const;
    EditorView ApplyUndo(bool old, bool shown);
    void TakeChoice(const OpeningCheck::Candidates& cands, const OpeningCheck::Choice& choice, bool store,
                    EditorView& view);
    void Judge(const OpeningCheck::Candidates& cands, EditorView& view);
    void RefillNeighbours(EditorView& view);
    void FinishView(EditorView& view) const;

    clsWELKORData* store_ = nullptr;
    const clsWelkor* rings_ = nullptr;
    std::vector<std::string> marks_;
    int32_t entry_ = -1;
    // The opening the ring list was filled for: its shown entry speaks for
    // that opening only, never for one shown after it.
    std::optional<int32_t> listedFor_;
    std::string neighbourRing_;
    bool storedAsEdit_ = false;  // the opening stored as an edit by the command under way
    static void Resolve(GirderRecord& girder);
    void RefreshOrder();
    void ReloadGirder();
    void NoteChange(int32_t girId);
    // A command's view: what it changed, with the modified flag and undo.
    EditorView Changed(EditorView view) const;
    // A floor as read (how: GetFloor's), changed and stored as an edit; the
    // current floor read again.
    EditorView RewriteFloor(int32_t floorId, uint8_t how, const std::function<void(FloorRecord&)>& change);
    List1<int32_t> OpeningsOf(const List1<int32_t>& girIds) const;
    void InsertBeam(const clsWELKORData& source, int32_t girId, int32_t floorId, EditorView& view);
    void EditEachOpening(const std::function<void(SleeveRecord&)>& change);

    FloorRecord floor_;
    GirderRecord girder_;
    SleeveRecord sleeve_;
    int32_t depth_ = 0;
    Pending pending_;
    Changes changes_;
};
