// Shape, content, cell properties, outline, current cell and view of the
// grid. Painting is in VSFlexGrid_paint.cpp, mouse and keys in
// VSFlexGrid_input.cpp.
#include "VSFlexGrid.h"
#include "GridIndex.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>

#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "platform/ui/Twips.h"

namespace {

using GridIndex::U;

// Sizes are narrowed to the signed type used for rows and columns, so that an expression such as
// size - 1 can reach -1 on an empty list instead of wrapping round.
int32_t Count(std::size_t n)
{
    return static_cast<int32_t>(n);
}

// Turns a value written through SetCell into cell text. Integers and doubles both go through
// NumText as a double, booleans become the words True and False, and a kind not listed here gives
// an empty text, which blanks the cell.
std::string ToText(const Variant& v)
{
    switch (v.GetKind()) {
    case Variant::Kind::Text: return v.AsText();
    case Variant::Kind::Integer: return NumText::FromDouble(static_cast<double>(v.AsInteger()));
    case Variant::Kind::Double: return NumText::FromDouble(v.AsDouble());
    case Variant::Kind::Boolean: return v.AsBool() ? "True" : "False";
    default: return {};
    }
}

} // namespace

VSFlexGrid::VSFlexGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // Its painting covers all it is asked to: nothing under it need paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The bars count shown rows and columns, not pixels (see UpdateScrollBars), so one step moves
    // the view by one row or column.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    SetCols(2);
    SetRows(2);
    // Written straight to the members and not through SetRow and SetCol, so construction asks no
    // BeforeRowColChange. It must follow the shape: with two rows and two columns, index 1 is the
    // last valid one.
    row_ = rowSel_ = 1;
    col_ = colSel_ = 1;
    UpdateScrollBars();
}

VSFlexGrid::~VSFlexGrid() = default;

// --- cells -------------------------------------------------------------------

VSFlexGrid::CellRec* VSFlexGrid::CellAt(int32_t r, int32_t c)
{
    // An index outside the shape gives nullptr, which callers must test. The pointer leads into
    // the row storage, so hold it no longer than the next change of rows or columns, which may
    // move the cells.
    if (!ValidRow(r) || !ValidCol(c)) return nullptr;
    return &rows_[U(r)].cells[U(c)];
}

const VSFlexGrid::CellRec* VSFlexGrid::CellAt(int32_t r, int32_t c) const
{
    if (!ValidRow(r) || !ValidCol(c)) return nullptr;
    return &rows_[U(r)].cells[U(c)];
}

// Applies f to the cells of a rectangle whose corners may come in any order. A negative second
// corner means the same row or column as the first; the rest is cut to the grid. For example (5,
// 2, 3, -1) visits rows 3 to 5 of column 2, and a rectangle wholly below the last row visits
// nothing.
template <class F>
void VSFlexGrid::ForRange(int32_t r1, int32_t c1, int32_t r2, int32_t c2, F&& f)
{
    // The default must be filled in before the swap, or a -1 would be taken for a real lower
    // corner and the range would run from row 0.
    if (r2 < 0) r2 = r1;
    if (c2 < 0) c2 = c1;
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, Rows() - 1);
    c2 = std::min(c2, cols_ - 1);
    for (int32_t r = r1; r <= r2; ++r)
        for (int32_t c = c1; c <= c2; ++c) f(rows_[U(r)].cells[U(c)]);
}

// --- shape ---------------------------------------------------------------------

void VSFlexGrid::SetRows(int32_t n)
{
    // Setting the present count is a no-op, so it neither ends a running edit nor raises an event.
    if (n < 0 || n == Rows()) return;
    // The edit is ended while its cell still exists; after the resize that row may be gone.
    FinishEdit(true);
    RowRec blank;
    // A row carries one cell record per column. CellAt checks against cols_ alone, so a row with
    // fewer records would be indexed past its end.
    blank.cells.resize(U(cols_));
    rows_.resize(U(n), blank);
    Invalidate();
    // Comes after Invalidate, so a RowColChange handler that asks for positions gets those of the
    // new shape. Growing an empty grid leaves row_ at -1; a current cell has to be chosen by the
    // caller.
    ClampCurrent();
}

// Puts blank rows before row at; at equal to Rows() appends. The current row, the selection end
// and the list anchor move along with their records, so the same data stays current and no cell
// event is raised.
void VSFlexGrid::InsertRows(int32_t at, int32_t count)
{
    if (at < 0 || at > Rows() || count <= 0) return;
    FinishEdit(true);
    RowRec blank;
    blank.cells.resize(U(cols_));
    rows_.insert(rows_.begin() + at, U(count), blank);
    // With a count of 2 at row 4, a current row 4 becomes 6 and a current row 3 stays. An index of
    // -1, for none, stays as well, since at is not negative.
    const auto shift = [&](int32_t& r) {
        if (r >= at) r += count;
    };
    shift(row_);
    shift(rowSel_);
    shift(listAnchor_);
    // Strictly greater, unlike the shift above: rows put in exactly at the top row come into view,
    // while rows put in above it push the top row along.
    if (topRow_ > at) topRow_ += count;
    Invalidate();
}

void VSFlexGrid::RemoveRows(int32_t at, int32_t count)
{
    if (at < 0 || count <= 0 || at >= Rows()) return;
    // A count that runs past the end is cut: at 8 with a count of 5 in a grid of 10 rows removes
    // two.
    count = std::min(count, Rows() - at);
    FinishEdit(true);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    // Indices behind the gap move up, and those inside it land on the row that took its place, or
    // on the last row. Removing 3 rows at 4 from 10 turns 8 into 5 and 5 into 4; removing 3 at 7
    // turns 8 into 6. It runs after the erase, so Rows() is the new count, and -1 results when
    // nothing is left.
    const auto shift = [&](int32_t& r) {
        if (r >= at + count) r -= count;
        else if (r >= at) r = std::min(at, Rows() - 1);
    };
    shift(row_);
    shift(rowSel_);
    // An anchor at or behind the removed rows is dropped, not shifted, so a later range has to
    // start from a new anchor.
    if (listAnchor_ >= at) listAnchor_ = -1;
    if (topRow_ >= at + count) topRow_ -= count;
    Invalidate();
}

void VSFlexGrid::SetCols(int32_t n)
{
    if (n < 0 || n == cols_) return;
    FinishEdit(true);
    cols_ = n;
    colData_.resize(U(n));
    // Rows are resized one by one to keep the rule that each holds exactly cols_ cells; cells
    // beyond the new count are lost with their content.
    for (RowRec& r : rows_) r.cells.resize(U(n));
    if (outlineCol_ >= n) outlineCol_ = 0;
    ClampCurrent();
    Repaint();
}

void VSFlexGrid::SetFixedRows(int32_t n)
{
    if (n < 0 || n == fixedRows_) return;
    fixedRows_ = n;
    Invalidate();
}

void VSFlexGrid::SetFixedCols(int32_t n)
{
    if (n < 0 || n == fixedCols_) return;
    fixedCols_ = n;
    Invalidate();
}

void VSFlexGrid::SetFrozenRows(int32_t n)
{
    if (n < 0 || n == frozenRows_) return;
    frozenRows_ = n;
    Invalidate();
}

void VSFlexGrid::SetFrozenCols(int32_t n)
{
    if (n < 0 || n == frozenCols_) return;
    frozenCols_ = n;
    Invalidate();
}

// A current cell beyond the shape moves to the last row or column; no event
// can refuse it, so only RowColChange is raised.
void VSFlexGrid::ClampCurrent()
{
    // With no rows or columns left the minimum is -1, which stands for no current cell.
    const int32_t r = std::min(row_, Rows() - 1);
    const int32_t c = std::min(col_, cols_ - 1);
    rowSel_ = std::min(rowSel_, Rows() - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
    if (listAnchor_ >= Rows()) listAnchor_ = -1;
    // The selection ends and the anchor are already cut by now, so a shrink that touches just
    // those stays silent.
    if (r == row_ && c == col_) return;
    row_ = r;
    col_ = c;
    // Raised last, when the members agree with the new shape, since a handler may call back into
    // the grid.
    Raise([this] { emit RowColChange(); });
}

std::string VSFlexGrid::TextMatrix(int32_t row, int32_t col) const
{
    const CellRec* cell = CellAt(row, col);
    return cell ? cell->text : std::string();
}

// A text written again as it stands paints nothing.
void VSFlexGrid::SetTextMatrix(int32_t row, int32_t col, const std::string& text)
{
    CellRec* cell = CellAt(row, col);
    if (!cell) return;
    // The write is counted before the texts are compared: writing the same text again still raises
    // the grid's and the row's counter and stamps the row with the new total. Just the repaint
    // waits for a real change.
    ++textWrites_;
    ++rows_[U(row)].textWrites;
    rows_[U(row)].writtenAt = textWrites_;
    if (cell->text == text) return;
    cell->text = text;
    RepaintRows(row, row);
}

bool VSFlexGrid::RowHidden(int32_t row) const
{
    return ValidRow(row) && rows_[U(row)].hidden;
}

void VSFlexGrid::SetRowHidden(int32_t row, bool hidden)
{
    if (!ValidRow(row) || rows_[U(row)].hidden == hidden) return;
    rows_[U(row)].hidden = hidden;
    Invalidate();
}

bool VSFlexGrid::ColHidden(int32_t col) const
{
    return ValidCol(col) && colData_[U(col)].hidden;
}

void VSFlexGrid::SetColHidden(int32_t col, bool hidden)
{
    if (!ValidCol(col) || colData_[U(col)].hidden == hidden) return;
    colData_[U(col)].hidden = hidden;
    Invalidate();
}

int32_t VSFlexGrid::RowHeight(int32_t row) const
{
    // An invalid row has height 0, so sums over heights are not disturbed by it. A stored negative
    // height means the default, while a stored 0 is a real height of nothing.
    if (!ValidRow(row)) return 0;
    const int32_t h = rows_[U(row)].height;
    return h < 0 ? kDefaultRowHeight : h;
}

void VSFlexGrid::SetRowHeight(int32_t row, int32_t twips)
{
    if (!ValidRow(row)) return;
    // Negative values are stored as -1, so -500 and -1 both bring back the default height.
    rows_[U(row)].height = twips < 0 ? -1 : twips;
    Invalidate();
}

int32_t VSFlexGrid::ColWidth(int32_t col) const
{
    if (!ValidCol(col)) return 0;
    const int32_t w = colData_[U(col)].width;
    return w < 0 ? kDefaultColWidth : w;
}

void VSFlexGrid::SetColWidth(int32_t col, int32_t twips)
{
    if (!ValidCol(col)) return;
    colData_[U(col)].width = twips < 0 ? -1 : twips;
    Invalidate();
}

// Fits each column of the range to its widest shown cell, measured in the cell's own font size
// where it has one. At 15 twips a pixel, a widest content of 52 pixels gives 60 with the margins
// and a stored width of 900 twips.
void VSFlexGrid::AutoSize(int32_t col1, int32_t col2)
{
    if (col2 < 0) col2 = col1;
    if (col1 > col2) std::swap(col1, col2);
    EnsureShown();
    for (int32_t c = std::max(col1, 0); c <= std::min(col2, cols_ - 1); ++c) {
        int widest = 0;
        for (int32_t r = 0; r < Rows(); ++r) {
            // Rows that are hidden or folded away do not count, so opening a node later can bring
            // up texts wider than the column.
            if (!Shown(r)) continue;
            const CellRec& cell = rows_[U(r)].cells[U(c)];
            // Cells with neither text nor check mark add nothing; a column of such cells shrinks
            // to its margins.
            if (cell.text.empty() && cell.checked == 0) continue;
            QFont f = font();
            f.setPointSizeF(cell.fontSize > 0 ? cell.fontSize : fontSize_);
            int w = QFontMetrics(f).horizontalAdvance(QString::fromStdString(cell.text));
            // A check mark is allowed a square as high as the font, plus two pixels of gap.
            if (cell.checked != 0) w += QFontMetrics(f).height() + 2;
            widest = std::max(widest, w);
        }
        // Room for the cell's margins on both sides.
        colData_[U(c)].width = static_cast<int32_t>(TwX(widest + 8) + 0.5f);
    }
    Invalidate();
}

int32_t VSFlexGrid::ColAlignment(int32_t col) const
{
    return ValidCol(col) ? static_cast<int32_t>(colData_[U(col)].align) : static_cast<int32_t>(flexAlignGeneral);
}

void VSFlexGrid::SetColAlignment(int32_t col, int32_t align)
{
    // Values outside the range are refused, not clamped, which also keeps the narrowing to int8_t
    // exact.
    if (!ValidCol(col) || align < 0 || align > flexAlignGeneral) return;
    colData_[U(col)].align = static_cast<int8_t>(align);
    Repaint();
}

int32_t VSFlexGrid::FixedAlignment(int32_t col) const
{
    return ValidCol(col) ? colData_[U(col)].fixedAlign : -1;
}

void VSFlexGrid::SetFixedAlignment(int32_t col, int32_t align)
{
    // Here -1 is accepted, unlike in SetColAlignment; it is also what an invalid column reads as.
    if (!ValidCol(col) || align < -1 || align > flexAlignGeneral) return;
    colData_[U(col)].fixedAlign = static_cast<int8_t>(align);
    Repaint();
}

Variant VSFlexGrid::RowData(int32_t row) const
{
    return ValidRow(row) ? rows_[U(row)].data : Variant();
}

void VSFlexGrid::SetRowData(int32_t row, const Variant& v)
{
    if (ValidRow(row)) rows_[U(row)].data = v;
}

void VSFlexGrid::SetExtendLastCol(bool on)
{
    extendLastCol_ = on;
    Invalidate();
}

void VSFlexGrid::SetGridLineWidth(int32_t pixels)
{
    gridLineWidth_ = std::clamp(pixels, 0, 10);
    Repaint();
}

// Colours change no geometry, so these setters ask for a paint and leave the lists of shown rows
// and columns as they are.
void VSFlexGrid::SetBackColor(int32_t c) { backColor_ = c; Repaint(); }
void VSFlexGrid::SetForeColor(int32_t c) { foreColor_ = c; Repaint(); }
void VSFlexGrid::SetBackColorFixed(int32_t c) { backColorFixed_ = c; Repaint(); }
void VSFlexGrid::SetBackColorSel(int32_t c) { backColorSel_ = c; Repaint(); }
void VSFlexGrid::SetForeColorSel(int32_t c) { foreColorSel_ = c; Repaint(); }
void VSFlexGrid::SetGridColor(int32_t c) { gridColor_ = c; Repaint(); }

void VSFlexGrid::SetFontSize(double points)
{
    // A size of zero or less keeps the old one. Row heights and column widths do not follow the
    // font; AutoSize has to be called for that.
    if (points > 0) fontSize_ = points;
    Repaint();
}

// Zero holds back painting and scroll bar work during a batch of changes. The setters still mark
// the shape as dirty meanwhile, so turning redraw on again catches up with one update.
void VSFlexGrid::SetRedraw(int32_t v)
{
    redraw_ = v;
    if (v != 0) {
        UpdateScrollBars();
        viewport()->update();
    }
}

void VSFlexGrid::Refresh()
{
    UpdateScrollBars();
    // Asked for whatever redraw_ holds, whereas UpdateScrollBars returns at once while redraw is
    // off.
    viewport()->update();
}

void VSFlexGrid::SetScrollBars(int32_t v)
{
    scrollBars_ = std::clamp(v, 0, 3);
    // Bit 1 stands for the horizontal bar and bit 2 for the vertical one, so 3 allows both and 0
    // neither. An allowed bar still appears just when its range is not empty.
    setHorizontalScrollBarPolicy((scrollBars_ & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((scrollBars_ & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    UpdateScrollBars();
}

bool VSFlexGrid::VScrollVisible() const
{
    // Reads the range last set by UpdateScrollBars, so the answer lags behind the shape while
    // redraw is off.
    return (scrollBars_ & 2) && verticalScrollBar()->maximum() > 0;
}

bool VSFlexGrid::HScrollVisible() const
{
    return (scrollBars_ & 1) && horizontalScrollBar()->maximum() > 0;
}

// --- outline and shown rows ------------------------------------------------------

void VSFlexGrid::Invalidate()
{
    // The flag is set even with redraw off. Queries such as Shown or BottomRow then rebuild the
    // lists on demand and answer for the present shape, though nothing is painted yet.
    shownDirty_ = true;
    if (redraw_ == 0) return;
    UpdateScrollBars();
    viewport()->update();
}

// Works out in one pass which rows show, and lists in ascending order the shown rows and columns
// that scroll (order_ and colOrder_). The other view methods search these lists by binary search,
// so the ascending order is a rule to keep. Changes to hiding, levels, folding or fixed and frozen
// counts must go through Invalidate to reach it.
void VSFlexGrid::EnsureShown() const
{
    if (!shownDirty_) return;
    const int32_t n = Rows();
    shown_.assign(U(n), 0);
    order_.clear();
    // Inside a collapsed node of level L every row is hidden until the next
    // node of level L or less.
    int32_t collapsedLevel = -1;
    for (int32_t r = 0; r < n; ++r) {
        const RowRec& row = rows_[U(r)];
        // Fixed rows stand outside the outline: they neither fold away nor start a collapsed node.
        if (r < fixedRows_) {
            shown_[U(r)] = !row.hidden;
            continue;
        }
        if (collapsedLevel >= 0) {
            // The node that ends a collapsed stretch falls through to the lines below, as it may
            // itself be collapsed. With a collapsed node of level 1, rows and nodes of level 2 are
            // skipped, and the next node of level 1 or 0 shows again.
            if (row.subtotal && row.level <= collapsedLevel) collapsedLevel = -1;
            else continue;
        }
        shown_[U(r)] = !row.hidden;
        // Tested apart from the row's own visibility: a hidden node that is collapsed still folds
        // its rows away.
        if (row.subtotal && row.collapsed) collapsedLevel = row.level;
        // Frozen rows can be folded away or hidden, but they do not scroll, so they stay out of
        // order_.
        if (shown_[U(r)] && r >= HeadRows()) order_.push_back(r);
    }
    colOrder_.clear();
    for (int32_t c = HeadCols(); c < cols_; ++c)
        if (!colData_[U(c)].hidden) colOrder_.push_back(c);
    shownDirty_ = false;
}

bool VSFlexGrid::Shown(int32_t r) const
{
    if (!ValidRow(r)) return false;
    EnsureShown();
    return shown_[U(r)] != 0;
}

int32_t VSFlexGrid::ShownHeight(int32_t r) const
{
    return Shown(r) ? RowHeight(r) : 0;
}

int32_t VSFlexGrid::ShownWidth(int32_t c) const
{
    return ColShown(c) ? ColWidth(c) : 0;
}

// A node has children when the row right after it is a plain row or a deeper node. A node of level
// 1 followed by another of level 1 has none, nor has the last row of the grid.
bool VSFlexGrid::HasChildren(int32_t row) const
{
    if (!ValidRow(row) || !rows_[U(row)].subtotal || row + 1 >= Rows()) return false;
    const RowRec& next = rows_[U(row + 1)];
    return !next.subtotal || next.level > rows_[U(row)].level;
}

int32_t VSFlexGrid::RowOutlineLevel(int32_t row) const
{
    return ValidRow(row) ? rows_[U(row)].level : 0;
}

void VSFlexGrid::SetRowOutlineLevel(int32_t row, int32_t level)
{
    // Clamped before the narrowing to int16_t, so 40000 becomes 32767 and does not wrap to a
    // negative level. A negative level would clash with the -1 that EnsureShown uses for no
    // collapsed node.
    const auto to = static_cast<int16_t>(std::clamp(level, 0, 32767));
    if (!ValidRow(row) || rows_[U(row)].level == to) return;
    rows_[U(row)].level = to;
    Invalidate();
}

bool VSFlexGrid::IsSubtotal(int32_t row) const
{
    return ValidRow(row) && rows_[U(row)].subtotal;
}

void VSFlexGrid::SetIsSubtotal(int32_t row, bool on)
{
    if (!ValidRow(row) || rows_[U(row)].subtotal == on) return;
    rows_[U(row)].subtotal = on;
    Invalidate();
}

int32_t VSFlexGrid::IsCollapsed(int32_t row) const
{
    return ValidRow(row) && rows_[U(row)].collapsed ? flexOutlineCollapsed : flexOutlineExpanded;
}

void VSFlexGrid::SetIsCollapsed(int32_t row, int32_t state)
{
    if (!ValidRow(row)) return;
    // States other than flexOutlineCollapsed open the node.
    ApplyCollapse(row, state == flexOutlineCollapsed, true);
}

// Folds or opens one node: BeforeCollapse may refuse, then the flag changes, the current cell and
// the view are brought back to shown rows, and AfterCollapse follows. The caller must pass a valid
// row, as it is indexed without a check. A node already in the wanted state raises nothing.
void VSFlexGrid::ApplyCollapse(int32_t row, bool collapsed, bool raise)
{
    RowRec& r = rows_[U(row)];
    if (r.collapsed == collapsed) return;
    const int32_t state = collapsed ? flexOutlineCollapsed : flexOutlineExpanded;
    if (raise) {
        bool cancel = false;
        Raise([&] { emit BeforeCollapse(row, state, cancel); });
        // The handler may have removed rows, so the index is checked again; for the same reason
        // the row is looked up anew below and r is not used after the event.
        if (cancel || !ValidRow(row)) return;
    }
    FinishEdit(true);
    rows_[U(row)].collapsed = collapsed;
    Invalidate();
    // The current row must stay a row one can see.
    if (collapsed && row_ > row && !Shown(row_)) {
        // Walks up from the folded current row to the nearest shown one, at the furthest the node
        // itself. A BeforeRowColChange handler can refuse the move, and then the current row stays
        // out of sight.
        int32_t r2 = row_;
        while (r2 > row && !Shown(r2)) --r2;
        if (r2 != row_ && ChangeCell(r2, col_)) rowSel_ = row_;
    }
    // With redraw off, Invalidate leaves topRow_ alone, so the clamp to a row still shown has to
    // happen here.
    MoveView(topRow_, leftCol_);
    if (raise) Raise([&] { emit AfterCollapse(row, state); });
}

void VSFlexGrid::ToggleCollapse(int32_t row)
{
    if (!HasChildren(row)) return;
    ApplyCollapse(row, !rows_[U(row)].collapsed, true);
}

// Opens nodes above the given level and collapses those at it or deeper; a negative level opens
// everything. Outline(1) opens nodes of level 0 and folds those of level 1, 2 and so on. Handlers
// are asked node by node and can refuse single ones.
void VSFlexGrid::Outline(int32_t level)
{
    const int32_t saved = redraw_;
    // Redraw is held off so that a long grid is not measured and painted again for each node; the
    // Invalidate at the end does it once.
    redraw_ = 0;
    for (int32_t r = fixedRows_; r < Rows(); ++r) {
        if (!HasChildren(r)) continue;  // a leaf shows the same either way
        const bool collapse = level >= 0 && rows_[U(r)].level >= level;
        ApplyCollapse(r, collapse, true);
    }
    redraw_ = saved;
    Invalidate();
}

void VSFlexGrid::SetOutlineBar(int32_t style)
{
    const int32_t to = std::clamp(style, 0, 5);
    if (outlineBar_ == to) return;
    outlineBar_ = to;
    Repaint();
}

void VSFlexGrid::SetOutlineCol(int32_t col)
{
    if (!ValidCol(col) || outlineCol_ == col) return;
    outlineCol_ = col;
    Repaint();
}

// --- cell properties ---------------------------------------------------------------

Variant VSFlexGrid::Cell(int setting, int32_t row1, int32_t col1, int32_t, int32_t) const
{
    const CellRec* cell = CellAt(row1, col1);
    if (!cell) return Variant();
    switch (setting) {
    case flexcpText: return Variant(cell->text);
    case flexcpAlignment: return Variant(static_cast<int32_t>(cell->align >= 0 ? cell->align : ColAlignment(col1)));
    case flexcpPictureAlignment:
        return Variant(static_cast<int32_t>(cell->pictureAlign >= 0 ? cell->pictureAlign : flexAlignLeftCenter));
    case flexcpChecked: return Variant(static_cast<int32_t>(cell->checked));
    // Colours the cell has not been given read as 0.
    case flexcpBackColor: return Variant(cell->back == kNoColor ? 0 : cell->back);
    case flexcpForeColor: return Variant(cell->fore == kNoColor ? 0 : cell->fore);
    case flexcpFontSize: return Variant(static_cast<double>(cell->fontSize > 0 ? cell->fontSize : fontSize_));
    case flexcpFontBold: return Variant(cell->bold > 0);
    case flexcpLeft: return Variant(ColLeft(col1));
    case flexcpTop: return Variant(RowTop(row1));
    case flexcpWidth: return Variant(ShownWidth(col1));
    case flexcpHeight: return Variant(ShownHeight(row1));
    default: return Variant();
    }
}

// Writes one property to a rectangle with the corner rules of ForRange. The value is converted and
// checked once, before the cells are touched, so a bad value changes nothing.
void VSFlexGrid::SetCell(int setting, int32_t row1, int32_t col1, int32_t row2, int32_t col2, const Variant& value)
{
    bool changed = false;
    // Records whether some cell really changed, so that writing the same values over and over
    // costs no paint.
    const auto set = [&changed](auto& field, auto v) {
        if (field == v) return;
        field = v;
        changed = true;
    };
    switch (setting) {
    case flexcpText: {
        const std::string text = ToText(value);
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.text, text); });
        break;
    }
    case flexcpAlignment: {
        const int32_t a = zQJComProc::SafeCLng(value);
        if (a < 0 || a > flexAlignGeneral) return;
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.align, static_cast<int8_t>(a)); });
        break;
    }
    case flexcpPictureAlignment: {
        const int32_t a = zQJComProc::SafeCLng(value);
        if (a < 0 || a > flexAlignGeneral) return;
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.pictureAlign, static_cast<int8_t>(a)); });
        break;
    }
    case flexcpChecked: {
        const int32_t s = zQJComProc::SafeCLng(value);
        if (s < 0 || s > 2) return;
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.checked, static_cast<int8_t>(s)); });
        break;
    }
    case flexcpBackColor: {
        const int32_t v = zQJComProc::SafeCLng(value);
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.back, v); });
        break;
    }
    case flexcpForeColor: {
        const int32_t v = zQJComProc::SafeCLng(value);
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.fore, v); });
        break;
    }
    case flexcpFontSize: {
        const double v = zQJComProc::SafeCDbl(value);
        // Written as a negated range so that NaN, for which comparisons are false, is refused too.
        if (!(v > 0 && v < 400)) return;
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.fontSize, static_cast<float>(v)); });
        break;
    }
    case flexcpFontBold: {
        const bool b = zQJComProc::SafeCLng(value) != 0;
        ForRange(row1, col1, row2, col2, [&](CellRec& c) { set(c.bold, static_cast<int8_t>(b ? 1 : 0)); });
        break;
    }
    default: return;  // positions and sizes are read-only
    }
    if (changed) RepaintRows(row1, row2 < 0 ? row1 : row2);
}

void VSFlexGrid::SetCellPicture(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QImage& picture)
{
    // The cells of the range share one image, so a picture set over many cells is stored once. A
    // null picture clears them.
    auto shared = picture.isNull() ? nullptr : std::make_shared<const QImage>(picture);
    ForRange(row1, col1, row2, col2, [&](CellRec& c) { c.picture = shared; });
    Repaint();
}

QImage VSFlexGrid::CellPicture(int32_t row, int32_t col) const
{
    const CellRec* cell = CellAt(row, col);
    return cell && cell->picture ? *cell->picture : QImage();
}

void VSFlexGrid::SetCellPicture(const QImage& picture)
{
    SetCellPicture(row_, col_, rowSel_, colSel_, picture);
}

void VSFlexGrid::SetCellPictureAlignment(int32_t align)
{
    SetCell(flexcpPictureAlignment, row_, col_, rowSel_, colSel_, Variant(align));
}

// --- selection -----------------------------------------------------------------------

void VSFlexGrid::SetSelectionMode(int32_t mode)
{
    if (mode < 0 || mode > 3) return;
    selectionMode_ = mode;
    Repaint();
}

void VSFlexGrid::SetHighLight(int32_t v)
{
    highLight_ = std::clamp(v, 0, 2);
    Repaint();
}

// In list box mode the flags on the rows count; in the other modes it is the span between the
// current row and the selection end, in either direction. Rows 7 to 4 make four.
int32_t VSFlexGrid::SelectedRows() const
{
    if (selectionMode_ == flexSelectionListBox) {
        int32_t n = 0;
        for (const RowRec& r : rows_) n += r.selected ? 1 : 0;
        return n;
    }
    if (row_ < 0) return 0;
    return std::abs(rowSel_ - row_) + 1;
}

int32_t VSFlexGrid::SelectedRow(int32_t i) const
{
    if (i < 0) return -1;
    if (selectionMode_ == flexSelectionListBox) {
        // The index is counted down on selected rows alone, because the && skips the decrement for
        // the rest. With rows 2, 5 and 9 selected, i = 1 gives 5.
        for (int32_t r = 0; r < Rows(); ++r)
            if (rows_[U(r)].selected && i-- == 0) return r;
        return -1;
    }
    if (row_ < 0 || i >= SelectedRows()) return -1;
    return std::min(row_, rowSel_) + i;
}

bool VSFlexGrid::IsSelected(int32_t row) const
{
    if (!ValidRow(row)) return false;
    if (selectionMode_ == flexSelectionListBox) return rows_[U(row)].selected;
    return row_ >= 0 && row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_);
}

void VSFlexGrid::SetIsSelected(int32_t row, bool selected)
{
    if (!ValidRow(row) || rows_[U(row)].selected == selected) return;
    rows_[U(row)].selected = selected;
    Repaint();
    Raise([this] { emit SelChange(); });
}

void VSFlexGrid::GetMergedRange(int32_t row, int32_t col, int32_t& r1, int32_t& c1, int32_t& r2, int32_t& c2) const
{
    r1 = r2 = row;
    c1 = c2 = col;
}

std::string VSFlexGrid::ToolTipText() const
{
    return toolTip().toStdString();
}

void VSFlexGrid::SetToolTipText(const std::string& text)
{
    const QString t = QString::fromStdString(text);
    setToolTip(t);
    viewport()->setToolTip(t);
}

// --- current cell ------------------------------------------------------------------------

bool VSFlexGrid::ChangeCell(int32_t r, int32_t c)
{
    if (r == row_ && c == col_) {
        // Moving to the current cell asks no permission; it merely folds a wider selection back to
        // that cell.
        if (rowSel_ != r || colSel_ != c) {
            rowSel_ = r;
            colSel_ = c;
            Repaint();
            Raise([this] { emit SelChange(); });
        }
        return true;
    }
    FinishEdit(true);
    bool cancel = false;
    const int32_t oldRow = row_, oldCol = col_;
    Raise([&] { emit BeforeRowColChange(oldRow, oldCol, r, c, cancel); });
    if (cancel) return false;
    // The handler may have changed the shape.
    if (r >= Rows()) r = Rows() - 1;
    if (c >= cols_) c = cols_ - 1;
    row_ = rowSel_ = r;
    col_ = colSel_ = c;
    Repaint();
    Raise([this] { emit RowColChange(); });
    Raise([this] { emit SelChange(); });
    return true;
}

void VSFlexGrid::SetRow(int32_t r)
{
    if (r < -1 || r >= Rows()) return;
    int32_t c = col_;
    // Coming from no current column, the first column after the fixed ones is taken, or the last
    // when all are fixed: with 1 fixed column of 5, column 1.
    if (r >= 0 && c < 0 && cols_ > 0) c = std::min(fixedCols_, cols_ - 1);
    if (r < 0) c = col_;
    ChangeCell(r, c);
}

void VSFlexGrid::SetCol(int32_t c)
{
    if (c < -1 || c >= cols_) return;
    ChangeCell(row_, c);
}

void VSFlexGrid::Select(int32_t row1, int32_t col1, int32_t row2, int32_t col2)
{
    if (!ValidRow(row1) || !ValidCol(col1)) return;
    // The move comes first because it resets the selection end to the current cell; setting
    // rowSel_ and colSel_ earlier would be undone.
    if (!ChangeCell(row1, col1)) return;
    rowSel_ = ValidRow(row2) ? row2 : row1;
    colSel_ = ValidCol(col2) ? col2 : col1;
    Repaint();
}

// --- view --------------------------------------------------------------------------------

int VSFlexGrid::Px(int32_t twipsX) const
{
    return Twips::ToPixelsX(twipsX, this);
}

int VSFlexGrid::Py(int32_t twipsY) const
{
    return Twips::ToPixelsY(twipsY, this);
}

float VSFlexGrid::TwX(int px) const
{
    return static_cast<float>(px * Twips::PerPixelX(this));
}

float VSFlexGrid::TwY(int py) const
{
    return static_cast<float>(py * Twips::PerPixelY(this));
}

int32_t VSFlexGrid::ClientWidthTwips() const
{
    return static_cast<int32_t>(TwX(viewport()->width()) + 0.5f);
}

int32_t VSFlexGrid::ClientHeightTwips() const
{
    return static_cast<int32_t>(TwY(viewport()->height()) + 0.5f);
}

int32_t VSFlexGrid::FirstScrollRow() const
{
    EnsureShown();
    return order_.empty() ? HeadRows() : order_.front();
}

int32_t VSFlexGrid::FirstScrollCol() const
{
    EnsureShown();
    return colOrder_.empty() ? HeadCols() : colOrder_.front();
}

// The highest top row that still fills the client area from the bottom up.
int32_t VSFlexGrid::MaxTopRow() const
{
    EnsureShown();
    if (order_.empty()) return HeadRows();
    int32_t room = ClientHeightTwips();
    for (int32_t r = 0; r < HeadRows(); ++r) room -= ShownHeight(r);
    // Starts with the last row, which must stay reachable as top row even when it is higher than
    // the room. Otherwise, with 1000 twips of room and rows of 300, the last three fit and the
    // third from the end is the answer.
    int32_t best = order_.back();
    int32_t used = 0;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        used += RowHeight(*it);
        if (used > room) break;
        best = *it;
    }
    return best;
}

int32_t VSFlexGrid::MaxLeftCol() const
{
    EnsureShown();
    if (colOrder_.empty()) return HeadCols();
    int32_t room = ClientWidthTwips();
    for (int32_t c = 0; c < HeadCols(); ++c) room -= ShownWidth(c);
    int32_t best = colOrder_.back();
    int32_t used = 0;
    for (auto it = colOrder_.rbegin(); it != colOrder_.rend(); ++it) {
        used += ColWidth(*it);
        if (used > room) break;
        best = *it;
    }
    return best;
}

// The first shown scrolling row at or after r, within the allowed range.
int32_t VSFlexGrid::ClampTop(int32_t r) const
{
    EnsureShown();
    if (order_.empty()) return HeadRows();
    const int32_t maxTop = MaxTopRow();
    // order_ is ascending, so this finds r itself or, when r is hidden, the next shown row. With
    // order_ 1, 2, 5, 6 a wish for 3 gives 5, unless the maximum is lower.
    auto it = std::lower_bound(order_.begin(), order_.end(), r);
    const int32_t found = it == order_.end() ? order_.back() : *it;
    return std::min(found, maxTop);
}

int32_t VSFlexGrid::ClampLeft(int32_t c) const
{
    EnsureShown();
    if (colOrder_.empty()) return HeadCols();
    const int32_t maxLeft = MaxLeftCol();
    auto it = std::lower_bound(colOrder_.begin(), colOrder_.end(), c);
    const int32_t found = it == colOrder_.end() ? colOrder_.back() : *it;
    return std::min(found, maxLeft);
}

// The common end of scrolling by bar, by code and by ShowCell. Both wishes are clamped, the bars
// follow, and AfterScroll is raised just when the view really moved.
void VSFlexGrid::MoveView(int32_t top, int32_t left)
{
    const int32_t newTop = ClampTop(top);
    const int32_t newLeft = ClampLeft(left);
    const int32_t oldTop = topRow_, oldLeft = leftCol_;
    topRow_ = newTop;
    leftCol_ = newLeft;
    if (redraw_ != 0) {
        UpdateScrollBars();
        viewport()->update();
    }
    // An open editor is ended on a move, as the cell it stands over is no longer at the same
    // place.
    if (editor_ && (oldTop != newTop || oldLeft != newLeft)) FinishEdit(true);
    if (oldTop != newTop || oldLeft != newLeft)
        Raise([&] { emit AfterScroll(oldTop, oldLeft, newTop, newLeft); });
}

void VSFlexGrid::SetTopRow(int32_t r)
{
    MoveView(r, leftCol_);
}

void VSFlexGrid::SetLeftCol(int32_t c)
{
    MoveView(topRow_, c);
}

// The last row with at least a part in view, or -1 when none is. With 1000 twips of height, a head
// of 300 and rows of 300 from row 5, rows 5, 6 and 7 start at 300, 600 and 900, so it answers 7
// though that row is cut off.
int32_t VSFlexGrid::BottomRow() const
{
    EnsureShown();
    const int32_t height = ClientHeightTwips();
    int32_t y = 0;
    int32_t last = -1;
    for (int32_t r = 0; r < HeadRows(); ++r) {
        if (!Shown(r)) continue;
        if (y >= height) return last;
        last = r;
        y += RowHeight(r);
    }
    auto it = std::lower_bound(order_.begin(), order_.end(), topRow_);
    for (; it != order_.end() && y < height; ++it) {
        last = *it;
        y += RowHeight(*it);
    }
    return last;
}

int32_t VSFlexGrid::RightCol() const
{
    EnsureShown();
    const int32_t width = ClientWidthTwips();
    int32_t x = 0;
    int32_t last = -1;
    for (int32_t c = 0; c < HeadCols(); ++c) {
        if (!ColShown(c)) continue;
        if (x >= width) return last;
        last = c;
        x += ColWidth(c);
    }
    auto it = std::lower_bound(colOrder_.begin(), colOrder_.end(), leftCol_);
    for (; it != colOrder_.end() && x < width; ++it) {
        last = *it;
        x += ColWidth(*it);
    }
    return last;
}

bool VSFlexGrid::RowIsVisible(int32_t row) const
{
    if (!Shown(row)) return false;
    if (row < HeadRows()) return RowTop(row) < ClientHeightTwips();
    return row >= topRow_ && row <= BottomRow();
}

bool VSFlexGrid::ColIsVisible(int32_t col) const
{
    if (!ColShown(col)) return false;
    if (col < HeadCols()) return ColLeft(col) < ClientWidthTwips();
    return col >= leftCol_ && col <= RightCol();
}

// Top edge of a row in twips from the top of the client area. Head rows stand still; the others
// are measured from topRow_, and rows above it get smaller or negative values. With a head of 300,
// topRow_ 5 and rows of 300, row 7 is at 900 and row 3 at -300.
int32_t VSFlexGrid::RowTop(int32_t r) const
{
    if (!ValidRow(r)) return 0;
    int32_t y = 0;
    if (r < HeadRows()) {
        for (int32_t i = 0; i < r; ++i) y += ShownHeight(i);
        return y;
    }
    for (int32_t i = 0; i < HeadRows(); ++i) y += ShownHeight(i);
    if (r >= topRow_) {
        for (int32_t i = topRow_; i < r; ++i) y += ShownHeight(i);
    } else {
        for (int32_t i = r; i < topRow_; ++i) y -= ShownHeight(i);
    }
    return y;
}

int32_t VSFlexGrid::ColLeft(int32_t c) const
{
    if (!ValidCol(c)) return 0;
    int32_t x = 0;
    if (c < HeadCols()) {
        for (int32_t i = 0; i < c; ++i) x += ShownWidth(i);
        return x;
    }
    for (int32_t i = 0; i < HeadCols(); ++i) x += ShownWidth(i);
    if (c >= leftCol_) {
        for (int32_t i = leftCol_; i < c; ++i) x += ShownWidth(i);
    } else {
        for (int32_t i = c; i < leftCol_; ++i) x -= ShownWidth(i);
    }
    return x;
}

// Scrolls as little as needed to bring a cell into view, each direction on its own. Head cells,
// hidden cells and invalid indices leave their direction as it is.
void VSFlexGrid::ShowCell(int32_t row, int32_t col)
{
    int32_t top = topRow_, left = leftCol_;
    if (ValidRow(row) && row >= HeadRows() && Shown(row)) {
        if (row < topRow_) {
            top = row;
        } else if (!RowIsVisible(row) || RowTop(row) + RowHeight(row) > ClientHeightTwips()) {
            // The row at the bottom, wholly in view when it fits.
            int32_t room = ClientHeightTwips();
            for (int32_t r = 0; r < HeadRows(); ++r) room -= ShownHeight(r);
            // Starting with the row itself at the top, rows above are added while they still fit.
            // With 900 twips of room and rows of 300, row 12 leads to a top row of 10. A row
            // higher than the room becomes the top row.
            top = row;
            int32_t used = RowHeight(row);
            auto it = std::lower_bound(order_.begin(), order_.end(), row);
            while (it != order_.begin()) {
                --it;
                if (used + RowHeight(*it) > room) break;
                used += RowHeight(*it);
                top = *it;
            }
        }
    }
    if (ValidCol(col) && col >= HeadCols() && ColShown(col)) {
        if (col < leftCol_) {
            left = col;
        } else if (!ColIsVisible(col) || ColLeft(col) + ColWidth(col) > ClientWidthTwips()) {
            int32_t room = ClientWidthTwips();
            for (int32_t c = 0; c < HeadCols(); ++c) room -= ShownWidth(c);
            left = col;
            int32_t used = ColWidth(col);
            auto it = std::lower_bound(colOrder_.begin(), colOrder_.end(), col);
            while (it != colOrder_.begin()) {
                --it;
                if (used + ColWidth(*it) > room) break;
                used += ColWidth(*it);
                left = *it;
            }
        }
    }
    MoveView(top, left);
}

// Brings the view into its allowed range and sets both bars from it. Bar values are positions in
// order_ and colOrder_, so hidden rows take no room on the bar: with order_ 1, 2, 5, 6 and topRow_
// 5 the value is 2.
void VSFlexGrid::UpdateScrollBars()
{
    if (redraw_ == 0) return;
    EnsureShown();
    // The view itself may have become invalid (rows removed or hidden).
    topRow_ = ClampTop(topRow_);
    leftCol_ = ClampLeft(leftCol_);
    // Setting range and value can call scrollContentsBy at once; without the flag that would read
    // a half-set bar and move the view.
    syncingBars_ = true;
    auto ordinal = [](const std::vector<int32_t>& v, int32_t x) {
        return Count(static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), x) - v.begin()));
    };
    QScrollBar* vb = verticalScrollBar();
    const int32_t vmax = order_.empty() ? 0 : ordinal(order_, MaxTopRow());
    vb->setRange(0, vmax);
    vb->setPageStep(std::max(1, ordinal(order_, BottomRow()) - ordinal(order_, topRow_)));
    vb->setValue(order_.empty() ? 0 : ordinal(order_, topRow_));
    QScrollBar* hb = horizontalScrollBar();
    const int32_t hmax = colOrder_.empty() ? 0 : ordinal(colOrder_, MaxLeftCol());
    hb->setRange(0, hmax);
    hb->setPageStep(std::max(1, ordinal(colOrder_, RightCol()) - ordinal(colOrder_, leftCol_)));
    hb->setValue(colOrder_.empty() ? 0 : ordinal(colOrder_, leftCol_));
    syncingBars_ = false;
}

void VSFlexGrid::scrollContentsBy(int, int)
{
    // Reached with the flag down when the bars move other than by UpdateScrollBars. The bar's
    // position is then turned back into a row or column number.
    if (syncingBars_) return;
    EnsureShown();
    const int v = verticalScrollBar()->value();
    const int h = horizontalScrollBar()->value();
    // With nothing to scroll, the present top is kept and the empty list is not indexed.
    const int32_t top = order_.empty() ? topRow_ : order_[U(std::clamp(v, 0, Count(order_.size()) - 1))];
    const int32_t left = colOrder_.empty() ? leftCol_ : colOrder_[U(std::clamp(h, 0, Count(colOrder_.size()) - 1))];
    MoveView(top, left);
}

void VSFlexGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    if (editor_) FinishEdit(true);
    UpdateScrollBars();
}

void VSFlexGrid::Repaint()
{
    if (redraw_ != 0) viewport()->update();
}

// Only the band of those rows that is in view; rows of the head, or a
// shape not worked out yet, paint the whole grid.
void VSFlexGrid::RepaintRows(int32_t row1, int32_t row2)
{
    if (redraw_ == 0) return;
    if (row1 > row2) std::swap(row1, row2);
    row1 = std::max(row1, 0);
    row2 = std::min(row2, Rows() - 1);
    // With a dirty shape, working out the band would first force a rebuild of the lists, so the
    // whole viewport is painted.
    if (shownDirty_ || row1 < HeadRows()) {
        viewport()->update();
        return;
    }
    const int32_t last = BottomRow();
    if (row2 < topRow_ || row1 > last) return;
    row1 = std::max(row1, topRow_);
    row2 = std::min(row2, last);
    // Both edges are converted from twips as positions, not as a height, so that rounding leaves
    // no gap between neighbouring bands.
    const int top = Py(RowTop(row1));
    const int bottom = Py(RowTop(row2) + ShownHeight(row2));
    if (bottom > top) viewport()->update(0, top, viewport()->width(), bottom - top);
}
