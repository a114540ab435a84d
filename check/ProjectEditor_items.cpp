// The commands on the beams and openings of the current floor: added,
// copied, deleted, moved, renamed, sorted, and the list's node state kept
// with each beam.
#include <algorithm>
#include <utility>

#include "ProjectEditor.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"
#include "data/zKTF5.h"

namespace {

// Carries out each command on the store, then answers with an EditorView naming the records added,
// removed or rewritten. Changed comes last on that path, because it reads the modified flag and
// the undo state as the command left them. The editor's floor_, girder_ and sleeve_ are copies
// apart from the store's records, so a command that touches the current item mostly selects it or
// reads it again. Note enters an id once, however many openings of one beam are deleted together.
void Note(std::vector<int32_t>& ids, int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

} // namespace

EditorView ProjectEditor::Changed(EditorView view) const
{
    view.modified = Store().GetModified();
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
    return view;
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

// Resolve works on the local record, so girder_ is replaced only by a finished one; a beam the
// store no longer finds leaves the old copy standing.
void ProjectEditor::ReloadGirder()
{
    GirderRecord g;
    if (Store().GetGirder(girder_.GirID, g, 0) != 1) return;
    Resolve(g);
    girder_ = std::move(g);
}

EditorView ProjectEditor::AddBeam(bool copy)
{
    clsWELKORData& store = Store();
    EditorView view;
    int32_t girId = 0;
    if (copy) {
        GirderRecord added = girder_;
        // The copied record still lists the source beam's openings; they are stored below as new
        // ones under the new beam's id.
        added.SlvIDs.Clear();
        girId = store.AddGirder(added, nullptr, false);
        for (int32_t slvId : girder_.SlvIDs) {
            SleeveRecord s;
            if (store.GetSleeve(slvId, s, 0) != 1) continue;
            s.GirID = girId;
            view.sleeves.added.push_back(store.AddSleeve(s, nullptr));
        }
    } else {
        GirderRecord g;
        SleeveRecord s;
        // Fills in both records, whose new ids are read back: a default beam comes with one
        // opening.
        modDummy::AddDefaultGirder(g, s, floor_.FloorID);
        girId = g.GirID;
        view.sleeves.added.push_back(s.SlvID);
    }
    view.girders.added.push_back(girId);
    view.floors.rewritten.push_back(floor_.FloorID);
    view.refill = true;
    SelectBeam(girId);
    return Changed(std::move(view));
}

// A new opening's joint switch commits the beam before the opening is
// stored: its check is of the new opening as it stands.
EditorView ProjectEditor::AddOpening(bool copy, bool joint)
{
    EditorView view = Idle();
    view.idle = true;
    if (!copy) {
        SleeveRecord fresh;
        fresh.FloorID = floor_.FloorID;
        fresh.GirID = girder_.GirID;
        fresh.FigView = 1;
        fresh.HolePos = 0;
        // A beam 600 deep gets its opening's centre at 300.
        fresh.Henshin = girder_.Sec.D * 0.5;  // the centre at mid-depth
        fresh.JointC = joint ? 1 : 0;
        sleeve_ = fresh;
        if (joint) {
            EditBeam({BeamField::JointUse, 1});
            view = CommitEdit(true, false, true);
        }
    }
    // Stored as the check left it.
    SleeveRecord added = sleeve_;
    const int32_t slvId = Store().AddSleeve(added, nullptr);
    view.sleeves.added.push_back(slvId);
    // Noted rather than pushed, as the view from CommitEdit may already name this beam.
    Note(view.girders.rewritten, added.GirID);
    view.refill = true;
    SelectOpening(slvId);
    return Changed(std::move(view));
}

EditorView ProjectEditor::DeleteBeams(const List1<int32_t>& girIds)
{
    EditorView view;
    // Gathered before the loop, since a deleted beam can no longer be asked for its openings.
    for (int32_t slvId : OpeningsOf(girIds)) view.sleeves.removed.push_back(slvId);
    zKTF5 figure;  // with a figure the store takes the beam's openings along
    for (int32_t girId : girIds) {
        GirderRecord g;
        if (Store().GetGirder(girId, g, 0) == 1) Note(view.floors.rewritten, g.FloorID);
        if (Store().DeleteGirder(girId, &figure) == 1) view.girders.removed.push_back(girId);
    }
    // Must follow the deletions, because it asks the store which openings remain, and precede
    // Changed. With entries for openings 4, 7 and 4 at position 2, deleting 7 keeps two entries
    // and puts the position at 1.
    DropDeletedUndo();
    view.refill = true;
    return Changed(std::move(view));
}

EditorView ProjectEditor::DeleteOpenings(const List1<int32_t>& slvIds)
{
    EditorView view;
    zKTF5 figure;
    for (int32_t slvId : slvIds) {
        SleeveRecord s;
        if (Store().GetSleeve(slvId, s, 0) == 1) Note(view.girders.rewritten, s.GirID);
        if (Store().DeleteSleeve(slvId, &figure) == 1) view.sleeves.removed.push_back(slvId);
    }
    DropDeletedUndo();
    view.refill = true;
    return Changed(std::move(view));
}

// The current items are read again: the beam's record now stands under
// its partner's id.
EditorView ProjectEditor::MoveBeam(uint8_t direction)
{
    clsWELKORData& store = Store();
    // Asked before the move, while girder_.GirID still names the beam being moved.
    const int32_t movedId = store.GirderNeighbourId(girder_.GirID, direction);
    if (!store.MoveGirder(girder_.GirID, direction)) return Unchanged();
    EditorView view;
    view.girders.rewritten = {girder_.GirID, movedId};
    view.refill = true;
    // The opening is tried first, by its own id. With none current (0), or when that selection
    // fails, the beam is selected by movedId, as the old id now names its partner.
    if (sleeve_.SlvID == 0 || !SelectOpening(sleeve_.SlvID)) SelectBeam(movedId);
    return Changed(std::move(view));
}

EditorView ProjectEditor::RenameBeams(const List1<std::string>& marks)
{
    clsWELKORData& store = Store();
    EditorView view;
    int32_t k = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (g.FloorID != floor_.FloorID) continue;
        // k counts the current floor's beams only, while i runs over all floors: with beams on
        // floors 1, 2, 2 and floor 2 current, marks[1] goes to the second beam. Beams beyond the
        // last mark keep their names.
        if (++k > marks.Count()) break;
        if (marks[k] == g.Name) continue;
        g.Name = marks[k];
        store.SetGirder(g, true);
        view.girders.rewritten.push_back(g.GirID);
    }
    view.refill = true;
    Reload();
    return Changed(std::move(view));
}

EditorView ProjectEditor::SetCollapsed(int32_t girId, uint8_t state)
{
    GirderRecord g;
    if (Store().GetGirder(girId, g, 0) == 0 || g.Collapsed == state) return Unchanged();
    g.Collapsed = state;
    Store().SetGirder(g, false);
    // The editor's copy takes the state too, or a later store of girder_ would bring the old one
    // back.
    if (g.GirID == girder_.GirID) EditBeam({BeamField::Collapsed, static_cast<double>(state)});
    EditorView view;
    view.girders.rewritten.push_back(girId);
    return Changed(std::move(view));
}

EditorView ProjectEditor::SetAllCollapsed(uint8_t state)
{
    clsWELKORData& store = Store();
    EditorView view;
    for (int32_t id : floor_.GirIDs) {
        GirderRecord g;
        if (store.GetGirder(id, g, 0) != 1) continue;
        g.Collapsed = state;
        store.SetGirder(g, false);
        view.girders.rewritten.push_back(id);
    }
    ReloadGirder();
    return Changed(std::move(view));
}

// Sorting gives every beam a new id: the current items are the list's to
// find again.
EditorView ProjectEditor::SortBeams(uint8_t key)
{
    clsWELKORData& store = Store();
    EditorView view;
    // Runs over all floors by position, not just the current one; the id to sort by comes from the
    // record read.
    for (int32_t i = 1; i <= store.GetFloorCount(); ++i) {
        FloorRecord f;
        if (store.GetFloor(i, f, 1) != 1) continue;
        store.SortFloorGirders(f.FloorID, key, nullptr);
        view.floors.rewritten.push_back(f.FloorID);
    }
    view.refill = true;
    return Changed(std::move(view));
}
