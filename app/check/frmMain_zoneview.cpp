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

    const ProjectEditor::ZoneStudied studied = Editor.StudyZone();
    ShowZoneLoad();

    if (Editor.Girder().Kouzou == 1) zone_->ShowWebRanks(studied.rankOut, studied.rankIn);
    zone_->FillHoles(studied.dias, selectedBefore);
    zone_->FillRingLists(shownBefore, neighbourBefore);
    if (Editor.Zone.Count() == 0) zone_->Clear();
}

void frmMain::ShowZoneLoad()
{
    beam_->ShowDesignLoad(FormatOneDecimal(Editor.Girder().W1), Editor.Girder().WCode1);
}
