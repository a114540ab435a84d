// Which inputs the pages show, enable and how they read, by study mode,
// structure, beam kind, section series and the way the loads are found.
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
#include "app/pages/OpeningPage.h"
#include "check/PanelColor.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets)
        if (w) w->setVisible(visible);
}

} // namespace

void frmMain::ShowStrengthModeInputs()
{
    SetVisible({fra適用孔径, fra下図, zone_->txt幅厚比1}, false);
    SetVisible({lblMinMax[3], txtHenshinLabel, lblMinMax[4], txtHolePosLabel, cmd再引当[0]}, true);
    PlaceSharedBoxes(false);
    RefillNeighbourList();
    UpdateLoadInputs();
    Form_Resize();  // the pages narrower again
}

void frmMain::ShowZoneModeInputs()
{
    SetVisible({fra適用孔径, fra下図, zone_->txt幅厚比1}, true);
    SetVisible({lblMinMax[3], txtHenshinLabel, lblMinMax[4], txtHolePosLabel, cmd再引当[0]}, false);
    SetVisible({cmdNext, opening_->cmdBack}, false);
    PlaceSharedBoxes(true);
    UpdateLoadInputs();
    Form_Resize();  // the pages wide enough for the zone frames
}

// The usable rings of the project, the ring chosen before kept when it is
// still one of them, else the first.
void frmMain::RefillNeighbourList()
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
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

void frmMain::UpdateGirTypeOptions()
{
    const bool girder = cboGirType->currentIndex() == 0;
    fra梁端部->setVisible(girder);
    if (Editor.Girder().Sekkei == 1 && Editor.Girder().ToubunOn == 0) {
        chkUse4->setEnabled(girder);
        chkUse4Dummy->setVisible(!girder);
    }
}

void frmMain::SetupKouzouInputs()
{
    const bool src = cboKouzou->currentIndex() == 1;
    for (QLabel* l : {lblRCHarisei, lblRCHariseiLF, lblRCHariseiRG}) l->setEnabled(src);
    for (QLineEdit* box : {txtRCHarisei, txtRCHariseiLF, txtRCHariseiRG}) SetInputEnabled(box, src);

    CheckPanel& panel = *panel_;
    const int32_t judged = PanelColor::Back(panel.txtdD);
    panel.lbl判定[4]->setEnabled(src);
    panel.txtdDrc->clear();
    PanelColor::SetBack(panel.txtdDrc, src ? judged : PanelColor::kButtonFace);
    for (std::size_t i : {2u, 5u, 6u})
        if (panel.lbl判定[i]) panel.lbl判定[i]->setEnabled(!src);
    for (QLineEdit* box : {panel.txt幅厚比, zone_->txt幅厚比1, zone_->txt幅厚比2}) {
        if (!box) continue;
        box->clear();
        PanelColor::SetBack(box, src ? PanelColor::kButtonFace : judged);
    }

    // Grade lists: SRC has no 520 grade. A list that already fits is kept.
    const std::size_t wanted = src ? 2 : 3;
    if (static_cast<std::size_t>(cboZai->count()) == wanted) return;
    static const char* const kGrades[] = {"400N/m㎡", "490N/m㎡", "520N/m㎡"};
    QComboBox* lists[] = {cboZai, cboZaiLF, cboZaiRG};
    int32_t chosen[3];
    for (int k = 0; k < 3; ++k) {
        chosen[k] = lists[k]->currentIndex();
        if (src && chosen[k] == 2) chosen[k] = 0;
        lists[k]->clear();
        for (std::size_t i = 0; i < wanted; ++i) lists[k]->addItem(Q(kGrades[i]));
        lists[k]->setCurrentIndex(-1);
    }
    // Choosing again runs the grade handlers, which store the grades.
    for (int k = 0; k < 3; ++k) lists[k]->setCurrentIndex(chosen[k]);
}

void frmMain::UpdateSeriesInputs(QComboBox* series, QPushButton* buildH, QComboBox* sizes, int32_t vlngSeries)
{
    buildH->setEnabled(series->currentIndex() == 2);
    sizes->clear();
    std::vector<std::string> names;
    try {
        names = modMain::FillRollHSizeCombo(vlngSeries);
    } catch (const std::exception&) {
        // Without the catalogue the list stays empty; its loss was reported at start-up.
    }
    for (const std::string& name : names) sizes->addItem(QString::fromStdString(name));
    sizes->setCurrentIndex(-1);
}

void frmMain::UpdateLoadInputs()
{
    const bool on = chkSekkei->isChecked();
    for (QPushButton* b : cmd再引当) b->setEnabled(on);
    for (QCheckBox* c : {chk等分布荷重, chktxtYukaKajyu, chkDirectLambda, chkDirectDelta, chkUse4}) c->setEnabled(on);
    SetInputEnabled(txtToubun, on);
    SetInputEnabled(txtYukaKajyu, on && chktxtYukaKajyu->isChecked());
    SetInputEnabled(txtLw, on && chktxtYukaKajyu->isChecked());
    SetInputEnabled(txtDirectLambda, on && chkDirectLambda->isChecked());
    SetInputEnabled(txtDirectDelta, on && chkDirectDelta->isChecked());
    lbl設計条件[0]->setEnabled(on);
    if (QLabel* caption = opening_->lblHolePos) caption->setText(Q("孔位置寸法 Lh　　　　　　　　　 mm"));
    PanelColor::SetFore(txtToubunDummy, on ? 0 : PanelColor::kGrayText);
    panel_->lbl仮型式->setVisible(on);
    panel_->txt仮型式->setVisible(on);
    for (QLineEdit* box : opening_->ForceBoxes()) SetInputLocked(box, !on);
    if (on) UpdateUniformLoadInputs();
}

void frmMain::UpdateUniformLoadInputs()
{
    const bool typed = chk等分布荷重->isChecked();
    SetVisible({txtYukaKajyu, txtLw, txtDirectDelta, txtDirectLambda}, !typed);
    SetVisible({txtYukaKajyuDummy, txtLwDummy, txtDirectDeltaDummy, txtDirectLambdaDummy}, typed);
    for (QCheckBox* c : {chktxtYukaKajyu, chkDirectLambda, chkDirectDelta, chkUse4}) c->setEnabled(!typed);
    if (Editor.Girder().GirType == 0) chkUse4Dummy->setVisible(typed);
    else if (!typed) chkUse4Dummy->hide();
    if (Editor.Girder().GirType != 0 && Editor.Girder().Sekkei == 1 && Editor.Girder().ToubunOn == 0) {
        chkUse4->setEnabled(false);
        chkUse4Dummy->show();
    }
    txtToubun->setVisible(typed);
    txtToubunDummy->setVisible(!typed);
}
