// Filling the beam page from the current beam when an item is shown. The
// controls' handlers run as the user's choices would, but store nothing
// while the pages are filled, so the layout follows the values. Values
// outside a list's codes leave that list as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "BeamPage.h"
#include "PageNumbers.h"
#include "app/EditSession.h"
#include "app/FlagScope.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/QtText.h"
#include "texts/modPrint_numbers.h"

using QtText::Q;
using PageNumbers::Num3;
using PageNumbers::Num3OrEmpty;

namespace {

// Codes first..last show as entries 0.. of the list.
void SetIndex(QComboBox* combo, int32_t value, int32_t first, int32_t last)
{
    if (value >= first && value <= last) combo->setCurrentIndex(value - first);
}

void SetCheck(QCheckBox* check, uint8_t value) { check->setChecked(value == 1); }

// The first entry whose text contains the grade text; false when none does.
bool SelectGrade(QComboBox* combo, const std::string& grade)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).contains(Q(grade))) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace

void BeamPage::Fill()
{
    FillMemberData();
    FillBeamEnds();
    FillLoading();
    FillSwitches();
}

// Last: the forces switch sets off its own showing and the check.
void BeamPage::FillSwitches()
{
    const GirderRecord& g = editor_.Girder();
    SetCheck(chkWKZJoint, g.JointUse);
    SetCheck(chkSekkei, g.Sekkei);
}

void BeamPage::FillMemberData()
{
    const GirderRecord& g = editor_.Girder();
    SetIndex(cboGirType, g.GirType, 0, 2);
    SetIndex(cboKouzou, g.Kouzou, 1, 2);
    txtName->setText(Q(g.Name));
    txtTori->setText(Q(g.Tori));
    {
        FlagScope keepSize(SeriesSetting, true);
        SetIndex(cboSeries, g.Series, 1, 3);
    }
    cboSize->setEditText(Q(g.Size));
    // The list's click resolves and relabels only when the entry changes;
    // the shown beam needs both in any case.
    if (SelectGrade(cboZai, g.Zai)) {
        session_.ResolveSections();
        ShowGradeF(true);
    }
    txtRCHarisei->setText(Q(Num3(g.RCHarisei)));
}

void BeamPage::FillBeamEnds()
{
    const GirderRecord& g = editor_.Girder();
    txtJointDisLF->setText(Q(Num3(g.JointDisLF)));
    txtLtLabel->setText(txtJointDisLF->text());
    SetCheck(chk右端部継手距離, g.JointRG);
    txtJointDisRG->setText(Q(Num3(g.JointDisRG)));
    SetCheck(chk端部部材, g.MemberLF);
    SetCheck(chk端部, g.JointLF);
    chkWKZJoint->setVisible(chk端部->isChecked());
    {
        FlagScope keepSize(SeriesLFSetting, true);
        SetIndex(cboSeriesLF, g.SeriesLF, 1, 3);
    }
    cboSizeLF->setEditText(Q(g.SizeLF));
    if (g.ZaiLF.empty()) {
        cboZaiLF->setCurrentIndex(-1);
        lblZaiLFF->setText(QStringLiteral("F値= 0 N/ｍ㎡"));
    } else if (SelectGrade(cboZaiLF, g.ZaiLF)) {
        ShowGradeF(false);
    }
    txtRCHariseiLF->setText(Q(Num3(g.RCHariseiLF)));
    SetCheck(chk右端部部材, g.MemberRG);
}

void BeamPage::FillLoading()
{
    const GirderRecord& g = editor_.Girder();
    txtSpan->setText(Q(Num3OrEmpty(g.Span)));
    txtSpanLabel->setText(txtSpan->text());
    SetIndex(cboKata, g.Kata, 0, 2);
    txtYukaKajyu->setText(Q(Num3(g.YukaKajyu)));
    txtFutanHaba->setText(Q(Num3(g.FutanHaba)));
    SetCheck(chk等分布荷重, g.ToubunOn);
    txtToubun->setText(Q(Num3OrEmpty(g.Toubun)));
    // The design load this beam's last check found, none before its first:
    // a check with typed forces leaves the box as it is.
    txtToubunDummy->setText(Q(g.W1 > 0 ? modPrint::FormatRound1Fixed(g.W1) : std::string()));
    SetCheck(chktxtYukaKajyu, g.YukaKajyuOn);
    txtLw->setText(Q(NumText::FromDouble(g.Lw)));
    SetCheck(chkDirectLambda, g.DirectLambdaOn);
    txtDirectLambda->setText(Q(NumText::FromDouble(g.DirectLambda)));
    SetCheck(chkDirectDelta, g.DirectDeltaOn);
    txtDirectDelta->setText(Q(NumText::FromDouble(g.DirectDelta)));
    SetCheck(chkUse4, g.Use4);
}
