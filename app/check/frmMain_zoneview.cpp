// The installation-zone view of the zone study: the beam evaluated once per
// applicable hole diameter, the diameters with their output boxes, the ring
// types with their zones and judgement, the neighbouring ring and the
// minimum pitch.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "calc/SectionInEffect.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/NumText.h"
#include "data/HoleExclude.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Chooses the entry with that text, else the first; the choice always
// changes the index, so the list's click runs once.
void ChooseEntry(QComboBox* combo, const std::string& text)
{
    if (combo->count() == 0) return;
    int i = combo->findText(Q(text), Qt::MatchExactly);
    if (i < 0) i = 0;
    combo->setCurrentIndex(i);
}

// Items added to an empty list make the first one current without a click;
// the list is left with no entry chosen.
void FillList(QComboBox* combo, const std::vector<std::string>& items)
{
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(Q(item));
    combo->setCurrentIndex(-1);
}

} // namespace

void frmMain::ShowZoneResult()
{
    const VSFlexGrid& holes = *grdHole;
    std::string selectedBefore;
    for (int32_t k = 0; k < holes.SelectedRows(); ++k) selectedBefore += holes.TextMatrix(holes.SelectedRow(k), 1) + ",";
    const std::string shownBefore = cboWelkor->currentText().toStdString();
    const std::string neighbourBefore = cboPMinWelkor->currentText().toStdString();

    clsWELKORData& store = *modMain::App().gobjWelkorData;
    List1<double> dias;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    GirderRecord& g = Editor.Girder();
    Editor.Engine.EvaluateGirderHoles(store, g, dias, Editor.Zone, rank, rankOut, rankIn, g.W1, g.WCode1);
    if (Editor.Girder().Sekkei == 0)  // typed forces give no zone
        for (int32_t i = 1; i <= Editor.Zone.NGCode.Count(); ++i) Editor.Zone.NGCode[i] = 13;
    ShowZoneLoad();
    Editor.StoreGirder(false);

    if (Editor.Girder().Kouzou == 1) ShowZoneWebRanks(rankOut, rankIn);
    FillZoneHoles(dias, selectedBefore);
    FillZoneRingLists(shownBefore, neighbourBefore);
    if (Editor.Zone.Count() == 0) ClearZonePanel();
}

void frmMain::ShowZoneLoad()
{
    txtToubunDummy->setText(Q(FormatOneDecimal(Editor.Girder().W1)));
    QLabel* marks[] = {lblUse1, lblUse2, lblUse3, lblUse4};
    for (int i = 0; i < 4; ++i) marks[i]->setVisible(Editor.Girder().WCode1 == i + 1);
}

// The S beam's web ranks, judged by the first ring type's result.
void frmMain::ShowZoneWebRanks(uint8_t rankOut, uint8_t rankIn)
{
    CalcResult reference;
    uint8_t code = 0;
    if (Editor.Zone.Count() > 0) {
        reference = Editor.Zone.Result[1];
        code = Editor.Zone.NGCode[1];
    }
    const bool valid = modDummy::ChkResultValid(*modMain::App().gobjWelkorData, reference, code);
    const auto show = [valid](QLineEdit* box, uint8_t rank) {
        box->setText(rank == 0 ? QString() : Q(modWelkorCalc::GetRankText(rank)));
        SetJudgeColor(box, rank == 0 ? 0 : (valid ? 1 : 2));
    };
    show(txt幅厚比1, rankOut);
    show(txt幅厚比2, rankIn);
}

// One row per applicable diameter; the box clear when the beam leaves the
// diameter out; rows selected before are selected again.
void frmMain::FillZoneHoles(const List1<double>& dias, const std::string& selectedBefore)
{
    VSFlexGrid& g = *grdHole;
    g.SetRows(1);
    for (const double d : dias) {
        g.SetRows(g.Rows() + 1);
        g.SetTextMatrix(g.Rows() - 1, 1, NumText::FromDouble(d));
    }
    for (int32_t r = 1; r < g.Rows(); ++r) {
        const std::string dia = g.TextMatrix(r, 1);
        g.SetCell(VSFlexGrid::flexcpPictureAlignment, r, 0, VSFlexGrid::flexAlignCenterCenter);
        g.SetCell(VSFlexGrid::flexcpChecked, r, 0,
                  HoleExclude::Contains(Editor.Girder().HoleExclude, dia) ? VSFlexGrid::flexUnchecked
                                                                      : VSFlexGrid::flexChecked);
        if (HoleExclude::Contains(selectedBefore, dia)) g.SetIsSelected(r, true);
    }
}

// Every ring type in the list of types shown; only the installable ones as
// neighbours. The choices stay when their types are still listed.
void frmMain::FillZoneRingLists(const std::string& shownBefore, const std::string& neighbourBefore)
{
    std::vector<std::string> types, neighbours;
    for (int32_t i = 1; i <= Editor.Zone.Count(); ++i) {
        types.push_back(Editor.Zone.Mark[i]);
        if (Editor.Zone.NGCode[i] == 0) neighbours.push_back(Editor.Zone.Mark[i]);
    }
    FillList(cboWelkor, types);
    FillList(cboPMinWelkor, neighbours);
    if (Editor.Zone.Count() == 0) return;
    ChooseEntry(cboWelkor, shownBefore);
    ChooseEntry(cboPMinWelkor, neighbourBefore);
}

// Nothing to show: no box keeps the texts of the beam shown before.
void frmMain::ClearZonePanel()
{
    txteMax->clear();
    txtLhMin->clear();
    txtLhMin->setToolTip(QString());
    txtウェルコル判定->clear();
    SetJudgeColor(txtウェルコル判定, 0);
    txtPMin->clear();
    if (Editor.Girder().Kouzou != 1) {
        txt幅厚比1->clear();
        txt幅厚比2->clear();
    }
}

void frmMain::cboWelkor_Click()
{
    const std::string shown = cboWelkor->currentText().toStdString();
    for (int32_t i = 1; i <= Editor.Zone.Count(); ++i) {
        if (Editor.Zone.Mark[i] != shown) continue;
        std::string lh = Editor.Zone.RangeOut[i];
        if (EndsOf(Editor.Girder()).joint) lh = Editor.Zone.RangeIn[i] + "\n" + Editor.Zone.RangeOut[i];
        std::string e = Editor.Zone.ERangeOut[i];
        const uint8_t code = Editor.Zone.NGCode[i];
        if (code == 0) {
            txtウェルコル判定->setText(Q("OK"));
            SetJudgeColor(txtウェルコル判定, 1);
        } else {
            txtウェルコル判定->setText(Q(code == 14 ? "幅厚比NG" : "適用不可"));
            SetJudgeColor(txtウェルコル判定, 2);
            if (code != 14) e = lh = "-";
        }
        if (Editor.Girder().Sekkei == 0) lh = "-";
        txteMax->setText(Q(e));
        txtLhMin->setPlainText(Q(lh));
    }
    txtLhMin->setToolTip(QString());
    txtPMin->setText(Q(modMain::GetMinHolePitch(shown, cboPMinWelkor->currentText().toStdString(),
                                                Editor.Girder().Kouzou)));
}
