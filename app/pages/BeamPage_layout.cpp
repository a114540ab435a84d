// Which inputs the beam page shows, enables and how they read, by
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
#include <optional>
#include <vector>

#include "BeamPage.h"
#include "check/PanelColor.h"
#include "check/ProjectEditor.h"
#include "data/BeamKind.h"
#include "data/modMain_catalogue.h"

namespace {

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets) w->setVisible(visible);
}

} // namespace

void BeamPage::SetInputEnabled(QWidget* control, bool enabled)
{
    if (!control) return;
    control->setEnabled(enabled);
    PanelColor::SetBack(control, enabled ? PanelColor::kWindow : PanelColor::kButtonFace);
}

void BeamPage::UpdateGirTypeOptions()
{
    const bool girder = cboGirType->currentIndex() == 0;
    fra梁端部->setVisible(girder);
    if (editor_.Girder().Sekkei == 1 && editor_.Girder().ToubunOn == 0) {
        chkUse4->setEnabled(girder);
        chkUse4Dummy->setVisible(!girder);
    }
}

void BeamPage::SetupKouzouInputs()
{
    const bool src = cboKouzou->currentIndex() == 1;
    for (QLabel* l : {lblRCHarisei, lblRCHariseiLF, lblRCHariseiRG}) l->setEnabled(src);
    for (QLineEdit* box : {txtRCHarisei, txtRCHariseiLF, txtRCHariseiRG}) SetInputEnabled(box, src);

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
        for (std::size_t i = 0; i < wanted; ++i) lists[k]->addItem(QString::fromUtf8(kGrades[i]));
        lists[k]->setCurrentIndex(-1);
    }
    // Choosing again runs the grade handlers, which store the grades.
    for (int k = 0; k < 3; ++k) lists[k]->setCurrentIndex(chosen[k]);
}

void BeamPage::UpdateSeriesInputs(QComboBox* series, QPushButton* buildH, QComboBox* sizes, int32_t vlngSeries)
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

void BeamPage::UpdateLoadInputs()
{
    const bool on = chkSekkei->isChecked();
    cmd再引当->setEnabled(on);
    for (QCheckBox* c : {chk等分布荷重, chktxtYukaKajyu, chkDirectLambda, chkDirectDelta, chkUse4}) c->setEnabled(on);
    SetInputEnabled(txtToubun, on);
    SetInputEnabled(txtYukaKajyu, on && chktxtYukaKajyu->isChecked());
    SetInputEnabled(txtLw, on && chktxtYukaKajyu->isChecked());
    SetInputEnabled(txtDirectLambda, on && chkDirectLambda->isChecked());
    SetInputEnabled(txtDirectDelta, on && chkDirectDelta->isChecked());
    lbl設計条件[0]->setEnabled(on);
    PanelColor::SetFore(txtToubunDummy, on ? 0 : PanelColor::kGrayText);
    if (on) UpdateUniformLoadInputs();
}

void BeamPage::UpdateUniformLoadInputs()
{
    const bool typed = chk等分布荷重->isChecked();
    SetVisible({txtYukaKajyu, txtLw, txtDirectDelta, txtDirectLambda}, !typed);
    SetVisible({txtYukaKajyuDummy, txtLwDummy, txtDirectDeltaDummy, txtDirectLambdaDummy}, typed);
    for (QCheckBox* c : {chktxtYukaKajyu, chkDirectLambda, chkDirectDelta, chkUse4}) c->setEnabled(!typed);
    if (BeamKind::Of(editor_.Girder().GirType).Girder) chkUse4Dummy->setVisible(typed);
    else if (!typed) chkUse4Dummy->hide();
    if (!BeamKind::Of(editor_.Girder().GirType).Girder && editor_.Girder().Sekkei == 1 && editor_.Girder().ToubunOn == 0) {
        chkUse4->setEnabled(false);
        chkUse4Dummy->show();
    }
    txtToubun->setVisible(typed);
    txtToubunDummy->setVisible(!typed);
}

// The design load W the check found and the mark at the criterion governing
// it; each mark shown or hidden once, one that stays left alone.
void BeamPage::ShowDesignLoad(const std::optional<std::string>& text, int governing)
{
    if (text) txtToubunDummy->setText(QString::fromStdString(*text));
    QLabel* const marks[] = {lblUse1, lblUse2, lblUse3, lblUse4};
    for (int i = 0; i < 4; ++i) marks[i]->setVisible(governing == i + 1);
}

void BeamPage::ClearDesignLoad()
{
    for (QLabel* mark : {lblUse1, lblUse2, lblUse3, lblUse4}) mark->hide();
    txtToubunDummy->clear();
}
