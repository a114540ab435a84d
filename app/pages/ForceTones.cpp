/*
 * Writes a check's forces into the design-force boxes and colours them by the result. The
 * functions share one box list whose order pairs M with Q. A resting background follows the box's
 * read-only state.
 */
#include "ForceTones.h"

#include <QLineEdit>

#include "check/OpeningCheck.h"
#include "check/PanelColor.h"

namespace ForceTones {

namespace {

int32_t KindBack(const QLineEdit* box) { return box->isReadOnly() ? PanelColor::kButtonFace : PanelColor::kWindow; }

} // namespace

void Show(const std::vector<QLineEdit*>& boxes, const OpeningCheck::Panel& p)
{
    for (std::size_t i = 0; i < boxes.size() && i < p.forces.size(); ++i) {
        QLineEdit* box = boxes[i];
        if (p.forces[i]) box->setText(QString::fromStdString(*p.forces[i]));
        box->setToolTip(box->text());
    }
}

void PaintCheck(const std::vector<QLineEdit*>& boxes, int row, bool run, bool passed)
{
    // Row 3 takes boxes 6 and 7, so the list must hold at least 2 * row + 2 entries. Both boxes
    // rest on the background of M's kind.
    const auto r = static_cast<std::size_t>(row);
    QLineEdit* m = boxes[2 * r];
    QLineEdit* q = boxes[2 * r + 1];
    const bool failed = run && !passed;
    const int32_t back = failed ? 0xFF : KindBack(m);
    for (QLineEdit* box : {m, q}) {
        PanelColor::SetFore(box, failed ? 0xFFFFFF : 0);
        PanelColor::SetBack(box, back);
    }
}

void Clear(const std::vector<QLineEdit*>& boxes, bool computed)
{
    for (QLineEdit* box : boxes) {
        if (computed) box->clear();
        box->setToolTip(box->text());
        PanelColor::SetFore(box, 0);
        PanelColor::SetBack(box, KindBack(box));
    }
}

} // namespace ForceTones
