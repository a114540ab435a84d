/*
 * Lists the floors of a second project file and passes the ticked ones to an insert function. The
 * two public ways of building the dialog differ in that function, which calls a ProjectEditor
 * directly or goes through an EditSession; the rest is shared. pmtd_CallMain lends the source
 * project for the time the window is open, FillFloorList makes a row for a floor and keeps its ID
 * there, and cmdOK_Click collects the IDs and runs the insertion before closing. Design and
 * Form_Resize use the same distances and must be changed together.
 */
#include "dlgInsert.h"

#include <QGroupBox>
#include <QRadioButton>

#include "Centre.h"
#include "DialogKit.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kWidth = 8700;  // outer twips, as designed
constexpr int32_t kHeight = 5400;
constexpr int32_t kGridLeft = 120;  // in fraList
constexpr int32_t kGridTop = 300;
constexpr int32_t kColWidths[] = {300, 300, 1200, 1200};

} // namespace

// The stored function holds a reference to the editor, so the editor must outlive the dialog. The
// same goes for the session in the next constructor.
dlg挿入::dlg挿入(ProjectEditor& editor, QWidget* owner)
    : dlg挿入(
          [&editor](const clsWELKORData& source, const std::vector<int32_t>& ids, bool asFloors, int32_t floorId) {
              editor.Files().InsertFloors(source, ids, asFloors, floorId);
          },
          owner)
{
}

dlg挿入::dlg挿入(EditSession& session, QWidget* owner)
    : dlg挿入(
          [&session](const clsWELKORData& source, const std::vector<int32_t>& ids, bool asFloors, int32_t floorId) {
              session.Send([&](ProjectEditor& e) { return e.Files().InsertFloors(source, ids, asFloors, floorId); });
          },
          owner)
{
}

dlg挿入::dlg挿入(Insert insert, QWidget* owner) : FormBase("dlg挿入"), insert_(std::move(insert)), owner_(owner)
{
    using DialogKit::OnClicked;
    SetBorderStyle(2);
    SetCaption("ファイルの挿入");
    if (owner_ != nullptr) setWindowIcon(owner_->window()->windowIcon());
    Design();
    SetWidth(kWidth);
    SetHeight(kHeight);
    OnClicked(cmdOK, this, &dlg挿入::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlg挿入::cmdCancel_Click);
    OnClicked(cmdSelectAll, this, &dlg挿入::cmdSelectAll_Click);
    OnClicked(cmdCancelAll, this, &dlg挿入::cmdCancelAll_Click);
    // Only the check boxes can be edited.
    connect(grdList, &VSFlexGrid::BeforeEdit, this, [](int32_t, int32_t col, bool& cancel) {
        Guard::Run([&] {
            // Column 1 holds the ticks. Names and beam counts are for reading, so an edit there is
            // cancelled before it starts.
            if (col != 1) cancel = true;
        });
    });
}

dlg挿入::~dlg挿入() = default;

void dlg挿入::Design()
{
    using DialogKit::Q, DialogKit::Place, DialogKit::Named, DialogKit::Button;
    fraList = Named(new QGroupBox(Q("挿入するファイルの内容"), this), "fraList");
    // With the outer size of 8700 by 5400 the frame is 4400 by 4650 and the grid 3900 by 3650. The
    // grid ends at 3950, which leaves room for the two buttons at 4150.
    Place(fraList, 120, 120, kWidth - 4300, kHeight - 750);
    grdList = Named(new VSFlexGrid(fraList), "grdList");
    Place(grdList, kGridLeft, kGridTop, kWidth - 4300 - 500, kHeight - 750 - 1000);
    grdList->SetCols(4);
    grdList->SetRows(1);
    grdList->SetFixedRows(1);
    grdList->SetFixedCols(1);
    grdList->SetEditable(VSFlexGrid::flexEDKbdMouse);
    grdList->SetSelectionMode(VSFlexGrid::flexSelectionByRow);
    for (int32_t c = 0; c < 4; ++c) grdList->SetColWidth(c, kColWidths[c]);
    grdList->SetTextMatrix(0, 2, "階名称");
    grdList->SetTextMatrix(0, 3, "梁データ数");
    cmdSelectAll = Button(fraList, "cmdSelectAll", "すべて選択 ", 120, kHeight - 750 - 500, 1560);
    cmdCancelAll = Button(fraList, "cmdCancelAll", "すべて解除 ", 120 + 1700, kHeight - 750 - 500, 1560);

    fraOpt = Named(new QGroupBox(Q("挿入方法"), this), "fraOpt");
    Place(fraOpt, kWidth - 4100, 120, 3900, 1260);
    optMode[0] = Named(new QRadioButton(Q("階を追加してデータを挿入"), fraOpt), "optMode0");
    Place(optMode[0], 240, 360, 3480, 300);
    optMode[1] = Named(new QRadioButton(Q("現在開いている階にデータを挿入"), fraOpt), "optMode1");
    Place(optMode[1], 240, 780, 3480, 300);

    cmdOK = Button(this, "cmdOK", "&OK", kWidth - 3500, kHeight - 1200, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", kWidth - 1800, kHeight - 1200, 1335);
    SetCancelButton(cmdCancel);
    setTabOrder(optMode[0], optMode[1]);
}

void dlg挿入::pmtd_CallMain(const clsWELKORData& source, int32_t vlngFloorID, int32_t& rlngResult)
{
    result_ = 2;
    // A borrowed pointer: the source has to live until this call returns, and the pointer is
    // cleared after Show so that it can't be used later.
    source_ = &source;
    floorId_ = vlngFloorID;
    CentreOver(*this, owner_);
    Show(1, owner_);
    source_ = nullptr;
    rlngResult = result_;
}

void dlg挿入::Form_Load()
{
    if (owner_ != nullptr) setWindowIcon(owner_->window()->windowIcon());
    FillFloorList();
    // The first method is the one chosen when the dialog opens.
    optMode[0]->setChecked(true);
    optMode[0]->setFocus();
}

// One row per source floor in the order of its tabs.
void dlg挿入::FillFloorList()
{
    VSFlexGrid& g = *grdList;
    // Cuts the grid back to its heading, so a second load does not add to the old rows.
    g.SetRows(1);
    if (source_ == nullptr) return;
    const int32_t count = source_->GetFloorCount();
    for (int32_t p = 1; p <= count; ++p) {
        for (int32_t i = 1; i <= count; ++i) {
            FloorRecord f;
            // For position p the floors are searched until one has that DispOrder. Two floors with
            // orders 2 and 1 give the second floor first. A floor whose order lies outside 1 to
            // count gets no row, and of two with the same order the first is listed.
            if (source_->GetFloor(i, f, 1) != 1 || f.DispOrder != p) continue;
            g.SetRows(g.Rows() + 1);
            const int32_t r = g.Rows() - 1;
            g.SetCell(VSFlexGrid::flexcpChecked, r, 1, VSFlexGrid::flexChecked);
            g.SetTextMatrix(r, 2, f.FloorName);
            g.SetTextMatrix(r, 3, NumText::FromDouble(f.GirCount()));
            // TickedFloors returns this ID, so the row's place in the grid need not match the
            // floor's index in the source.
            g.SetRowData(r, f.FloorID);
            break;
        }
    }
}

void dlg挿入::SetAllTicks(bool ticked)
{
    for (int32_t r = 1; r < grdList->Rows(); ++r)
        grdList->SetCell(VSFlexGrid::flexcpChecked, r, 1, ticked ? VSFlexGrid::flexChecked : VSFlexGrid::flexUnchecked);
}

void dlg挿入::cmdSelectAll_Click() { SetAllTicks(true); }
void dlg挿入::cmdCancelAll_Click() { SetAllTicks(false); }

std::vector<int32_t> dlg挿入::TickedFloors() const
{
    std::vector<int32_t> ids;
    // Starts below the heading row. The IDs come out in row order, which is the tab order of the
    // source.
    for (int32_t r = 1; r < grdList->Rows(); ++r) {
        if (zQJComProc::SafeCLng(grdList->Cell(VSFlexGrid::flexcpChecked, r, 1)) != VSFlexGrid::flexChecked) continue;
        ids.push_back(zQJComProc::SafeCLng(grdList->RowData(r)));
    }
    return ids;
}

void dlg挿入::cmdOK_Click()
{
    const std::vector<int32_t> ids = TickedFloors();
    // With nothing ticked the dialog stays open and result_ stays 2, so the user can tick a floor
    // or cancel.
    if (ids.empty()) {
        modMain::MsgError("挿入する階が選択されていません。");
        return;
    }
    // The third argument is true for adding new floors and false for inserting into the open
    // floor, whose ID comes last. If the insertion throws, the two lines below are skipped and the
    // result stays 2.
    if (source_ != nullptr) insert_(*source_, ids, optMode[0]->isChecked(), floorId_);
    result_ = 1;
    Unload();
}

void dlg挿入::cmdCancel_Click() { Unload(); }

void dlg挿入::resizeEvent(QResizeEvent* e)
{
    FormBase::resizeEvent(e);
    Form_Resize();
}

// Each placement on its own; one that cannot be made is skipped.
void dlg挿入::Form_Resize()
{
    using DialogKit::Place, DialogKit::MoveTo, DialogKit::LeftOf, DialogKit::TopOf, DialogKit::WidthOf,
          DialogKit::HeightOf;
    const double w = Width(), h = Height();
    // The frame goes first because the sizes of its grid and buttons are read back from it.
    // Likewise cmdCancelAll follows cmdSelectAll, and cmdOK takes its top from cmdCancel. Widening
    // the form from 8700 to 9700 makes the frame 5400 wide and moves the options from 4600 to
    // 5600.
    Place(fraList, 120, 120, w - 4300, h - 750);
    const double listW = WidthOf(fraList), listH = HeightOf(fraList);
    Place(grdList, LeftOf(grdList), TopOf(grdList), listW - 500, listH - 1000);
    MoveTo(fraOpt, w - 4100, 120);
    MoveTo(cmdSelectAll, LeftOf(cmdSelectAll), listH - 500);
    MoveTo(cmdCancelAll, LeftOf(cmdSelectAll) + 1700, TopOf(cmdSelectAll));
    MoveTo(cmdCancel, w - 1800, h - 1200);
    MoveTo(cmdOK, w - 3500, TopOf(cmdCancel));
}
