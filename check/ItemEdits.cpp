// The commands on the beams and openings of the current floor: added,
// copied, deleted, moved, renamed, sorted, and the list's node state kept
// with each beam.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "ItemEdits.h"
#include "ProjectEditor.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"
#include "data/zKTF5.h"

namespace {

// Adds the id only when the list lacks it, so a beam or floor touched by several items of one
// command is reported once, in the order first met.
void Note(std::vector<int32_t>& ids, int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

} // namespace

// A copy is built from the editor's current beam and its stored openings; otherwise a default beam
// is made with one opening on the current floor. Either way the new beam is selected before the
// view is returned.
EditorView ItemEdits::AddBeam(bool copy)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    int32_t girId = 0;
    if (copy) {
        GirderRecord added = e_.girder_;
        // The copy must not list the source's openings: each gets a copy of its own below. The
        // loop therefore walks the current beam's list, which is left whole.
        added.SlvIDs.Clear();
        girId = store.AddGirder(added, nullptr, false);
        for (int32_t slvId : e_.girder_.SlvIDs) {
            SleeveRecord s;
            if (store.GetSleeve(slvId, s, 0) != 1) continue;
            // The new beam's id has to be known by now, which is why the beam is added before its
            // openings.
            s.GirID = girId;
            view.sleeves.added.push_back(store.AddSleeve(s, nullptr));
        }
    } else {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, e_.floor_.FloorID);
        girId = g.GirID;
        view.sleeves.added.push_back(s.SlvID);
    }
    view.girders.added.push_back(girId);
    view.floors.rewritten.push_back(e_.floor_.FloorID);
    e_.SelectBeam(girId);
    return e_.Changed(std::move(view));
}

// A new opening's joint switch commits the beam before the opening is
// stored: its check is of the new opening as it stands.
EditorView ItemEdits::AddOpening(bool copy)
{
    EditorView view = e_.Idle();
    view.idle = true;
    if (!copy) {
        const bool joint = e_.girder_.JointLF == 1;
        SleeveRecord fresh;
        fresh.FloorID = e_.floor_.FloorID;
        fresh.GirID = e_.girder_.GirID;
        fresh.FigView = 1;
        fresh.HolePos = 0;
        // With a section depth of 600 this gives 300.
        fresh.Henshin = e_.girder_.Sec.D * 0.5;  // the centre at mid-depth
        fresh.JointC = joint ? 1 : 0;
        // The fresh opening takes the current one's place before the joint edit, so that the
        // commit below works on it and not on the opening shown before.
        e_.sleeve_ = fresh;
        if (joint) {
            e_.edits_.EditBeam({BeamField::JointUse, 1});
            // The commit's view replaces the idle one, and the added opening is then noted in it.
            view = e_.edits_.CommitEdit(true, false, true);
        }
    }
    // Stored as the check left it.
    SleeveRecord added = e_.sleeve_;
    const int32_t slvId = e_.Store().AddSleeve(added, nullptr);
    view.sleeves.added.push_back(slvId);
    // The commit's view may name this beam already, hence no plain push.
    Note(view.girders.rewritten, added.GirID);
    e_.SelectOpening(slvId);
    return e_.Changed(std::move(view));
}

// Deletes without asking whether anything may remain; the refusal is decided in
// DeleteSelectedBeams.
EditorView ItemEdits::DeleteBeams(const List1<int32_t>& girIds)
{
    EditorView view;
    // Gathered before the loop, because the openings go with their beams.
    for (int32_t slvId : e_.OpeningsOf(girIds)) view.sleeves.removed.push_back(slvId);
    zKTF5 figure;  // with a figure the store takes the beam's openings along
    for (int32_t girId : girIds) {
        GirderRecord g;
        // The floor is read while the beam still exists; two beams of one floor name it once.
        if (e_.Store().GetGirder(girId, g, 0) == 1) Note(view.floors.rewritten, g.FloorID);
        if (e_.Store().DeleteGirder(girId, &figure) == 1) view.girders.removed.push_back(girId);
    }
    // Done after the last deletion, so that the undo entries are held against what the store still
    // has.
    e_.undo_.DropMissing(e_.Store());
    return e_.Changed(std::move(view));
}

EditorView ItemEdits::DeleteOpenings(const List1<int32_t>& slvIds)
{
    EditorView view;
    zKTF5 figure;
    for (int32_t slvId : slvIds) {
        SleeveRecord s;
        // The opening's record is the source of its beam's id, so it is read before it is deleted.
        if (e_.Store().GetSleeve(slvId, s, 0) == 1) Note(view.girders.rewritten, s.GirID);
        if (e_.Store().DeleteSleeve(slvId, &figure) == 1) view.sleeves.removed.push_back(slvId);
    }
    e_.undo_.DropMissing(e_.Store());
    return e_.Changed(std::move(view));
}

// Only the rows selected are counted: the current beam, or opening, alone
// may be deleted even when it is its floor's, or beam's, last.
std::string ItemEdits::RefusalToDeleteBeams(const List1<int32_t>& girIds) const
{
    // The set drops repeated rows, and id 0 is taken out as no beam. On a floor of three beams,
    // rows 5, 5, 0, 7 count as two and pass, while 5, 7, 9 count as three and are refused.
    std::set<int32_t> beams(girIds.begin(), girIds.end());
    beams.erase(0);
    FloorRecord floor;
    e_.Store().GetFloor(e_.floor_.FloorID, floor, 0);
    if (static_cast<int32_t>(beams.size()) == floor.GirCount()) return "すべての梁は削除できません。";
    return {};
}

// Id 0 in the selection stands for a beam's row and refuses the whole command. Otherwise the
// distinct openings are counted beam by beam, and one beam that would lose all of its openings
// refuses the deletion for the others too: with two openings selected of a beam's two, nothing is
// deleted.
std::string ItemEdits::RefusalToDeleteOpenings(const List1<int32_t>& slvIds) const
{
    if (std::find(slvIds.begin(), slvIds.end(), 0) != slvIds.end())
        return "ウェルコル削除のコマンドで梁は削除できません。";
    const clsWELKORData& store = e_.Store();
    std::map<int32_t, std::set<int32_t>> byBeam;
    for (int32_t slvId : slvIds) {
        SleeveRecord s;
        store.GetSleeve(slvId, s, 0);
        byBeam[s.GirID].insert(slvId);
    }
    for (const auto& [girId, openings] : byBeam) {
        GirderRecord g;
        store.GetGirder(girId, g, 0);
        if (static_cast<int32_t>(openings.size()) == g.SlvCount()) return "梁のすべてのウェルコルを削除することはできません。";
    }
    return {};
}

EditorView ItemEdits::DeleteSelectedBeams(const List1<int32_t>& girIds)
{
    std::string why = RefusalToDeleteBeams(girIds);
    return why.empty() ? DeleteBeams(girIds) : e_.Refused(std::move(why));
}

EditorView ItemEdits::DeleteSelectedOpenings(const List1<int32_t>& slvIds)
{
    std::string why = RefusalToDeleteOpenings(slvIds);
    return why.empty() ? DeleteOpenings(slvIds) : e_.Refused(std::move(why));
}

// The current items are read again: the beam's record now stands under
// its partner's id.
EditorView ItemEdits::MoveBeam(uint8_t direction)
{
    clsWELKORData& store = e_.Store();
    // Asked before the move, while the neighbour is still found from the beam's old place.
    const int32_t movedId = store.GirderNeighbourId(e_.girder_.GirID, direction);
    if (!store.MoveGirder(e_.girder_.GirID, direction)) return e_.Unchanged();
    EditorView view;
    // Both ids now hold another record than before, so both rows are to be shown anew.
    view.girders.rewritten = {e_.girder_.GirID, movedId};
    // The current opening is selected again where there is one; without one, or when it cannot be
    // selected, the beam is selected under its new id.
    if (e_.sleeve_.SlvID == 0 || !e_.SelectOpening(e_.sleeve_.SlvID)) e_.SelectBeam(movedId);
    return e_.Changed(std::move(view));
}

// The marks go to the current floor's beams in store order, the first mark to the first beam.
// Beams of other floors use up no mark, and beams beyond the last mark keep their names.
EditorView ItemEdits::RenameBeams(const List1<std::string>& marks)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    int32_t k = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (g.FloorID != e_.floor_.FloorID) continue;
        if (++k > marks.Count()) break;
        // An unchanged name still uses up its mark, but the beam is neither written nor reported.
        if (marks[k] == g.Name) continue;
        g.Name = marks[k];
        store.SetGirder(g, true);
        view.girders.rewritten.push_back(g.GirID);
    }
    // The editor's current records may be among those renamed, so they are read again from the
    // store.
    e_.Reload();
    return e_.Changed(std::move(view));
}

EditorView ItemEdits::SetCollapsed(int32_t girId, uint8_t state)
{
    GirderRecord g;
    if (e_.Store().GetGirder(girId, g, 0) == 0 || g.Collapsed == state) return e_.Unchanged();
    g.Collapsed = state;
    e_.Store().SetGirder(g, false);
    // The editor holds the current beam apart from the record just stored, so it is given the same
    // state.
    if (g.GirID == e_.girder_.GirID) e_.edits_.EditBeam({BeamField::Collapsed, static_cast<double>(state)});
    EditorView view;
    view.girders.rewritten.push_back(girId);
    return e_.Changed(std::move(view));
}

// Unlike SetCollapsed, this writes and reports each beam of the floor that the store finds, even
// one already in that state.
EditorView ItemEdits::SetAllCollapsed(uint8_t state)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    for (int32_t id : e_.floor_.GirIDs) {
        GirderRecord g;
        if (store.GetGirder(id, g, 0) != 1) continue;
        g.Collapsed = state;
        store.SetGirder(g, false);
        view.girders.rewritten.push_back(id);
    }
    // One reading after the loop brings the current beam in line, in place of an edit for each
    // beam.
    e_.ReloadGirder();
    return e_.Changed(std::move(view));
}

// Sorting gives every beam a new id: the current items are the list's to
// find again.
EditorView ItemEdits::SortBeams(uint8_t key)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    for (int32_t i = 1; i <= store.GetFloorCount(); ++i) {
        FloorRecord f;
        // Here the floor is asked for by its position from 1, not by its id; the id for the sort
        // comes from the record read.
        if (store.GetFloor(i, f, 1) != 1) continue;
        store.SortFloorGirders(f.FloorID, key, nullptr);
        view.floors.rewritten.push_back(f.FloorID);
    }
    // The sort covers the floors in turn, not just the current one, and the old beam ids no longer
    // serve to update single rows, so the list is filled anew.
    view.refill = true;
    return e_.Changed(std::move(view));
}
