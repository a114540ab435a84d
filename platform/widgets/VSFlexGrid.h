#pragma once
// Our own grid with the members and events the windows use of the original
// grid control. Rows and columns count from 0, fixed rows and columns
// included; sizes and positions are twips; colours are 0x00BBGGRR (system
// colours 0x800000nn allowed). The grid scrolls by whole rows (TopRow) and
// whole columns (LeftCol) and paints only the rows in view.
//
// Events are Qt signals with the original's arguments; "by reference"
// arguments are references the handler may change. Handlers run inside the
// grid's own code; an exception a handler throws is caught at the grid's
// edge and never reaches Qt's event loop.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>

#include "common/Variant.h"

class QLineEdit;

class VSFlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Cell settings of Cell().
    static constexpr int32_t flexcpText = 0;
    static constexpr int32_t flexcpAlignment = 2;
    static constexpr int32_t flexcpPicture = 3;  // through SetCellPicture
    static constexpr int32_t flexcpPictureAlignment = 4;
    static constexpr int32_t flexcpChecked = 5;
    static constexpr int32_t flexcpBackColor = 6;
    static constexpr int32_t flexcpForeColor = 7;
    static constexpr int32_t flexcpFontSize = 12;
    static constexpr int32_t flexcpFontBold = 13;
    static constexpr int32_t flexcpLeft = 22;
    static constexpr int32_t flexcpTop = 23;
    static constexpr int32_t flexcpWidth = 24;
    static constexpr int32_t flexcpHeight = 25;
    // Alignments (cells, columns, pictures).
    static constexpr int32_t flexAlignLeftTop = 0;
    static constexpr int32_t flexAlignLeftCenter = 1;
    static constexpr int32_t flexAlignLeftBottom = 2;
    static constexpr int32_t flexAlignCenterTop = 3;
    static constexpr int32_t flexAlignCenterCenter = 4;
    static constexpr int32_t flexAlignCenterBottom = 5;
    static constexpr int32_t flexAlignRightTop = 6;
    static constexpr int32_t flexAlignRightCenter = 7;
    static constexpr int32_t flexAlignRightBottom = 8;
    static constexpr int32_t flexAlignGeneral = 9;  // numbers right, other text left
    // Check boxes, selection modes, outline states and bars, scroll bars,
    // editing.
    static constexpr int32_t flexNoCheckbox = 0;
    static constexpr int32_t flexChecked = 1;
    static constexpr int32_t flexUnchecked = 2;
    static constexpr int32_t flexSelectionFree = 0;
    static constexpr int32_t flexSelectionByRow = 1;
    static constexpr int32_t flexSelectionListBox = 3;
    static constexpr int32_t flexOutlineExpanded = 0;
    static constexpr int32_t flexOutlineCollapsed = 2;
    static constexpr int32_t flexOutlineBarNone = 0;
    static constexpr int32_t flexOutlineBarComplete = 1;
    static constexpr int32_t flexOutlineBarSimple = 2;
    static constexpr int32_t flexOutlineBarSymbols = 3;
    static constexpr int32_t flexScrollNone = 0;
    static constexpr int32_t flexScrollHorizontal = 1;
    static constexpr int32_t flexScrollVertical = 2;
    static constexpr int32_t flexScrollBoth = 3;
    static constexpr int32_t flexEDNone = 0;
    static constexpr int32_t flexEDKbd = 1;
    static constexpr int32_t flexEDKbdMouse = 2;

    static constexpr int32_t kDefaultRowHeight = 270;  // twips
    static constexpr int32_t kDefaultColWidth = 960;

    explicit VSFlexGrid(QWidget* parent = nullptr);
    ~VSFlexGrid() override;

    // --- shape and content -------------------------------------------------
    int32_t Rows() const { return static_cast<int32_t>(rows_.size()); }
    // Drops or appends empty rows at the end; a current row beyond the end
    // moves to the new last row (-1 when none is left).
    void SetRows(int32_t n);
    // Inserts count empty rows before row at (at = Rows() appends), or
    // removes count rows from at. The rows after them, the current row and
    // the selection move with their rows; a current row among those removed
    // stays at its index (the last row when none is left there). No event.
    void InsertRows(int32_t at, int32_t count);
    void RemoveRows(int32_t at, int32_t count);
    int32_t Cols() const { return cols_; }
    void SetCols(int32_t n);
    int32_t FixedRows() const { return fixedRows_; }
    void SetFixedRows(int32_t n);
    int32_t FixedCols() const { return fixedCols_; }
    void SetFixedCols(int32_t n);
    // Rows (columns) after the fixed ones that do not scroll.
    int32_t FrozenRows() const { return frozenRows_; }
    void SetFrozenRows(int32_t n);
    int32_t FrozenCols() const { return frozenCols_; }
    void SetFrozenCols(int32_t n);

    std::string TextMatrix(int32_t row, int32_t col) const;
    void SetTextMatrix(int32_t row, int32_t col, const std::string& text);
    // How many cell texts were written so far (tests count rewrites).
    int64_t TextWrites() const { return textWrites_; }
    // The same, of one row since it was made (its writes move with it), and
    // TextWrites() as the row's last text was written (0: none yet).
    int64_t RowTextWrites(int32_t row) const { return ValidRow(row) ? rows_[static_cast<std::size_t>(row)].textWrites : 0; }
    int64_t RowWrittenAt(int32_t row) const { return ValidRow(row) ? rows_[static_cast<std::size_t>(row)].writtenAt : 0; }
    // Text of the current cell.
    std::string Text() const { return TextMatrix(row_, col_); }

    bool RowHidden(int32_t row) const;
    void SetRowHidden(int32_t row, bool hidden);
    bool ColHidden(int32_t col) const;
    void SetColHidden(int32_t col, bool hidden);
    // Twips; -1 puts the default back. A hidden row keeps its height.
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    int32_t ColWidth(int32_t col) const;
    void SetColWidth(int32_t col, int32_t twips);
    // Widens columns col1..col2 to their widest text (hidden rows skipped).
    void AutoSize(int32_t col1, int32_t col2 = -1);
    int32_t ColAlignment(int32_t col) const;
    void SetColAlignment(int32_t col, int32_t align);
    // Alignment of the column's fixed cells; -1 follows ColAlignment.
    int32_t FixedAlignment(int32_t col) const;
    void SetFixedAlignment(int32_t col, int32_t align);
    Variant RowData(int32_t row) const;
    void SetRowData(int32_t row, const Variant& v);

    bool ExtendLastCol() const { return extendLastCol_; }
    void SetExtendLastCol(bool on);
    int32_t GridLineWidth() const { return gridLineWidth_; }  // pixels
    void SetGridLineWidth(int32_t pixels);
    int32_t BackColor() const { return backColor_; }
    void SetBackColor(int32_t c);
    int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(int32_t c);
    int32_t BackColorFixed() const { return backColorFixed_; }
    void SetBackColorFixed(int32_t c);
    int32_t BackColorSel() const { return backColorSel_; }
    void SetBackColorSel(int32_t c);
    int32_t ForeColorSel() const { return foreColorSel_; }
    void SetForeColorSel(int32_t c);
    int32_t GridColor() const { return gridColor_; }
    void SetGridColor(int32_t c);
    // Font size in points of cells without their own.
    double FontSize() const { return fontSize_; }
    void SetFontSize(double points);
    // 0 stops painting and scroll-bar upkeep; 1 or 2 resumes both.
    int32_t Redraw() const { return redraw_; }
    void SetRedraw(int32_t v);
    void Refresh();
    int32_t ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int32_t v);
    // The scroll bars are in use (shown).
    bool VScrollVisible() const;
    bool HScrollVisible() const;
    int32_t Editable() const { return editable_; }
    void SetEditable(int32_t v) { editable_ = v; }
    // Columns may be widened by dragging the line in a fixed row.
    bool AllowUserResizing() const { return allowUserResizing_; }
    void SetAllowUserResizing(bool on) { allowUserResizing_ = on; }

    // --- current cell and view ----------------------------------------------
    int32_t Row() const { return row_; }
    // -1 = no current row. A change raises BeforeRowColChange first (Cancel
    // keeps the old cell); fixed rows may be made current by code.
    void SetRow(int32_t r);
    int32_t Col() const { return col_; }
    void SetCol(int32_t c);
    int32_t RowSel() const { return rowSel_; }
    int32_t ColSel() const { return colSel_; }
    // Makes (row1, col1) current and selects to (row2, col2) (-1: the cell).
    void Select(int32_t row1, int32_t col1, int32_t row2 = -1, int32_t col2 = -1);
    // Scrolls the cell into view.
    void ShowCell(int32_t row, int32_t col);
    int32_t TopRow() const { return topRow_; }
    void SetTopRow(int32_t r);
    int32_t BottomRow() const;
    int32_t LeftCol() const { return leftCol_; }
    void SetLeftCol(int32_t c);
    int32_t RightCol() const;
    // Shown on screen, even partly (fixed and frozen rows included).
    bool RowIsVisible(int32_t row) const;
    bool ColIsVisible(int32_t col) const;

    // --- selection -----------------------------------------------------------
    int32_t SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(int32_t mode);
    // 0 never, 1 always, 2 while the grid has the focus.
    int32_t HighLight() const { return highLight_; }
    void SetHighLight(int32_t v);
    bool AllowSelection() const { return allowSelection_; }
    void SetAllowSelection(bool on) { allowSelection_ = on; }
    // List-box mode: the marked rows; otherwise the rows of the selection.
    int32_t SelectedRows() const;
    // The i-th selected row (from 0) in grid order; -1 out of range.
    int32_t SelectedRow(int32_t i) const;
    bool IsSelected(int32_t row) const;
    void SetIsSelected(int32_t row, bool selected);
    // Merging is not used: the block is the cell itself.
    void GetMergedRange(int32_t row, int32_t col, int32_t& r1, int32_t& c1, int32_t& r2, int32_t& c2) const;
    std::string ToolTipText() const;
    void SetToolTipText(const std::string& text);

    // --- cell properties ------------------------------------------------------
    // Reads the setting of (row1, col1); left/top/width/height in twips
    // relative to the client area.
    Variant Cell(int setting, int32_t row1, int32_t col1, int32_t row2 = -1, int32_t col2 = -1) const;
    // Sets every cell of the range (row2/col2 -1: the single cell).
    void SetCell(int setting, int32_t row1, int32_t col1, int32_t row2, int32_t col2, const Variant& value);
    void SetCell(int setting, int32_t row1, int32_t col1, const Variant& value)
    {
        SetCell(setting, row1, col1, -1, -1, value);
    }
    void SetCellPicture(int32_t row1, int32_t col1, int32_t row2, int32_t col2, const QImage& picture);
    QImage CellPicture(int32_t row, int32_t col) const;
    // On the current selection (Row..RowSel, Col..ColSel), as the original's
    // CellPicture and CellPictureAlignment.
    void SetCellPicture(const QImage& picture);
    void SetCellPictureAlignment(int32_t align);

    // --- outline ---------------------------------------------------------------
    int32_t OutlineBar() const { return outlineBar_; }
    void SetOutlineBar(int32_t style);
    // Column that carries the tree symbols.
    int32_t OutlineCol() const { return outlineCol_; }
    void SetOutlineCol(int32_t col);
    int32_t RowOutlineLevel(int32_t row) const;
    void SetRowOutlineLevel(int32_t row, int32_t level);
    // A node of the tree: the rows below it with a deeper level (or no node)
    // are its children.
    bool IsSubtotal(int32_t row) const;
    void SetIsSubtotal(int32_t row, bool on);
    // 0 expanded, 2 collapsed (children hidden). A put raises BeforeCollapse
    // (Cancel keeps the state) and AfterCollapse.
    int32_t IsCollapsed(int32_t row) const;
    void SetIsCollapsed(int32_t row, int32_t state);
    // Nodes with children above the level expanded, at or below it
    // collapsed, each through SetIsCollapsed; -1 expands every node.
    void Outline(int32_t level);

    // --- mouse ----------------------------------------------------------------
    int32_t MouseRow() const { return mouseRow_; }  // -1 outside the cells
    int32_t MouseCol() const { return mouseCol_; }

    // Ends an in-place edit, keeping (true) or dropping the typed text. A
    // kept text is first offered to ValidateEdit; when that refuses it the
    // editor stays, its whole text selected (dropped when the focus has
    // already gone elsewhere).
    void FinishEdit(bool keep);
    bool IsEditing() const;
    // The text of the open in-place editor ("" with none).
    std::string EditText() const;
    void SetEditText(const std::string& text);

signals:
    void BeforeRowColChange(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool& cancel);
    void RowColChange();
    void SelChange();
    void BeforeEdit(int32_t row, int32_t col, bool& cancel);
    // Before an in-place edit is kept (Enter, the arrows, the focus
    // leaving): Cancel keeps the editor open.
    void ValidateEdit(int32_t row, int32_t col, bool& cancel);
    void AfterEdit(int32_t row, int32_t col);
    void BeforeCollapse(int32_t row, int32_t state, bool& cancel);
    void AfterCollapse(int32_t row, int32_t state);
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y
    // in twips from the client area's top-left corner.
    void BeforeMouseDown(int button, int shift, float x, float y, bool& cancel);
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void Click();
    void DblClick();
    // keyCode = 0 keeps the grid from acting on the key.
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void GotFocus();
    void LostFocus();
    void AfterScroll(int32_t oldTopRow, int32_t oldLeftCol, int32_t newTopRow, int32_t newLeftCol);
    void AfterUserResize(int32_t row, int32_t col);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct CellRec {
        std::string text;
        std::shared_ptr<const QImage> picture;
        int32_t back = 0x7FFFFFFF;  // none of its own: the grid's colour
        int32_t fore = 0x7FFFFFFF;
        float fontSize = 0;  // 0: the grid's
        int8_t align = -1;   // -1: the column's
        int8_t pictureAlign = -1;
        int8_t checked = 0;
        int8_t bold = -1;
    };
    struct RowRec {
        std::vector<CellRec> cells;
        Variant data;
        int64_t textWrites = 0;
        int64_t writtenAt = 0;
        int32_t height = -1;
        int16_t level = 0;
        bool hidden = false;
        bool subtotal = false;
        bool collapsed = false;
        bool selected = false;
    };
    struct ColRec {
        int32_t width = -1;
        int8_t align = flexAlignGeneral;
        int8_t fixedAlign = -1;
        bool hidden = false;
    };

    // A handler's failure skips that one event.
    template <class F>
    void Raise(F&& f) noexcept
    {
        try {
            f();
        } catch (...) {
        }
    }

    bool ValidRow(int32_t r) const { return r >= 0 && r < Rows(); }
    bool ValidCol(int32_t c) const { return c >= 0 && c < cols_; }
    CellRec* CellAt(int32_t r, int32_t c);
    const CellRec* CellAt(int32_t r, int32_t c) const;
    template <class F>
    void ForRange(int32_t r1, int32_t c1, int32_t r2, int32_t c2, F&& f);

    // Rows shown (not hidden, not under a collapsed node); cached.
    bool Shown(int32_t r) const;
    bool ColShown(int32_t c) const { return ValidCol(c) && !colData_[static_cast<std::size_t>(c)].hidden; }
    void Invalidate();        // outline or hidden flags changed
    void EnsureShown() const;
    int32_t ShownHeight(int32_t r) const;  // twips, 0 when not shown
    int32_t ShownWidth(int32_t c) const;
    int32_t ClientWidthTwips() const;
    int32_t ClientHeightTwips() const;
    int32_t HeadRows() const { return std::min(Rows(), fixedRows_ + frozenRows_); }
    int32_t HeadCols() const { return std::min(cols_, fixedCols_ + frozenCols_); }
    int32_t FirstScrollRow() const;
    int32_t FirstScrollCol() const;
    int32_t MaxTopRow() const;
    int32_t MaxLeftCol() const;
    int32_t ClampTop(int32_t r) const;
    int32_t ClampLeft(int32_t c) const;
    void MoveView(int32_t top, int32_t left);
    void UpdateScrollBars();
    void Repaint();
    void RepaintRows(int32_t row1, int32_t row2);
    // Twips position of a row's top (col's left) in the client area; the
    // row need not be in view.
    int32_t RowTop(int32_t r) const;
    int32_t ColLeft(int32_t c) const;
    // Twips <-> pixels, the one conversion.
    int Px(int32_t twipsX) const;
    int Py(int32_t twipsY) const;
    float TwX(int px) const;
    float TwY(int py) const;
    QRect CellRectPx(int32_t r, int32_t c) const;
    void HitTest(const QPoint& p, int32_t& row, int32_t& col) const;
    bool OnOutlineSymbol(const QPoint& p, int32_t row, int32_t col) const;
    QRect OutlineSymbolRect(const QRect& cell, int32_t row) const;
    int32_t ResizeColAt(const QPoint& p) const;

    // Moves the current cell; false when refused by BeforeRowColChange.
    bool ChangeCell(int32_t r, int32_t c);
    void ClampCurrent();
    void ToggleCollapse(int32_t row);
    void ApplyCollapse(int32_t row, bool collapsed, bool raise);
    bool HasChildren(int32_t row) const;
    void ToggleCheck(int32_t row, int32_t col);
    bool StartEdit(int32_t row, int32_t col, const QString& typed);
    // False when ValidateEdit refused the editor's text.
    bool EditValidated();
    void MoveByKey(int keyCode, int shift);
    int32_t NextShownRow(int32_t r, int step) const;
    int32_t NextShownCol(int32_t c, int step) const;
    void SelectListRows(int32_t row, int shift);
    void PaintCell(QPainter& p, const QRect& rc, int32_t r, int32_t c, bool fixed, bool selected) const;

    std::vector<RowRec> rows_;
    std::vector<ColRec> colData_;
    int32_t cols_ = 0;
    int32_t fixedRows_ = 1, fixedCols_ = 1, frozenRows_ = 0, frozenCols_ = 0;
    int32_t row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    int32_t topRow_ = 1, leftCol_ = 1;
    int32_t listAnchor_ = -1;
    int32_t selectionMode_ = flexSelectionFree;
    int32_t highLight_ = 1;
    bool allowSelection_ = true;
    bool extendLastCol_ = false;
    bool allowUserResizing_ = true;
    int32_t gridLineWidth_ = 1;
    int32_t backColor_ = static_cast<int32_t>(0x80000005);
    int32_t foreColor_ = static_cast<int32_t>(0x80000008);
    int32_t backColorFixed_ = static_cast<int32_t>(0x8000000F);
    int32_t backColorSel_ = static_cast<int32_t>(0x8000000D);
    int32_t foreColorSel_ = static_cast<int32_t>(0x8000000E);
    int32_t gridColor_ = 0xC0C0C0;
    static constexpr int32_t kNoColor = 0x7FFFFFFF;  // a cell without its own colour
    double fontSize_ = 9;
    int32_t redraw_ = 1;
    int64_t textWrites_ = 0;
    int32_t scrollBars_ = flexScrollBoth;
    int32_t editable_ = flexEDNone;
    int32_t outlineBar_ = flexOutlineBarNone;
    int32_t outlineCol_ = 0;
    int32_t mouseRow_ = -1, mouseCol_ = -1;
    int32_t resizingCol_ = -1;
    int resizeStartX_ = 0;
    int32_t resizeStartWidth_ = 0;
    int mouseButtons_ = 0;
    bool syncingBars_ = false;

    mutable std::vector<uint8_t> shown_;
    mutable std::vector<int32_t> order_;     // shown rows that scroll
    mutable std::vector<int32_t> colOrder_;  // shown columns that scroll
    mutable bool shownDirty_ = true;

    QPointer<QLineEdit> editor_;
    int32_t editRow_ = -1, editCol_ = -1;
    bool finishing_ = false;
    bool fromEditor_ = false;
    int wheelRest_ = 0;
};
