#pragma once
// The opening page's ten design-force boxes (MDL, QDL … QDU2, in the
// editor's force order) as a check shows them: the forces it gives, a
// failed load case white on red, and the boxes of an opening not checked.
#include <vector>

class QLineEdit;

namespace OpeningCheck {
struct Panel;
}

namespace ForceTones {

// A box the check leaves alone keeps its text; every tip tells the text.
void Show(const std::vector<QLineEdit*>& boxes, const OpeningCheck::Panel& p);
// Row 0 long-term, 1 and 2 short-term, 3 and 4 ultimate: forces 2 row (M)
// and 2 row + 1 (Q). A failed row's forces are white on red; the others take
// the colours of their kind of box (typed: window, locked: button face).
void PaintCheck(const std::vector<QLineEdit*>& boxes, int row, bool run, bool passed);
// Not checked: computed forces emptied, typed ones kept (they are the
// user's input); every box in the colours of its kind.
void Clear(const std::vector<QLineEdit*>& boxes, bool computed);

} // namespace ForceTones
