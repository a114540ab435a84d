// The boxes' colours, &HBBGGRR or a system colour.
#include "PanelTones.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "check/PanelColor.h"

namespace PanelTones {

void SetJudgeColor(QWidget* box, uint8_t state)
{
    switch (state) {
    case 1:  // passed
        PanelColor::SetBack(box, 0xFFFFC0);
        PanelColor::SetFore(box, 0);
        break;
    case 2:  // failed
        PanelColor::SetBack(box, 0xFF);
        PanelColor::SetFore(box, 0xFFFFFF);
        break;
    default:  // nothing to judge
        PanelColor::SetBack(box, 0xC0FFC0);
        PanelColor::SetFore(box, 0);
        break;
    }
}

void SetInputEnabled(QWidget* control, bool enabled)
{
    if (!control) return;
    control->setEnabled(enabled);
    PanelColor::SetBack(control, enabled ? PanelColor::kWindow : PanelColor::kButtonFace);
}

void SetInputLocked(QWidget* box, bool editable)
{
    if (!box) return;
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setReadOnly(!editable);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->setReadOnly(!editable);
    PanelColor::SetBack(box, editable ? PanelColor::kWindow : PanelColor::kButtonFace);
}

} // namespace PanelTones
