// The zone view's controls on page 1: the applicable diameters with their
// output boxes (which diameters the range table prints), the buttons under
// them, the pop-up, and the zone panel with its judgement.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DesignKit.h"
#include "app/frmMain.h"
#include "common/zQJComProc.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

using namespace DesignKit;

// The list is repainted once, after the edit and the refill it causes.
void frmMain::EditHoleList(const std::function<void()>& edit)
{
    VSFlexGrid& g = *grdHole;
    const int32_t top = g.TopRow();
    g.SetRedraw(0);
    edit();
    CommitGirder(true);
    g.SetTopRow(top);
    g.SetRedraw(2);
}

// Only the output box can be edited.
void frmMain::grdHole_BeforeEdit(int32_t, int32_t col, bool& cancel)
{
    if (col != 0) cancel = true;
}

void frmMain::grdHole_AfterEdit(int32_t row, int32_t col)
{
    EditHoleList([&] {
        VSFlexGrid& g = *grdHole;
        const std::string dia = g.TextMatrix(row, 1);
        const bool ticked = zQJComProc::SafeCLng(g.Cell(VSFlexGrid::flexcpChecked, row, col)) == VSFlexGrid::flexChecked;
        // A ticked diameter is taken into the study, an unticked one left out.
        Editor.EditBeam({.field = BeamField::HoleExcluded, .number = ticked ? 0.0 : 1.0, .text = dia});
    });
}

void frmMain::grdHole_MouseUp(int button, int shift, float, float)
{
    if (button == 2 && shift == 0) tbrMain->PopupMenu("PopUp1");
}

// 0 "すべて選択 ": nothing left out; 1 "すべて解除 ": every row listed once
// more, whatever the list held.
void frmMain::cmdSelect_Click(int16_t index)
{
    EditHoleList([&] {
        if (index == 0) {
            Editor.EditBeam({BeamField::HoleExcludeCleared});
            return;
        }
        const VSFlexGrid& g = *grdHole;
        for (int32_t r = 1; r < g.Rows(); ++r)
            Editor.EditBeam({.field = BeamField::HoleExcludedAgain, .text = g.TextMatrix(r, 1)});
    });
}

void frmMain::DesignZonePanel()
{
    VSFlexGrid& g = *grdHole;
    g.SetEditable(VSFlexGrid::flexEDKbdMouse);
    g.SetSelectionMode(VSFlexGrid::flexSelectionListBox);
    g.SetColAlignment(0, VSFlexGrid::flexAlignCenterCenter);
    g.SetFixedAlignment(0, VSFlexGrid::flexAlignCenterCenter);
    g.SetFixedAlignment(1, VSFlexGrid::flexAlignCenterCenter);
    cmdSelect[0] = Button(fra適用孔径, "cmdSelect_0", "すべて選択 ");
    cmdSelect[1] = Button(fra適用孔径, "cmdSelect_1", "すべて解除 ");
    cmdPreview = Button(fra適用孔径, "cmdPreview", "プレビュー");
    auto* list = new QHBoxLayout(fra適用孔径);
    list->addWidget(grdHole);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSelect[0]);
    buttons->addWidget(cmdSelect[1]);
    buttons->addStretch(1);
    buttons->addWidget(cmdPreview);
    list->addLayout(buttons);
    list->addStretch(1);

    auto* grid = new QGridLayout(fra下図);
    QGridLayout* judge = nullptr;
    Frame1 = Group(fra下図, "Frame1", "判定", judge);
    lbl判定[5] = Named(new QLabel(Q("幅厚比"), Frame1), "lbl判定_5");
    lbl判定[6] = Named(new QLabel(Q(":端部"), Frame1), "lbl判定_6");
    const auto result = [this](const char* name) {
        auto* box = Named(new QLineEdit(Frame1), name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        SetJudgeColor(box, 0);
        return box;
    };
    txt幅厚比1 = result("txt幅厚比1");
    txt幅厚比2 = result("txt幅厚比2");
    txtウェルコル判定 = result("txtウェルコル判定");
    judge->addWidget(lbl判定[5], 0, 0);
    judge->addWidget(txt幅厚比1, 0, 1);
    judge->addWidget(lbl判定[6], 0, 2);
    judge->addWidget(txt幅厚比2, 0, 3);
    judge->addWidget(txtウェルコル判定, 1, 0, 1, 4);
    grid->addWidget(Frame1, 0, 0, 1, 2);
    Label2 = Named(new QLabel(Q("左の図に表示する型式"), fra下図), "Label2");
    grid->addWidget(Label2, 1, 0);
    cboWelkor = Combo(fra下図, "cboWelkor", false);
    grid->addWidget(cboWelkor, 1, 1);
    grid->addWidget(new QLabel(Q("梁天端から孔中心までの設置可能範囲"), fra下図), 2, 0, 1, 2);
    grid->addWidget(new QLabel(Q("梁端部から孔中心までの最小距離"), fra下図), 4, 0, 1, 2);
    grid->setRowStretch(6, 1);
}

// txteMax and txtLhMin belong to the check panel and to the zone panel.
void frmMain::PlaceSharedBoxes(bool zone)
{
    auto* panel = qobject_cast<QGridLayout*>(fra判定->layout());
    auto* lower = qobject_cast<QGridLayout*>(fra下図->layout());
    if (!panel || !lower) return;
    QGridLayout* to = zone ? lower : panel;
    for (QWidget* box : {static_cast<QWidget*>(txteMax), static_cast<QWidget*>(txtLhMin)}) {
        panel->removeWidget(box);
        lower->removeWidget(box);
    }
    to->addWidget(txteMax, zone ? 3 : 4, 0, 1, zone ? 2 : 4);
    to->addWidget(txtLhMin, zone ? 5 : 6, 0, 1, zone ? 2 : 4);
    txteMax->show();
    txtLhMin->show();
}

void frmMain::ConnectZoneEvents()
{
    using UiEvents::ControlEvents;
    VSFlexGrid* g = grdHole;
    connect(g, &VSFlexGrid::BeforeEdit, this,
            [this](int32_t row, int32_t col, bool& cancel) { Guard::Run([&] { grdHole_BeforeEdit(row, col, cancel); }); });
    connect(g, &VSFlexGrid::AfterEdit, this,
            [this](int32_t row, int32_t col) { Guard::Run([&] { grdHole_AfterEdit(row, col); }); });
    connect(g, &VSFlexGrid::MouseUp, this,
            [this](int button, int shift, float x, float y) { Guard::Run([&] { grdHole_MouseUp(button, shift, x, y); }); });
    connect(ControlEvents::For(cboWelkor), &ControlEvents::Click, this, [this] { Guard::Run([&] { cboWelkor_Click(); }); });
    for (int16_t i = 0; i < 2; ++i)
        connect(ControlEvents::For(cmdSelect[static_cast<std::size_t>(i)]), &ControlEvents::Click, this,
                [this, i] { Guard::Run([&] { cmdSelect_Click(i); }); });
    connect(ControlEvents::For(cmdPreview), &ControlEvents::Click, this, [this] { Guard::Run([&] { cmdPreview_Click(); }); });
}
