// The beam list's grid as designed, its rows' ids and its events.
#include "BeamList.h"

#include "app/EditSession.h"
#include "app/WindowCommands.h"
#include "app/modMain_grid.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "controls/Guarded.h"
#include "data/GirderRecord.h"
#include "platform/widgets/VSFlexGrid.h"

BeamList::BeamList(QWidget* parent, EditSession& session, const WindowCommands& commands)
    : grid_(new VSFlexGrid(parent)), session_(session), commands_(commands)
{
    grid_->setObjectName(QStringLiteral("grdGirList"));
    Design();
    Connect();
}

// The grid is its parent's to delete: no event may reach a view that is gone.
BeamList::~BeamList()
{
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
}

void BeamList::Design()
{
    VSFlexGrid& g = *grid_;
    g.SetCols(33);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    static const char* const kRow0[] = {"",     "印刷",       "梁ID",   "",       "構造",     "種別", "梁符号",
                                        "通り", "サイズ",     "材質",   "RCはり成", "左サイズ", "左材質",
                                        "左RCはり成", "長さ Lo", "継手距離"};
    for (int c = 0; c < 16; ++c) g.SetTextMatrix(0, c, kRow0[c]);
    for (int c = 16; c < 33; ++c) g.SetTextMatrix(0, c, NumText::FromDouble(c - 1));
    g.SetTextMatrix(1, 6, "孔径");
    g.SetTextMatrix(1, 7, "型式");
    g.SetTextMatrix(1, 8, "孔位置 Lh");
    g.SetTextMatrix(1, 9, "高さ E");
    // The size column holds a built-up size, "BH-600x250x12x19.5".
    static const int32_t kWidth[] = {345, 495, 495, 300, 495, 1095, 855, 855, 1800, 900, 900};
    for (int c = 0; c < 33; ++c) {
        g.SetColWidth(c, c <= 10 ? kWidth[c] : 900);
        g.SetFixedAlignment(c, VSFlexGrid::flexAlignCenterCenter);
    }
    // Shown by default: 0, 3, 6, 7, 8, 9 and 14.
    for (int c = 0; c < 33; ++c) g.SetColHidden(c, !(c == 0 || c == 3 || (c >= 6 && c <= 9) || c == 14));
    g.SetOutlineCol(3);
    g.SetOutlineBar(VSFlexGrid::flexOutlineBarSymbols);
    g.SetEditable(VSFlexGrid::flexEDKbdMouse);
    g.SetSelectionMode(VSFlexGrid::flexSelectionByRow);
    g.SetAllowUserResizing(true);
}

void BeamList::Connect()
{
    VSFlexGrid* g = grid_;
    connections_ = {
        QObject::connect(g, &VSFlexGrid::BeforeRowColChange, g,
                         [this](int32_t, int32_t, int32_t newRow, int32_t, bool& cancel) {
                             Guard::Run([&] { BeforeRowColChange(newRow, cancel); });
                         }),
        QObject::connect(g, &VSFlexGrid::BeforeEdit, g,
                         [this](int32_t row, int32_t col, bool& cancel) {
                             Guard::Run([&] { BeforeEdit(row, col, cancel); });
                         }),
        QObject::connect(g, &VSFlexGrid::ValidateEdit, g,
                         [this](int32_t row, int32_t col, bool& cancel) {
                             Guard::Run([&] { ValidateEdit(row, col, cancel); });
                         }),
        QObject::connect(g, &VSFlexGrid::AfterEdit, g,
                         [this](int32_t row, int32_t col) { Guard::Run([&] { AfterEdit(row, col); }); }),
        QObject::connect(g, &VSFlexGrid::BeforeCollapse, g,
                         [this](int32_t row, int32_t state, bool&) { Guard::Run([&] { BeforeCollapse(row, state); }); }),
        QObject::connect(g, &VSFlexGrid::MouseUp, g,
                         [this](int button, int shift, float, float) { Guard::Run([&] { MouseUp(button, shift); }); }),
        QObject::connect(g, &VSFlexGrid::KeyDown, g,
                         [this](int& keyCode, int shift) { Guard::Run([&] { KeyDown(keyCode, shift); }); }),
    };
}

// ---- rows and ids ------------------------------------------------------------------

void BeamList::Clear()
{
    rows_.clear();
    beamRows_.clear();
    openingRows_.clear();
}

void BeamList::Note(int32_t row, int32_t girId, int32_t slvId)
{
    if (row < 0) return;
    const auto at = static_cast<std::size_t>(row);
    if (rows_.size() <= at) rows_.resize(at + 1);
    // A row rewritten with another opening: the old one no longer stands here.
    const Ids old = rows_[at];
    if (old.slvId != 0 && old.slvId != slvId) {
        if (auto it = openingRows_.find(old.slvId); it != openingRows_.end() && it->second == row)
            openingRows_.erase(it);
    }
    rows_[at] = Ids{girId, slvId};
    if (slvId != 0) openingRows_[slvId] = row;
    else beamRows_[girId] = row;
}

void BeamList::Fill(int32_t floorId, int32_t calcMode)
{
    Clear();
    shownFloor_ = floorId;
    modMain::FillGirderList(*grid_, floorId, false, calcMode,
                            [this](int32_t row, int32_t girId, int32_t slvId) { Note(row, girId, slvId); });
    modMain::FitNumberColumn(*grid_);
}

void BeamList::Rewrite(const GirderRecord& girder, int32_t calcMode)
{
    modMain::RewriteGirderRows(*grid_, BeamRow(girder.GirID), girder, calcMode,
                               [this](int32_t row, int32_t girId, int32_t slvId) { Note(row, girId, slvId); });
}

// The maps made again from the rows' ids, as rows came or went.
void BeamList::Renote()
{
    beamRows_.clear();
    openingRows_.clear();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Ids& ids = rows_[r];
        if (ids.girId == 0) continue;
        if (ids.slvId != 0) openingRows_[ids.slvId] = static_cast<int32_t>(r);
        else beamRows_[ids.girId] = static_cast<int32_t>(r);
    }
}

// Rows the list no longer has (emptied by code) show nothing.
const BeamList::Ids* BeamList::At(int32_t row) const
{
    if (row < 0 || row >= grid_->Rows() || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

int32_t BeamList::Shown(const std::unordered_map<int32_t, int32_t>& rows, int32_t id) const
{
    const auto it = rows.find(id);
    if (id == 0 || it == rows.end() || At(it->second) == nullptr) return 0;
    return it->second;
}

int32_t BeamList::BeamRow(int32_t girId) const { return Shown(beamRows_, girId); }
int32_t BeamList::OpeningRow(int32_t slvId) const { return Shown(openingRows_, slvId); }

int32_t BeamList::BeamAt(int32_t row) const
{
    const Ids* ids = At(row);
    return ids && ids->slvId == 0 ? ids->girId : 0;
}

int32_t BeamList::OpeningAt(int32_t row) const
{
    const Ids* ids = At(row);
    return ids ? ids->slvId : 0;
}

int32_t BeamList::BeamOf(int32_t row) const
{
    const Ids* ids = At(row);
    return ids ? ids->girId : 0;
}

// ---- events ---------------------------------------------------------------------------

bool BeamList::RevealOpening(int32_t slvId)
{
    const int32_t row = OpeningRow(slvId);
    if (row <= 0) return false;
    VSFlexGrid& g = *grid_;
    g.SetRow(row);
    if (const int32_t beamRow = BeamRow(BeamOf(row)); beamRow > 0 && g.IsCollapsed(beamRow) != 0)
        g.SetIsCollapsed(beamRow, 0);
    if (row < g.TopRow() || row > g.BottomRow()) g.SetTopRow(row);
    return g.Row() == row;
}

void BeamList::BeforeRowColChange(int32_t newRow, bool& cancel)
{
    if (newRow < 2) return;
    if (grid_->RowOutlineLevel(newRow) != 0) {
        if (host_.enterOpening) host_.enterOpening(newRow, OpeningAt(newRow), cancel);
    } else if (host_.enterBeam) {
        host_.enterBeam(newRow, BeamAt(newRow), cancel);
    }
}

// Only the diameter, Lh and E of an opening and the length of a beam are
// typed in the list.
void BeamList::BeforeEdit(int32_t row, int32_t col, bool& cancel) const
{
    cancel = true;
    if (row < 2) return;
    const bool opening = grid_->RowOutlineLevel(row) != 0;
    if (opening ? (col == 6 || col == 8 || col == 9) : col == 14) cancel = false;
}

void BeamList::ValidateEdit(int32_t row, int32_t col, bool& cancel)
{
    if (row < 2 || col != 8 || grid_->RowOutlineLevel(row) == 0 || !host_.validateLh) return;
    host_.validateLh(row, cancel);
}

void BeamList::AfterEdit(int32_t row, int32_t col)
{
    if (row < 2 || !host_.edited) return;
    const bool opening = grid_->RowOutlineLevel(row) != 0;
    const std::string typed = grid_->TextMatrix(row, col);
    if (opening && col == 6) host_.edited(row, Cell::HoleDiameter, typed);
    else if (opening && col == 8) host_.edited(row, Cell::Lh, typed);
    else if (opening && col == 9) host_.edited(row, Cell::E, typed);
    else if (!opening && col == 14) host_.edited(row, Cell::Span, typed);
}

void BeamList::BeforeCollapse(int32_t row, int32_t state)
{
    if (row < 2) return;
    const int32_t girId = BeamAt(row);
    if (girId <= 0) return;
    const bool outer = ownNode_;
    ownNode_ = true;
    session_.Send([&](ProjectEditor& e) { return e.Items().SetCollapsed(girId, static_cast<uint8_t>(state)); });
    ownNode_ = outer;
}

void BeamList::MouseUp(int button, int shift)
{
    if (button == 2 && shift == 0 && commands_.popUp) commands_.popUp("PopUp2");
}

void BeamList::KeyDown(int keyCode, int shift)
{
    const int32_t row = grid_->Row();
    if (row <= 0 || keyCode != 13 || shift != 0 || !commands_.focusPage) return;
    if (BeamAt(row) > 0) commands_.focusPage(false);
    else if (OpeningAt(row) > 0) commands_.focusPage(true);
}
