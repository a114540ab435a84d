// The beam and opening commands: adding, copying and deleting beams and
// openings of the floor shown, singly or as the rows selected in the list.
// Every floor keeps one beam and every beam one opening.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "FlagScope.h"
#include "frmMain.h"
#include "UndoCommands.h"
#include "app/pages/BeamPage.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

// Puts the first visible row back; a failure leaves the list where it is.
void RestoreTopRow(VSFlexGrid& g, int32_t top)
{
    try {
        // The row number was taken before the list was refilled, so after a deletion it may lie
        // past the rows that are left.
        g.SetTopRow(top);
    } catch (...) {
    }
}

void BringIntoView(VSFlexGrid& g)
{
    const int32_t row = g.Row();
    // Scrolls only when the row is out of sight, and then puts it at the top: with rows 10 to 20
    // showing, row 25 becomes the top row while row 15 moves nothing.
    if (row < g.TopRow() || row > g.BottomRow()) g.SetTopRow(row);
}

// The selected openings grouped by their beam, beams in the order first met.
using SleeveGroups = std::vector<std::pair<int32_t, List1<int32_t>>>;

// A linear search keeps the beams in the order first met. The pairs (5, 11), (7, 12), (5, 13) give
// beam 5 with 11 and 13, then beam 7 with 12.
void AddToGroup(SleeveGroups& groups, int32_t girId, int32_t slvId)
{
    for (auto& [id, sleeves] : groups) {
        if (id != girId) continue;
        sleeves.Add(slvId);
        return;
    }
    List1<int32_t> sleeves;
    sleeves.Add(slvId);
    groups.emplace_back(girId, std::move(sleeves));
}

} // namespace

void frmMain::AddGirder(bool copy)
{
    Edit().AddBeam(copy);
    const int32_t girId = Editor.Girder().GirID;  // refilling the list loads the row it keeps
    {
        // While RowSelecting is set, EnterBeamRow and EnterOpeningRow skip the input checks that
        // could cancel the move, so an unfinished item does not hold the list on its old row.
        FlagScope selecting(RowSelecting, true);
        RefreshGirList("");
        grdGirList->SetRow(FindGirderRow(girId));
    }
    BringIntoView(*grdGirList);
}

void frmMain::AddSleeve(bool copy)
{
    VSFlexGrid& g = *grdGirList;
    const int32_t top = g.TopRow();
    Session.Show(Edit().AddOpening(copy, beam_->chk端部->isChecked()));
    // Refilling the list loads the row it keeps: the new ids are taken first.
    const int32_t slvId = Editor.Sleeve().SlvID;
    const int32_t girId = Editor.Girder().GirID;
    {
        FlagScope selecting(RowSelecting, true);
        RefreshGirList("");
        // Without a row for the new opening, the list stays on the row the refill chose.
        if (const int32_t row = FindSleeveRow(slvId); row > 0) g.SetRow(row);
    }
    // The opening's row lies under its beam, so the beam is expanded to show it.
    if (const int32_t beamRow = FindGirderRow(girId); beamRow > 0)
        g.SetIsCollapsed(beamRow, VSFlexGrid::flexOutlineExpanded);
    // Comes after the row change and the expansion, as either may scroll the list.
    RestoreTopRow(g, top);
    const int32_t row = g.Row();
    if (row < 0) return;
    // Focus follows the row that is current in the end: a beam row leads to the beam page, an
    // opening row to the opening page.
    if (GirList->BeamAt(row) > 0) zQJCtlProc::SafeSetFocus(beam_->cboGirType);
    else if (GirList->OpeningAt(row) > 0) zQJCtlProc::SafeSetFocus(Opening().txtHolePos);
}

void frmMain::DeleteGirders()
{
    const clsWELKORData& store = Editor.Project();
    VSFlexGrid& g = *grdGirList;
    List1<int32_t> ids;
    // With fewer than two rows selected, the editor's current beam is meant, even when an
    // opening's row is the current one.
    if (g.SelectedRows() < 2) {
        if (modMain::MsgQuestion("梁 「" + Editor.Girder().Name + "」 を削除してもよろしいですか？") == 7) return;
        ids.Add(Editor.Girder().GirID);
    } else {
        for (int32_t i = 0; i < g.SelectedRows(); ++i) {
            const int32_t row = g.SelectedRow(i);
            int32_t girId = GirList->BeamAt(row);
            SleeveRecord sleeve;
            // An opening's row stands for its beam. If the store does not find the opening, the id
            // stays 0 and is taken out below.
            if (girId == 0 && store.GetSleeve(GirList->OpeningAt(row), sleeve, 0) == 1) girId = sleeve.GirID;
            ids.Add(girId);
        }
        // A beam selected together with its openings comes in several times. Rows giving 4, 4 and
        // 6 become 4 and 6, so both the comparison with the floor's beam count and the number in
        // the question count beams, not rows.
        zQJComProc::SortUniqueLng(ids);
        List1<int32_t> none;
        none.Add(0);
        zQJComProc::RemoveLngList(ids, none);
        FloorRecord floor;
        store.GetFloor(Editor.Floor().FloorID, floor, 0);
        if (ids.Count() == floor.GirCount()) {
            modMain::MsgError("すべての梁は削除できません。");
            return;
        }
        if (modMain::MsgQuestion("現在選択している梁 " + NumText::FromDouble(ids.Count()) + " 本を削除してもよろしいですか？") ==
            7)
            return;
    }
    // Read before the deletion and the refill change the rows.
    const int32_t top = g.TopRow();
    Undos->ShowUndoTools(Edit().DeleteBeams(ids));
    {
        FlagScope selecting(RowSelecting, true);
        RefreshGirList("");
    }
    RestoreTopRow(g, top);
}

void frmMain::DeleteSleeves()
{
    const clsWELKORData& store = Editor.Project();
    VSFlexGrid& g = *grdGirList;
    List1<int32_t> ids;
    if (g.SelectedRows() <= 1) {
        if (modMain::MsgQuestion("現在選択しているウェルコルを削除してもよろしいですか？") == 7) return;
        ids.Add(Editor.Sleeve().SlvID);
    } else {
        SleeveGroups groups;
        for (int32_t i = 0; i < g.SelectedRows(); ++i) {
            // One beam row in the selection refuses the whole command; nothing has been deleted by
            // then.
            const int32_t slvId = GirList->OpeningAt(g.SelectedRow(i));
            if (slvId == 0) {
                modMain::MsgError("ウェルコル削除のコマンドで梁は削除できません。");
                return;
            }
            SleeveRecord sleeve;
            store.GetSleeve(slvId, sleeve, 0);
            AddToGroup(groups, sleeve.GirID, slvId);
        }
        for (const auto& [girId, sleeves] : groups) {
            GirderRecord girder;
            store.GetGirder(girId, girder, 0);
            // Counted for each beam by itself: of a beam with three openings two may go, but
            // selecting all three stops the command, whatever was selected on other beams. The ids
            // gathered so far are simply dropped, as the deletion comes after the loop and the
            // question.
            if (sleeves.Count() == girder.SlvCount()) {
                modMain::MsgError("梁のすべてのウェルコルを削除することはできません。");
                return;
            }
            for (int32_t slvId : sleeves) ids.Add(slvId);
        }
        if (modMain::MsgQuestion("現在選択している " + NumText::FromDouble(ids.Count()) +
                                 " 個のウェルコルを削除してもよろしいですか？") == 7)
            return;
    }
    const int32_t top = g.TopRow();
    Undos->ShowUndoTools(Edit().DeleteOpenings(ids));
    RefreshGirList("");
    RestoreTopRow(g, top);
}
