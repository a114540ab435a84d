// The list of failed checks: its window, the list built from the main
// list at loading, and the jump to a listed opening.
#include "dlgNGList.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "app/DialogKit.h"
#include "app/frmMain.h"
#include "calc/HoleEngine.h"
#include "check/NGRemedy.h"
#include "common/Text.h"
#include "common/zQJComProc.h"
#include "common/zQJIni.h"
#include "controls/zKTForm.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

using namespace DialogKit;

namespace {

constexpr const char* kIniFile = "Welkor3.ini";
constexpr const char* kSection = "dlgNGリスト";
constexpr int32_t kClientWidth = 7500;  // twips
constexpr int32_t kClientHeight = 4500;
constexpr int32_t kCols = 10;
constexpr int32_t kRowCol = 9;  // the main-list row of the opening, hidden
constexpr int32_t kRed = 0xFF, kWhite = 0xFFFFFF, kBlue = 0xFF0000;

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
    ini.prpFileName(kIniFile);
    ini.prpSecName(kSection);
    return ini;
}

} // namespace

dlgNGリスト::dlgNGリスト(frmMain* owner)
    : FormBase(kSection, owner), grdGirList(nullptr), lblInfo(nullptr), cmdClose(nullptr), owner_(owner)
{
    SetBorderStyle(2);
    SetCaption("NGリスト");
    Design();
    SetClientSize(*this, kClientWidth, kClientHeight);
    OnClicked(cmdClose, this, &dlgNGリスト::cmdClose_Click);
    connect(grdGirList, &VSFlexGrid::BeforeRowColChange, this,
            [this](int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool& cancel) {
                Guard::Run([&] { grdGirList_BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel); });
            });
}

dlgNGリスト::~dlgNGリスト() = default;

void dlgNGリスト::Design()
{
    grdGirList = Named(new VSFlexGrid(this), "grdGirList");
    Place(grdGirList, 60, 60, 7380, 3600);
    grdGirList->SetFixedRows(1);
    grdGirList->SetFixedCols(0);
    grdGirList->SetSelectionMode(VSFlexGrid::flexSelectionByRow);
    grdGirList->SetEditable(VSFlexGrid::flexEDNone);
    grdGirList->SetAllowUserResizing(true);
    cmdClose = Button(this, "cmdClose", "閉じる(&C)", 5925, 3740, 1335, 375);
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
    try {
        zKTForm::RestoreFormPos(*this, kIniFile, kSection, 0, 0, -1, -1);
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

// Beam rows carry the beam id in column 2; an opening row with a judgement
// in column 14 failed.
void dlgNGリスト::ListFailedOpenings()
{
    const VSFlexGrid& main = *owner_->grdGirList;
    int32_t beamRow = 0;
    for (int32_t r = 2; r < main.Rows(); ++r) {
        if (!main.TextMatrix(r, 2).empty()) beamRow = r;
        else if (!main.TextMatrix(r, 14).empty()) ListOpening(beamRow, r);
    }
}

void dlgNGリスト::ListOpening(int32_t beamRow, int32_t row)
{
    const VSFlexGrid& main = *owner_->grdGirList;
    const int32_t slvId = zQJComProc::SafeCLng(Variant(main.TextMatrix(row, 19)));
    const std::string judgement = main.TextMatrix(row, 14);
    const int32_t r = AddRow(judgement, NGRemedy::RemedyOf(judgement), row, slvId);
    VSFlexGrid& g = *grdGirList;
    if (beamRow > 0) {
        g.SetTextMatrix(r, 0, Text::Trim(main.TextMatrix(beamRow, 0)));
        g.SetTextMatrix(r, 2, main.TextMatrix(beamRow, 6));
        g.SetTextMatrix(r, 3, main.TextMatrix(beamRow, 7));
    }
    g.SetTextMatrix(r, 1, main.TextMatrix(row, 0));
    g.SetCell(VSFlexGrid::flexcpForeColor, r, 1, kBlue);
    g.SetCell(VSFlexGrid::flexcpFontSize, r, 1, 8.0);
    for (int32_t c : {4, 5, 6}) g.SetTextMatrix(r, c, main.TextMatrix(row, c + 3));
    AddFurtherRows(judgement, row, slvId);
}

// A row with its judgement (white on red), remedy and main-list row.
int32_t dlgNGリスト::AddRow(const std::string& judgement, const std::string& remedy, int32_t mainRow, int32_t slvId)
{
    VSFlexGrid& g = *grdGirList;
    g.SetRows(g.Rows() + 1);
    const int32_t r = g.Rows() - 1;
    g.SetTextMatrix(r, 7, judgement);
    g.SetCell(VSFlexGrid::flexcpForeColor, r, 7, kWhite);
    g.SetCell(VSFlexGrid::flexcpBackColor, r, 7, kRed);
    g.SetTextMatrix(r, 8, remedy);
    g.SetTextMatrix(r, kRowCol, std::to_string(mainRow));
    listedIds_.resize(static_cast<std::size_t>(g.Rows()), 0);
    listedIds_[static_cast<std::size_t>(r)] = slvId;
    return r;
}

// The opening evaluated afresh: the candidates of its ring type that failed
// on their height, and its place among the beam's openings.
void dlgNGリスト::AddFurtherRows(const std::string& judgement, int32_t mainRow, int32_t slvId)
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    SleeveRecord sleeve;
    GirderRecord girder;
    store.GetSleeve(slvId, sleeve, 0);
    store.GetGirder(sleeve.GirID, girder, 0);
    modMain::ResolveGirderSection(girder);
    modDummy::HoleEvaluation ev;
    HoleEngine::Normalise(ev, owner_->Evaluator.EvaluateHole(store, girder, sleeve, ev));
    const int32_t ringType = sleeve.WelkorKind >= 1 ? sleeve.WelkorKind : ev.Types[ev.Index];
    std::string arrangement;
    modDummy::GetHoleArrangementText(store, girder, sleeve, arrangement);
    for (const NGRemedy::Row& row : NGRemedy::FurtherRows(judgement, ringType, ev.Types, ev.Codes2, arrangement))
        AddRow(row.judgement, row.remedy, mainRow, slvId);
}
