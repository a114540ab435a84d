#pragma once
// Texts of the beam page's size and number lists, without the lists: the
// built-up size normalised, the rolled size item that best matches a typed
// size, and the numeric match of a typed number against list items.
#include <cstdint>
#include <string>
#include <vector>

namespace SizeText {

// H, B, tw and tf joined by "*", each as the plain text of its number: a
// missing part is 0, a part that is no number 0, parts after the fourth
// dropped ("600*250*12" gives "600*250*12*0").
std::string Normalise(const std::string& size);

// The index of the item whose whole-number H, B, tw, tf all equal the
// typed ones; failing that the first three, the first two, the first one;
// failing that 0. -1 for no items.
int32_t BestRolledItem(const std::string& typed, const std::vector<std::string>& items);

// The first item whose leading number equals that of the text; -1 when none.
int32_t ExactNumberItem(const std::string& typed, const std::vector<std::string>& items);
// The first item whose leading number is not below that of the text, else
// the last; -1 for no items.
int32_t CeilingNumberItem(const std::string& typed, const std::vector<std::string>& items);

} // namespace SizeText
