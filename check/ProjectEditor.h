#pragma once
// Between the project store and the main window, the open project as a
// document: the attached store, the current floor, beam and opening, the
// state of the opening's check and the undo list. Its state is read through
// const getters; every change is a command of one of its command sets:
//   Edits()       the opening's and the beam's typed edits, undo and redo;
//   Check()       the check of the current opening, the zone study and the
//                 batch re-selection of a floor;
//   Items()       beams and openings added, deleted, moved, renamed, sorted;
//   Floors()      floors added, copied, deleted and moved;
//   ProjectWide() the project's names, details, conditions, study, print
//                 flags and modified flag;
//   Files()       the project replaced, saved, or floors inserted.
// An edit is stored once, the opening checked once, and the records kept
// as the store has them. No Qt.
#include <array>
#include <cstdint>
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
#include "EditorCheck.h"
#include "EditorView.h"
#include "FileEdits.h"
#include "FlagHold.h"
#include "FloorEdits.h"
#include "ItemEdits.h"
#include "OpeningEdits.h"
#include "ProjectEdits.h"
#include "UndoHistory.h"

class clsWELKORData;
class clsWelkor;

class ProjectEditor {
public:
    ProjectEditor() = default;
    ProjectEditor(const ProjectEditor&) = delete;
    ProjectEditor& operator=(const ProjectEditor&) = delete;

    // The engine the check asks; tests put scripted answers in its place.
    const HoleEngine& Engine() const { return engine_; }
    void SetEngine(HoleEngine engine) { engine_ = std::move(engine); }

    // ---- the open project ------------------------------------------------
    // The open project's store and the ring catalogue; the window attaches
    // them again whenever the project's store is replaced.
    void Attach(clsWELKORData& store, const clsWelkor& rings);
    // The same with the program's open project and catalogue, when it has one.
    void AttachOpenProject();
    // The open project, for reading: only the editor writes it.
    const clsWELKORData& Project() const { return Store(); }

    // ---- the current items -------------------------------------------------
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
    // The current floor as the store holds it under the id; on a floor
    // switch its first beam with that beam's first opening (none: empty
    // ones) become current, never the beam of the floor left.
    void SelectFloor(int32_t floorId);
    // The beam and the opening read again, as the store holds them now.
    void Reload();
    // The current beam's sections looked up again (a catalogue that cannot
    // be read leaves them).
    void ResolveSections() { Resolve(girder_); }

    // ---- how edits are taken -------------------------------------------------
    // The pages are being filled from the records: their handlers' edits
    // follow the filling rules and commit nothing.
    bool Filling() const { return filling_; }
    // The installation-zone study: an edit is stored and the zone view shown
    // in place of the check.
    bool ZoneStudy() const { return zoneStudy_; }
    void SetZoneStudy(bool on) { zoneStudy_ = on; }
    // A check under way is not started again by what the window shows of
    // it (the list's rows, the pages' boxes): while locked, a check does
    // nothing.
    bool CheckLocked() const { return checkLock_; }

    // A flag of the editor set for the length of a scope and put back as it
    // was on every way out.
    using FlagHold = ::FlagHold;
    [[nodiscard]] FlagHold HoldFilling(bool value = true) { return {filling_, value}; }
    [[nodiscard]] FlagHold HoldCheckLock(bool value = true) { return {checkLock_, value}; }

    // The undo list of the opening's Lh and E edits.
    const UndoHistory& History() const { return undo_; }

    // Showing an item is no edit: the checks it sets off store what they
    // find, and the project keeps the modified flag it had, however the
    // showing ends.
    class Showing {
    public:
        explicit Showing(ProjectEditor& e);
        ~Showing();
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
    Pending TakePending() { return std::exchange(pending_, Pending{}); }
    bool Outermost() const { return depth_ <= 1; }

    // ---- the command sets ---------------------------------------------------------
    OpeningEdits& Edits() { return edits_; }
    EditorCheck& Check() { return check_; }
    const EditorCheck& Check() const { return check_; }
    ItemEdits& Items() { return items_; }
    const ItemEdits& Items() const { return items_; }
    FloorEdits& Floors() { return floors_; }
    ProjectEdits& ProjectWide() { return project_; }
    FileEdits& Files() { return files_; }

    // The check's request, kept under its old name for the callers.
    using CheckRequest = EditorCheck::Request;

private:
    friend class OpeningEdits;
    friend class EditorCheck;
    friend class ItemEdits;
    friend class FloorEdits;
    friend class ProjectEdits;
    friend class FileEdits;

    clsWELKORData& Store() const;
    static void Resolve(GirderRecord& girder);

    // ---- storing (the command sets') ------------------------------------------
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
    void NoteChange(int32_t girId);
    void RefreshOrder();
    void ReloadGirder();

    // ---- answers -------------------------------------------------------------------
    // The view's parts every answer carries: the ring list, the neighbour,
    // the curve and undo.
    void FinishView(EditorView& view) const;
    EditorView Idle() const;
    // Nothing to show: the edit changed nothing.
    EditorView Unchanged() const;
    // A command's view: what it changed, with the modified flag and undo.
    EditorView Changed(EditorView view) const;
    // Refused, with the reason shown to the user; nothing changed.
    EditorView Refused(std::string why) const;
    List1<int32_t> OpeningsOf(const List1<int32_t>& girIds) const;

    clsWELKORData* store_ = nullptr;
    const clsWelkor* rings_ = nullptr;
    HoleEngine engine_ = HoleEngine::Real();
    FloorRecord floor_;
    GirderRecord girder_;
    SleeveRecord sleeve_;
    bool filling_ = false;
    bool zoneStudy_ = false;
    bool checkLock_ = false;
    int32_t depth_ = 0;
    Pending pending_;
    Changes changes_;
    UndoHistory undo_;

    // The state of the opening's check: the last evaluation with every
    // candidate ring and the result of the candidate shown; the ring list
    // and its chosen entry; the neighbouring ring; the chart's strengths;
    // the zone table.
    modDummy::HoleEvaluation evaluation_;
    int32_t candidateTotal_ = 0;
    CalcResult result_;
    std::array<double, 10> curve_{};
    ZoneTable zone_;
    std::vector<std::string> marks_;
    int32_t entry_ = -1;
    // The opening the ring list was filled for: its shown entry speaks for
    // that opening only, never for one shown after it.
    std::optional<int32_t> listedFor_;
    std::string neighbourRing_;
    bool storedAsEdit_ = false;  // the opening stored as an edit by the command under way

    OpeningEdits edits_{*this};
    EditorCheck check_{*this};
    ItemEdits items_{*this};
    FloorEdits floors_{*this};
    ProjectEdits project_{*this};
    FileEdits files_{*this};
};
