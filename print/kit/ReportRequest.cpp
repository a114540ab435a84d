/*
 * Opens and closes the printer document of a report that owns one; for a report in a batch, both
 * functions leave the printer untouched.
 */
#include "ReportRequest.h"

#include "modPrint_state.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

void StartOwnDocument(const ReportRequest& request)
{
    if (request.InBatch()) return;
    request.printer.Orientation(0);
    request.printer.StartDoc();
    // Without a kit the document is still started, only unnumbered.
    if (!HasKit()) return;
    Kit().PageNo = request.settings.StartPageNo;
    Kit().TargetPrinter = &request.printer;
}

void EndOwnDocument(const ReportRequest& request)
{
    if (!request.InBatch()) request.printer.EndDoc();
}

}  // namespace modPrint
