/*
 * Writes recorded pages to a PDF, either through WritePdfDirect or by painting them into Qt's
 * writer on a working file. On the Qt path the file takes its final name only after rendering
 * succeeded and its tail was checked.
 */
#include "PdfOut.h"

#include <QFile>
#include <QPdfWriter>

#include "PdfTarget.h"
#include "PdfWriter.h"

namespace PrintPageOut {

std::unique_ptr<QPagedPaintDevice> MakePdfWriter(const QString& path, const PdfInfo& info)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    // Must match the 1440.0 given to Render, or the pages come out at the wrong scale.
    writer->setResolution(1440);
    if (!info.program.isEmpty()) writer->setCreator(info.program);
    return writer;
}

bool WritePdf(const std::vector<PrintPage>& pages, const QString& path, PdfWriterKind kind, const PdfInfo& info)
{
    if (kind == PdfWriterKind::Program) return WritePdfDirect(pages, path, info);
    PdfTarget target(QFile::encodeName(path).toStdString());
    if (!target.Opened()) return false;
    {
        // The block ends the writer's life before the file's tail is read.
        const std::unique_ptr<QPagedPaintDevice> writer =
            MakePdfWriter(QFile::decodeName(QByteArray::fromStdString(target.WorkPath())), info);
        if (Render(pages, *writer, 1440.0, PageHook{}, Painting::StepByStep) != Outcome::Done) return false;
    }
    // The check comes first, so a file cut short never replaces the target.
    return EndsWhole(target.WorkPath()) && target.Commit();
}

bool EndsWhole(const std::string& path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // A file under 16 bytes fails here, before the seek could go negative.
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16)) return false;
    return file.read(16).contains("%%EOF");
}

} // namespace PrintPageOut
