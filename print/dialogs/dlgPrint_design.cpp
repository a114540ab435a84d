// The print dialog's controls as designed, at an inner size of 12000 x 9000
// twips; Form_Resize moves them for any other size.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "PrintDialogIcons.h"
#include "platform/ui/TwipsGeometry.h"
#include "common/NumText.h"
#include "dlgPrint.h"
#include "dlgPrint_design.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

using TwipsGeometry::Place;

// Captions here are UTF-8 literals, so the sources must be built with UTF-8 literals as well;
// otherwise the Japanese texts come out garbled.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Handing the same pointer type back lets a control be created, named and stored in one
// expression. The parent given to its constructor owns the control, so the raw pointers in the
// class are not deleted by hand.
template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(Q(name));
    return w;
}

// Buttons under one parent exclude each other by Qt's default, so each style frame keeps a
// selection of its own. The button ends at 150 + 2800 = 2950, inside the 3060 wide frame.
QRadioButton* Option(QWidget* parent, const char* name, const char* caption, double top)
{
    auto* b = Named(new QRadioButton(Q(caption), parent), name);
    Place(b, 150, top, 2800, 300);
    return b;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, double left, double top, double width)
{
    auto* c = Named(new QCheckBox(Q(caption), parent), name);
    Place(c, left, top, width, 270);
    return c;
}

QLabel* TextLabel(QWidget* parent, const char* name, const char* caption, double left, double top, double width)
{
    auto* l = Named(new QLabel(Q(caption), parent), name);
    Place(l, left, top, width, 270);
    return l;
}

// Left 1050 is where the label in front ends (450 + 600). The list stays empty here;
// FillStyleLists fills it when the dialog loads.
QComboBox* DropDown(QWidget* parent, const char* name, double top)
{
    auto* c = Named(new QComboBox(parent), name);
    Place(c, 1050, top, 1850, 330);
    return c;
}

// Header texts of the grid's row 0 from column 1, and of the hidden row 1
// from column 6.
constexpr const char* kHeader[] = {"印刷", "梁ID", "種別", "構造", "", "梁符号", "通り", "サイズ", "材質",
                                   "RCはり成", "左サイズ", "左材質", "左RCはり成", "梁長さ", "継手距離"};
// Read as entry c - 6 for columns 6 to 9, so the loop's bounds must change along with this array.
constexpr const char* kOpeningHeader[] = {"孔径", "型式", "孔位置 Lh", "高さ e"};
// Widths of the columns left visible.
constexpr std::pair<int32_t, int32_t> kWidths[] = {{0, 500}, {1, 550},  {6, 1200}, {7, 1200},
                                                    {8, 2200}, {9, 1300}, {14, 1200}};

} // namespace

// Has to run before ConnectEvents, since the control pointers have no value until the frames are
// built. The order of the Design calls also sets Qt's default tab order: floors, styles, beams,
// settings, buttons.
void dlg印刷::DesignWindow()
{
    SetCaption("印刷");
    SetBorderStyle(2);
    // The frame is added on top, so that the inner area, from which all positions are reckoned,
    // comes to the design size.
    SetWidth(PrintDialogDesign::kInnerWidth + static_cast<int32_t>(FrameWidth()));
    SetHeight(PrintDialogDesign::kInnerHeight + FrameHeight());
    tbrMain = new ToolBarHost(this);
    if (tbrMain->MenuBar()) tbrMain->MenuBar()->hide();
    tbrMain->AddPopup("PopUp1", "ポップアップ1");
    // The tool id is the string that ToolClick hands to tbrMain_ToolClick; caption and id are
    // independent, but a changed id must be changed in the handler too.
    tbrMain->AddTool("P1Select", ToolBarHost::ToolType::Button, "選択");
    tbrMain->AddTool("P1UnSelect", ToolBarHost::ToolType::Button, "解除");
    tbrMain->AddToMenu("PopUp1", "P1Select");
    tbrMain->AddToMenu("PopUp1", "P1UnSelect");
    DesignFloorFrame();
    DesignStyleFrames();
    DesignBeamFrame();
    DesignSettingFrame();
    DesignButtons();
}

void dlg印刷::DesignStyleFrames()
{
    using namespace PrintDialogDesign;
    fraStyle = Named(new QGroupBox(Q("印刷スタイル"), this), "fraStyle");
    Place(fraStyle, 60, kInnerHeight - 3400, kStyleWidth, kStyleHeight);
    // The array index carries the meaning: optStyle_Click stores it as PrintMode, and ChosenKind
    // looks it up in kStyleKinds. Index 2, for instance, is the quantity table. Reordering the
    // buttons needs the same change there, and would shift the meaning of settings already saved.
    optStyle[0] = Option(fraStyle, "optStyle0", "個別スタイル（耐力図形式）", 300);
    optStyle[1] = Option(fraStyle, "optStyle1", "一括スタイル（選定表形式）", 660);
    Label3 = TextLabel(fraStyle, "Label3", "出力：", 450, 1030, 600);
    cbo選定表出力 = DropDown(fraStyle, "cbo選定表出力", 1000);
    optStyle[2] = Option(fraStyle, "optStyle2", "ウェルコル数量表", 1420);
    Label2 = TextLabel(fraStyle, "Label2", "集計：", 450, 1790, 600);
    cbo数量表集計 = DropDown(fraStyle, "cbo数量表集計", 1760);
    optStyle[3] = Option(fraStyle, "optStyle3", "検討書作成", 2180);
    optStyle[4] = Option(fraStyle, "optStyle4", "断面算定表", 2540);

    fraStyle2 = Named(new QGroupBox(Q("印刷スタイル"), this), "fraStyle2");
    // Overlaps fraStyle on purpose: that one spans 5600 to 8900 and this one 6900 to 8000.
    // ShowStyleFrames shows the one that belongs to the study mode and hides the other.
    Place(fraStyle2, 60, kInnerHeight - 2100, kStyleWidth, 1100);
    optStyle2[0] = Option(fraStyle2, "optStyle2_0", "設置可否判定表", 300);
    optStyle2[1] = Option(fraStyle2, "optStyle2_1", "検討書作成", 660);
}

void dlg印刷::DesignSettingFrame()
{
    using namespace PrintDialogDesign;
    fraPrintSetting = Named(new QGroupBox(Q("印刷設定"), this), "fraPrintSetting");
    // Left is 3240 and the right edge 11940, which leaves a margin of 60. Form_Resize reaches the
    // same left edge as 60 + 3060 + 120.
    Place(fraPrintSetting, kStyleWidth + 180, kInnerHeight - 2100, kSettingWidth, kSettingHeight);
    chkColor = Check(fraPrintSetting, "chkColor", "カラー印刷", 180, 270, 1400);
    chkHeader = Check(fraPrintSetting, "chkHeader", "ヘッダー（物件名）を印刷", 1700, 270, 2700);
    chkFooter = Check(fraPrintSetting, "chkFooter", "フッター（日付）を印刷", 4500, 270, 2600);
    chkPage = Check(fraPrintSetting, "chkPage", "ページ番号を印刷", 180, 570, 2000);
    Label1 = TextLabel(fraPrintSetting, "Label1", "印刷開始ページ番号", 2300, 570, 1800);
    txtPage = Named(new QLineEdit(fraPrintSetting), "txtPage");
    Place(txtPage, 4150, 545, 700, 310);
    txtPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkSekkei = Check(fraPrintSetting, "chkSekkei", "設計条件を印刷", 5100, 570, 2200);
}

void dlg印刷::DesignFloorFrame()
{
    fra階高 = Named(new QGroupBox(Q("印刷対象階"), this), "fra階高");
    // The height is what Form_Resize gives at the design size, 9000 - 3600 = 5400. The frame ends
    // at 5460, above fraStyle's top at 5600.
    Place(fra階高, 60, 60, PrintDialogDesign::kStyleWidth, 5400);
    lstFloor = Named(new QListWidget(fra階高), "lstFloor");
    Place(lstFloor, 120, 240, PrintDialogDesign::kStyleWidth - 240, 5100);
}

void dlg印刷::DesignBeamFrame()
{
    fra梁 = Named(new QGroupBox(Q("印刷対象梁"), this), "fra梁");
    // Matches Form_Resize at the design size: 12000 - 3300 = 8700 wide and 9000 - 2300 = 6700
    // high, with the grid 180 narrower and 900 lower than that.
    Place(fra梁, PrintDialogDesign::kStyleWidth + 180, 60, 8700, 6700);
    grdGirList = Named(new VSFlexGrid(fra梁), "grdGirList");
    Place(grdGirList, 90, 240, 8520, 5800);
    VSFlexGrid& g = *grdGirList;
    g.SetCols(33);
    // Both rows are headers, so the grid starts without a beam row.
    g.SetRows(2);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    for (int32_t c = 1; c <= 15; ++c) g.SetTextMatrix(0, c, kHeader[c - 1]);
    // These headers run one behind the column index: column 16 shows 15 and column 32 shows 31.
    for (int32_t c = 16; c <= 32; ++c) g.SetTextMatrix(0, c, NumText::FromDouble(c - 1));
    for (int32_t c = 6; c <= 9; ++c) g.SetTextMatrix(1, c, kOpeningHeader[c - 6]);
    for (int32_t c = 0; c < g.Cols(); ++c) g.SetFixedAlignment(c, VSFlexGrid::flexAlignCenterCenter);
    for (const auto& [col, width] : kWidths) g.SetColWidth(col, width);
    // The filler's outline goes in a hidden column, not before the numbers.
    g.SetOutlineCol(3);
    // Opens the whole grid to editing; refusing a single cell is left to BeforeEdit, through its
    // cancel argument.
    g.SetEditable(VSFlexGrid::flexEDKbdMouse);
    g.SetSelectionMode(VSFlexGrid::flexSelectionByRow);
    cmdSelect[0] = Named(new QPushButton(Q("すべて選択 "), fra梁), "cmdSelect0");
    // Same formula as in Form_Resize, with 8520 and 5800 as the grid's size. The pair spans 5520
    // to 6920 and 7120 to 8520, 120 below the grid.
    Place(cmdSelect[0], 8520 - 3000, 5800 + 360, 1400, 420);
    cmdSelect[1] = Named(new QPushButton(Q("すべて解除 "), fra梁), "cmdSelect1");
    Place(cmdSelect[1], 8520 - 1400, 5800 + 360, 1400, 420);
}

void dlg印刷::DesignButtons()
{
    using namespace PrintDialogDesign;
    fraButton = Named(new QFrame(this), "fraButton");
    Place(fraButton, kInnerWidth - kButtonsWidth - 60, kInnerHeight - 1150, kButtonsWidth, kButtonsHeight);
    // Positions are relative to fraButton, with gaps of 60: the first button ends at 1800 and the
    // next starts at 1860. The last ends at 7300 + 1360 = 8660, exactly kButtonsWidth, so widening
    // one button moves those after it and the constant.
    const auto button = [this](const char* name, const char* caption, double left, double width,
                               const QIcon& icon) {
        auto* b = Named(new QPushButton(Q(caption), fraButton), name);
        Place(b, left, 80, width, 900);
        PrintDialogIcons::Decorate(b, icon, 32);
        return b;
    };
    // The short captions give the PDF button room for its picture.
    cmdPreview = button("cmdPreview", "       プレビュー", 0, 1800, PrintDialogIcons::Preview());
    cmdPrint = button("cmdPrint", "        印刷", 1860, 1600, PrintDialogIcons::Print());
    cmdPdf = button("cmdPdf", "      PDF出力", 3520, 1760, PrintDialogIcons::Pdf());
    cmdPdf->setToolTip(Q("選んだ帳票をPDFファイルに出力します"));
    cmdPrintSet = button("cmdPrintSet", "     プリンタ設定", 5340, 1900, PrintDialogIcons::PrinterSetup());
    cmdCancel = button("cmdCancel", "閉じる", 7300, 1360, QIcon());
    SetCancelButton(cmdCancel);
}

// Connected before Form_Load runs, so values set by code while loading reach the handlers as a
// user's clicks do. Handlers run inside Guard::Run because Qt does not support exceptions passing
// through its signal delivery.
void dlg印刷::ConnectEvents()
{
    for (int i = 0; i < static_cast<int>(optStyle.size()); ++i)
        connect(optStyle[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            Guard::Run([&] {
                // A change of style toggles two buttons. Going from 0 to 2, button 0 reports off
                // and is ignored, and only button 2 calls the handler.
                if (on) optStyle_Click(i);
            });
        });
    for (int i = 0; i < static_cast<int>(optStyle2.size()); ++i)
        connect(optStyle2[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            Guard::Run([&] {
                if (on) optStyle2_Click(i);
            });
        });
    const auto onCheck = [this](QCheckBox* box, void (dlg印刷::*handler)()) {
        connect(box, &QCheckBox::toggled, this, [this, handler] { Guard::Run([&] { (this->*handler)(); }); });
    };
    onCheck(chkColor, &dlg印刷::chkColor_Click);
    onCheck(chkHeader, &dlg印刷::chkHeader_Click);
    onCheck(chkFooter, &dlg印刷::chkFooter_Click);
    onCheck(chkPage, &dlg印刷::chkPage_Click);
    onCheck(chkSekkei, &dlg印刷::chkSekkei_Click);
    // Also fires while FillStyleLists fills the box: the first item added becomes current and the
    // handler stores 0. That is why FillStyleLists copies the setting beforehand; a saved 1 is
    // then restored by setCurrentIndex.
    connect(cbo数量表集計, &QComboBox::currentIndexChanged, this, [this] { Guard::Run([&] { cbo数量表集計_Click(); }); });
    connect(cbo選定表出力, &QComboBox::currentIndexChanged, this, [this] { Guard::Run([&] { cbo選定表出力_Click(); }); });
    UiEvents::ControlEvents* page = UiEvents::ControlEvents::For(txtPage);
    connect(page, &UiEvents::ControlEvents::LostFocus, this, [this] { Guard::Run([&] { txtPage_LostFocus(); }); });
    // The cancel argument is left unused, so this handler cannot keep the focus in the box.
    connect(page, &UiEvents::ControlEvents::Validate, this, [this](bool&) { Guard::Run([&] { txtPage_Validate(); }); });
    connect(lstFloor, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        Guard::Run([&] {
            // itemChanged also reports changes made by code, so without filling_ each item being
            // filled in would count as a tick by the user.
            if (!filling_ && item) lstFloor_ItemCheck(lstFloor->row(item));
        });
    });
    connect(lstFloor, &QListWidget::currentRowChanged, this, [this] {
        Guard::Run([&] {
            if (!filling_) lstFloor_Click();
        });
    });
    // cancel is a reference into the emitter's call, so this must stay a direct connection; a
    // queued one would answer too late.
    connect(grdGirList, &VSFlexGrid::BeforeEdit, this,
            [this](int32_t r, int32_t c, bool& cancel) { Guard::Run([&] { grdGirList_BeforeEdit(r, c, cancel); }); });
    connect(grdGirList, &VSFlexGrid::AfterEdit, this,
            [this](int32_t r, int32_t c) { Guard::Run([&] { grdGirList_AfterEdit(r, c); }); });
    connect(grdGirList, &VSFlexGrid::MouseUp, this,
            [this](int b, int s, float x, float y) { Guard::Run([&] { grdGirList_MouseUp(b, s, x, y); }); });
    connect(tbrMain, &ToolBarHost::ToolClick, this,
            [this](const std::string& id) { Guard::Run([&] { tbrMain_ToolClick(id); }); });
    for (int i = 0; i < 2; ++i)
        connect(cmdSelect[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Guard::Run([&] { cmdSelect_Click(i); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdPrint_Click(); }); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdPreview_Click(); }); });
    connect(cmdPrintSet, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdPrintSet_Click(); }); });
    connect(cmdPdf, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdPdf_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard::Run([&] { cmdCancel_Click(); }); });
}
