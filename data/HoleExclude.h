#pragma once
// The hole diameters a beam leaves out of the zone study
// (GirderRecord::HoleExclude): diameter texts, each followed by ",", as in
// "150,200,". Items are compared whole, blanks around them ignored, so "50"
// never matches inside "150".
#include <string>
#include <string_view>

namespace HoleExclude {

// True when the list holds the diameter text as one of its items.
bool Contains(std::string_view list, std::string_view dia);
// The list without every item equal to the text; the other items keep their
// text and order. Unchanged when the text is not an item.
std::string Remove(std::string_view list, std::string_view dia);
// The list with the text appended as an item ("," after it) unless it is
// one already.
std::string Append(std::string_view list, std::string_view dia);
// The list with the text appended as an item even when it is one already
// (clearing every box at once lists a diameter again).
std::string AppendAgain(std::string_view list, std::string_view dia);

} // namespace HoleExclude
