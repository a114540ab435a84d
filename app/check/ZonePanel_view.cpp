// Showing the zone view: the diameters with their output boxes, the ring
// types with their zones and judgement, the web ranks of an S beam.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "ZonePanel.h"
#include "calc/SectionInEffect.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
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

std::string ZonePanel::SelectedDiameters() const
{
    const VSFlexGrid& holes = *grdHole;
    std::string selected;
    for (int32_t k = 0; k < holes.SelectedRows(); ++k) selected += holes.TextMatrix(holes.SelectedRow(k), 1) + ",";
    return selected;
}

// The S beam's web ranks, judged by the first ring type's result.
void ZonePanel::ShowWebRanks(uint8_t rankOut, uint8_t rankIn)
{
    CalcResult reference;
    uint8_t code = 0;
    if (editor_.Zone.Count() > 0) {
        reference = editor_.Zone.Result[1];
        code = editor_.Zone.NGCode[1];
    }
    const bool valid = modDummy::ChkResultValid(editor_.Project(), reference, code);
    const auto show = [this, valid](QLineEdit* box, uint8_t rank) {
        box->setText(rank == 0 ? QString() : Q(modWelkorCalc::GetRankText(rank)));
        JudgeColor(box, rank == 0 ? 0 : (valid ? 1 : 2));
    };
    show(txt幅厚比1, rankOut);
    show(txt幅厚比2, rankIn);
}

// One row per applicable diameter; the box clear when the beam leaves the
// diameter out; rows selected before are selected again.
void ZonePanel::FillHoles(const List1<double>& dias, const std::string& selectedBefore)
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
                  HoleExclude::Contains(editor_.Girder().HoleExclude, dia) ? VSFlexGrid::flexUnchecked
                                                                       : VSFlexGrid::flexChecked);
        if (HoleExclude::Contains(selectedBefore, dia)) g.SetIsSelected(r, true);
    }
}

// Every ring type in the list of types shown; the neighbours as the editor
// lists them and holds the one chosen. The choices stay when their types
// are still listed.
void ZonePanel::FillRingLists(const std::string& shownBefore, const std::string& neighbourBefore)
{
    std::vector<std::string> types;
    const ZoneTable& zone = editor_.Zone;
    for (int32_t i = 1; i <= zone.Count(); ++i) types.push_back(zone.Mark[i]);
    const EditorView neighbours = session_.Edit().ZoneNeighbours(neighbourBefore);
    FillList(cboWelkor, types);
    FillList(host_.neighbours, *neighbours.neighbourRings);
    if (zone.Count() == 0) return;
    ChooseEntry(cboWelkor, shownBefore);
    ChooseEntry(host_.neighbours, neighbours.neighbourRing);
}

// Nothing to show: no box keeps the texts of the beam shown before.
void ZonePanel::Clear()
{
    host_.eMax->clear();
    host_.lhMin->clear();
    host_.lhMin->setToolTip(QString());
    txtウェルコル判定->clear();
    JudgeColor(txtウェルコル判定, 0);
    host_.pitch->clear();
    if (editor_.Girder().Kouzou != 1) {
        txt幅厚比1->clear();
        txt幅厚比2->clear();
    }
}

void ZonePanel::cboWelkor_Click()
{
    const std::string shown = cboWelkor->currentText().toStdString();
    const ZoneTable& zone = editor_.Zone;
    for (int32_t i = 1; i <= zone.Count(); ++i) {
        if (zone.Mark[i] != shown) continue;
        std::string lh = zone.RangeOut[i];
        if (EndsOf(editor_.Girder()).joint) lh = zone.RangeIn[i] + "\n" + zone.RangeOut[i];
        std::string e = zone.ERangeOut[i];
        const uint8_t code = zone.NGCode[i];
        if (code == 0) {
            txtウェルコル判定->setText(Q("OK"));
            JudgeColor(txtウェルコル判定, 1);
        } else {
            txtウェルコル判定->setText(Q(code == 14 ? "幅厚比NG" : "適用不可"));
            JudgeColor(txtウェルコル判定, 2);
            if (code != 14) e = lh = "-";
        }
        if (editor_.Girder().Sekkei == 0) lh = "-";
        host_.eMax->setText(Q(e));
        host_.lhMin->setPlainText(Q(lh));
    }
    host_.lhMin->setToolTip(QString());
    host_.pitch->setText(Q(modMain::GetMinHolePitch(shown, host_.neighbours->currentText().toStdString(),
                                                    editor_.Girder().Kouzou)));
}
