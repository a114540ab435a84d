/*
 * Writes a PDF as one forward stream: recorded pages are built on the pool's threads, and the
 * thread that adds them writes the results in the order given. Build queues a future for each
 * page, Drain takes the oldest ones, and WritePage turns each into numbered objects through Object
 * and Put. Put keeps the running offset and digest that WriteTrailer needs, so all bytes must pass
 * through it. End drains the queue, then writes the fonts, page tree, info and trailer. After a
 * failure failed_ stays set and nothing more is written.
 */
#include "PdfWriter.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "PdfBuilders.h"
#include "PrintSteps.h"
#include "PdfFonts.h"
#include "PdfObject.h"
#include "PdfSyntax.h"
#include "PdfTarget.h"

namespace {

// Fixed ahead, so a page can refer to the page tree and graphics state long before End writes
// them. NewObject goes on from 5.
constexpr int kCatalog = 1;
constexpr int kPages = 2;
constexpr int kGraphicsState = 3;
constexpr int kInfo = 4;

int64_t Now()
{
    const QByteArray fixed = qgetenv("SOURCE_DATE_EPOCH");
    bool ok = false;
    const qlonglong at = fixed.toLongLong(&ok);
    if (ok) return at;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Pads with zeros on the left: 7 at width 4 gives 0007. A value with more digits than the width is
// written whole, not cut.
void Digits(std::string& out, int64_t value, int width)
{
    std::string d;
    PdfSyntax::Int(d, value);
    if (static_cast<int>(d.size()) < width) out.append(static_cast<size_t>(width) - d.size(), '0');
    out += d;
}

// D:YYYYMMDDHHmmSSZ, in UTC.
std::string PdfDate(int64_t seconds)
{
    using namespace std::chrono;
    const sys_seconds at{std::chrono::seconds(seconds)};
    // Rounds down rather than toward zero, so the time of day is not negative before 1970: 90061
    // seconds gives D:19700102010101Z and -1 gives D:19691231235959Z.
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss time(at - day);
    std::string out = "D:";
    Digits(out, int(date.year()), 4);
    Digits(out, unsigned(date.month()), 2);
    Digits(out, unsigned(date.day()), 2);
    Digits(out, time.hours().count(), 2);
    Digits(out, time.minutes().count(), 2);
    Digits(out, time.seconds().count(), 2);
    return out + "Z";
}

} // namespace

PdfWriter::PdfWriter(const QString& path, PdfInfo info) : info_(std::move(info))
{
    offsets_.assign(kInfo + 1, -1);
    fonts_ = std::make_unique<PdfFontSet>([this] { return NewObject(); });
    file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    // These are 15 bytes, so the first object starts at offset 15. The bytes above 127 mark the
    // file as binary for programs that might take it for text.
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    pool_ = PdfBuilders::Shared();
}

PdfWriter::~PdfWriter()
{
    // The shared threads outlive the writer: pages still in hand read its fonts.
    for (std::future<PdfContent::Page>& page : pending_)
        if (page.valid()) page.wait();
    pending_.clear();
    pool_.reset();
    if (file_ != nullptr) std::fclose(file_);
}

// Reserves a number without writing anything. The font set holds a callback to this and is used on
// the building threads, so the lock guards a table that push_back may move.
int PdfWriter::NewObject()
{
    std::lock_guard lock(numbers_);
    offsets_.push_back(-1);
    return static_cast<int>(offsets_.size()) - 1;
}

void PdfWriter::Put(const std::string& bytes)
{
    if (failed_ || file_ == nullptr) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    digest_.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    offset_ += static_cast<int64_t>(bytes.size());
}

// Writes one object whole. The offset is noted before the first byte, because the cross-reference
// table must point at the object's number. Objects cannot nest; they refer to each other by
// number.
void PdfWriter::Object(int number, const std::string& body)
{
    {
        std::lock_guard lock(numbers_);
        offsets_[static_cast<size_t>(number)] = offset_;
    }
    std::string head;
    PdfSyntax::Int(head, number);
    head += " 0 obj\n";
    Put(head);
    Put(body);
    Put("\nendobj\n");
}

bool PdfWriter::Add(PrintPage page)
{
    return Build(std::make_shared<PrintPage>(std::move(page)), true);
}

bool PdfWriter::AddKept(const PrintPage& page)
{
    // Not owned: the writer waits for every page it was given before it goes.
    return Build(std::shared_ptr<const PrintPage>(&page, [](const PrintPage*) {}), false);
}

bool PdfWriter::Build(std::shared_ptr<const PrintPage> held, bool owned)
{
    if (failed_ || ended_) return false;
    PdfFontSet* fonts = fonts_.get();
    // The recorded page goes as soon as its content is built, on the
    // building thread: the built page may wait for the pages before it. A
    // page the writer owns hands its list of steps on to pages to come.
    auto task = std::make_shared<std::packaged_task<PdfContent::Page()>>(
        [held = std::move(held), owned, fonts]() mutable {
            const std::shared_ptr<const PrintPage> page = std::move(held);
            PdfContent::Page built = PdfContent::Build(*page, *fonts);
            // Casting const away is allowed because Add made this page as a non-const object of
            // its own. A page from AddKept still belongs to the caller and must keep its steps.
            if (owned) PrintSteps::Give(std::move(std::const_pointer_cast<PrintPage>(page)->Ops));
            return built;
        });
    // Queued in the order given, whichever task finishes first; this sets the page order in the
    // file.
    pending_.push_back(task->get_future());
    pool_->Run([task] { (*task)(); });
    ++count_;
    // Enough pages in hand to keep every thread busy with one waiting (the
    // pool grows only while a task waits), and no more: each is a recorded
    // page held in memory.
    Drain(pool_->Size() + 1);
    return !failed_;
}

// Takes the oldest pages until keep are left, waiting for one not yet built. At a pool size of 4
// Build keeps 5, so adding a sixth waits for the first. After a failure the rest are still taken,
// but not written.
void PdfWriter::Drain(size_t keep)
{
    while (pending_.size() > keep) {
        PdfContent::Page page;
        try {
            page = pending_.front().get();
        } catch (...) {
            failed_ = true;
        }
        pending_.pop_front();
        if (!failed_) WritePage(std::move(page));
    }
}

void PdfWriter::WriteImages(const PdfContent::Page& page, Pdf::Dict& images)
{
    for (size_t i = 0; i < page.images.size(); ++i) {
        const PdfContent::Image& im = page.images[i];
        Pdf::Dict image;
        image.Set("Type", Pdf::Name{"XObject"})
            .Set("Subtype", Pdf::Name{"Image"})
            .Set("Width", im.width)
            .Set("Height", im.height)
            .Set("BitsPerComponent", 8);
        if (!im.alpha.empty()) {
            const int mask = NewObject();
            // Copied before the colour space is set, so the mask shares the picture's size and
            // depth but is grey. It gets its number first, since the picture's dictionary must
            // name it.
            Pdf::Dict m = image;
            m.Set("ColorSpace", Pdf::Name{"DeviceGray"}).Set("Filter", Pdf::Name{"FlateDecode"});
            Object(mask, Pdf::Stream{m, im.alpha}.Written());
            image.Set("SMask", Pdf::Ref{mask});
        }
        image.Set("ColorSpace", Pdf::Name{"DeviceRGB"}).Set("Filter", Pdf::Name{im.lossless ? "FlateDecode" : "DCTDecode"});
        const int object = NewObject();
        Object(object, Pdf::Stream{image, im.data}.Written());
        std::string name = "Im";
        PdfSyntax::Int(name, static_cast<int64_t>(i));
        images.Set(name, Pdf::Ref{object});
    }
}

void PdfWriter::WritePage(PdfContent::Page page)
{
    const int contents = NewObject();
    Object(contents, Pdf::Stream{Pdf::Dict().Set("Filter", Pdf::Name{"FlateDecode"}), std::move(page.stream)}.Written());
    Pdf::Dict images;
    WriteImages(page, images);
    Pdf::Dict fonts;
    // A face's objects are numbered as the pages name it, in page order.
    for (size_t i = 0; i < page.fonts.size(); ++i) {
        std::string name = "F";
        PdfSyntax::Int(name, static_cast<int64_t>(i));
        fonts.Set(name, Pdf::Ref{fonts_->Object(page.fonts[i])});
    }
    Pdf::Dict resources;
    resources.Set("ExtGState", Pdf::Dict().Set("GSa", Pdf::Ref{kGraphicsState})).Set("Font", fonts);
    if (!images.Empty()) resources.Set("XObject", images);
    Pdf::Array box;
    box.Add(0).Add(0).Add(page.landscape ? 842 : 595).Add(page.landscape ? 595 : 842);
    const int object = NewObject();
    Object(object, Pdf::Dict()
                       .Set("Type", Pdf::Name{"Page"})
                       .Set("Parent", Pdf::Ref{kPages})
                       .Set("MediaBox", box)
                       .Set("Contents", Pdf::Ref{contents})
                       .Set("Resources", resources)
                       .Written());
    kids_.push_back(object);
}

bool PdfWriter::End()
{
    if (ended_) return !failed_;
    ended_ = true;
    if (file_ == nullptr) return false;
    // Comes before the fonts, which are subsets of the glyphs used and so need each page built.
    // WriteAll is still handed the pool, which is let go after it.
    Drain(0);
    // A document without pages counts as failed; the steps below then write nothing, and the file
    // is still closed.
    if (count_ == 0) failed_ = true;
    const bool fonts = fonts_->WriteAll([this](int object, const std::string& body) { Object(object, body); },
                                        [this](std::function<void()> task) { pool_->Run(std::move(task)); });
    if (!fonts) failed_ = true;
    pool_.reset();
    Pdf::Array kids;
    for (int k : kids_) kids.Add(Pdf::Ref{k});
    Object(kPages, Pdf::Dict()
                       .Set("Type", Pdf::Name{"Pages"})
                       .Set("Kids", kids)
                       .Set("Count", static_cast<int64_t>(kids_.size()))
                       .Written());
    Object(kCatalog, Pdf::Dict().Set("Type", Pdf::Name{"Catalog"}).Set("Pages", Pdf::Ref{kPages}).Written());
    Object(kGraphicsState, "<</Type /ExtGState /SA true /SM 0.02 /ca 1.0 /CA 1.0 /AIS false /SMask /None>>");
    Pdf::Dict info;
    if (!info_.title.isEmpty()) info.Set("Title", Pdf::Text{info_.title});
    if (!info_.program.isEmpty()) info.Set("Creator", Pdf::Text{info_.program}).Set("Producer", Pdf::Text{info_.program});
    info.Set("CreationDate", Pdf::Bytes{PdfDate(info_.created.value_or(Now()))});
    Object(kInfo, info.Written());
    WriteTrailer();
    // Buffered bytes are flushed here, so a full disk may show only now. Clearing file_ keeps the
    // destructor from closing it again.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

// The cross-reference table and the trailer; the file's /ID is the digest
// of all before it, so the same document gives the same file.
void PdfWriter::WriteTrailer()
{
    const int64_t xref = offset_;
    const QByteArray id = digest_.result();
    std::string x = "xref\n0 ";
    PdfSyntax::Int(x, static_cast<int64_t>(offsets_.size()));
    x += "\n0000000000 65535 f \n";
    for (size_t i = 1; i < offsets_.size(); ++i) {
        // A number reserved but not written is listed as free, so the entries after it keep their
        // places.
        if (offsets_[i] < 0) {
            x += "0000000000 65535 f \n";
            continue;
        }
        // An entry must be 20 bytes, since readers find it by position: offset 15 gives 0000000015
        // 00000 n, then a blank and a line end.
        Digits(x, offsets_[i], 10);
        x += " 00000 n \n";
    }
    const Pdf::Bytes digest{std::string(id.constData(), size_t(id.size()))};
    x += "trailer\n";
    Pdf::Dict()
        .Set("Size", static_cast<int64_t>(offsets_.size()))
        .Set("Root", Pdf::Ref{kCatalog})
        .Set("Info", Pdf::Ref{kInfo})
        .Set("ID", Pdf::Array().Add(digest).Add(digest))
        .Write(x);
    x += "\nstartxref\n";
    PdfSyntax::Int(x, xref);
    x += "\n%%EOF\n";
    Put(x);
}

namespace PrintPageOut {

bool WritePdfDirect(const std::vector<PrintPage>& pages, const QString& path, const PdfInfo& info)
{
    if (pages.empty()) return false;
    PdfTarget target(QFile::encodeName(path).toStdString());
    if (!target.Opened()) return false;
    {
        // The block ends the writer before Commit, so the file is closed by then. On an early
        // return the writer also goes first, and the target's destructor then drops the working
        // file.
        PdfWriter writer(QFile::decodeName(QByteArray::fromStdString(target.WorkPath())), info);
        for (const PrintPage& page : pages)
            if (!writer.AddKept(page)) return false;
        if (!writer.End()) return false;
    }
    return target.Commit();
}

} // namespace PrintPageOut
