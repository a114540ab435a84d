#pragma once
// The editor as the window's views share it. A view reads what the editor
// holds, sends its edits here and follows the editor's answers, whichever
// view made the edit; no view calls another. The window adds the followers
// as it makes its views, in the order an answer is shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check/BeamEdit.h"
#include "check/EditorView.h"

class ProjectEditor;

// The ring type the zone view shows: its zones (none: kept as shown);
// cleared: nothing shown, the zones and the pitch emptied.
struct ZoneRingShown {
    std::string mark;
    std::optional<std::string> eMax;
    std::optional<std::string> lhMin;
    bool cleared = false;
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
        // An answer of the editor.
        std::function<void(const EditorView&)> answer;
        // A field of the current beam was committed and its answer shown.
        std::function<void(BeamField)> beamCommitted;
        // An edit of the opening's Lh or E (the edits undo records)
        // answered, shown or not: whether undo and redo are possible, the
        // values stored.
        std::function<void(const EditorView&)> recorded;
        // The zone view shows another ring type.
        std::function<void(const ZoneRingShown&)> zoneRing;
    };

    explicit EditSession(ProjectEditor& editor) : editor_(editor) {}
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    // 1 strength-diagram study, 2 installation-zone study.
    int32_t studyMode = 1;

    const ProjectEditor& Editor() const { return editor_; }
    // The pages are being filled from the records: handlers store nothing.
    bool Filling() const;
    // The same, set while code fills a view.
    bool& FillingFlag();
    // The editor for a command whose answer the caller shows itself, set
    // for the study on show.
    ProjectEditor& Edit();

    // A handler run as one edit: the commits of the handlers it sets off
    // join its own; what is left of them committed and shown at its end.
    void Run(const std::function<void()>& handler);
    // An edit sent to the editor; its answer shown by every follower.
    EditorView Send(const std::function<EditorView(ProjectEditor&)>& edit);
    // A field of the current beam set and the beam committed
    // (ProjectEditor::SetBeam): the views follow the new value, the sender's
    // own (shown) last, before the commit's answer.
    EditorView SetBeam(const BeamEdit& edit, const std::function<void()>& shown = {}, bool reselect = true,
                       bool onlyChanged = false);
    // The current beam committed as it stands, unless the pages are being
    // filled: its answer shown by every follower.
    EditorView CommitBeam(bool reselect);
    // An answer shown by every follower.
    void Show(const EditorView& view);
    // A field of the beam shown anew (the study switched): the views follow it.
    void ShowBeam(BeamField field);
    // The answer of an edit of the opening's Lh or E: the views follow it.
    void ShowRecorded(const EditorView& view);
    // The ring type the zone view shows: the views follow it.
    void ShowZoneRing(const ZoneRingShown& ring);

    void Follow(Follower follower) { followers_.push_back(std::move(follower)); }

private:
    ProjectEditor& editor_;
    std::vector<Follower> followers_;
};
