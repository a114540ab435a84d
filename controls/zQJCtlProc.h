#pragma once
// Small services that forms and library classes share: numbered choice
// texts, the enabled look of an input, a focus change that cannot fail,
// selecting a box's text, and searching and filling combo boxes (item data
// in Qt::UserRole).
#include <cstdint>
#include <string>

#include "common/List1.h"

class QComboBox;
class QWidget;

namespace zQJCtlProc {

// "1 - 大梁": the number, " - ", the text.
std::string NumberedItem(const std::string& text, int32_t number);
// Enabled in the window colour, disabled in the button-face colour.
void SetEnabledColor(QWidget* control, bool enabled);
// Moves the focus (validating the box left behind); does nothing when the
// control, or its window, cannot take it.
void SafeSetFocus(QWidget* control);
// Selects the whole text of a text box or editable combo box.
void SelectAllText(QWidget* control);
// First index from 0 whose item data (Qt::UserRole) is the value; -1 if none.
int16_t FindComboItemData(const QComboBox* combo, int32_t value);
// First index whose text equals the text exactly; -1 if none.
int16_t FindComboText(const QComboBox* combo, const std::string& text);
// Empties the list, then adds items 1 to count with item data values(i);
// texts by mode: 0 the name, 1 numbered from 0, 2 from 1, 3 by the value.
// Another mode leaves the list empty. Nothing is selected afterwards and no
// Click is raised.
void FillCombo(QComboBox* combo, const List1<std::string>& names, const List1<int32_t>& values, int32_t count,
               int16_t mode);

} // namespace zQJCtlProc
