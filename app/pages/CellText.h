#pragma once
// A list cell typed in place is taken as the validated box of the same
// field takes its text.
#include <optional>
#include <string>

class cls_vemEditBox;

namespace CellText {

// The number as the list writes it when the box's rules admit the typed
// text; none when they refuse it (beeped as the box would).
std::optional<std::string> Accepted(cls_vemEditBox& box, const std::string& typed);

} // namespace CellText
