// The check panel as the check left it: each box takes the text, tip and
// colour OpeningCheck decided, in the order the check decides them.
#include <QLabel>
#include <QLineEdit>

#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "check/OpeningCheck.h"
#include "check/PanelColor.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

void frmMain::ShowTone(QWidget* box, OpeningCheck::Tone tone)
{
    if (tone == OpeningCheck::Tone::Face) PanelColor::SetBack(box, PanelColor::kButtonFace);
    else SetJudgeColor(box, static_cast<uint8_t>(tone));
}

void frmMain::ShowBox(QLineEdit* box, const OpeningCheck::Box& shown)
{
    box->setText(Q(shown.text));
    if (shown.tip) box->setToolTip(Q(*shown.tip));
    if (shown.tone) ShowTone(box, *shown.tone);
}

void frmMain::ShowPanel(const OpeningCheck::Panel& p)
{
    ShowBox(txt収まり, p.fit);
    // An SRC beam's web-rank box keeps what it shows.
    if (p.webRank) ShowBox(txt幅厚比, *p.webRank);
    txtPMin->setText(Q(p.minPitch));
    ShowBox(txt仮型式, p.tentative);
    lbl仮型式->setEnabled(p.tentativeLabel);
    ShowBox(txt判定, p.judgement);
    txteMax->setText(Q(p.eMax));
    ShowBox(txtdD, p.ratio);
    ShowBox(txtdDrc, p.ratioRc);
    beam_->ShowDesignLoad(p.uniformLoad, p.governing);
    ShowForces(p);
    ShowPositionRange(p);
    ShowCapacities(p);
    for (std::size_t row = 0; row < p.checks.size(); ++row)
        ShowForceCheck(static_cast<int>(row), p.checks[row].run, p.checks[row].passed);
}
