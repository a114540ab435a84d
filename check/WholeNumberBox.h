#pragma once
// Number boxes too narrow for their longest numbers: the text stands
// right-aligned, and a text wider than the box is drawn in a smaller font
// instead of being cut at the left, where its sign is.
class QLineEdit;

namespace WholeNumberBox {

// Right-aligns the box and refits its font whenever its text changes.
void Keep(QLineEdit* box);
// The width the box's text may take: inside the frame and the margins.
int Room(const QLineEdit* box);
// Whether the box's text, drawn in the box's font, fits into Room.
bool Fits(const QLineEdit* box);

} // namespace WholeNumberBox
