#pragma once
// Filling a list of ring types as the zone view does: quietly, nothing
// chosen; then one entry chosen with its click.
#include <string>
#include <vector>

class QComboBox;

namespace RingChoice {

// Items added to an empty list make the first one current without a click;
// the list is left with no entry chosen.
void Fill(QComboBox* combo, const std::vector<std::string>& items);
// Chooses the entry with that text, else the first; the choice always
// changes the index, so the list's click runs once.
void Choose(QComboBox* combo, const std::string& text);

} // namespace RingChoice
