// The check panel's numbers after a check: the design forces, the admitted
// positions, the capacities and the checks of the design forces.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/frmMain.h"
#include "check/OpeningCheck.h"
#include "check/PanelColor.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// A box the check leaves alone keeps its text; every tip tells the text.
void frmMain::ShowForces(const OpeningCheck::Panel& p)
{
    QLineEdit* boxes[] = {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
    for (std::size_t i = 0; i < 10; ++i) {
        if (p.forces[i]) boxes[i]->setText(Q(*p.forces[i]));
        boxes[i]->setToolTip(boxes[i]->text());
    }
}

void frmMain::ShowPositionRange(const OpeningCheck::Panel& p)
{
    txtLhMin->setPlainText(Q(p.lhRange).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtLhMin->setToolTip(Q(p.lhRange));
    if (p.noPlace) {
        txteMax->setText(QStringLiteral("-"));
        txtLhMin->setPlainText(QStringLiteral("-"));
    }
}

void frmMain::ShowCapacities(const OpeningCheck::Panel& p)
{
    QLineEdit* boxes[] = {txtMalh, txtMalhf, txtQalh, txtMash, txtMashf, txtQash, txtMuh, txtMuhf, txtQuh};
    for (std::size_t i = 0; i < 9; ++i) {
        boxes[i]->setText(Q(p.capacities[i]));
        boxes[i]->setToolTip(boxes[i]->text());
    }
}

// Row 0 long-term, 1 and 2 short-term, 3 and 4 ultimate. A failed row's
// forces are white on red; the others take the colours of their kind of box.
void frmMain::ShowForceCheck(int row, bool run, bool passed)
{
    QLineEdit* const rows[5][3] = {{txtMDL, txtQDL, txtJudgeLong},
                                   {txtMDS, txtQDS, txtJudgeShort1},
                                   {txtMDS2, txtQDS2, txtJudgeShort2},
                                   {txtMDU, txtQDU, txtJudgeULT1},
                                   {txtMDU2, txtQDU2, txtJudgeULT2}};
    QLineEdit* m = rows[row][0];
    QLineEdit* q = rows[row][1];
    QLineEdit* judge = rows[row][2];
    const bool failed = run && !passed;
    const int32_t back = failed ? 0xFF : (m->isReadOnly() ? PanelColor::kButtonFace : PanelColor::kWindow);
    for (QLineEdit* box : {m, q}) {
        PanelColor::SetFore(box, failed ? 0xFFFFFF : 0);
        PanelColor::SetBack(box, back);
    }
    judge->setText(failed ? QStringLiteral("NG") : (run ? QStringLiteral("OK") : QString()));
    SetJudgeColor(judge, failed ? 2 : (run ? 1 : 0));
}
