#pragma once
// The pictures of the print dialog's and the preview's buttons, drawn here:
// a page under a magnifier (preview), a printer (print) and a printer with
// its settings knob (printer set-up).
#include <QIcon>

namespace PrintDialogIcons {

QIcon Preview();
QIcon Print();
QIcon PrinterSetup();

} // namespace PrintDialogIcons
