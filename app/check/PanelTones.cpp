// The boxes' colours, &HBBGGRR or a system colour.
#include "PanelTones.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "check/PanelColor.h"

namespace PanelTones {

int32_t JudgeBack(uint8_t state)
{
    // Red is the lowest byte, so 0xFF is pure red and 0xFFFFC0 a light cyan. An unknown state
    // falls to the neutral colour.
    switch (state) {
    case 1: return 0xFFFFC0;  // passed
    case 2: return 0xFF;      // failed
    default: return 0xC0FFC0; // nothing to judge
    }
}

void SetJudgeColor(QWidget* box, uint8_t state)
{
    PanelColor::SetBack(box, JudgeBack(state));
    // Set on every call, so that a box leaving the failed state loses its white text again.
    PanelColor::SetFore(box, state == 2 ? 0xFFFFFF : 0);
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
    // Read-only rather than disabled, so the text can still be selected. A widget of another kind
    // only changes its colour.
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setReadOnly(!editable);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->setReadOnly(!editable);
    PanelColor::SetBack(box, editable ? PanelColor::kWindow : PanelColor::kButtonFace);
}

} // namespace PanelTones
