#pragma once
// PDF files of recorded pages, by the writer the caller chooses: the
// program's own (PdfWriter.h), or Qt's PDF engine painting step by step,
// the reference the program's pages are checked against (the same
// pictures, far slower to write). Either way the file goes through a
// PdfTarget.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "PdfInfo.h"
#include "PrintPage.h"

class QPagedPaintDevice;

namespace PrintPageOut {

enum class PdfWriterKind { Program, Qt };

// Qt's PDF writer at one dot a twip, the page size following each page;
// the creator is the program the info names.
std::unique_ptr<QPagedPaintDevice> MakePdfWriter(const QString& path, const PdfInfo& info = {});
bool WritePdf(const std::vector<PrintPage>& pages, const QString& path,
              PdfWriterKind writer = PdfWriterKind::Program, const PdfInfo& info = {});

// Qt's PDF engine tells of no failed write (a full disk, a size limit): a
// file it ended whole ends with its end-of-file mark.
bool EndsWhole(const std::string& path);

} // namespace PrintPageOut
