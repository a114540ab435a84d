#pragma once
// The editor as the window's views share it: the one door of their edits.
// A view reads what the editor holds, sends each edit through one of the
// typed calls below and follows the answers, whichever view made the edit;
// no view calls another or holds another's widget. The window adds the
// followers as it makes its views, in the order an answer is shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/ZoneTable.h"
#include "check/BeamEdit.h"
#include "check/EditorView.h"
#include "check/FlagHold.h"
#include "check/FloorReselect.h"
#include "common/List1.h"

class ProjectEditor;

// The ring type the zone view shows: its zones (none: kept as shown);
// cleared: nothing shown, the zones and the pitch emptied.
struct ZoneRingShown {
    std::string mark;
    std::optional<std::string> eMax;
    std::optional<std::string> lhMin;
    bool cleared = false;
};

// The zone study of the current beam as the editor ran it: the applicable
// diameters and the web's ranks; the zone table is the editor's.
struct ZoneStudyShown {
    List1<double> dias;
    uint8_t rankOut = 0;
    uint8_t rankIn = 0;
};

class EditSession {
public:
    // What a view does as the editor changes; any may be left empty.
    struct Follower {
        // An edit set off by a handler opens (true) and closes (false).
        std::function<void(bool opens)> edit;
        // A field of the current beam was set, before its commit: what the
        // view shows of it (and the edits that sets off join the commit).
        std::function<void(BeamField)> beamSet;
        // The answer of an edit (an idle one too: each follower passes it by).
        std::function<void(const EditorView&)> answer;
        // A check of the current opening outside an edit (the item shown,
        // the ring chosen anew, a neighbouring ring chosen); reselected is
        // set when the user asked for the ring anew.
        std::function<void(const EditorView&)> checked;
        // A field of the current beam was committed and its answer shown.
        std::function<void(BeamField)> beamCommitted;
        // An edit of the opening's Lh or E, or its undo or redo (the edits
        // undo records), answered before the answer is shown: whether undo
        // and redo are possible, the values stored, a refusal.
        std::function<void(const EditorView&)> recorded;
        // The zone study of the current beam ran: the zone view, the
        // neighbours and the design load follow it.
        std::function<void(const ZoneStudyShown&)> zoneStudied;
        // The zone view shows another ring type.
        std::function<void(const ZoneRingShown&)> zoneRing;
        // The window shows the inputs of a study (1 strength, 2 zone).
        std::function<void(int32_t mode)> studyShown;
    };

    explicit EditSession(ProjectEditor& editor) : editor_(editor) {}
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // 1 strength-diagram study, 2 installation-zone study.
    int32_t studyMode = 1;

    const ProjectEditor& Editor() const { return editor_; }
    // The pages are being filled from the records: handlers store nothing.
    bool Filling() const;
    // Set while code fills a view, for the hold's scope.
    [[nodiscard]] FlagHold HoldFilling();
    // Set while a check is shown, for the hold's scope: what showing it sets
    // off checks nothing.
    [[nodiscard]] FlagHold HoldCheckLock();

    // A handler run as one edit: the commits of the handlers it sets off
    // join its own; what is left of them committed and shown at its end.
    void Run(const std::function<void()>& handler);

    // ---- the typed calls ------------------------------------------------
    // An edit sent to the editor; its answer shown by every follower.
    EditorView Send(const std::function<EditorView(ProjectEditor&)>& edit);
    // An edit of Lh or E, or its undo or redo: the followers told what was
    // recorded, then the answer shown unless refused or idle.
    EditorView Record(const std::function<EditorView(ProjectEditor&)>& edit);
    // A field of the current beam set and the beam committed
    // (OpeningEdits::SetBeam): the views follow the new value, the sender's
    // own (shown) last, before the commit's answer.
    EditorView SetBeam(const BeamEdit& edit, const std::function<void()>& shown = {}, bool reselect = true,
                       bool onlyChanged = false);
    // A field of the current beam set without its commit, which follows
    // (CommitBeam); false when the value is the stored one.
    bool EditBeam(const BeamEdit& edit);
    // The current beam committed as it stands, unless the pages are being
    // filled: its answer shown by every follower.
    EditorView CommitBeam(bool reselect);
    // The current opening committed as it stands, unless the pages are
    // being filled.
    EditorView CommitOpening();
    // The current opening checked, unless a check is shown already; the
    // answer shown by the followers' checked.
    EditorView Check(bool reselect, bool reselectOthers, bool refillNeighbours);
    // The ring chosen anew as the user asks: shown as a check, reselected.
    EditorView Reselect();
    // The neighbouring ring the pitch is measured to; in the strength study
    // the opening checked again with it unless a check is shown already.
    EditorView ChooseNeighbour(const std::string& mark);
    // The zone study of the current beam run and followed (zoneStudied).
    void StudyZone();
    // The zone study's rings a neighbour may carry, the one shown before
    // kept when still listed.
    EditorView ZoneNeighbours(const std::string& shownBefore);
    // The neighbouring ring as a list shows it, not an edit.
    void NoteNeighbourRing(const std::string& mark);
    // The ring list's entry of the stored ring, made the chosen one
    // (EditorCheck::ShowStoredRing).
    int32_t ShowStoredRing(bool checked);
    // The current beam's sections looked up again.
    void ResolveSections();
    // The undo history emptied.
    void ClearUndo();
    // The floor's openings re-selected on the store (EditorCheck::ReselectFloor).
    std::vector<FloorReselect::Row> ReselectFloor(std::string& shown, const FloorReselect::Step& step,
                                                  const FloorReselect::Stored& stored);

    // ---- what the followers are handed ------------------------------------
    // An answer shown by every follower.
    void Show(const EditorView& view);
    // A field of the beam shown anew (the study switched): the views follow it.
    void ShowBeam(BeamField field);
    // The ring type the zone view shows: the views follow it.
    void ShowZoneRing(const ZoneRingShown& ring);
    // The inputs of a study shown: each view lays itself out.
    void ShowStudy(int32_t mode);

    void Follow(Follower follower) { followers_.push_back(std::move(follower)); }

private:
    // The writable editor, for the typed calls above alone.
    ProjectEditor& Edit();
    void ShowChecked(const EditorView& view);

    ProjectEditor& editor_;
    std::vector<Follower> followers_;
};
