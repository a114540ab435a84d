#pragma once
// What the window shows after one of the editor's commands: the check
// panel, the ring list and its chosen entry, the neighbouring ring and the
// pitch to it, the chart's strengths, the beams whose rows changed, the
// floors, beams and openings a command added, removed or rewrote, and
// whether undo and redo are possible. The window copies it into its widgets
// and changes nothing of the editor's records. No Qt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "OpeningCheck.h"

// The records of one kind a command added, removed or rewrote, by id.
struct RecordChanges {
    std::vector<int32_t> added;
    std::vector<int32_t> removed;
    std::vector<int32_t> rewritten;
    bool Any() const { return !added.empty() || !removed.empty() || !rewritten.empty(); }
};

struct EditorView {
    // The opening was checked; its panel, ring list and chart follow.
    bool checked = false;
    // Nothing to check (the beam has no length): the panel is emptied.
    bool cleared = false;
    // The installation-zone study: the zone view is shown instead.
    bool zone = false;
    // Nothing to show: the edit changed nothing, or joined the handler
    // that set it off (shown with that handler's commit).
    bool idle = false;
    // The edit was refused (an Lh beyond the beam, a deletion of every
    // beam of a floor): nothing changed; refusal says why, as the user is
    // told ("" where the caller tells it itself).
    bool refused = false;
    std::string refusal;

    OpeningCheck::Panel panel;
    // The ring list's entries and the one selected (-1 none).
    std::vector<std::string> candidates;
    int32_t chosen = -1;
    // Computed forces: whether the re-select buttons are enabled; none: as they are.
    std::optional<bool> reselectEnabled;
    // The rings a neighbour may carry, when refilled; none: the list stays.
    std::optional<std::vector<std::string>> neighbourRings;
    // The neighbouring ring chosen ("" none) and the least pitch to it,
    // shown after the panel; none: the panel's pitch stays.
    std::string neighbourRing;
    std::optional<std::string> pitch;
    // The chart's strengths and the checks of the design forces made.
    std::array<double, 10> curve{};
    std::array<std::optional<bool>, 5> caseJudge;
    // The ring a user would have chosen was stored as an edit.
    bool ringStored = false;
    // The commit chose the rings of the beam's openings anew.
    bool reselected = false;

    // The beams whose rows to rewrite, and whether the current beam was
    // stored as an edit (its pages' fields shown again as stored).
    std::vector<int32_t> beams;
    bool beamEdited = false;
    // An opening whose Lh was stored: the list keeps it in position order,
    // so its row may have moved; the row made current again (0 none).
    int32_t movedOpening = 0;

    // A command on the project's records: the floors, beams and openings it
    // changed; refill: the floor's rows of the list are written anew, for
    // what the list cannot place by id (another floor shown, new ids, the
    // study switched); the project's modified flag after it.
    RecordChanges floors;
    RecordChanges girders;
    RecordChanges sleeves;
    bool refill = false;
    bool modified = false;

    // Undo and redo.
    bool canUndo = false;
    bool canRedo = false;
    // An undone or redone entry: its kind (1 Lh, 2 E; 0 none applied) and value.
    int32_t undoKind = 0;
    double undoValue = 0.0;
};
