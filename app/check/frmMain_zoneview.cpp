// The installation-zone view of the zone study: the beam evaluated once per
// applicable hole diameter, then shown by the zone panel (ZonePanel.h), and
// the design load on the beam page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "ZonePanel.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "data/modMain.h"

void frmMain::ShowZoneResult()
{
    const std::string selectedBefore = zone_->SelectedDiameters();
    const std::string shownBefore = zone_->cboWelkor->currentText().toStdString();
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

    if (Editor.Girder().Kouzou == 1) zone_->ShowWebRanks(rankOut, rankIn);
    zone_->FillHoles(dias, selectedBefore);
    zone_->FillRingLists(shownBefore, neighbourBefore);
    if (Editor.Zone.Count() == 0) zone_->Clear();
}

void frmMain::ShowZoneLoad()
{
    beam_->ShowDesignLoad(FormatOneDecimal(Editor.Girder().W1), Editor.Girder().WCode1);
}
