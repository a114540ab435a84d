#pragma once
// Spreadsheet-style cell editing over our grid. The grid itself never edits:
// for the current cell the owner calls one of the starters (Input_Text,
// Input_List, ...), and the class floats an editor exactly over that cell
// inside a borderless frame, turns Enter and the arrow keys into moves to the
// next cell, checks typed characters with the caller's zQJEditBox, writes the
// finished value into the cell and reports it through Validate. It also draws
// a bar under the current row, scrolls by the wheel over shown rows only,
// offers a list-box row selection with Delete reported, shows colour cells as
// a swatch with six hexadecimal digits and can append a row when the user
// types into the last one.
//
// The owner supplies every control: the grid, the frame (it becomes a child
// of the grid's viewport), a text box, a drop-down list, an editable combo and
// the "..." button (children of the frame) and the bar (a child of the grid's
// viewport). The window subclassing of the original is event filters here.
// Geometry is twips until the one conversion when a widget is moved.
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <string>
#include <vector>

#include "common/List1.h"
#include "platform/widgets/VSFlexGrid.h"

class zQJEditBox;

// The value Validate hands to the owner: item data and colours as Long, texts
// as String, numbers as Double, dates as Date, and the Integer -1 for an
// accepted empty colour or date.
struct zQJFlex7Ans {
    enum class Kind { Empty, Long, Integer, Double, String, Date };
    Kind kind = Kind::Empty;
    int32_t number = 0;  // Long, Integer
    double value = 0;    // Double
    std::string text;    // String
    QDate date;          // Date

    static zQJFlex7Ans Long(int32_t v) { zQJFlex7Ans a; a.kind = Kind::Long; a.number = v; return a; }
    static zQJFlex7Ans Integer(int16_t v) { zQJFlex7Ans a; a.kind = Kind::Integer; a.number = v; return a; }
    static zQJFlex7Ans Double(double v) { zQJFlex7Ans a; a.kind = Kind::Double; a.value = v; return a; }
    static zQJFlex7Ans String(std::string v) { zQJFlex7Ans a; a.kind = Kind::String; a.text = std::move(v); return a; }
    static zQJFlex7Ans Date(QDate v) { zQJFlex7Ans a; a.kind = Kind::Date; a.date = v; return a; }
};

// Conversions of the wrapper that need no widget.
namespace zQJFlex7Text {

// Six upper-case hexadecimal digits (the last six of longer values); -1 gives
// ""; 0 and &HFFFFFF give stdText when that is not empty.
std::string ColorToHexText(int32_t color, const std::string& stdText);
// The text read as a hexadecimal number; -1 when it is none or lies outside
// 0 to &HFFFFFF.
int32_t ParseHexColor(const std::string& text);
// Accepted (full-width digits narrowed, blanks around ignored): y/m/d and
// y-m-d with a four- or two-digit year (00-29 in 2000s, 30-99 in 1900s),
// m/d of the current year, and y年m月d日. Anything else, or no such day,
// answers today with ok false.
QDate ParseDate(const std::string& text, bool& ok, const QDate& today);
// The original's date format patterns: yyyy yy y q m mm d dd w ww h hh n nn s
// ss (m after h is minutes; a date has no time, so times are 0), letters in
// any case, "quoted" and \-escaped literals; weeks start on Sunday and week 1
// holds 1 January. Other characters are copied.
std::string FormatDate(const QDate& date, const std::string& format);
// The system's general date text of a date without time.
std::string GeneralDate(const QDate& date);
// The commit's loose conversions of an answer; never fail.
std::string SafeCStr(const zQJFlex7Ans& a);
double SafeCDbl(const zQJFlex7Ans& a);
int32_t SafeCLng(const zQJFlex7Ans& a);
// The row a wheel step makes the top row: from topRow away from the user
// (delta > 0) towards row 0, else towards the last row, counting only rows
// that are not hidden, lines of them (at least one); -1 when none.
template <class Hidden>
int32_t WheelTarget(int32_t topRow, int32_t rows, int delta, int32_t lines, Hidden&& hidden)
{
    int32_t target = -1, counted = 0;
    if (delta == 0) return -1;
    const int step = delta > 0 ? -1 : 1;
    for (int32_t r = topRow + step; r >= 0 && r < rows; r += step) {
        if (hidden(r)) continue;
        target = r;
        if (++counted >= lines) break;
    }
    return target;
}

} // namespace zQJFlex7Text

class zQJFlex7 : public QObject {
    Q_OBJECT
public:
    explicit zQJFlex7(QObject* parent = nullptr);
    ~zQJFlex7() override;
    zQJFlex7(const zQJFlex7&) = delete;
    zQJFlex7& operator=(const zQJFlex7&) = delete;

    // --- properties ---------------------------------------------------------
    // Enter: 1 down, 2 right, 3 down wrapping, 4 right wrapping; 0 leaves it.
    int16_t prpMoveMode() const { return mintMoveMode; }
    void prpMoveMode(int16_t vintMode) { mintMoveMode = vintMode; }
    bool prpMultiSelect() const { return mblnMultiSelect; }
    void prpMultiSelect(bool vblnFlag) { mblnMultiSelect = vblnFlag; }
    bool prpToolTip_Sort() const { return mblnToolTipSort; }
    void prpToolTip_Sort(bool vblnFlag) { mblnToolTipSort = vblnFlag; }
    bool prpToolTip_MultiSelect() const { return mblnToolTipMultiSelect; }
    void prpToolTip_MultiSelect(bool vblnFlag) { mblnToolTipMultiSelect = vblnFlag; }
    VSFlexGrid* prpFlex() const { return mobjFlexGrid; }
    void prpFlex(VSFlexGrid* vobjFlex);
    QFrame* prpInputContainer() const { return mobjInputContainer; }
    void prpInputContainer(QFrame* vobjContainer);
    QLineEdit* prpInputTextBox() const { return mobjInputTextBox; }
    void prpInputTextBox(QLineEdit* vobjTextBox);
    QComboBox* prpInputComboLst() const { return mobjInputComboLst; }
    void prpInputComboLst(QComboBox* vobjComboBox);
    QComboBox* prpInputComboCbo() const { return mobjInputComboCbo; }
    void prpInputComboCbo(QComboBox* vobjComboBox);
    QPushButton* prpInputButton() const { return mobjInputButton; }
    void prpInputButton(QPushButton* vobjButton);
    QWidget* prpCurrentLine() const { return mobjCurrentLine; }
    void prpCurrentLine(QWidget* vobjPictureBox);
    bool prp_VScroll() const;
    bool prp_HScroll() const;
    void prp_StdColorText(const std::string& vstrText) { mstrStdColorText = vstrText; }
    void prp_StdColorNo(int32_t vlngNo) { mlngStdColorNo = vlngNo; }
    void prpAddEndRow(bool vblnFlag) { mblnAddEndRow = vblnFlag; }
    void prpButtonClick_SetFocus(bool vblnFlag) { mblnButtonClickSetFocus = vblnFlag; }
    const std::string& prpDate_FormatText() const { return mstrDateFormat; }
    void prpDate_FormatText(const std::string& vstrText) { mstrDateFormat = vstrText; }

    // --- starters and the end of editing ---------------------------------------
    // The rule objects stay the caller's; the class uses that very object.
    void Input_Reset(bool vblnShowCell);
    void Input_Button();
    void Input_List(const List1<std::string>& vstrList, const List1<int32_t>& vlngItemData, int32_t vlngListCt,
                    int16_t vintFlag, bool vblnButton);
    void Input_Text(zQJEditBox* vobjInputCls, bool vblnButton);
    void Input_Combo(zQJEditBox* vobjInputCls, const List1<std::string>& vstrList, const List1<int32_t>& vlngItemData,
                     int32_t vlngListCt, int16_t vintFlag, bool vblnButton);
    void Input_ComboEx(zQJEditBox* vobjInputCls, const List1<std::string>& vstrList,
                       const List1<int32_t>& vlngItemData, int32_t vlngListCt, int16_t vintFlag, bool vblnButton);
    void Input_Color(zQJEditBox* vobjInputCls);
    void Input_TextLocked();
    void Input_Date(zQJEditBox* vobjInputCls);

    // --- value setters (each only in the modes it serves) ------------------------
    void EditText(const std::string& vstrText);
    void EditList(int32_t vlngItemData);
    void EditColorText(int32_t vlngColor);
    void EditDateText(const QDate& vdateValue);
    void Set_Color(int32_t vlngRow, int32_t vlngCol, int32_t vlngColor);

    // Measures the client area, keeps the editor on its cell and redraws the
    // bar; the owner calls it after set-up and every size change of the grid.
    void Resize();
    // Commits the current edit now (before saving or closing).
    void RaiseValidate();
    // 1 cell editing, any other value list-box row selection; only with
    // prpMultiSelect.
    void Set_SelectMode(uint8_t vbytMode);

    // --- read-outs for owners and tests -------------------------------------------
    int16_t InputMode() const { return mintInputMode; }
    int32_t InputRow() const { return mlngInputRow; }
    int32_t InputCol() const { return mlngInputCol; }
    // The last colour swatch drawn (the cells hold copies).
    const QImage& SwatchImage() const { return swatch_; }
    std::string ColorToHexText(int32_t vlngColor) const;

signals:
    void Validate(int32_t Row, int32_t Col, const zQJFlex7Ans& Ans, bool Check);
    void MoveExit(int32_t Row, int32_t Col, int KeyCode, int Shift);
    void BeforeReturnMove(int32_t Row, int32_t Col, bool& Allow);
    // SelectRow(0) is 0; SelectRow(1..SelectRowCt) the selected rows.
    void DeleteRow(std::vector<int32_t>& SelectRow, int32_t SelectRowCt, bool& Reflect);
    void AddEndRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Owners' handlers run inside our handlers; a failing one skips its event.
    template <class F>
    void Raise(F&& f) noexcept
    {
        try {
            f();
        } catch (...) {
        }
    }

    // starters and helpers (zQJFlex7.cpp)
    bool BeginInput();
    void PrepareTextBox(bool locked);
    void DrawColorSwatch(int32_t vlngColor, int32_t vlngRow);
    void PutSwatch(int32_t row, int32_t col);

    // events (zQJFlex7_events.cpp)
    void ConnectGrid();
    void ConnectTextBox();
    void ConnectComboLst();
    void ConnectComboCbo();
    void ConnectButton();
    void PressButton();
    QWidget* FocusTargetOfMode() const;
    void OnGridKeyDown(int& keyCode, int shift);
    void OnTextKeyDown(int& keyCode, int shift);
    void OnLstKeyDown(int& keyCode, int shift);
    void OnCboKeyDown(int& keyCode, int shift);
    void OnButtonClick();
    void OnListDropDown();
    void OnListCloseUp();
    void SetFocusKeepCapture(QWidget* control);
    void ValidateAndFocus(QWidget* control);

    // bar, wheel, selection, appended rows (zQJFlex7_bar.cpp)
    void ShowCurrentLine();
    void HideCurrentLine();
    bool WheelToGrid(QObject* watched, QEvent* event);
    void ApplySelectMode(uint8_t mode);
    void AppendRowIfLast();
    void OnBeforeMouseDown(int button, int shift);
    void OnMouseMove();
    void RaiseDeleteRow();

    // placement (zQJFlex7_layout.cpp)
    struct CellBox {
        int32_t x = 0, y = 0, w = 0, h = 0, b = 0;
    };
    CellBox MeasureCell() const;
    bool FocusIsInside() const;
    void PlaceForMode(const CellBox& c, bool load);
    void ShowInput();
    void RepositionInput(bool vblnKeepCapture);
    void MeasureClientArea();
    bool IsCellInView(int32_t vlngRow, int32_t vlngCol) const;
    bool IsRowHidden(int32_t vlngRow) const;
    bool IsColHidden(int32_t vlngCol) const;
    // Moves by Enter and the arrow keys (zQJFlex7_keys.cpp).
    enum class MoveDir { None, Up, Down, Left, Right };
    MoveDir KeyDirection(int keyCode, int shift) const;
    bool NextCell(MoveDir dir, int32_t& row, int32_t& col) const;
    void LeaveAtEdge(int keyCode, int shift);
    int32_t GridWidthTw() const;
    int32_t GridHeightTw() const;

    // keys (zQJFlex7_keys.cpp)
    void MoveByKey(int& rintKeyCode, int& rintShift);

    // commit (zQJFlex7_commit.cpp)
    void CommitInput();

    QPointer<VSFlexGrid> mobjFlexGrid;
    QPointer<QFrame> mobjInputContainer;
    QPointer<QLineEdit> mobjInputTextBox;
    QPointer<QComboBox> mobjInputComboLst;
    QPointer<QComboBox> mobjInputComboCbo;
    QPointer<QPushButton> mobjInputButton;
    QPointer<QWidget> mobjCurrentLine;
    QPointer<QWidget> lstPopup_;  // the drop-down list's pop-up, for its close-up
    QPointer<QWidget> cboPopup_;
    QImage swatch_;

    int16_t mintInputMode = 0;
    int32_t mlngInputRow = 0;
    int32_t mlngInputCol = 0;
    zQJEditBox* mobjInputCls = nullptr;
    std::string mstrOrgText;
    bool mblnKeyToEditor = false;
    int32_t mlngComboIndex = 0;
    uint8_t mbytListSetting = 0;
    bool mblnTextSetting = false;
    bool mblnInputHiding = false;
    int16_t mintMoveMode = 0;
    bool mblnMultiSelect = false;
    bool mblnToolTipSort = false;
    bool mblnToolTipMultiSelect = false;
    bool mblnAddEndRow = false;
    bool mblnButtonClickSetFocus = true;
    std::string mstrStdColorText;
    int32_t mlngStdColorNo = -1;
    std::string mstrDateFormat = "yyyy/mm/dd";
    int32_t mlngGridLineWidth = 0;
    int32_t mlngVScrollWidth = 0;
    int32_t mlngHScrollHeight = 0;
    int32_t mlngClientWidth = 0;
    int32_t mlngClientHeight = 0;
    int32_t currentLineColor_ = 0;  // the bar's colour as last written
    int wheelRest_ = 0;             // part of a notch from fine-grained wheels
};
