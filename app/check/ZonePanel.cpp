// The zone panel's controls as designed, their events and what the user's
// edits of the diameter list mean to the editor.
#include "app/WindowCommands.h"
#include "ZonePanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "PanelTones.h"
#include "app/DesignKit.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
#include "common/zQJComProc.h"
#include "controls/Guarded.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

// Only the diameter list is made here; the buttons, the judgement boxes and the ring list stay
// null until Design runs.
ZonePanel::ZonePanel(EditSession& session, const WindowCommands& commands, QGroupBox* diameters, QGroupBox* lower)
    : fra適用孔径(diameters), fra下図(lower), session_(session), editor_(session.Editor()), commands_(commands)
{
    using DesignKit::Named;
    grdHole = Named(new VSFlexGrid(diameters), "grdHole");
    grdHole->SetCols(2);
    // Row 0 holds the captions, so the diameters start at row 1. Column 0 is the output tick,
    // column 1 the diameter's text.
    grdHole->SetRows(1);
    grdHole->SetFixedCols(0);
    grdHole->SetTextMatrix(0, 0, "出力");
    grdHole->SetTextMatrix(0, 1, "適用孔径(φ)");
    grdHole->SetColWidth(0, 555);
    grdHole->SetColWidth(1, 1200);
    // Both columns whole beside the list's own vertical scroll bar.
    const int bar = grdHole->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdHole);
    // The column widths are twips while the bar and the frame are already pixels, so only the
    // former are converted. At 96 dpi, 15 twips to the pixel, the columns take 1755 / 15 = 117
    // pixels, and the bar and both frame edges come on top.
    grdHole->setFixedSize(Twips::ToPixelsX(555 + 1200, diameters) + bar + 2 * grdHole->frameWidth(),
                          Twips::ToPixelsY(2400, diameters));
}

ZonePanel::~ZonePanel()
{
    // The handlers capture this panel, but their connections are tied to the controls, which may
    // live longer. Cutting them here keeps a late event from calling into a destroyed panel.
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
}

void ZonePanel::JudgeColor(QWidget* box, uint8_t state) const
{
    PanelTones::SetJudgeColor(box, state);
}

// Has to run once, before Connect, which needs the ring list and the buttons made here.
void ZonePanel::Design()
{
    using DesignKit::Q, DesignKit::Named, DesignKit::Combo, DesignKit::Button, DesignKit::Group;
    VSFlexGrid& g = *grdHole;
    g.SetEditable(VSFlexGrid::flexEDKbdMouse);
    // List-box selection allows several separate rows to be selected, which SelectHoles then goes
    // through.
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

    // Installed as the frame's own layout, where SharedBoxesPlace finds it again; that lookup
    // relies on its being a grid.
    auto* grid = new QGridLayout(fra下図);
    QGridLayout* judge = nullptr;
    Frame1 = Group(fra下図, "Frame1", "判定", judge);
    lbl判定[0] = Named(new QLabel(Q("幅厚比"), Frame1), "lbl判定_5");
    lbl判定[1] = Named(new QLabel(Q(":端部"), Frame1), "lbl判定_6");
    const auto result = [this](const char* name) {
        auto* box = Named(new QLineEdit(Frame1), name);
        box->setReadOnly(true);
        // Results only: the boxes cannot be typed into and are skipped by the Tab key. They start
        // in the neutral colour.
        box->setFocusPolicy(Qt::NoFocus);
        JudgeColor(box, 0);
        return box;
    };
    txt幅厚比1 = result("txt幅厚比1");
    txt幅厚比2 = result("txt幅厚比2");
    txtウェルコル判定 = result("txtウェルコル判定");
    judge->addWidget(lbl判定[0], 0, 0);
    judge->addWidget(txt幅厚比1, 0, 1);
    judge->addWidget(lbl判定[1], 0, 2);
    judge->addWidget(txt幅厚比2, 0, 3);
    judge->addWidget(txtウェルコル判定, 1, 0, 1, 4);
    grid->addWidget(Frame1, 0, 0, 1, 2);
    Label2 = Named(new QLabel(Q("左の図に表示する型式"), fra下図), "Label2");
    grid->addWidget(Label2, 1, 0);
    cboWelkor = Combo(fra下図, "cboWelkor", false);
    grid->addWidget(cboWelkor, 1, 1);
    // The captions take rows 2 and 4. Rows 3 and 5 stay free for txteMax and txtLhMin, which
    // CheckPanel::PlaceSharedBoxes puts there, and row 6 takes up the spare height.
    grid->addWidget(new QLabel(Q("梁天端から孔中心までの設置可能範囲"), fra下図), 2, 0, 1, 2);
    grid->addWidget(new QLabel(Q("梁端部から孔中心までの最小距離"), fra下図), 4, 0, 1, 2);
    grid->setRowStretch(6, 1);
}

void ZonePanel::Connect()
{
    using UiEvents::ControlEvents;
    // Also gives judgedBack_ its first value, which FollowBeamField reads when it colours the
    // web-rank boxes.
    Follow();
    VSFlexGrid* g = grdHole;
    // cancel is passed on by reference, so the refusal set in grdHole_BeforeEdit gets back to the
    // grid that raised the event.
    connections_.push_back(QObject::connect(g, &VSFlexGrid::BeforeEdit, g, [this](int32_t row, int32_t col, bool& cancel) {
        Guard::Run([&] { grdHole_BeforeEdit(row, col, cancel); });
    }));
    connections_.push_back(QObject::connect(g, &VSFlexGrid::AfterEdit, g, [this](int32_t row, int32_t col) {
        Guard::Run([&] { grdHole_AfterEdit(row, col); });
    }));
    connections_.push_back(QObject::connect(g, &VSFlexGrid::MouseUp, g, [this](int button, int shift, float x, float y) {
        Guard::Run([&] { grdHole_MouseUp(button, shift, x, y); });
    }));
    ControlEvents* combo = ControlEvents::For(cboWelkor);
    connections_.push_back(
        QObject::connect(combo, &ControlEvents::Click, combo, [this] { Guard::Run([&] { cboWelkor_Click(); }); }));
    for (int16_t i = 0; i < 2; ++i) {
        ControlEvents* button = ControlEvents::For(cmdSelect[static_cast<std::size_t>(i)]);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        connections_.push_back(QObject::connect(button, &ControlEvents::Click, button,
                                                [this, i] { Guard::Run([&] { cmdSelect_Click(i); }); }));
    }
    ControlEvents* preview = ControlEvents::For(cmdPreview);
    connections_.push_back(QObject::connect(preview, &ControlEvents::Click, preview, [this] {
        Guard::Run([&] {
            // The command is looked up at the click, not when connecting, and a window that
            // supplies none makes the button do nothing.
            if (commands_.preview) commands_.preview();
        });
    }));
}

// The list is repainted once, after the edit and the refill it causes.
void ZonePanel::EditHoleList(const std::function<void()>& edit)
{
    VSFlexGrid& g = *grdHole;
    // The refill may scroll the list, so the first visible row is remembered and put back before
    // painting resumes; the user keeps their place.
    const int32_t top = g.TopRow();
    g.SetRedraw(0);
    // However many edits this sends, a single commit follows. cmdSelect_Click relies on that when
    // it sends one edit per row.
    edit();
    session_.CommitBeam(true);
    g.SetTopRow(top);
    g.SetRedraw(2);
}

// Only the output box can be edited.
void ZonePanel::grdHole_BeforeEdit(int32_t, int32_t col, bool& cancel)
{
    // cancel is left untouched for column 0, so the grid goes on with the tick.
    if (col != 0) cancel = true;
}

void ZonePanel::grdHole_AfterEdit(int32_t row, int32_t col)
{
    EditHoleList([&] {
        VSFlexGrid& g = *grdHole;
        // The editor is told the diameter by its text, not by its row. It is copied before the
        // edit, as the commit afterwards refills the list.
        const std::string dia = g.TextMatrix(row, 1);
        const bool ticked = zQJComProc::SafeCLng(g.Cell(VSFlexGrid::flexcpChecked, row, col)) == VSFlexGrid::flexChecked;
        // A ticked diameter is taken into the study, an unticked one left out.
        session_.EditBeam({.field = BeamField::HoleExcluded, .number = ticked ? 0.0 : 1.0, .text = dia});
    });
}

void ZonePanel::grdHole_MouseUp(int button, int shift, float, float)
{
    // Opens only for button 2 with no shift state, and only if the window supplies a pop-up
    // command.
    if (button == 2 && shift == 0 && commands_.popUp) commands_.popUp("PopUp1");
}

// 0 "すべて選択 ": nothing left out; 1 "すべて解除 ": every row listed once
// more, whatever the list held.
void ZonePanel::cmdSelect_Click(int16_t index)
{
    EditHoleList([&] {
        if (index == 0) {
            session_.EditBeam({BeamField::HoleExcludeCleared});
            return;
        }
        const VSFlexGrid& g = *grdHole;
        // Starts below the caption row: with three diameters Rows() is 4, and rows 1 to 3 send one
        // edit each.
        for (int32_t r = 1; r < g.Rows(); ++r)
            session_.EditBeam({.field = BeamField::HoleExcludedAgain, .text = g.TextMatrix(r, 1)});
    });
}

// The pop-up's P1Select takes unchecked diameters back into the study,
// P1UnSelect leaves checked ones out.
void ZonePanel::SelectHoles(bool select)
{
    VSFlexGrid& g = *grdHole;
    // Only rows whose tick differs from the wanted state send an edit. With select true and three
    // selected rows ticked, unticked, ticked, just the second is sent, with number 0. A row whose
    // state is neither checked nor unchecked is passed over.
    for (int32_t i = 0; i < g.SelectedRows(); ++i) {
        const int32_t row = g.SelectedRow(i);
        const int32_t state = zQJComProc::SafeCLng(g.Cell(VSFlexGrid::flexcpChecked, row, 0));
        const std::string dia = g.TextMatrix(row, 1);
        if (select && state == VSFlexGrid::flexUnchecked)
            session_.EditBeam({.field = BeamField::HoleExcluded, .number = 0, .text = dia});
        else if (!select && state == VSFlexGrid::flexChecked)
            session_.EditBeam({.field = BeamField::HoleExcluded, .number = 1, .text = dia});
    }
    // One commit covers the whole selection, and it is made even when no row needed an edit.
    session_.CommitBeam(true);
}

// Null while the frame has no layout, so it is to be asked after Design. CheckPanel leaves its
// boxes where they are when it was given no place.
QGridLayout* ZonePanel::SharedBoxesPlace() const { return qobject_cast<QGridLayout*>(fra下図->layout()); }
