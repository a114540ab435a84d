// Showing the zone view: the diameters with their output boxes, the ring
// types with their zones and judgement, the web ranks of an S beam.
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "RingChoice.h"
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
#include "platform/widgets/QtText.h"
#include "platform/widgets/VSFlexGrid.h"

using QtText::Q;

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
    if (editor_.Check().Zone().Count() > 0) {
        reference = editor_.Check().Zone().Result[1];
        code = editor_.Check().Zone().NGCode[1];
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

// Every ring type in the list of types shown; the choice stays when its
// type is still listed.
void ZonePanel::FillRingList(const std::string& shownBefore)
{
    std::vector<std::string> types;
    const ZoneTable& zone = editor_.Check().Zone();
    for (int32_t i = 1; i <= zone.Count(); ++i) types.push_back(zone.Mark[i]);
    RingChoice::Fill(cboWelkor, types);
    if (zone.Count() > 0) RingChoice::Choose(cboWelkor, shownBefore);
}

// Nothing to show: no box keeps the texts of the beam shown before.
void ZonePanel::Clear()
{
    session_.ShowZoneRing(ZoneRingShown{.mark = {}, .eMax = std::nullopt, .lhMin = std::nullopt, .cleared = true});
    txtウェルコル判定->clear();
    JudgeColor(txtウェルコル判定, 0);
    if (editor_.Girder().Kouzou != 1) {
        txt幅厚比1->clear();
        txt幅厚比2->clear();
    }
}

void ZonePanel::cboWelkor_Click()
{
    const std::string shown = cboWelkor->currentText().toStdString();
    ZoneRingShown ring{.mark = shown, .eMax = std::nullopt, .lhMin = std::nullopt, .cleared = false};
    const ZoneTable& zone = editor_.Check().Zone();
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
        ring.eMax = e;
        ring.lhMin = lh;
    }
    session_.ShowZoneRing(ring);
}
