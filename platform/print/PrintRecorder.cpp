#include "PrintRecorder.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "PdfStream.h"
#include "PdfWriter.h"
#include "PrintRecorderTable.h"
#include "PrintSteps.h"
#include "common/NumText.h"

QColor VSColor(int32_t bgr)
{
    if (bgr < 0) return Qt::black;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

namespace {

// "\r\n", "\r" and "\n" all break a line.
QStringList SplitLines(std::string_view text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.split(QLatin1Char('\n'));
}

// As SplitLines; a text of one line is the document's shared string.
QStringList SplitLines(std::string_view text, PrintTexts& texts)
{
    if (text.find_first_of("\r\n") == std::string_view::npos) return QStringList{texts.Get(text)};
    return SplitLines(text);
}

bool Finite(double v) { return std::isfinite(v); }

// What the document's PDF files tell of themselves.
PdfInfo InfoOf(const std::string& name, const std::string& program)
{
    return PdfInfo{QString::fromStdString(name), {}, QString::fromStdString(program)};
}

// Steps of the page or body closed last anywhere in the program: where a
// recorder has closed none yet (a new document's, a new thread's), its
// first list starts with that room instead of being copied over as it fills.
std::atomic<size_t>& LastOpsAnywhere()
{
    static std::atomic<size_t> last{0};
    return last;
}

// Room for steps in a whole power of two: the lists of a report's pages,
// a few steps apart, then have one size and serve each other's pages.
size_t StepRoomOf(size_t steps)
{
    size_t room = 256;
    while (room < steps) room *= 2;
    return room;
}

} // namespace
PrintRecorder::PrintRecorder() = default;

PrintRecorder::~PrintRecorder() = default;

// --- document -------------------------------------------------------------

void PrintRecorder::StartDoc()
{
    table_.reset();
    pages_.clear();
    lastOps_ = 0;
    fonts_.Clear();
    texts_.Clear();
    stream_.reset();
    if (!streamNext_.empty())
        stream_ = std::make_unique<PdfStream>(std::exchange(streamNext_, {}), InfoOf(docName_, docProgram_));
    open_ = true;
    finished_ = false;
    OpenPage();
    DocumentChanged(false);
}

void PrintRecorder::EndDoc()
{
    if (!Drawing()) return;
    ClosePage();
    open_ = false;
    finished_ = true;
    DocumentChanged(true);
}

void PrintRecorder::NewPage()
{
    if (!Drawing()) return;
    ClosePage();
    OpenPage();
}

// A page break of the flow: the hook closes the page as its composer would,
// then the body goes on in its own margins.
void PrintRecorder::BreakPage()
{
    if (!Drawing()) return;
    const std::array<double, 4> margins{look_.marginLeft, look_.marginTop, look_.marginRight, look_.marginBottom};
    if (pageBreakHook_ && !inPageBreakHook_) {
        inPageBreakHook_ = true;
        try {
            pageBreakHook_();
        } catch (...) {
            // The page still closes; only its furniture may be stale.
        }
        inPageBreakHook_ = false;
    }
    ClosePage();
    look_.marginLeft = margins[0];
    look_.marginTop = margins[1];
    look_.marginRight = margins[2];
    look_.marginBottom = margins[3];
    OpenPage();
}

size_t PrintRecorder::ExpectedOps() const
{
    return lastOps_ > 0 ? lastOps_ : LastOpsAnywhere().load(std::memory_order_relaxed);
}

void PrintRecorder::KeepLastOps(size_t steps)
{
    lastOps_ = steps;
    LastOpsAnywhere().store(steps, std::memory_order_relaxed);
}

void PrintRecorder::OpenPage()
{
    PrintPage page;
    page.Landscape = look_.orientation == 1;
    // Pages of a report are much alike: room for as many steps as the last
    // one took, so the steps are not copied over as the page fills (a text
    // step cannot be moved without copying).
    page.Ops = PrintSteps::Take(StepRoomOf(ExpectedOps()));
    pages_.push_back(std::move(page));
    look_.x = LeftLimit();
    look_.y = TopLimit();
}

void PrintRecorder::ClosePage()
{
    // A table left open still belongs to this page.
    if (table_) EndTable();
    DrawHeaderFooter(header_.Three, true);
    DrawHeaderFooter(footer_.Three, false);
    KeepLastOps(Page().Ops.size());
    if (stream_) {
        // Only the page's orientation stays behind.
        PrintPage done;
        done.Landscape = Page().Landscape;
        std::swap(done, Page());
        stream_->Add(std::move(done));
    }
}

void PrintRecorder::Orientation(int16_t value)
{
    if (value != 0 && value != 1) return;
    look_.orientation = value;
    if (Drawing() && Page().Ops.empty()) Page().Landscape = value == 1;
}

void PrintRecorder::AddOp(PrintOps::Op op)
{
    if (Drawing()) Page().Ops.push_back(std::move(op));
}

double PrintRecorder::PageWidth() const
{
    if (Drawing()) return pages_.back().Width();
    return look_.orientation == 1 ? PrintPage::A4Long : PrintPage::A4Short;
}

double PrintRecorder::PageHeight() const
{
    if (Drawing()) return pages_.back().Height();
    return look_.orientation == 1 ? PrintPage::A4Short : PrintPage::A4Long;
}

double PrintRecorder::LeftLimit() const { return std::max(0.0, Finite(look_.marginLeft) ? look_.marginLeft : 0.0); }
double PrintRecorder::RightLimit() const
{
    return std::max(LeftLimit(), PageWidth() - std::max(0.0, Finite(look_.marginRight) ? look_.marginRight : 0.0));
}
double PrintRecorder::TopLimit() const { return std::max(0.0, Finite(look_.marginTop) ? look_.marginTop : 0.0); }
double PrintRecorder::BottomLimit() const
{
    return std::max(TopLimit(), PageHeight() - std::max(0.0, Finite(look_.marginBottom) ? look_.marginBottom : 0.0));
}

void PrintRecorder::Band::SetJoined(std::string_view text)
{
    Joined = std::string(text);
    // Three parts; a further bar stays in the right part.
    Three = {};
    size_t start = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t bar = i < 2 ? text.find('|', start) : std::string_view::npos;
        Three[i] = std::string(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

void PrintRecorder::Band::SetParts(std::string_view left, std::string_view centre, std::string_view right)
{
    Three = {std::string(left), std::string(centre), std::string(right)};
    Joined = Three[0] + "|" + Three[1] + "|" + Three[2];
}

void PrintRecorder::DrawHeaderFooter(const Parts& parts, bool top)
{
    if (!Drawing()) return;
    if (parts[0].empty() && parts[1].empty() && parts[2].empty()) return;
    PrintFont f = headerFont_;
    f.Bold = false;
    PrintFontCache::Made& font = fonts_.Get(f);
    const double lh = font.LineHeight();
    // Without a margin the band is half an inch, so the texts stay on the sheet.
    const auto band = [](double m) { return Finite(m) && m > 0 ? m : 720.0; };
    const double left = band(look_.marginLeft);
    const double right = PageWidth() - band(look_.marginRight);
    QStringList lines[3];
    qsizetype most = 0;
    for (int i = 0; i < 3; ++i) {
        if (!parts[i].empty()) lines[i] = SplitLines(parts[i], texts_);
        most = std::max(most, lines[i].size());
    }
    const double blockH = static_cast<double>(most) * lh;
    const double bandH = band(top ? look_.marginTop : look_.marginBottom);
    const double y0 = (top ? 0.0 : PageHeight() - bandH) + std::max(0.0, (bandH - blockH) / 2.0);
    for (int i = 0; i < 3; ++i) {
        for (qsizetype k = 0; k < lines[i].size(); ++k) {
            const QString& line = lines[i][k];
            if (line.isEmpty()) continue;
            const double w = font.Width(line);
            const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2.0 : right - w;
            AddText(font, Qt::black, QPointF(x, y0 + static_cast<double>(k) * lh), QPointF(0, 0), line, 0);
        }
    }
}

// --- text -----------------------------------------------------------------

void PrintRecorder::FontSize(double points)
{
    if (Finite(points) && points > 0) look_.font.Size = points;
}

void PrintRecorder::AddText(PrintFontCache::Made& font, const QColor& color, QPointF pivot, QPointF offset, const QString& line,
                        double angle, std::optional<QRectF> clip, const QRectF* knownInk)
{
    if (!Drawing() || line.isEmpty()) return;
    // Made in its place on the page: a text step is dear to move.
    std::optional<QRectF> ink;
    if (clip && angle == 0)
        ink = (knownInk ? *knownInk : font.Ink(line)).translated(pivot + offset + QPointF(0, font.Ascent()));
    // The fields in their order, each copied once (a QFont has no move).
    Page().Ops.emplace_back(std::in_place_type<PrintOps::Text>, pivot, offset, line, font.Font(), color, font.Ascent(),
                            angle, clip, ink);
}

double PrintRecorder::TextHeight(std::string_view text) const
{
    return static_cast<double>(SplitLines(text).size()) * fonts_.Get(look_.font).LineHeight();
}

double PrintRecorder::TextWidth(std::string_view text) const
{
    PrintFontCache::Made& font = fonts_.Get(look_.font);
    double w = 0;
    for (const QString& line : SplitLines(text)) w = std::max(w, font.Width(line));
    return w;
}

void PrintRecorder::Paragraph(std::string_view text)
{
    if (!Drawing()) return;
    PrintFontCache::Made& font = fonts_.Get(look_.font);
    const double lh = font.LineHeight();
    const QStringList lines = SplitLines(text, texts_);
    double y = std::max(Finite(look_.y) ? look_.y : 0.0, TopLimit());
    const double h = static_cast<double>(lines.size()) * lh;
    if (y + h > BottomLimit() && y > TopLimit()) {
        BreakPage();
        y = TopLimit();
    }
    const double left = std::clamp(Finite(look_.x) ? look_.x : 0.0, LeftLimit(), RightLimit());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double w = font.Width(lines[k]);
        const int16_t h3 = static_cast<int16_t>(look_.textAlign % 3);
        const double x = h3 == 2 ? RightLimit() - w : h3 == 1 ? (left + RightLimit() - w) / 2.0 : left;
        AddText(font, VSColor(look_.textColor), QPointF(x, y + static_cast<double>(k) * lh), QPointF(0, 0), lines[k], 0);
    }
    look_.x = LeftLimit();
    look_.y = y + h;
}

void PrintRecorder::Text(std::string_view text)
{
    if (!Drawing()) return;
    PrintFontCache::Made& font = fonts_.Get(look_.font);
    const double lh = font.LineHeight();
    const QStringList lines = SplitLines(text, texts_);
    const QPointF pivot(std::clamp(Finite(look_.x) ? look_.x : 0.0, LeftLimit(), RightLimit()),
                        std::max(Finite(look_.y) ? look_.y : 0.0, TopLimit()));
    const double angle = Finite(look_.textAngle) ? look_.textAngle / 10.0 : 0.0;
    const int16_t h3 = static_cast<int16_t>(look_.textAlign % 3);
    double lastW = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        lastW = font.Width(lines[k]);
        const double dx = h3 == 2 ? -lastW : h3 == 1 ? -lastW / 2.0 : 0.0;
        AddText(font, VSColor(look_.textColor), pivot, QPointF(dx, static_cast<double>(k) * lh), lines[k], angle);
    }
    look_.x = h3 == 0 ? pivot.x() + lastW : pivot.x();
    look_.y = pivot.y();
}

// --- shapes ---------------------------------------------------------------

QPen PrintRecorder::MakePen() const
{
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    const Qt::PenStyle style = look_.penStyle >= 0 && look_.penStyle <= 5 ? kStyles[look_.penStyle] : Qt::SolidLine;
    QPen pen(VSColor(look_.penColor));
    pen.setStyle(style);
    const double w = Finite(look_.penWidth) ? look_.penWidth : 0.0;
    if (w > 0) {
        pen.setWidthF(w);
    } else {
        pen.setWidth(0);  // one device pixel
        pen.setCosmetic(true);
    }
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush PrintRecorder::MakeBrush() const
{
    return look_.brushStyle == 0 ? QBrush(VSColor(look_.brushColor)) : QBrush(Qt::NoBrush);
}

void PrintRecorder::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    AddOp(PrintOps::Line{QLineF(x1, y1, x2, y2), MakePen()});
}

void PrintRecorder::DrawRectangle(double x1, double y1, double x2, double y2)
{
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    AddOp(PrintOps::Rect{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), MakePen(), MakeBrush()});
}

void PrintRecorder::DrawCircle(double x, double y, double radius)
{
    if (!Finite(x) || !Finite(y) || !Finite(radius) || radius <= 0) return;
    AddOp(PrintOps::Ellipse{QRectF(x - radius, y - radius, 2 * radius, 2 * radius), MakePen(), MakeBrush()});
}

void PrintRecorder::Polygon(std::string_view points)
{
    std::vector<double> v;
    size_t start = 0;
    while (start <= points.size()) {
        const size_t comma = points.find(',', start);
        const std::string_view token = points.substr(start, comma == std::string_view::npos ? points.npos : comma - start);
        const auto n = NumText::Parse(token);
        if (!n || !Finite(*n)) return;
        v.push_back(*n);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (v.size() < 4) return;
    QPolygonF poly;
    for (size_t i = 0; i + 1 < v.size(); i += 2) poly << QPointF(v[i], v[i + 1]);
    AddOp(PrintOps::Polygon{poly, MakePen(), MakeBrush()});
}

void PrintRecorder::DrawPicture(const QImage& picture, double x, double y, std::optional<double> width,
                            std::optional<double> height)
{
    if (picture.isNull() || !Finite(x) || !Finite(y)) return;
    // Pictures come from forms laid out at 96 pixels an inch.
    const double w = width && Finite(*width) ? *width : picture.width() * 15.0;
    const double h = height && Finite(*height) ? *height : picture.height() * 15.0;
    if (w <= 0 || h <= 0) return;
    AddOp(PrintOps::Picture{QRectF(x, y, w, h), picture});
}

// --- output ---------------------------------------------------------------

void PrintRecorder::paintPage(int n, QPainter& painter) const
{
    if (n < 1 || n > PageCount()) return;
    PrintPageOut::Paint(pages_[static_cast<size_t>(n - 1)], painter);
}

bool PrintRecorder::ExportPdf(const std::string& path) const
{
    if (!finished_ || path.empty()) return false;
    if (stream_) return stream_->Path() == path && stream_->Finish();
    return PrintPageOut::WritePdfDirect(pages_, QString::fromStdString(path), InfoOf(docName_, docProgram_));
}

// --- page bodies --------------------------------------------------------------

namespace {

constexpr size_t kRoomToClose = 32;
// Texts a recorder composing bodies keeps from one document to the next,
// with their widths; past these it starts afresh (the program's widths
// stay), so a thread's recorder does not grow with every report.
constexpr size_t kKeptTexts = 4096;

} // namespace

void PrintRecorder::BeginBody(const Look& look, bool landscape)
{
    table_.reset();
    pages_.clear();
    stream_.reset();
    streamNext_.clear();
    pageBreakHook_ = nullptr;
    if (texts_.Size() > kKeptTexts) {
        texts_.Clear();
        fonts_.Clear();
    }
    look_ = look;
    open_ = true;
    finished_ = false;
    PrintPage page;
    page.Landscape = landscape;
    // Room for the header and footer too, drawn as the document closes the
    // page, and for a body somewhat longer than the last: the steps are not
    // copied over then (the copy would double the page's room as well).
    const size_t expected = ExpectedOps();
    page.Ops = PrintSteps::Take(StepRoomOf(expected + expected / 8 + kRoomToClose));
    pages_.push_back(std::move(page));
}

std::optional<PrintRecorder::Body> PrintRecorder::TakeBody()
{
    const bool whole = Drawing() && pages_.size() == 1 && !table_;
    std::optional<Body> body;
    if (whole) {
        KeepLastOps(Page().Ops.size());
        body = Body{std::move(Page().Ops), look_};
    }
    table_.reset();
    pages_.clear();
    open_ = false;
    return body;
}

void PrintRecorder::JoinBody(Body body)
{
    look_ = std::move(body.After);
    if (!Drawing()) return;
    PrintOps::Steps& ops = Page().Ops;
    if (ops.empty()) {
        PrintSteps::Give(std::move(ops));
        ops = std::move(body.Ops);
        return;
    }
    ops.reserve(ops.size() + body.Ops.size());
    for (PrintOps::Op& op : body.Ops) ops.push_back(std::move(op));
    PrintSteps::Give(std::move(body.Ops));
}
