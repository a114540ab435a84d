#pragma once
// The pictures of the print dialog's and the preview's buttons, drawn here:
// a page under a magnifier (preview), a printer (print) and a printer with
// its settings knob (printer set-up), a sheet with a red PDF band (PDF
// output).
#include <QIcon>

class QPushButton;

namespace PrintDialogIcons {

QIcon Preview();
QIcon Print();
QIcon PrinterSetup();
QIcon Pdf();

// Puts the picture at the button's left edge, over the blanks its caption
// begins with to leave it room; the caption stays centred as it is.
void Decorate(QPushButton* button, const QIcon& icon, int size);

} // namespace PrintDialogIcons
