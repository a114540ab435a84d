#pragma once
// The printer set-up: Qt's print dialog with printing into a file offered,
// made to fit the program's words and its other dialogs:
//   - the list of printers is as wide as its longest name;
//   - its "..." opens the program's own file dialog for a PDF file
//     (FileDialog), whose columns are whole at the first size;
//   - a file named without ".pdf" gets it, by the rule every save dialog
//     follows (FileFilter::WithSuffix): "pd1" prints into "pd1.pdf".
class QPrintDialog;
class QPrinter;
class QWidget;

namespace PrintSetupDialog {

inline constexpr const char* kObjectName = "PrintSetupDialog";

// The filter of the file a printer writes.
inline constexpr const char* kPdfFilter = "PDFファイル (*.pdf)|*.pdf|";

// Shows the dialog modally over parent; true when the user confirmed, the
// printer then set up as chosen. A cancel leaves the printer as it was.
bool Run(QPrinter& printer, QWidget* parent);

// What Run does to Qt's dialog before it is shown.
void Adapt(QPrintDialog& dialog);

} // namespace PrintSetupDialog
