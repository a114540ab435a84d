// The beam list following the editor's answers: the rows of each beam or
// opening a command added, removed or rewrote, found by id; the floor's
// rows written anew only when the answer asks for it and names nothing the
// list can place (a file opened, the beams sorted, another floor).
#include <QSignalBlocker>
#include <algorithm>
#include <climits>
#include <unordered_set>

#include "BeamList.h"
#include "app/EditSession.h"
#include "app/FlagScope.h"
#include "app/modMain_grid.h"
#include "check/EditorView.h"
#include "check/ProjectEditor.h"
#include "data/clsWELKORData.h"
#include "platform/widgets/VSFlexGrid.h"

void BeamList::Follow(bool& selecting)
{
    selecting_ = &selecting;
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) { Answer(view); };
    session_.Follow(std::move(follower));
}

void BeamList::FollowStored()
{
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        if (!view.idle) ShowStored(view);
    };
    follower.checked = [this](const EditorView& view) { ShowChecked(view); };
    session_.Follow(std::move(follower));
}

void BeamList::RewriteCurrentBeam()
{
    if (grid_->Row() > 0 && !session_.Editor().Filling()) Rewrite(session_.Editor().Girder(), session_.studyMode);
}

// The rows of every beam the edit stored, each rewritten once. The store
// keeps the openings in position order: an edited Lh may have moved its
// row, which is made current again without being shown anew.
void BeamList::ShowStored(const EditorView& view)
{
    const ProjectEditor& editor = session_.Editor();
    for (int32_t girId : view.beams) {
        if (editor.Filling()) break;
        if (girId == editor.Girder().GirID) {
            RewriteCurrentBeam();
            continue;
        }
        GirderRecord other;
        if (editor.Project().GetGirder(girId, other, 0) == 1) Rewrite(other, session_.studyMode);
    }
    if (view.movedOpening <= 0) return;
    const int32_t row = OpeningRow(view.movedOpening);
    if (row > 0 && row != grid_->Row()) {
        const QSignalBlocker quiet(grid_);
        grid_->SetRow(row);
    }
}

// A check outside an edit: a ring chosen as the user would is an edit of
// its own, whose rows the list shows; a re-selection asked for shows the
// beam's rows with its node open.
void BeamList::ShowChecked(const EditorView& view)
{
    const ProjectEditor& editor = session_.Editor();
    if (view.reselected) {
        Rewrite(editor.Girder(), session_.studyMode);
        if (const int32_t beamRow = BeamRow(editor.Girder().GirID); beamRow > 0) grid_->SetIsCollapsed(beamRow, 0);
    } else if (view.ringStored) {
        RewriteCurrentBeam();
    }
}

void BeamList::Refill()
{
    bool none = false;
    const FlagScope selecting(selecting_ ? *selecting_ : none, true);
    Fill(session_.Editor().Floor().FloorID, session_.studyMode);
}

// The rows of the floor shown can take the answer's changes one by one.
bool BeamList::Placeable(const EditorView& view) const
{
    if (!view.floors.added.empty() || !view.floors.removed.empty()) return false;
    if (shownFloor_ != session_.Editor().Floor().FloorID) return false;
    return view.girders.Any() || view.sleeves.Any();
}

void BeamList::Answer(const EditorView& view)
{
    if (ownNode_) return;
    if (view.refill && !Placeable(view)) {
        Refill();
        return;
    }
    if (!view.girders.Any() && !view.sleeves.Any()) return;
    const clsWELKORData& store = session_.Editor().Project();
    const int32_t current = grid_->Row();
    const Ids before = At(current) ? *At(current) : Ids{};
    // The beams whose openings came or went, taken before any row moves.
    std::vector<int32_t> rewrite = view.girders.rewritten;
    for (int32_t slvId : view.sleeves.removed)
        if (const int32_t girId = BeamOf(OpeningRow(slvId)); girId > 0) rewrite.push_back(girId);
    for (int32_t slvId : view.sleeves.added) {
        SleeveRecord s;
        if (store.GetSleeve(slvId, s, 0) == 1) rewrite.push_back(s.GirID);
    }
    int32_t renumberFrom = INT_MAX;
    for (int32_t girId : view.girders.removed) {
        if (const int32_t row = BeamRow(girId); row > 0) renumberFrom = std::min(renumberFrom, row);
        RemoveBeam(girId);
    }
    const std::unordered_set<int32_t> added(view.girders.added.begin(), view.girders.added.end());
    for (int32_t girId : view.girders.added) {
        if (BeamRow(girId) > 0) continue;
        AddBeam(girId);
        if (const int32_t row = BeamRow(girId); row > 0) renumberFrom = std::min(renumberFrom, row);
    }
    std::unordered_set<int32_t> done(view.girders.removed.begin(), view.girders.removed.end());
    for (int32_t girId : rewrite)
        if (!added.count(girId) && done.insert(girId).second) RewriteBeam(girId);
    if (renumberFrom != INT_MAX) modMain::RenumberBeams(*grid_, renumberFrom);
    ReenterRow(current, before);
}

void BeamList::RemoveBeam(int32_t girId)
{
    const int32_t row = BeamRow(girId);
    if (row <= 0) return;
    const int32_t end = BlockEnd(row);
    grid_->RemoveRows(row, end - row);
    rows_.erase(rows_.begin() + row, rows_.begin() + std::min<std::size_t>(rows_.size(), end));
    Renote();
}

// A beam of the floor shown, in its place in the store's order.
void BeamList::AddBeam(int32_t girId)
{
    GirderRecord g;
    if (session_.Editor().Project().GetGirder(girId, g, 0) != 1 || g.FloorID != shownFloor_) return;
    const int32_t at = PlaceOf(girId);
    const int32_t mode = session_.studyMode;
    const int32_t count = 1 + (mode == 1 ? g.SlvCount() : 0);
    grid_->InsertRows(at, count);
    if (rows_.size() < static_cast<std::size_t>(at)) rows_.resize(static_cast<std::size_t>(at));
    rows_.insert(rows_.begin() + at, static_cast<std::size_t>(count), Ids{});
    modMain::WriteGirderRows(*grid_, at, g, NumberAt(at), mode, [this](int32_t row, int32_t gid, int32_t sid) {
        rows_[static_cast<std::size_t>(row)] = Ids{gid, sid};
    });
    Renote();
}

// In place when the beam keeps its count of openings; otherwise its rows
// are made as many first and written whole.
void BeamList::RewriteBeam(int32_t girId)
{
    const int32_t row = BeamRow(girId);
    GirderRecord g;
    if (row <= 0 || session_.Editor().Project().GetGirder(girId, g, 0) != 1) return;
    const int32_t mode = session_.studyMode;
    const int32_t have = BlockEnd(row) - row - 1;
    const int32_t need = mode == 1 ? g.SlvCount() : 0;
    if (have == need) {
        Rewrite(g, mode);
        return;
    }
    const auto from = static_cast<std::size_t>(row + 1 + std::min(have, need));
    if (need > have) {
        grid_->InsertRows(static_cast<int32_t>(from), need - have);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(from), static_cast<std::size_t>(need - have), Ids{});
    } else {
        grid_->RemoveRows(static_cast<int32_t>(from), have - need);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from),
                    rows_.begin() + static_cast<std::ptrdiff_t>(from) + (have - need));
    }
    modMain::WriteGirderRows(*grid_, row, g, NumberAt(row), mode, [this](int32_t r, int32_t gid, int32_t sid) {
        rows_[static_cast<std::size_t>(r)] = Ids{gid, sid};
    });
    Renote();
}

// The row after the beam's last opening row.
int32_t BeamList::BlockEnd(int32_t beamRow) const
{
    const int32_t girId = BeamAt(beamRow);
    int32_t r = beamRow + 1;
    while (r < grid_->Rows() && static_cast<std::size_t>(r) < rows_.size() && rows_[static_cast<std::size_t>(r)].slvId != 0 &&
           rows_[static_cast<std::size_t>(r)].girId == girId)
        ++r;
    return r;
}

// The running number of a beam standing at beamRow: one more than the beams above.
int32_t BeamList::NumberAt(int32_t beamRow) const
{
    int32_t number = 1;
    for (int32_t r = 2; r < beamRow && static_cast<std::size_t>(r) < rows_.size(); ++r)
        if (rows_[static_cast<std::size_t>(r)].girId != 0 && rows_[static_cast<std::size_t>(r)].slvId == 0) ++number;
    return number;
}

// The row before which a new beam stands: that of the next beam of its
// floor in the store's order, or the end.
int32_t BeamList::PlaceOf(int32_t girId) const
{
    const clsWELKORData& store = session_.Editor().Project();
    bool after = false;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (g.GirID == girId) after = true;
        else if (after && g.FloorID == shownFloor_)
            if (const int32_t row = BeamRow(g.GirID); row > 0) return row;
    }
    return grid_->Rows();
}

// As a refill keeps the current row's place, the record now standing there
// is entered (or the last row's when the list became shorter).
void BeamList::ReenterRow(int32_t row, Ids before)
{
    if (row < 2) return;
    const int32_t target = std::min(row, grid_->Rows() - 1);
    const Ids* now = At(target);
    if (target < 2 || (now && now->girId == before.girId && now->slvId == before.slvId && grid_->Row() == target)) return;
    bool none = false;
    const FlagScope selecting(selecting_ ? *selecting_ : none, true);
    if (grid_->Row() == target) grid_->SetRow(-1);
    grid_->SetRow(target);
}
