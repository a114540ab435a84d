#pragma once
// Recorded pages onto a printer: a printer of the system, or a file the
// printer writes (as the program's PDF files are written, through a
// PdfTarget).
#include <vector>

#include "PrintPage.h"

class QPrinter;

namespace PrintPageOut {

// Whether the printer has somewhere to put a document: a printer of the
// system, or a file. A PDF printer without a file has none (a machine
// without printers gives one).
bool HasTarget(const QPrinter& printer);
// Failed, with no job begun, when the printer has no target: Qt would
// leave it active and refusing every later setting.
bool Print(const std::vector<PrintPage>& pages, QPrinter& printer);
Outcome Print(const std::vector<PrintPage>& pages, QPrinter& printer, const PageHook& beforePage);

} // namespace PrintPageOut
