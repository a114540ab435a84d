// The beam and opening commands: adding, copying and deleting beams and
// openings of the floor shown, singly or as the rows selected in the list
// (every floor keeps one beam and every beam one opening); the order and
// the view of the list.
#include "ItemCommands.h"

#include <utility>
#include <vector>

#include "EditSession.h"
#include "FlagScope.h"
#include "UndoCommands.h"
#include "check/EditorView.h"
#include "check/ProjectEditor.h"
#include "app/list/BeamList.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

// Puts the first visible row back; a failure leaves the list where it is.
void RestoreTopRow(VSFlexGrid& g, int32_t top)
{
    try {
        g.SetTopRow(top);
    } catch (...) {
    }
}

void BringIntoView(VSFlexGrid& g)
{
    const int32_t row = g.Row();
    if (row < g.TopRow() || row > g.BottomRow()) g.SetTopRow(row);
}

} // namespace

// The list follows the answer with the new beam's rows; its row is made current.
void ItemCommands::AddGirder(bool copy)
{
    int32_t girId = 0;
    p_.session.Send([&](ProjectEditor& e) {
        EditorView view = e.Items().AddBeam(copy);
        girId = e.Girder().GirID;  // before the list, following, enters the row it keeps
        return view;
    });
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.list.view.Grid()->SetRow(p_.list.view.BeamRow(girId));
    }
    BringIntoView(*p_.list.view.Grid());
}

void ItemCommands::AddSleeve(bool copy)
{
    VSFlexGrid& g = *p_.list.view.Grid();
    const int32_t top = g.TopRow();
    int32_t slvId = 0, girId = 0;
    p_.session.Send([&](ProjectEditor& e) {
        EditorView view = e.Items().AddOpening(copy);
        slvId = e.Sleeve().SlvID;  // before the list, following, enters the row it keeps
        girId = e.Girder().GirID;
        return view;
    });
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        if (const int32_t row = p_.list.view.OpeningRow(slvId); row > 0) g.SetRow(row);
    }
    if (const int32_t beamRow = p_.list.view.BeamRow(girId); beamRow > 0)
        g.SetIsCollapsed(beamRow, VSFlexGrid::flexOutlineExpanded);
    RestoreTopRow(g, top);
    const int32_t row = g.Row();
    if (row < 0) return;
    if (p_.list.view.BeamAt(row) > 0) p_.focusFirst(false);
    else if (p_.list.view.OpeningAt(row) > 0) p_.focusFirst(true);
}

void ItemCommands::DeleteGirders()
{
    const clsWELKORData& store = p_.session.Editor().Project();
    VSFlexGrid& g = *p_.list.view.Grid();
    List1<int32_t> ids;
    const bool current = g.SelectedRows() < 2;  // the rule is the selection's
    if (current) {
        const std::string& name = p_.session.Editor().Girder().Name;
        if (modMain::MsgQuestion("梁 「" + name + "」 を削除してもよろしいですか？") == 7) return;
        ids.Add(p_.session.Editor().Girder().GirID);
    } else {
        for (int32_t i = 0; i < g.SelectedRows(); ++i) {
            const int32_t row = g.SelectedRow(i);
            int32_t girId = p_.list.view.BeamAt(row);
            SleeveRecord sleeve;
            if (girId == 0 && store.GetSleeve(p_.list.view.OpeningAt(row), sleeve, 0) == 1) girId = sleeve.GirID;
            ids.Add(girId);
        }
        zQJComProc::SortUniqueLng(ids);
        List1<int32_t> none;
        none.Add(0);
        zQJComProc::RemoveLngList(ids, none);
        if (const std::string why = p_.session.Editor().Items().RefusalToDeleteBeams(ids); !why.empty()) {
            modMain::MsgError(why);
            return;
        }
        if (modMain::MsgQuestion("現在選択している梁 " + NumText::FromDouble(ids.Count()) + " 本を削除してもよろしいですか？") ==
            7)
            return;
    }
    const int32_t top = g.TopRow();
    p_.undo.ShowUndoTools(p_.session.Send([&](ProjectEditor& e) {
        return current ? e.Items().DeleteBeams(ids) : e.Items().DeleteSelectedBeams(ids);
    }));
    RestoreTopRow(g, top);
}

void ItemCommands::DeleteSleeves()
{
    VSFlexGrid& g = *p_.list.view.Grid();
    List1<int32_t> ids;
    const bool current = g.SelectedRows() <= 1;  // the rules are the selection's
    if (current) {
        if (modMain::MsgQuestion("現在選択しているウェルコルを削除してもよろしいですか？") == 7) return;
        ids.Add(p_.session.Editor().Sleeve().SlvID);
    } else {
        for (int32_t i = 0; i < g.SelectedRows(); ++i) ids.Add(p_.list.view.OpeningAt(g.SelectedRow(i)));
        if (const std::string why = p_.session.Editor().Items().RefusalToDeleteOpenings(ids); !why.empty()) {
            modMain::MsgError(why);
            return;
        }
        if (modMain::MsgQuestion("現在選択している " + NumText::FromDouble(ids.Count()) +
                                 " 個のウェルコルを削除してもよろしいですか？") == 7)
            return;
    }
    const int32_t top = g.TopRow();
    p_.undo.ShowUndoTools(p_.session.Send([&](ProjectEditor& e) {
        return current ? e.Items().DeleteOpenings(ids) : e.Items().DeleteSelectedOpenings(ids);
    }));
    RestoreTopRow(g, top);
}

// ---- order and view ----------------------------------------------------------------

// The current beam one place up (1) or down (2) in the store's order; its
// opening's row (in the zone study, where the list has none, its own row)
// is current again and in view.
void ItemCommands::MoveCurrentGirder(uint8_t direction)
{
    // Each place in the store keeps its identifier: the beam took its
    // partner's. The editor's items are read before the list, following,
    // enters the row it keeps.
    int32_t movedId = 0, slvId = 0;
    const EditorView moved = p_.session.Send([&](ProjectEditor& e) {
        EditorView view = e.Items().MoveBeam(direction);
        movedId = e.Girder().GirID;
        slvId = e.Sleeve().SlvID;
        return view;
    });
    if (moved.idle) return;
    int32_t row = slvId > 0 ? p_.list.view.OpeningRow(slvId) : 0;
    if (row <= 0) row = p_.list.view.BeamRow(movedId);
    if (row <= 0) return;
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.list.view.Grid()->SetRow(row);
    }
    if (row < p_.list.view.Grid()->TopRow() || row > p_.list.view.Grid()->BottomRow()) p_.list.view.Grid()->SetTopRow(row);
}

void ItemCommands::SetAllCollapsed(uint8_t state)
{
    p_.session.Send([state](ProjectEditor& e) { return e.Items().SetAllCollapsed(state); });
    p_.list.view.Grid()->Outline(state == 0 ? 1 : 0);
    SelectRowById(p_.session.Editor().Girder().GirID);
}

void ItemCommands::SortAllFloors(uint8_t key)
{
    p_.session.Send([key](ProjectEditor& e) { return e.Items().SortBeams(key); });
}

void ItemCommands::SelectRowById(int32_t girId)
{
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.list.view.Grid()->SetRow(p_.list.view.BeamRow(girId));
    }
    p_.list.rowSelecting = false;
    const int32_t row = p_.list.view.Grid()->Row();
    if (row < p_.list.view.Grid()->TopRow() || row > p_.list.view.Grid()->BottomRow()) p_.list.view.Grid()->SetTopRow(row);
}

