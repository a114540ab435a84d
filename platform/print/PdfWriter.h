#pragma once
// A PDF file written straight from recorded pages, without a painter. The
// pages are built on every core, each on its own, and written in order as
// they are ready; only a few are held at any time. Fonts are embedded once,
// at the end, as subsets of the glyphs the document used.
//
// The pictures are the ones Qt's PDF engine gives for the same pages: the
// same glyphs, lines and fills at the same places.
#include <QCryptographicHash>
#include <QString>
#include <cstdio>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PdfContent.h"
#include "PdfInfo.h"
#include "PrintPage.h"

class PdfFontSet;
namespace Pdf {
class Dict;
}

class PdfWriter {
public:
    explicit PdfWriter(const QString& path, PdfInfo info = {});
    // Leaves a file not ended as it stands.
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // False once the file could not be opened or written.
    bool Add(PrintPage page);
    // The same for a page that outlives the writer: not copied.
    bool AddKept(const PrintPage& page);
    int Count() const { return count_; }
    // Writes what is left and closes the file; false when any of it failed.
    bool End();

private:
    int NewObject();
    bool Build(std::shared_ptr<const PrintPage> page, bool owned);
    void Object(int number, const std::string& body);
    void WriteImages(const PdfContent::Page& page, Pdf::Dict& images);
    void WriteTrailer();
    void Put(const std::string& bytes);
    void WritePage(PdfContent::Page page);
    void Drain(size_t keep);

    PdfInfo info_;
    QCryptographicHash digest_{QCryptographicHash::Md5};  // of every byte, for the file's /ID
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool ended_ = false;
    int count_ = 0;
    int64_t offset_ = 0;
    std::vector<int64_t> offsets_;  // by object number, from 1
    std::vector<int> kids_;
    std::unique_ptr<PdfFontSet> fonts_;
    std::shared_ptr<class PdfBuilders> pool_;
    std::deque<std::future<PdfContent::Page>> pending_;
    std::mutex numbers_;
};

namespace PrintPageOut {

// The program's PDF files from recorded pages, written through a PdfTarget.
bool WritePdfDirect(const std::vector<PrintPage>& pages, const QString& path, const PdfInfo& info = {});

} // namespace PrintPageOut
