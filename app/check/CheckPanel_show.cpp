// The check panel as the check left it: each box takes the text, tip and
// colour OpeningCheck decided, in the order the check decides them.
#include "CheckPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "PanelTones.h"
#include "check/OpeningCheck.h"
#include "check/PanelColor.h"
#include "platform/widgets/QtText.h"

using QtText::Q;

// Face has no judgement state, so it is taken out before the cast. The other tones pass by their
// number, so the values of Tone must stay in step with SetJudgeColor: 1 passed, 2 failed, anything
// else neutral.
void CheckPanel::ShowTone(QWidget* box, OpeningCheck::Tone tone)
{
    if (tone == OpeningCheck::Tone::Face) PanelColor::SetBack(box, PanelColor::kButtonFace);
    else PanelTones::SetJudgeColor(box, static_cast<uint8_t>(tone));
}

void CheckPanel::ShowBox(QLineEdit* box, const OpeningCheck::Box& shown)
{
    box->setText(Q(shown.text));
    // A tip or tone that is not set leaves the box's former one standing, while the text is
    // replaced even by an empty one.
    if (shown.tip) box->setToolTip(Q(*shown.tip));
    if (shown.tone) ShowTone(box, *shown.tone);
}

void CheckPanel::Show(const OpeningCheck::Panel& p)
{
    ShowBox(txt収まり, p.fit);
    // An SRC beam's web-rank box keeps what it shows.
    if (p.webRank) ShowBox(txt幅厚比, *p.webRank);
    ShowBox(txt仮型式, p.tentative);
    lbl仮型式->setEnabled(p.tentativeLabel);
    ShowBox(txt判定, p.judgement);
    txteMax->setText(Q(p.eMax));
    ShowBox(txtdD, p.ratio);
    ShowBox(txtdDrc, p.ratioRc);
    // Has to follow the filling of txteMax above, because with noPlace set it replaces that text
    // by "-".
    ShowPositionRange(p);
    ShowCapacities(p);
    for (std::size_t row = 0; row < p.checks.size(); ++row)
        ShowForceCheck(static_cast<int>(row), p.checks[row].run, p.checks[row].passed);
}

void CheckPanel::ShowPositionRange(const OpeningCheck::Panel& p)
{
    // Each CR LF pair becomes a single LF, the line break the text box works with. The tip takes
    // the range as it came and keeps it even when the box ends up showing "-".
    txtLhMin->setPlainText(Q(p.lhRange).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtLhMin->setToolTip(Q(p.lhRange));
    if (p.noPlace) {
        txteMax->setText(QStringLiteral("-"));
        txtLhMin->setPlainText(QStringLiteral("-"));
    }
}

void CheckPanel::ShowCapacities(const OpeningCheck::Panel& p)
{
    const std::array<QLineEdit*, 9> boxes = Capacities();
    for (std::size_t i = 0; i < 9; ++i) {
        boxes[i]->setText(Q(p.capacities[i]));
        // The tip repeats the value, so that a number wider than its box can still be read.
        boxes[i]->setToolTip(boxes[i]->text());
    }
}

// Row 0 long-term, 1 and 2 short-term, 3 and 4 ultimate.
void CheckPanel::ShowForceCheck(int row, bool run, bool passed)
{
    // The row is used as an index without a check, so callers must keep it within 0 to 4.
    QLineEdit* judge = Judges()[static_cast<std::size_t>(row)];
    // passed counts only when the check ran: run false gives an empty, neutral box whatever passed
    // says; run true with passed false gives "NG" and state 2.
    const bool failed = run && !passed;
    judge->setText(failed ? QStringLiteral("NG") : (run ? QStringLiteral("OK") : QString()));
    PanelTones::SetJudgeColor(judge, failed ? 2 : (run ? 1 : 0));
}
