// The installation-zone view of the zone study: the beam evaluated once per
// applicable hole diameter, then shown by the zone panel (ZonePanel.h), and
// the design load on the beam page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include <QPlainTextEdit>

#include "CheckPanel.h"
#include "RingChoice.h"
#include "ZonePanel.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

void frmMain::ShowZoneResult()
{
    const std::string selectedBefore = zone_->SelectedDiameters();
    const std::string shownBefore = zone_->cboWelkor->currentText().toStdString();
    const std::string neighbourBefore = cboPMinWelkor->currentText().toStdString();

    const ProjectEditor::ZoneStudied studied = Editor.StudyZone();
    ShowZoneLoad();

    if (Editor.Girder().Kouzou == 1) zone_->ShowWebRanks(studied.rankOut, studied.rankIn);
    zone_->FillHoles(studied.dias, selectedBefore);
    ShowZoneRings(shownBefore, neighbourBefore);
    if (Editor.Zone.Count() == 0) zone_->Clear();
}

// The ring types of the view and the neighbours as the editor lists them
// and holds the one chosen; each choice stays when its type is still listed.
void frmMain::ShowZoneRings(const std::string& shownBefore, const std::string& neighbourBefore)
{
    const EditorView neighbours = Edit().ZoneNeighbours(neighbourBefore);
    RingChoice::Fill(cboPMinWelkor, *neighbours.neighbourRings);
    zone_->FillRingList(shownBefore);
    if (Editor.Zone.Count() > 0) RingChoice::Choose(cboPMinWelkor, neighbours.neighbourRing);
}

// The zones of the ring type the view shows and the least pitch to the
// neighbour chosen.
void frmMain::ShowZoneRing(const ZoneRingShown& ring)
{
    if (ring.cleared) {
        panel_->txteMax->clear();
        panel_->txtLhMin->clear();
        panel_->txtLhMin->setToolTip(QString());
        txtPMin->clear();
        return;
    }
    if (ring.eMax) panel_->txteMax->setText(QString::fromStdString(*ring.eMax));
    if (ring.lhMin) panel_->txtLhMin->setPlainText(QString::fromStdString(*ring.lhMin));
    panel_->txtLhMin->setToolTip(QString());
    txtPMin->setText(QString::fromStdString(
        modMain::GetMinHolePitch(ring.mark, cboPMinWelkor->currentText().toStdString(), Editor.Girder().Kouzou)));
}

void frmMain::ShowZoneLoad()
{
    beam_->ShowDesignLoad(CheckPanel::FormatOneDecimal(Editor.Girder().W1), Editor.Girder().WCode1);
}
