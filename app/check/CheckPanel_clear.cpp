// The check panel of an opening that was not checked (its beam has no
// length): every box empty and neutral, no candidate rings, no chart and no
// governing load, so that nothing of another opening stays on show. Typed
// forces stay in their boxes: they are the user's input.
#include "CheckPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "PanelTones.h"
#include "app/FlagScope.h"
#include "check/MQChartBox.h"
#include "check/PanelColor.h"
#include "check/ProjectEditor.h"
#include "check/modMain_chart.h"

void CheckPanel::Clear()
{
    FlagScope lock(editor_.CheckLock, true);
    ClearCandidates();
    for (QLineEdit* box : {txt判定, txt収まり, txt幅厚比, txtdD, txtdDrc, txteMax, host_.pitch}) {
        box->clear();
        box->setToolTip(QString());
        PanelTones::SetJudgeColor(box, 0);
    }
    txt仮型式->clear();
    PanelColor::SetBack(txt仮型式, PanelColor::kButtonFace);
    lbl仮型式->setEnabled(false);
    txtLhMin->clear();
    txtLhMin->setToolTip(QString());
    host_.neighbours->setCurrentIndex(-1);  // the rings a neighbour could have stay listed
    ClearForceBoxes();
    if (host_.designLoad) host_.designLoad(std::string(), 0);
    for (QPushButton* button : {host_.beamReselect, cmd再引当}) button->setEnabled(false);
    modMain::ClearMQChart(*host_.chart);
}

// The ring list and the evaluation behind it emptied; the editor's opening
// keeps its ring (the list's click would copy "no ring" into it).
void CheckPanel::ClearCandidates()
{
    {
        const QSignalBlocker quiet(host_.rings);
        host_.rings->clear();
    }
    editor_.ClearCheck();
}

void CheckPanel::ClearForceBoxes()
{
    const bool computed = editor_.Girder().Sekkei == 1;
    for (QLineEdit* box : host_.forces) {
        if (computed) box->clear();
        box->setToolTip(box->text());
        PanelColor::SetFore(box, 0);
        PanelColor::SetBack(box, box->isReadOnly() ? PanelColor::kButtonFace : PanelColor::kWindow);
    }
    for (QLineEdit* box : Capacities()) {
        box->clear();
        box->setToolTip(QString());
    }
    for (QLineEdit* box : Judges()) {
        box->clear();
        PanelTones::SetJudgeColor(box, 0);
    }
}
