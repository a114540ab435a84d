// The check panel of an opening that was not checked (its beam has no
// length): every box empty and neutral and the re-selection off, so that
// nothing of another opening stays on show.
#include "CheckPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "PanelTones.h"
#include "app/EditSession.h"
#include "check/PanelColor.h"

void CheckPanel::Clear()
{
    const FlagHold lock = session_.HoldCheckLock();
    for (QLineEdit* box : {txt判定, txt収まり, txt幅厚比, txtdD, txtdDrc, txteMax}) {
        box->clear();
        box->setToolTip(QString());
        PanelTones::SetJudgeColor(box, 0);
    }
    txt仮型式->clear();
    PanelColor::SetBack(txt仮型式, PanelColor::kButtonFace);
    lbl仮型式->setEnabled(false);
    txtLhMin->clear();
    txtLhMin->setToolTip(QString());
    for (QLineEdit* box : Capacities()) {
        box->clear();
        box->setToolTip(QString());
    }
    for (QLineEdit* box : Judges()) {
        box->clear();
        PanelTones::SetJudgeColor(box, 0);
    }
    cmd再引当->setEnabled(false);
}
