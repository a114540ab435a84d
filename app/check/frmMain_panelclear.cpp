// The check panel of an opening that was not checked (its beam has no
// length): every box empty and neutral, no candidate rings, no chart and no
// governing load, so that nothing of another opening stays on show. Typed
// forces stay in their boxes: they are the user's input.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "calc/HoleEngine.h"
#include "check/MQChartBox.h"
#include "check/PanelColor.h"
#include "check/modMain_chart.h"

void frmMain::ClearCheckPanel()
{
    FlagScope lock(JudgeLock, true);
    ClearCandidates();
    for (QLineEdit* box : {txt判定, txt収まり, txt幅厚比, txtdD, txtdDrc, txteMax, txtPMin}) {
        box->clear();
        box->setToolTip(QString());
        SetJudgeColor(box, 0);
    }
    txt仮型式->clear();
    PanelColor::SetBack(txt仮型式, PanelColor::kButtonFace);
    lbl仮型式->setEnabled(false);
    txtLhMin->clear();
    txtLhMin->setToolTip(QString());
    cboPMinWelkor->setCurrentIndex(-1);  // the rings a neighbour could have stay listed
    ClearForceBoxes();
    beam_->ClearDesignLoad();
    for (QPushButton* button : cmd再引当) button->setEnabled(false);
    modMain::ClearMQChart(*pic耐力図);
}

// The ring list and the evaluation behind it emptied; the window's opening
// keeps its ring (the list's click would copy "no ring" into it).
void frmMain::ClearCandidates()
{
    {
        const QSignalBlocker quiet(cboWelkorType);
        cboWelkorType->clear();
    }
    Editor.ClearCheck();
}

void frmMain::ClearForceBoxes()
{
    const bool computed = Editor.Girder().Sekkei == 1;
    QLineEdit* const forces[] = {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
    for (QLineEdit* box : forces) {
        if (computed) box->clear();
        box->setToolTip(box->text());
        PanelColor::SetFore(box, 0);
        PanelColor::SetBack(box, box->isReadOnly() ? PanelColor::kButtonFace : PanelColor::kWindow);
    }
    for (QLineEdit* box : {txtMalh, txtMalhf, txtQalh, txtMash, txtMashf, txtQash, txtMuh, txtMuhf, txtQuh}) {
        box->clear();
        box->setToolTip(QString());
    }
    for (QLineEdit* box : {txtJudgeLong, txtJudgeShort1, txtJudgeShort2, txtJudgeULT1, txtJudgeULT2}) {
        box->clear();
        SetJudgeColor(box, 0);
    }
}
