// Set-up, the starters, the value setters and the colour swatch.
#include "zQJFlex7.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/widgets/VbColor.h"
#include "platform/zQJGetSys.h"
#include "common/zQJComProc.h"
#include "zQJCtlProc.h"
#include "zQJEditBox.h"

zQJFlex7::zQJFlex7(QObject* parent) : QObject(parent)
{
    try {
        zQJGetSys sys;
        float v = 0, h = 0;
        sys.GetScrollBarWidth(v, h);
        mlngVScrollWidth = static_cast<int32_t>(std::lround(v));
        mlngHScrollHeight = static_cast<int32_t>(std::lround(h));
    } catch (...) {
        mlngVScrollWidth = mlngHScrollHeight = 0;
    }
}

zQJFlex7::~zQJFlex7()
{
    // Leave the owner's controls without our filters.
    for (QWidget* w : {static_cast<QWidget*>(mobjInputTextBox.data()), static_cast<QWidget*>(mobjInputComboLst.data()),
                       static_cast<QWidget*>(mobjInputComboCbo.data()), static_cast<QWidget*>(mobjInputContainer.data()),
                       static_cast<QWidget*>(lstPopup_.data()), static_cast<QWidget*>(cboPopup_.data())})
        if (w) w->removeEventFilter(this);
    if (mobjFlexGrid) {
        mobjFlexGrid->removeEventFilter(this);
        mobjFlexGrid->viewport()->removeEventFilter(this);
    }
}

// --- properties -----------------------------------------------------------------

void zQJFlex7::prpFlex(VSFlexGrid* vobjFlex)
{
    if (mobjFlexGrid) {
        disconnect(mobjFlexGrid, nullptr, this, nullptr);
        mobjFlexGrid->removeEventFilter(this);
        mobjFlexGrid->viewport()->removeEventFilter(this);
    }
    mobjFlexGrid = vobjFlex;
    if (!vobjFlex) return;
    mlngGridLineWidth = static_cast<int32_t>(std::lround(vobjFlex->GridLineWidth() * Twips::PerPixelX(vobjFlex)));
    if (mobjInputContainer) mobjInputContainer->setParent(vobjFlex->viewport());
    ConnectGrid();
}

void zQJFlex7::prpInputContainer(QFrame* vobjContainer)
{
    if (mobjInputContainer) mobjInputContainer->removeEventFilter(this);
    mobjInputContainer = vobjContainer;
    if (!vobjContainer) return;
    if (mobjFlexGrid) vobjContainer->setParent(mobjFlexGrid->viewport());
    vobjContainer->setFrameShape(QFrame::NoFrame);
    vobjContainer->setLineWidth(0);
    vobjContainer->setContentsMargins(0, 0, 0, 0);
    vobjContainer->hide();
    vobjContainer->raise();
    vobjContainer->installEventFilter(this);
}

void zQJFlex7::prpInputTextBox(QLineEdit* vobjTextBox)
{
    mobjInputTextBox = vobjTextBox;
    if (!vobjTextBox) return;
    vobjTextBox->setFrame(false);
    vobjTextBox->hide();
    ConnectTextBox();
}

void zQJFlex7::prpInputComboLst(QComboBox* vobjComboBox)
{
    mobjInputComboLst = vobjComboBox;
    if (!vobjComboBox) return;
    vobjComboBox->hide();
    ConnectComboLst();
}

void zQJFlex7::prpInputComboCbo(QComboBox* vobjComboBox)
{
    mobjInputComboCbo = vobjComboBox;
    if (!vobjComboBox) return;
    vobjComboBox->setEditable(true);
    // The original's combo neither completes typing nor keeps typed texts.
    vobjComboBox->setCompleter(nullptr);
    vobjComboBox->setInsertPolicy(QComboBox::NoInsert);
    vobjComboBox->hide();
    ConnectComboCbo();
}

void zQJFlex7::prpInputButton(QPushButton* vobjButton)
{
    mobjInputButton = vobjButton;
    if (!vobjButton) return;
    vobjButton->setText(QStringLiteral("..."));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPointSize(8);
    vobjButton->setFont(f);
    vobjButton->setFocusPolicy(Qt::ClickFocus);  // TabStop False
    vobjButton->hide();
    vobjButton->raise();
    ConnectButton();
}

void zQJFlex7::prpCurrentLine(QWidget* vobjPictureBox)
{
    mobjCurrentLine = vobjPictureBox;
    if (!vobjPictureBox) return;
    vobjPictureBox->setEnabled(false);
    vobjPictureBox->setAutoFillBackground(true);
    // Twice the grid line; 0 while no grid is set.
    vobjPictureBox->resize(vobjPictureBox->width(), Twips::ToPixelsY(2 * mlngGridLineWidth, vobjPictureBox));
    vobjPictureBox->hide();
}

bool zQJFlex7::prp_VScroll() const
{
    return mobjFlexGrid && mobjFlexGrid->VScrollVisible();
}

bool zQJFlex7::prp_HScroll() const
{
    return mobjFlexGrid && mobjFlexGrid->HScrollVisible();
}

// --- starters ---------------------------------------------------------------------

void zQJFlex7::Input_Reset(bool vblnShowCell)
{
    if (!mobjFlexGrid) return;
    mlngInputRow = mobjFlexGrid->Row();
    mlngInputCol = mobjFlexGrid->Col();
    mintInputMode = 0;
    mobjInputCls = nullptr;
    mblnKeyToEditor = false;
    QWidget* focus = QApplication::focusWidget();
    try {
        if (mobjInputContainer && mobjInputContainer->isVisible() && focus && mobjInputContainer->isAncestorOf(focus))
            mobjFlexGrid->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
    if (mobjInputContainer) mobjInputContainer->hide();
    if (vblnShowCell) {
        try {
            mobjFlexGrid->ShowCell(mlngInputRow, mlngInputCol);
        } catch (...) {
        }
    }
}

// The common start: the edited cell is the current one; false (editing
// ended) without a current cell or in list-box row selection.
bool zQJFlex7::BeginInput()
{
    // Without the grid and the frame there is nothing to edit on.
    if (!mobjFlexGrid || !mobjInputContainer) return false;
    mlngInputRow = mobjFlexGrid->Row();
    mlngInputCol = mobjFlexGrid->Col();
    if (mlngInputRow == -1 || mlngInputCol == -1 || mobjFlexGrid->SelectionMode() == VSFlexGrid::flexSelectionListBox) {
        Input_Reset(true);
        return false;
    }
    return true;
}

void zQJFlex7::PrepareTextBox(bool locked)
{
    if (!mobjInputTextBox) return;
    mobjInputTextBox->setReadOnly(locked);
    int32_t back = static_cast<int32_t>(0x80000005);
    if (locked) {
        back = zQJComProc::SafeCLng(mobjFlexGrid->Cell(VSFlexGrid::flexcpBackColor, mlngInputRow, mlngInputCol));
        if (back == 0) back = mobjFlexGrid->BackColor();
    }
    QPalette p = mobjInputTextBox->palette();
    p.setColor(QPalette::Base, VbColor::ToQColor(back));
    mobjInputTextBox->setPalette(p);
}

void zQJFlex7::Input_Button()
{
    if (!BeginInput()) return;
    mintInputMode = 1;
    mobjInputCls = nullptr;
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_List(const List1<std::string>& vstrList, const List1<int32_t>& vlngItemData, int32_t vlngListCt,
                          int16_t vintFlag, bool vblnButton)
{
    mblnKeyToEditor = false;
    if (!BeginInput()) return;
    mintInputMode = vblnButton ? 5 : 2;
    mobjInputCls = nullptr;
    zQJCtlProc::FillCombo(mobjInputComboLst, vstrList, vlngItemData, vlngListCt, vintFlag);
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_Text(zQJEditBox* vobjInputCls, bool vblnButton)
{
    if (!BeginInput()) return;
    mintInputMode = vblnButton ? 6 : 3;
    mobjInputCls = vobjInputCls;
    PrepareTextBox(false);
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_Combo(zQJEditBox* vobjInputCls, const List1<std::string>& vstrList,
                           const List1<int32_t>& vlngItemData, int32_t vlngListCt, int16_t vintFlag, bool vblnButton)
{
    mblnKeyToEditor = false;
    if (!BeginInput()) return;
    mintInputMode = vblnButton ? 7 : 4;
    mobjInputCls = vobjInputCls;
    zQJCtlProc::FillCombo(mobjInputComboCbo, vstrList, vlngItemData, vlngListCt, vintFlag);
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_ComboEx(zQJEditBox* vobjInputCls, const List1<std::string>& vstrList,
                             const List1<int32_t>& vlngItemData, int32_t vlngListCt, int16_t vintFlag,
                             bool vblnButton)
{
    mblnKeyToEditor = false;
    if (!BeginInput()) return;
    mintInputMode = vblnButton ? 10 : 9;
    mobjInputCls = vobjInputCls;
    zQJCtlProc::FillCombo(mobjInputComboCbo, vstrList, vlngItemData, vlngListCt, vintFlag);
    mlngComboIndex = -1;
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_Color(zQJEditBox* vobjInputCls)
{
    if (!BeginInput()) return;
    mintInputMode = 8;
    mobjInputCls = vobjInputCls;
    PrepareTextBox(false);
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_TextLocked()
{
    if (!BeginInput()) return;
    mintInputMode = 3;
    mobjInputCls = nullptr;
    PrepareTextBox(true);
    mblnKeyToEditor = false;
    ShowInput();
}

void zQJFlex7::Input_Date(zQJEditBox* vobjInputCls)
{
    if (!BeginInput()) return;
    mintInputMode = 11;
    mobjInputCls = vobjInputCls;
    PrepareTextBox(false);
    mblnKeyToEditor = false;
    ShowInput();
}

// --- value setters ------------------------------------------------------------------

void zQJFlex7::EditText(const std::string& vstrText)
{
    const QString q = QString::fromStdString(vstrText);
    switch (mintInputMode) {
    case 1: break;
    case 3:
    case 6:
        if (mobjInputTextBox) mobjInputTextBox->setText(q);
        break;
    case 4:
    case 7:
    case 9:
    case 10:
        if (mobjInputComboCbo) mobjInputComboCbo->setEditText(q);
        break;
    default: return;
    }
    mobjFlexGrid->SetTextMatrix(mlngInputRow, mlngInputCol, vstrText);
}

void zQJFlex7::EditList(int32_t vlngItemData)
{
    if ((mintInputMode != 2 && mintInputMode != 5) || !mobjInputComboLst) return;
    mbytListSetting = 1;
    mobjInputComboLst->setCurrentIndex(zQJCtlProc::FindComboItemData(mobjInputComboLst, vlngItemData));
    mbytListSetting = 0;
    const int i = mobjInputComboLst->currentIndex();
    mobjFlexGrid->SetTextMatrix(mlngInputRow, mlngInputCol,
                                i < 0 ? std::string() : mobjInputComboLst->itemText(i).toStdString());
}

void zQJFlex7::EditColorText(int32_t vlngColor)
{
    if (mintInputMode != 8) return;
    DrawColorSwatch(vlngColor, mlngInputRow);
    PutSwatch(mlngInputRow, mlngInputCol);
    if (!mobjInputTextBox) return;
    mobjInputTextBox->setText(QString::fromStdString(ColorToHexText(vlngColor)));
    mobjFlexGrid->SetTextMatrix(mlngInputRow, mlngInputCol, mobjInputTextBox->text().toStdString());
}

void zQJFlex7::EditDateText(const QDate& vdateValue)
{
    if (mintInputMode != 11 || !mobjInputTextBox) return;
    mobjInputTextBox->setText(QString::fromStdString(zQJFlex7Text::GeneralDate(vdateValue)));
    mobjFlexGrid->SetTextMatrix(mlngInputRow, mlngInputCol, mobjInputTextBox->text().toStdString());
}

void zQJFlex7::Set_Color(int32_t vlngRow, int32_t vlngCol, int32_t vlngColor)
{
    DrawColorSwatch(vlngColor, vlngRow);
    mobjFlexGrid->SetCell(VSFlexGrid::flexcpPictureAlignment, vlngRow, vlngCol, VSFlexGrid::flexAlignLeftCenter);
    mobjFlexGrid->SetCellPicture(vlngRow, vlngCol, -1, -1, swatch_);
    mobjFlexGrid->SetTextMatrix(vlngRow, vlngCol, ColorToHexText(vlngColor));
}

// The swatch into the edited cell, as the selection's picture.
void zQJFlex7::PutSwatch(int32_t row, int32_t col)
{
    mobjFlexGrid->Select(row, col);
    mobjFlexGrid->SetCellPictureAlignment(VSFlexGrid::flexAlignLeftCenter);
    mobjFlexGrid->SetCellPicture(swatch_);
}

std::string zQJFlex7::ColorToHexText(int32_t vlngColor) const
{
    return zQJFlex7Text::ColorToHexText(vlngColor, mstrStdColorText);
}

// A square as high as the row: the grid's background with a black-edged box
// of the colour, 30 twips in from the edges.
void zQJFlex7::DrawColorSwatch(int32_t vlngColor, int32_t vlngRow)
{
    swatch_ = QImage();
    try {
        if (!mobjFlexGrid) return;
        int32_t colour = vlngColor;
        if (colour == -1) colour = mobjFlexGrid->BackColor();
        if ((colour == 0xFFFFFF || colour == 0) && mlngStdColorNo != -1) colour = mlngStdColorNo;
        const int32_t h = mobjFlexGrid->RowHeight(vlngRow);
        const int side = Twips::ToPixelsY(h, mobjFlexGrid);
        if (side <= 0) return;
        QImage img(side, side, QImage::Format_RGB32);
        img.fill(VbColor::ToQColor(mobjFlexGrid->BackColor()));
        QPainter p(&img);
        p.setPen(Qt::black);
        p.setBrush(VbColor::ToQColor(colour));
        const int a = Twips::ToPixelsY(30, mobjFlexGrid);
        const int b = Twips::ToPixelsY(h - 60, mobjFlexGrid);
        if (b > a) p.drawRect(QRect(QPoint(a, a), QPoint(b, b)));
        p.end();
        swatch_ = img;
    } catch (...) {
        swatch_ = QImage();
    }
}
