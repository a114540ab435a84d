// Which inputs the pages show by study mode; the beam page's own layout
// by structure, kind and loading is the page's (BeamPage_layout.cpp).
// Nothing here writes a record or commits.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <initializer_list>
#include <vector>

#include "app/frmMain.h"
#include "app/check/CheckPanel.h"
#include "app/check/ZonePanel.h"
#include "app/pages/BeamPage.h"
#include "app/pages/OpeningPage.h"
#include "check/PanelColor.h"
#include "data/modMain.h"

namespace {

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets)
        if (w) w->setVisible(visible);
}

} // namespace

void frmMain::ShowStrengthModeInputs()
{
    SetVisible({fra適用孔径, fra下図, zone_->txt幅厚比1}, false);
    SetVisible({beam_->lblMinMax[3], txtHenshinLabel, beam_->lblMinMax[4], txtHolePosLabel, cmd再引当[0]}, true);
    PlaceSharedBoxes(false);
    RefillNeighbourList();
    ShowLoadInputs();
    Form_Resize();  // the pages narrower again
}

void frmMain::ShowZoneModeInputs()
{
    SetVisible({fra適用孔径, fra下図, zone_->txt幅厚比1}, true);
    SetVisible({beam_->lblMinMax[3], txtHenshinLabel, beam_->lblMinMax[4], txtHolePosLabel, cmd再引当[0]}, false);
    SetVisible({beam_->cmdNext, opening_->cmdBack}, false);
    PlaceSharedBoxes(true);
    ShowLoadInputs();
    Form_Resize();  // the pages wide enough for the zone frames
}

// The beam page's load inputs, and page 2's force boxes with them, as the
// switch of computed forces shows.
void frmMain::ShowLoadInputs()
{
    beam_->UpdateLoadInputs();
    ShowForcesComputed(beam_->chkSekkei->isChecked());
}

// The usable rings of the project, the ring chosen before kept when it is
// still one of them, else the first.
void frmMain::RefillNeighbourList()
{
    const clsWELKORData& store = Editor.Project();
    if (store.GetFloorCount() == 0) return;  // no project yet
    const QString previous = cboPMinWelkor->currentText();
    List1<RingRecord> rings;
    const int32_t n = store.GetUsableRings(rings);
    cboPMinWelkor->clear();
    for (int32_t i = 1; i <= n; ++i) cboPMinWelkor->addItem(QString::fromStdString(rings[i].Mark));
    cboPMinWelkor->setCurrentIndex(-1);
    int32_t chosen = cboPMinWelkor->findText(previous, Qt::MatchExactly);
    if (chosen < 0 && cboPMinWelkor->count() > 0) chosen = 0;
    cboPMinWelkor->setCurrentIndex(chosen);
}
