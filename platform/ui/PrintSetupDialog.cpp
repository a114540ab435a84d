#include "PrintSetupDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <optional>
#include <string>

#include "FileDialog.h"
#include "platform/widgets/FileFilter.h"

namespace PrintSetupDialog {
namespace {

QString PdfName(const QString& name)
{
    if (name.isEmpty()) return name;
    return QString::fromStdString(FileFilter::WithSuffix(name.toStdString(), FileFilter::SuffixAt(kPdfFilter, 0)));
}

// The file chosen with "..." goes into the name box and, as Qt's own
// chooser does, makes the PDF printer (the list's last) the one chosen.
void ChooseFile(QPrintDialog& dialog, QLineEdit& name, QComboBox* printers)
{
    try {
        const std::string title = QCoreApplication::translate("QPrintDialog", "Print To File ...").toStdString();
        const std::optional<std::string> chosen =
            FileDialog::Run(&dialog, FileDialog::Mode::SaveNoAsking, title, kPdfFilter, name.text().toStdString());
        if (!chosen) return;
        name.setText(QString::fromStdString(*chosen));
        if (printers != nullptr) printers->setCurrentIndex(printers->count() - 1);
    } catch (...) {
        // The name stays as it was.
    }
}

} // namespace

void Adapt(QPrintDialog& dialog)
{
    dialog.setObjectName(QString::fromLatin1(kObjectName));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    if (printers != nullptr) printers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (name == nullptr) return;
    // Qt asks about replacing the file by the box's name when the dialog is
    // confirmed: the box holds the name with its extension by then.
    QObject::connect(name, &QLineEdit::editingFinished, name, [name] {
        const QString pdf = PdfName(name->text());
        if (pdf != name->text()) name->setText(pdf);
    });
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    if (browse == nullptr) return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog,
                     [&dialog, name, printers] { ChooseFile(dialog, *name, printers); });
}

bool Run(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    Adapt(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    // However the name reached the printer. An empty name is left alone:
    // setting it would turn a PDF printer into the system's.
    const QString pdf = PdfName(printer.outputFileName());
    if (pdf != printer.outputFileName()) printer.setOutputFileName(pdf);
    return true;
}

} // namespace PrintSetupDialog
