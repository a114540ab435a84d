#include "PrinterOut.h"

#include <QFile>
#include <QPrinter>

#include "PdfOut.h"
#include "PdfTarget.h"

namespace PrintPageOut {

bool Print(const std::vector<PrintPage>& pages, QPrinter& printer)
{
    return Print(pages, printer, PageHook{}) == Outcome::Done;
}

bool HasTarget(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty()) return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

namespace {

// The printer's file name, set back however the print ends.
class FileNameKept {
public:
    FileNameKept(QPrinter& printer, const QString& workName) : printer_(printer), name_(printer.outputFileName())
    {
        printer_.setOutputFileName(workName);
    }
    ~FileNameKept() { printer_.setOutputFileName(name_); }
    FileNameKept(const FileNameKept&) = delete;
    FileNameKept& operator=(const FileNameKept&) = delete;

private:
    QPrinter& printer_;
    QString name_;
};

// A print into a file writes it as the program's PDF files are written; a
// print stopped after some pages keeps them, as paper would.
Outcome PrintToFile(const std::vector<PrintPage>& pages, QPrinter& printer, const PageHook& beforePage)
{
    PdfTarget target(QFile::encodeName(printer.outputFileName()).toStdString());
    if (!target.Opened()) return Outcome::Failed;
    int sent = 0;
    Outcome outcome = Outcome::Failed;
    {
        const FileNameKept kept(printer, QFile::decodeName(QByteArray::fromStdString(target.WorkPath())));
        outcome = Render(pages, printer, printer.resolution(), [&](int n) {
            if (beforePage && !beforePage(n)) return false;
            sent = n;
            return true;
        });
    }
    if (outcome == Outcome::Failed || sent == 0) return outcome;
    return EndsWhole(target.WorkPath()) && target.Commit() ? outcome : Outcome::Failed;
}

} // namespace

Outcome Print(const std::vector<PrintPage>& pages, QPrinter& printer, const PageHook& beforePage)
{
    if (!printer.isValid() || !HasTarget(printer)) return Outcome::Failed;
    printer.setFullPage(true);
    if (!printer.outputFileName().isEmpty()) return PrintToFile(pages, printer, beforePage);
    return Render(pages, printer, printer.resolution(), beforePage);
}

} // namespace PrintPageOut
