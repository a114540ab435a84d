/*
 * Turns text typed into a list cell into the list's number text: the box's rules judge it first,
 * and only admitted text is converted.
 */
#include "CellText.h"

#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "controls/UiBeep.h"
#include "controls/cls_vemEditBox.h"

namespace CellText {

std::optional<std::string> Accepted(cls_vemEditBox& box, const std::string& typed)
{
    const zQJEditBox& rules = box.Rules();
    if (!rules.Admits(typed)) {
        if (rules.BeepFlag()) UiBeep::Beep();
        return std::nullopt;
    }
    return NumText::FromDouble(zQJComProc::SafeCDbl(Variant(typed)));
}

} // namespace CellText
