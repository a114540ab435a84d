// The main window's controls as designed: menus and tool bars, the floor
// tabs holding the beam list, the guide figure and the two input pages, the
// status bar and the terms timer. Geometry that the layout sets on resize is
// left to Form_Resize; the pages' own arrangement is plain.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "DesignKit.h"
#include "Pictures.h"
#include "frmMain.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/CommonDialog.h"
#include "check/MQChartBox.h"
#include "data/modMain.h"
#include "platform/widgets/MainTools.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kDesignClientWidth = 12885;  // twips
constexpr int32_t kDesignClientHeight = 10380;
constexpr int32_t kInputTabsWidth = 6240;  // the width the layout keeps
constexpr int32_t kGuideWidth = 6105;
constexpr int32_t kGuideHeight = 2820;

} // namespace

using namespace DesignKit;

void frmMain::DesignWindow()
{
    SetCaption("無題 - ウェルコルⅡ工法検討システム4");
    setWindowIcon(Pictures::AppIcon());
    SetKeyPreview(true);

    tbrMain = new ToolBarHost(this);
    MainTools::Define(*tbrMain);
    client_ = new QWidget(this);
    StatusBar1 = StatusBar::MakeMain(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(tbrMain->MenuBar());
    for (const char* bar : {"tbrStandard", "tbrProject"})
        if (QToolBar* t = tbrMain->ToolBar(bar)) layout->addWidget(t);
    layout->addWidget(client_, 1);
    layout->addWidget(StatusBar1);

    ActiveTabsMain = Named(new TabStrip(client_), "ActiveTabsMain");
    DesignList();
    ActiveTabsInput = Named(new InputTabs(ActiveTabsMain), "ActiveTabsInput");
    ActiveTabsInput->AddPage(DesignBeamPage(), "梁");
    ActiveTabsInput->AddPage(DesignRingPage(), "ウェルコル");
    picガイド図 = DesignGuideFigure(ActiveTabsMain);
    // The list, the guide and the pages stand on the tab strip's area.
    for (QWidget* w : {static_cast<QWidget*>(grdGirList), static_cast<QWidget*>(ActiveTabsInput), picガイド図})
        w->raise();
    ActiveTabsInput->resize(Twips::ToPixelsX(kInputTabsWidth, this), ActiveTabsInput->height());

    tmr利用規約 = new QTimer(this);
    tmr利用規約->setSingleShot(true);
    tmr利用規約->setInterval(300);
    cdgCommon = std::make_unique<CommonDialog>(*modMain::App().services);

    SetWidth(kDesignClientWidth + static_cast<int32_t>(FrameWidth()));
    SetHeight(kDesignClientHeight + FrameHeight());
    ConnectCheckEvents();
}

void frmMain::DesignList()
{
    grdGirList = Named(new VSFlexGrid(ActiveTabsMain), "grdGirList");
    VSFlexGrid& g = *grdGirList;
    g.SetCols(33);
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    static const char* const kRow0[] = {"",     "印刷",       "梁ID",   "",       "構造",     "種別", "梁符号",
                                        "通り", "サイズ",     "材質",   "RCはり成", "左サイズ", "左材質",
                                        "左RCはり成", "長さ Lo", "継手距離"};
    for (int c = 0; c < 16; ++c) g.SetTextMatrix(0, c, kRow0[c]);
    for (int c = 16; c < 33; ++c) g.SetTextMatrix(0, c, std::to_string(c - 1));
    g.SetTextMatrix(1, 6, "孔径");
    g.SetTextMatrix(1, 7, "型式");
    g.SetTextMatrix(1, 8, "孔位置 Lh");
    g.SetTextMatrix(1, 9, "高さ E");
    static const int32_t kWidth[] = {345, 495, 495, 300, 495, 495, 855, 855, 1500, 900, 900};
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

QWidget* frmMain::DesignBeamPage()
{
    auto* page = new QWidget;
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);
    v->addWidget(DesignMemberFrame(content));
    v->addWidget(DesignLoadFrame(content));
    v->addWidget(DesignEndFrame(content));
    cmdNext = Button(content, "cmdNext", "ウェルコルの入力へ");
    cmd再引当[0] = Button(content, "cmd再引当_0", "ウェルコル再引当");
    auto* next = new QHBoxLayout;
    next->addWidget(cmd再引当[0]);
    next->addStretch(1);
    next->addWidget(cmdNext);
    v->addLayout(next);
    v->addStretch(1);

    DesignZoneFrames(content);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Scroller(content));
    return page;
}

QWidget* frmMain::DesignMemberFrame(QWidget* content)
{
    QGridLayout* g = nullptr;
    QGroupBox* frame = Group(content, "fra梁", "梁", g);
    cboKouzou = Combo(content, "cboKouzou", false);
    cboGirType = Combo(content, "cboGirType", false);
    cboKata = Combo(content, "cboKata", false);
    txtName = Box(content, "txtName");
    txtTori = Box(content, "txtTori");
    cboSeries = Combo(content, "cboSeries", false);
    cboSize = Combo(content, "cboSize", true);
    cmdBH = Button(content, "cmdBH", "ビルドH");
    cboZai = Combo(content, "cboZai", false);
    txtRCHarisei = Box(content, "txtRCHarisei");
    txtSpan = Box(content, "txtSpan");
    chkSekkei = Check(content, "chkSekkei", "孔位置における設計応力を自動計算");
    Row(g, 0, "構造", cboKouzou);
    Row(g, 1, "種別", cboGirType);
    Row(g, 2, "ピン", cboKata);
    Row(g, 3, "梁符号", txtName);
    Row(g, 4, "通り", txtTori);
    Row(g, 5, "断面", cboSeries);
    Row(g, 6, "サイズ", cboSize, nullptr, cmdBH);
    Row(g, 7, "材質", cboZai);
    Row(g, 8, "RCはり成 Drc", txtRCHarisei, "mm");
    Row(g, 9, "長さ Lo", txtSpan, "mm");
    CheckRow(g, 10, chkSekkei);
    return frame;
}

QWidget* frmMain::DesignLoadFrame(QWidget* content)
{
    QGridLayout* g = nullptr;
    QGroupBox* frame = Group(content, "fra自動計算", "等分布荷重（長期荷重）　　下記のうち最も小さい荷重を採用", g);
    chktxtYukaKajyu = Check(content, "chktxtYukaKajyu", "床荷重");
    txtYukaKajyu = Box(content, "txtYukaKajyu");
    txtLw = Box(content, "txtLw");
    txtFutanHaba = Box(content, "txtFutanHaba");
    txtFutanHaba->hide();  // the older load input: kept and saved, never shown
    chkDirectLambda = Check(content, "chkDirectLambda", "無孔梁の長期耐力の");
    txtDirectLambda = Box(content, "txtDirectLambda");
    chkDirectDelta = Check(content, "chkDirectDelta", "梁のたわみが 1/");
    txtDirectDelta = Box(content, "txtDirectDelta");
    chkUse4 = Check(content, "chkUse4", "終局時に塑性化領域の範囲max(0.1Lo,2Dまたは2Drc)を超えてMpが発生しない荷重");
    chk等分布荷重 = Check(content, "chk等分布荷重", "等分布荷重を直接入力");
    txtToubun = Box(content, "txtToubun");
    // The design load W the check finds; the page shows it where the typed
    // load would stand.
    txtToubunDummy = Box(content, "txtToubunDummy");
    txtToubunDummy->setReadOnly(true);
    txtToubunDummy->setFocusPolicy(Qt::NoFocus);
    // "※" at the left of the criterion that governs W; shown by the check.
    const auto mark = [content](const char* name) {
        auto* label = Named(new QLabel(Q("※"), content), name);
        label->setToolTip(Q("等分布荷重の決定要因"));
        QSizePolicy keep = label->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        label->setSizePolicy(keep);
        label->hide();
        return label;
    };
    lblUse1 = mark("lblUse1");
    lblUse2 = mark("lblUse2");
    lblUse3 = mark("lblUse3");
    lblUse4 = mark("lblUse4");
    const auto markedRow = [g](int row, QLabel* use, QCheckBox* check, QWidget* box, const char* unit) {
        auto* line = new QHBoxLayout;
        line->addWidget(use);
        line->addWidget(check);
        if (box) line->addWidget(box);
        if (unit) line->addWidget(new QLabel(Q(unit)));
        line->addStretch(1);
        g->addLayout(line, row, 0, 1, 2);
    };
    markedRow(0, lblUse1, chktxtYukaKajyu, txtYukaKajyu, "N/㎡");
    Row(g, 1, "　荷重負担幅", txtLw, "mm");
    markedRow(2, lblUse2, chkDirectLambda, txtDirectLambda, "% となる荷重");
    markedRow(3, lblUse3, chkDirectDelta, txtDirectDelta, "となる荷重");
    markedRow(4, lblUse4, chkUse4, nullptr, nullptr);
    CheckRow(g, 5, chk等分布荷重);
    Row(g, 6, "等分布荷重 W", txtToubun, "kN/ｍ", txtToubunDummy);
    return frame;
}

QWidget* frmMain::DesignEndFrame(QWidget* content)
{
    QGridLayout* g = nullptr;
    QGroupBox* frame = Group(content, "fra梁端部", "梁端部", g);
    chk端部 = Check(content, "chk端部", "端部");
    txtJointDisLF = Box(content, "txtJointDisLF");
    chk右端部継手距離 = Check(content, "chk右端部継手距離", "右端部継手距離");
    txtJointDisRG = Box(content, "txtJointDisRG");
    chkWKZJoint = Check(content, "chkWKZJoint", "継手考慮");
    CheckRow(g, 0, chk端部);
    Row(g, 1, "端部継手距離 Lt", txtJointDisLF, "mm");
    CheckRow(g, 2, chk右端部継手距離, txtJointDisRG, "mm");
    CheckRow(g, 3, chkWKZJoint);

    chk端部部材 = Check(content, "chk端部部材", "端部部材");
    cboSeriesLF = Combo(content, "cboSeriesLF", false);
    cboSizeLF = Combo(content, "cboSizeLF", true);
    cmdBHLF = Button(content, "cmdBHLF", "ビルドH");
    cboZaiLF = Combo(content, "cboZaiLF", false);
    txtRCHariseiLF = Box(content, "txtRCHariseiLF");
    CheckRow(g, 4, chk端部部材);
    Row(g, 5, "　断面", cboSeriesLF);
    Row(g, 6, "　サイズ", cboSizeLF, nullptr, cmdBHLF);
    Row(g, 7, "　材質", cboZaiLF);
    Row(g, 8, "　RCはり成", txtRCHariseiLF, "mm");

    chk右端部部材 = Check(content, "chk右端部部材", "右端部部材");
    cboSeriesRG = Combo(content, "cboSeriesRG", false);
    cboSizeRG = Combo(content, "cboSizeRG", true);
    cmdBHRG = Button(content, "cmdBHRG", "ビルドH");
    cboZaiRG = Combo(content, "cboZaiRG", false);
    txtRCHariseiRG = Box(content, "txtRCHariseiRG");
    CheckRow(g, 9, chk右端部部材);
    Row(g, 10, "　断面", cboSeriesRG);
    Row(g, 11, "　サイズ", cboSizeRG, nullptr, cmdBHRG);
    Row(g, 12, "　材質", cboZaiRG);
    Row(g, 13, "　RCはり成", txtRCHariseiRG, "mm");
    return frame;
}

// The zone study's frames stand under the member data, the view first; the
// layout by study mode shows them.
void frmMain::DesignZoneFrames(QWidget* page)
{
    fra適用孔径 = Named(new QGroupBox(Q("適用孔径　　検討書に出力する孔径をチェック"), page), "fra適用孔径");
    grdHole = Named(new VSFlexGrid(fra適用孔径), "grdHole");
    grdHole->SetCols(2);
    grdHole->SetRows(1);
    grdHole->SetFixedCols(0);
    grdHole->SetTextMatrix(0, 0, "出力");
    grdHole->SetTextMatrix(0, 1, "適用孔径(φ)");
    grdHole->SetColWidth(0, 555);
    grdHole->SetColWidth(1, 1200);
    grdHole->setFixedSize(Twips::ToPixelsX(1780, this), Twips::ToPixelsY(2400, this));
    fra下図 = Named(new QGroupBox(page), "fra下図");
    // As wide as the page shows without scrolling sideways.
    for (QGroupBox* frame : {fra下図, fra適用孔径}) frame->setFixedWidth(Twips::ToPixelsX(5600, this));
    if (auto* v = qobject_cast<QVBoxLayout*>(page->layout())) {
        v->insertWidget(1, fra下図, 0, Qt::AlignLeft);
        v->insertWidget(2, fra適用孔径, 0, Qt::AlignLeft);
    }
}

QWidget* frmMain::DesignGuideFigure(QWidget* parent)
{
    auto* figure = Named(new QFrame(parent), "picガイド図");
    figure->setFrameShape(QFrame::StyledPanel);
    figure->setAutoFillBackground(true);
    QPalette pal = figure->palette();
    pal.setColor(QPalette::Window, Qt::white);
    figure->setPalette(pal);
    figure->resize(Twips::ToPixelsX(kGuideWidth, this), Twips::ToPixelsY(kGuideHeight, this));

    cboPMinWelkor = Combo(figure, "cboPMinWelkor", false);
    auto* caption = new QLabel(Q("隣り合うウェルコル"), figure);
    caption->move(8, 8);
    cboPMinWelkor->move(8, 8 + caption->sizeHint().height() + 2);
    cboPMinWelkor->resize(cboPMinWelkor->sizeHint());
    auto* pitch = new QLabel(Q("最小孔中心間距離"), figure);
    const int pitchLeft = 8 + cboPMinWelkor->width() + 16;
    pitch->move(pitchLeft, 8);
    txtPMin = Named(new QLineEdit(figure), "txtPMin");
    txtPMin->setReadOnly(true);
    txtPMin->setFocusPolicy(Qt::NoFocus);
    txtPMin->move(pitchLeft, cboPMinWelkor->y());
    txtPMin->resize(90, cboPMinWelkor->height());
    return figure;
}
