// The list of failed checks: its window, the list built from the store at
// loading, and the jump to a listed opening.
#include "dlgNGList.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>

#include "app/DialogKit.h"
#include "app/SettingsFile.h"
#include "calc/HoleEngine.h"
#include "check/NGRemedy.h"
#include "check/OpeningCheck.h"
#include "check/ProjectEditor.h"
#include "common/Text.h"
#include "common/zQJComProc.h"
#include "common/zQJIni.h"
#include "controls/zKTForm.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kNGListClientWidth = 7500;  // twips
constexpr int32_t kNGListClientHeight = 4500;
constexpr int32_t kCols = 10;
constexpr int32_t kRowCol = 9;  // the main-list row of the opening, hidden
constexpr int32_t kCellRed = 0xFF, kCellWhite = 0xFFFFFF, kCellBlue = 0xFF0000;

struct Column {
    const char* header;
    const char* key;  // nullptr: the width is not kept
    int32_t width;
};
constexpr std::array<Column, kCols> kColumns{{{"", "WidthNo1", 345},
                                             {"", "WidthNo2", 300},
                                             {"梁符号", "Width梁符号", 900},
                                             {"通り", "Width通り", 900},
                                             {"型式", "Width型式", 900},
                                             {"孔位置 Lh", "Width孔位置", 900},
                                             {"高さ E", "Width高さ", 900},
                                             {"判定", "Width判定", 900},
                                             {"対処", nullptr, 900},
                                             {"列番号", nullptr, 900}}};

// The shared INI object on this window's section, named here rather than
// trusted to be where the placement routines left it.
zQJIni& OwnSection()
{
    zQJIni& ini = modMain::App().gobjIni;
    ini.prpFileName(SettingsFile::kName);
    ini.prpSecName(SettingsFile::kNGListSection);
    return ini;
}

} // namespace

dlgNGリスト::dlgNGリスト(QWidget* owner, const ProjectEditor& editor, NGListHost host)
    : FormBase(SettingsFile::kNGListSection, owner), grdGirList(nullptr), lblInfo(nullptr), cmdClose(nullptr),
      owner_(owner), editor_(editor), host_(std::move(host))
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(2);
    SetCaption("NGリスト");
    Design();
    SetClientSize(*this, kNGListClientWidth, kNGListClientHeight);
    OnClicked(cmdClose, this, &dlgNGリスト::cmdClose_Click);
    connect(grdGirList, &VSFlexGrid::BeforeRowColChange, this,
            [this](int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool& cancel) {
                Guard::Run([&] { grdGirList_BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel); });
            });
}

dlgNGリスト::~dlgNGリスト() = default;

void dlgNGリスト::Design()
{
    using DialogKit::Place, DialogKit::Named, DialogKit::Label, DialogKit::Button;
    grdGirList = Named(new VSFlexGrid(this), "grdGirList");
    Place(grdGirList, 60, 60, 7380, 3600);
    grdGirList->SetFixedRows(1);
    grdGirList->SetFixedCols(0);
    grdGirList->SetSelectionMode(VSFlexGrid::flexSelectionByRow);
    grdGirList->SetEditable(VSFlexGrid::flexEDNone);
    grdGirList->SetAllowUserResizing(true);
    cmdClose = Button(this, "cmdClose", "閉じる(&C)", 5925, 3740, 1335, 375);
    SetCancelButton(cmdClose);
    lblInfo = Label(this, "lblInfo", "", 60, 3890, 5700);
}

void dlgNGリスト::pmtd_CallMain()
{
    if (IsLoaded()) {
        if (WindowState() == 1) SetWindowState(0);
        show();
        raise();
        activateWindow();
        return;
    }
    Show(0, owner_);
}

void dlgNGリスト::Form_Load()
{
    using DialogKit::Q;
    try {
        zKTForm::RestoreFormPos(*this, SettingsFile::kName, SettingsFile::kNGListSection, 0, 0, -1, -1);
    } catch (...) {
        // The design placement stays.
    }
    grdGirList->SetRedraw(0);
    SetUpGrid();
    ListFailedOpenings();
    if (grdGirList->Rows() > 1) {
        grdGirList->SetRow(-1);
        lblInfo->setText(Q(("全 " + std::to_string(grdGirList->Rows() - 1) + " 個のNGがあります。").c_str()));
    } else {
        lblInfo->setText(Q("NGは1つも存在しません。"));
    }
    FitRemedyColumn();
    grdGirList->SetRedraw(1);
    Form_Resize();
    FitToColumns();
    grdGirList->SetLeftCol(0);
}

// Header, and the widths as designed or as the user left them.
void dlgNGリスト::SetUpGrid()
{
    VSFlexGrid& g = *grdGirList;
    g.SetRows(1);
    g.SetCols(kCols);
    listedIds_.assign(1, 0);
    const zQJIni& ini = OwnSection();
    for (int32_t c = 0; c < kCols; ++c) {
        const Column& col = kColumns[static_cast<std::size_t>(c)];
        g.SetColWidth(c, col.width);
        if (col.key) g.SetColWidth(c, ini.Read_Int(col.key, g.ColWidth(c)));
        g.SetTextMatrix(0, c, col.header);
    }
    g.SetColHidden(kRowCol, true);
}

// The remedies are sentences: their column is as wide as the longest one
// listed, never narrower than designed.
void dlgNGリスト::FitRemedyColumn()
{
    constexpr int32_t kRemedyCol = 8;
    VSFlexGrid& g = *grdGirList;
    g.AutoSize(kRemedyCol);
    g.SetColWidth(kRemedyCol, std::max(g.ColWidth(kRemedyCol), kColumns[kRemedyCol].width));
}

// Wide enough for every shown column beside the vertical scroll bar, as far
// as the screen allows: the remedies are read whole, not scrolled to.
void dlgNGリスト::FitToColumns()
{
    const VSFlexGrid& g = *grdGirList;
    int columns = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g) + 2 * g.frameWidth();
    for (int32_t c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) columns += Twips::ToPixelsX(g.ColWidth(c), &g);
    const int32_t margins = Width() - Twips::WholeX(g.width(), this);
    const int32_t need = Twips::WholeX(columns, this) + margins;
    int32_t most = need;
    if (const QScreen* s = screen()) most = Twips::WholeX(s->availableGeometry().width(), this);
    if (Width() < need) SetWidth(std::min(need, most));
}

// From the store: the main list's rows may be stale or not filled. The
// main list shows openings only in the strength study, and so does this.
void dlgNGリスト::ListFailedOpenings()
{
    if (!host_.studyMode || host_.studyMode() != 1) return;
    const auto rows =
        OpeningCheck::FailedOpenings(editor_.Project(), editor_.Floor().FloorID, editor_.Engine());
    for (const OpeningCheck::FailedRow& row : rows) ListRow(row);
}

void dlgNGリスト::ListRow(const OpeningCheck::FailedRow& row)
{
    const int32_t mainRow = host_.openingRow ? host_.openingRow(row.slvId) : 0;
    const int32_t r = AddRow(row.judgement, row.remedy, mainRow, row.slvId);
    if (!row.entry) return;
    VSFlexGrid& g = *grdGirList;
    g.SetTextMatrix(r, 0, row.beamNo);
    g.SetTextMatrix(r, 1, row.openingNo);
    g.SetCell(VSFlexGrid::flexcpForeColor, r, 1, kCellBlue);
    g.SetCell(VSFlexGrid::flexcpFontSize, r, 1, 8.0);
    g.SetTextMatrix(r, 2, row.beamMark);
    g.SetTextMatrix(r, 3, row.gridLine);
    g.SetTextMatrix(r, 4, row.ringMark);
    g.SetTextMatrix(r, 5, row.lh);
    g.SetTextMatrix(r, 6, row.e);
}

// A row with its judgement (white on red), remedy and main-list row.
int32_t dlgNGリスト::AddRow(const std::string& judgement, const std::string& remedy, int32_t mainRow, int32_t slvId)
{
    VSFlexGrid& g = *grdGirList;
    g.SetRows(g.Rows() + 1);
    const int32_t r = g.Rows() - 1;
    g.SetTextMatrix(r, 7, judgement);
    g.SetCell(VSFlexGrid::flexcpForeColor, r, 7, kCellWhite);
    g.SetCell(VSFlexGrid::flexcpBackColor, r, 7, kCellRed);
    g.SetTextMatrix(r, 8, remedy);
    g.SetTextMatrix(r, kRowCol, std::to_string(mainRow));
    listedIds_.resize(static_cast<std::size_t>(g.Rows()), 0);
    listedIds_[static_cast<std::size_t>(r)] = slvId;
    return r;
}
