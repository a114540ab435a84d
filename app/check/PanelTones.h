#pragma once
// The colours the check panel, the zone panel and the pages give their
// boxes, as the boxes' codes (PanelColor::Back, PanelColor::Fore) keep them.
#include <cstdint>

class QWidget;

namespace PanelTones {

// A judgement box: 0 nothing to judge, 1 passed, 2 failed.
void SetJudgeColor(QWidget* box, uint8_t state);
// The back colour SetJudgeColor gives a state.
int32_t JudgeBack(uint8_t state);
// An input that applies (window colour) or not (greyed, button face).
void SetInputEnabled(QWidget* control, bool enabled);
// A box the user may type into, or one only the check writes.
void SetInputLocked(QWidget* box, bool editable);

} // namespace PanelTones
