#include "VSPrinter.h"

#include <QPrintDialog>
#include <utility>

#include "PrinterOut.h"
#include "PrintingWindow.h"

VSPrinter::VSPrinter(QWidget* parent) : QWidget(parent)
{
    BuildPreview();
}

VSPrinter::~VSPrinter() = default;

void VSPrinter::DocumentChanged(bool ended)
{
    if (ended) previewPage_ = 1;
    RefreshPreview();
}

QPrinter& VSPrinter::Printer()
{
    if (sharedPrinter_) return *sharedPrinter_;
    if (!ownPrinter_) {
        ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ownPrinter_->setPageSize(QPageSize(QPageSize::A4));
    }
    return *ownPrinter_;
}

bool VSPrinter::PrintDialog(int16_t /*kind*/)
{
    try {
        QPrintDialog dialog(&Printer(), this);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialog.exec() == QDialog::Accepted;
    } catch (...) {
        return false;
    }
}

bool VSPrinter::PrintDoc(bool /*print*/)
{
    printedPages_ = 0;
    printStopped_ = false;
    if (!DocFinished() || Streamed()) return false;
    try {
        QPrinter& printer = Printer();
        if (!PrintPageOut::HasTarget(printer)) return false;
        const auto q = [](const std::string& s) { return QString::fromStdString(s); };
        PrintingWindow window({q(uiTexts_.Printing), q(uiTexts_.Device), q(uiTexts_.Page), q(uiTexts_.Cancel),
                               uiTexts_.Font},
                              DescribePrinter(printer));
        const PrintPageOut::Outcome outcome = PrintPageOut::Print(Pages(), printer, [&](int n) {
            if (!window.Page(n)) return false;
            printedPages_ = n;
            return true;
        });
        window.hide();
        printStopped_ = outcome == PrintPageOut::Outcome::Stopped;
        return outcome != PrintPageOut::Outcome::Failed;
    } catch (...) {
        return false;
    }
}
