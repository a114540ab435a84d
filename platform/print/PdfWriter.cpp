#include "PdfWriter.h"

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <thread>

#include "PdfFonts.h"
#include "PdfSyntax.h"
#include "PdfTarget.h"

namespace {

constexpr int kCatalog = 1;
constexpr int kPages = 2;
constexpr int kGraphicsState = 3;
constexpr int kInfo = 4;

std::string Utf16Hex(const QString& text)
{
    std::string out = "<FEFF";
    for (QChar c : text) PdfSyntax::Hex4(out, c.unicode());
    return out + ">";
}

std::string Ref(int object)
{
    std::string out;
    PdfSyntax::Int(out, object);
    return out + " 0 R";
}

} // namespace

// A few threads that build pages, one per core.
class PdfWriter::Pool {
public:
    Pool()
    {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~Pool()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        ready_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    size_t Size() const { return threads_.size(); }
    void Run(std::packaged_task<PdfContent::Page()> task)
    {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        ready_.notify_one();
    }

private:
    void Work()
    {
        for (;;) {
            std::packaged_task<PdfContent::Page()> task;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return stop_ || !tasks_.empty(); });
                if (tasks_.empty()) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::packaged_task<PdfContent::Page()>> tasks_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

PdfWriter::PdfWriter(const QString& path)
{
    offsets_.assign(kInfo + 1, -1);
    fonts_ = std::make_unique<PdfFontSet>([this] { return NewObject(); });
    file_ = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    pool_ = std::make_unique<Pool>();
}

PdfWriter::~PdfWriter()
{
    pending_.clear();
    pool_.reset();
    if (file_ != nullptr) std::fclose(file_);
}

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
    offset_ += static_cast<int64_t>(bytes.size());
}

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
    if (failed_ || ended_) return false;
    auto held = std::make_shared<PrintPage>(std::move(page));
    PdfFontSet* fonts = fonts_.get();
    std::packaged_task<PdfContent::Page()> task([held, fonts] { return PdfContent::Build(*held, *fonts); });
    pending_.push_back(task.get_future());
    pool_->Run(std::move(task));
    ++count_;
    // Enough pages in hand to keep every core busy, and no more.
    Drain(pool_->Size() * 2);
    return !failed_;
}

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

void PdfWriter::WritePage(PdfContent::Page page)
{
    const int contents = NewObject();
    std::string dict = "<</Length ";
    PdfSyntax::Int(dict, static_cast<int64_t>(page.stream.size()));
    dict += " /Filter /FlateDecode>>\nstream\n";
    Object(contents, dict + page.stream + "\nendstream");

    std::string images;
    for (size_t i = 0; i < page.images.size(); ++i) {
        const PdfContent::Image& im = page.images[i];
        int mask = 0;
        const auto size = [](int w, int h) {
            std::string s = "/Type /XObject /Subtype /Image /Width ";
            PdfSyntax::Int(s, w);
            s += " /Height ";
            PdfSyntax::Int(s, h);
            return s + " /BitsPerComponent 8 ";
        };
        if (!im.alpha.empty()) {
            mask = NewObject();
            std::string m = "<<" + size(im.width, im.height) + "/ColorSpace /DeviceGray /Filter /FlateDecode /Length ";
            PdfSyntax::Int(m, static_cast<int64_t>(im.alpha.size()));
            Object(mask, m + ">>\nstream\n" + im.alpha + "\nendstream");
        }
        const int object = NewObject();
        std::string d = "<<" + size(im.width, im.height) + "/ColorSpace /DeviceRGB /Filter /DCTDecode ";
        if (mask != 0) d += "/SMask " + Ref(mask) + " ";
        d += "/Length ";
        PdfSyntax::Int(d, static_cast<int64_t>(im.data.size()));
        Object(object, d + ">>\nstream\n" + im.data + "\nendstream");
        images += "/Im";
        PdfSyntax::Int(images, static_cast<int64_t>(i));
        images += ' ' + Ref(object) + ' ';
    }

    std::string p = "<</Type /Page /Parent " + Ref(kPages) +
                    (page.landscape ? " /MediaBox [0 0 842 595]" : " /MediaBox [0 0 595 842]") +
                    " /Contents " + Ref(contents) + " /Resources <</ExtGState <</GSa " + Ref(kGraphicsState) +
                    ">> /Font <<";
    for (int font : page.fonts) {
        p += "/F";
        PdfSyntax::Int(p, font);
        p += ' ' + Ref(font) + ' ';
    }
    p += ">>";
    if (!images.empty()) p += " /XObject <<" + images + ">>";
    p += ">>>>";
    const int object = NewObject();
    Object(object, p);
    kids_.push_back(object);
}

bool PdfWriter::End()
{
    if (ended_) return !failed_;
    ended_ = true;
    if (file_ == nullptr) return false;
    Drain(0);
    pool_.reset();
    if (count_ == 0) failed_ = true;
    if (!fonts_->WriteAll([this](int object, const std::string& body) { Object(object, body); })) failed_ = true;
    std::string kids = "<</Type /Pages /Kids [";
    for (int k : kids_) kids += Ref(k) + ' ';
    kids += "] /Count ";
    PdfSyntax::Int(kids, static_cast<int64_t>(kids_.size()));
    Object(kPages, kids + ">>");
    Object(kCatalog, "<</Type /Catalog /Pages " + Ref(kPages) + ">>");
    Object(kGraphicsState, "<</Type /ExtGState /SA true /SM 0.02 /ca 1.0 /CA 1.0 /AIS false /SMask /None>>");
    Object(kInfo, "<</Creator " + Utf16Hex(QStringLiteral("ウェルコルⅡ工法検討システム4")) + ">>");

    const int64_t xref = offset_;
    std::string x = "xref\n0 ";
    PdfSyntax::Int(x, static_cast<int64_t>(offsets_.size()));
    x += "\n0000000000 65535 f \n";
    for (size_t i = 1; i < offsets_.size(); ++i) {
        if (offsets_[i] < 0) {
            x += "0000000000 65535 f \n";
            continue;
        }
        std::string at;
        PdfSyntax::Int(at, offsets_[i]);
        x += std::string(at.size() < 10 ? 10 - at.size() : 0, '0') + at + " 00000 n \n";
    }
    x += "trailer\n<</Size ";
    PdfSyntax::Int(x, static_cast<int64_t>(offsets_.size()));
    x += " /Root " + Ref(kCatalog) + " /Info " + Ref(kInfo) + ">>\nstartxref\n";
    PdfSyntax::Int(x, xref);
    x += "\n%%EOF\n";
    Put(x);
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

namespace PrintPageOut {

bool WritePdfDirect(const std::vector<PrintPage>& pages, const QString& path)
{
    if (pages.empty()) return false;
    PdfTarget target(QFile::encodeName(path).toStdString());
    if (!target.Opened()) return false;
    {
        PdfWriter writer(QFile::decodeName(QByteArray::fromStdString(target.WorkPath())));
        for (const PrintPage& page : pages)
            if (!writer.Add(page)) return false;
        if (!writer.End()) return false;
    }
    return target.Commit();
}

} // namespace PrintPageOut
