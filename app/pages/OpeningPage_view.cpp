// The opening page filled from the editor's opening, the editor's answers
// shown on it, and its validated boxes.
#include "OpeningPage.h"
#include "PageNumbers.h"
#include "app/EditSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "calc/SectionInEffect.h"
#include "check/MQChartBox.h"
#include "check/ProjectEditor.h"
#include "check/modMain_chart.h"
#include "controls/Guarded.h"
#include "controls/cls_vemEditBox.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/QtText.h"

using QtText::Q;
using PageNumbers::Num3;
using PageNumbers::Num3OrEmpty;

namespace {

// A missing box is skipped. Only a stored 1 checks the box; 0 or another value such as 2 clears
// it.
void SetCheckIfAny(QCheckBox* check, uint8_t value)
{
    if (check) check->setChecked(value == 1);
}

} // namespace

// Takes no filling hold of its own, unlike ShowStoredOpening and ShowHoleDiameter. The click
// handlers drop their edit only while Filling() is true, so a caller that wants nothing sent to
// the editor has to hold it.
void OpeningPage::Fill()
{
    const SleeveRecord& s = editor_.Sleeve();
    // An Lh of 0 or less leaves the box empty, which HasLh takes as not entered; an E of 0 is a
    // value and is shown as a number.
    txtHolePos->setText(Q(Num3OrEmpty(s.HolePos)));
    txtHenshin->setText(Q(Num3(s.Henshin)));
    ShowEccentricity();
    ShowJointConsidered();
    SetCheckIfAny(chkFigView, s.FigView);
    // Going through -1 makes the next call a change even for the same entry, since Qt signals only
    // an index that differs. A diameter with no exactly matching entry leaves nothing chosen.
    cboWelkorHole->setCurrentIndex(-1);
    cboWelkorHole->setCurrentIndex(cboWelkorHole->findText(Q(Num3(s.Dia)), Qt::MatchExactly));
    SetCheckIfAny(chkSekkei2, editor_.Girder().Sekkei);
    FillForceBoxes();
    // Copies the texts of the Lh and E boxes, so it has to come after both are set.
    ShowMirrors();
}

// Computed forces show the set in use, typed forces the typed set.
void OpeningPage::FillForceBoxes()
{
    const SleeveRecord& s = editor_.Sleeve();
    const bool computed = editor_.Girder().Sekkei == 1;
    // Paired with ForceBoxes() by position, so the order counts; it is the one TypeForce numbers,
    // from 0 for MDL to 9 for QDU2.
    const double forces[] = {
        computed ? s.MDL : s.MDLManual,   computed ? s.QDL : s.QDLManual,   computed ? s.MDS : s.MDSManual,
        computed ? s.QDS : s.QDSManual,   computed ? s.MDS2 : s.MDS2Manual, computed ? s.QDS2 : s.QDS2Manual,
        computed ? s.MDU : s.MDUManual,   computed ? s.QDU : s.QDUManual,   computed ? s.MDU2 : s.MDU2Manual,
        computed ? s.QDU2 : s.QDU2Manual,
    };
    const std::vector<QLineEdit*> boxes = ForceBoxes();
    // The loop runs to the number of boxes, so a box added to ForceBoxes() needs its value in the
    // array above.
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(Q(Num3(forces[i])));
}

// One entry per candidate, the chosen one selected without its click.
void OpeningPage::ShowRingList(const EditorView& view)
{
    // Covers clear() and addItem() too: Qt can make the first item added to an empty list current,
    // which would pass for a choice of entry 0.
    const QSignalBlocker quiet(cboWelkorType);
    cboWelkorType->clear();
    for (const std::string& mark : view.candidates) cboWelkorType->addItem(Q(mark));
    cboWelkorType->setCurrentIndex(view.chosen);
}

// ShowCheck calls this last, once the answer's judgements are in gblnCaseJudge, because the chart
// marks them.
void OpeningPage::DrawChart(bool figureView)
{
    // One pass and one settling of the labels, however the chart ends.
    const MQChartBox::Hold hold(*pic耐力図);
    modMain::RedrawMQChart(*pic耐力図, editor_.Girder(), editor_.Sleeve(), editor_.Check().Result());
    chkFigView->setVisible(figureView);
    // The switch counts only while it is shown: unchecked with figureView true empties the chart,
    // unchecked with figureView false leaves it drawn.
    if (figureView && !chkFigView->isChecked()) modMain::ClearMQChart(*pic耐力図);
}

// SectionAt works e out from the beam and the opening on each call, so this is repeated after an
// edit to either.
void OpeningPage::ShowEccentricity()
{
    if (!lbl偏心量) return;  // the guide figure not designed yet
    const double e = SectionAt(editor_.Girder(), editor_.Sleeve()).e;
    lbl偏心量->setText(Q("偏心量e=" + modMain::FormatNum3(e) + "mm"));
}

// A kind that drops the joint leaves the opening's switch as it was; the box
// shows the joint only while the check considers it.
void OpeningPage::ShowJointConsidered()
{
    // Both conditions are needed: a JointC of 1 on a beam whose ends consider no joint shows
    // unchecked, and the stored JointC is not touched.
    chkJoint->setChecked(editor_.Sleeve().JointC == 1 && EndsOf(editor_.Girder()).jointConsidered);
}

void OpeningPage::ShowHoleDiameter()
{
    const FlagHold filling = session_.HoldFilling();
    const int entry = cboWelkorHole->findText(Q(modMain::FormatNum3(editor_.Sleeve().Dia)), Qt::MatchExactly);
    cboWelkorHole->setCurrentIndex(entry);
    // Without an entry for the stored diameter the text is emptied, so that a refused one does not
    // stay in the box.
    if (entry < 0) cboWelkorHole->setEditText(QString());
}

void OpeningPage::FillFixedLists()
{
    QComboBox* holes = cboWelkorHole;
    holes->clear();
    List1<double> dias;
    // The list counts from 1. HoleDiameterEntry takes the first entry not below the typed number,
    // which is the next larger one only if the sizes ascend: with 100, 125 and 150, a typed 110
    // gives 125.
    const int32_t n = modMain::App().gobjWelkor.Get_SizeList(dias);
    for (int32_t i = 1; i <= n; ++i) holes->addItem(QString::fromStdString(NumText::FromDouble(dias[i])));
    holes->setCurrentIndex(-1);
}

// Each box checks what is typed before its handler runs it as one edit.
void OpeningPage::CreateEditBoxes()
{
    using Handler = void (OpeningPage::*)(const std::string&);
    struct Rule {
        // The address of the page's member, so that the loop below can create the box in it.
        std::unique_ptr<cls_vemEditBox>* box;
        QLineEdit* control;
        int32_t rightNum;  // -1: not set
        Handler handler;
    };
    // In the order of creation.
    const Rule rules[] = {
        {&mobjEditBox_txtHenshin, txtHenshin, 1, &OpeningPage::mobjEditBox_txtHenshin_Validate},
        {&mobjEditBox_txtHolePos, txtHolePos, 1, &OpeningPage::mobjEditBox_txtHolePos_Validate},
        {&mobjEditBox_txtMDL, txtMDL, -1, &OpeningPage::mobjEditBox_txtMDL_Validate},
        {&mobjEditBox_txtQDL, txtQDL, -1, &OpeningPage::mobjEditBox_txtQDL_Validate},
        {&mobjEditBox_txtMDS, txtMDS, -1, &OpeningPage::mobjEditBox_txtMDS_Validate},
        {&mobjEditBox_txtQDS, txtQDS, -1, &OpeningPage::mobjEditBox_txtQDS_Validate},
        {&mobjEditBox_txtMDS2, txtMDS2, -1, &OpeningPage::mobjEditBox_txtMDS2_Validate},
        {&mobjEditBox_txtQDS2, txtQDS2, -1, &OpeningPage::mobjEditBox_txtQDS2_Validate},
        {&mobjEditBox_txtMDU, txtMDU, -1, &OpeningPage::mobjEditBox_txtMDU_Validate},
        {&mobjEditBox_txtQDU, txtQDU, -1, &OpeningPage::mobjEditBox_txtQDU_Validate},
        {&mobjEditBox_txtMDU2, txtMDU2, -1, &OpeningPage::mobjEditBox_txtMDU2_Validate},
        {&mobjEditBox_txtQDU2, txtQDU2, -1, &OpeningPage::mobjEditBox_txtQDU2_Validate},
    };
    for (const Rule& r : rules) {
        auto& box = *r.box;
        box = std::make_unique<cls_vemEditBox>();
        box->prpTextBox(r.control);
        box->prpNumeric(true);
        box->prpMinorityOK(true);
        box->prpNullStringOK(false);
        if (r.rightNum >= 0) box->prpRightNum(r.rightNum);
        // Copied out of the table, which ends with this function while the connection lives on.
        const Handler handler = r.handler;
        // With the box as context the connection ends when the box is destroyed. The page is
        // captured by pointer and must outlive its boxes.
        QObject::connect(box.get(), &cls_vemEditBox::Validate, box.get(), [this, handler](const std::string& text) {
            Guard::Run([&] { session_.Run([&] { (this->*handler)(text); }); });
        });
    }
}

// Leaves the members null. TypeLhCell and TypeECell dereference theirs, so they may run only while
// the boxes exist.
void OpeningPage::ReleaseEditBoxes()
{
    for (std::unique_ptr<cls_vemEditBox>* box :
         {&mobjEditBox_txtHenshin, &mobjEditBox_txtHolePos, &mobjEditBox_txtMDL, &mobjEditBox_txtQDL,
          &mobjEditBox_txtMDS, &mobjEditBox_txtQDS, &mobjEditBox_txtMDS2, &mobjEditBox_txtQDS2, &mobjEditBox_txtMDU,
          &mobjEditBox_txtQDU, &mobjEditBox_txtMDU2, &mobjEditBox_txtQDU2})
        box->reset();
}

std::pair<int32_t, int32_t> OpeningPage::ChartExtent() const { return {pic耐力図->Width(), pic耐力図->Height()}; }
