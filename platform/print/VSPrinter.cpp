#include "VSPrinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <algorithm>
#include <cmath>
#include <utility>

#include "PdfStream.h"
#include "PrintingWindow.h"
#include "VSPrinterTable.h"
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

} // namespace

VSPrinter::VSPrinter(QWidget* parent) : QWidget(parent)
{
    BuildPreview();
}

VSPrinter::~VSPrinter() = default;

// --- document -------------------------------------------------------------

void VSPrinter::StartDoc()
{
    table_.reset();
    pages_.clear();
    lastOps_ = 0;
    fonts_.Clear();
    texts_.Clear();
    stream_.reset();
    if (!streamNext_.empty())
        stream_ = std::make_unique<PdfStream>(std::exchange(streamNext_, {}), PdfInfo{QString::fromStdString(docName_), {}});
    open_ = true;
    finished_ = false;
    OpenPage();
    RefreshPreview();
}

void VSPrinter::EndDoc()
{
    if (!Drawing()) return;
    ClosePage();
    open_ = false;
    finished_ = true;
    previewPage_ = 1;
    RefreshPreview();
}

void VSPrinter::NewPage()
{
    if (!Drawing()) return;
    ClosePage();
    OpenPage();
}

// A page break of the flow: the hook closes the page as its composer would,
// then the body goes on in its own margins.
void VSPrinter::BreakPage()
{
    if (!Drawing()) return;
    const std::array<double, 4> margins{marginLeft_, marginTop_, marginRight_, marginBottom_};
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
    marginLeft_ = margins[0];
    marginTop_ = margins[1];
    marginRight_ = margins[2];
    marginBottom_ = margins[3];
    OpenPage();
}

void VSPrinter::OpenPage()
{
    PrintPage page;
    page.Landscape = orientation_ == 1;
    // Pages of a report are much alike: room for as many steps as the last
    // one took, so the steps are not copied over as the page fills (a text
    // step cannot be moved without copying).
    page.Ops.reserve(lastOps_);
    pages_.push_back(std::move(page));
    x_ = LeftLimit();
    y_ = TopLimit();
}

void VSPrinter::ClosePage()
{
    // A table left open still belongs to this page.
    if (table_) EndTable();
    DrawHeaderFooter(header_.Three, true);
    DrawHeaderFooter(footer_.Three, false);
    lastOps_ = Page().Ops.size();
    if (stream_) {
        // Only the page's orientation stays behind.
        PrintPage done;
        done.Landscape = Page().Landscape;
        std::swap(done, Page());
        stream_->Add(std::move(done));
    }
}

void VSPrinter::Orientation(int16_t value)
{
    if (value != 0 && value != 1) return;
    orientation_ = value;
    if (Drawing() && Page().Ops.empty()) Page().Landscape = value == 1;
}

void VSPrinter::AddOp(PrintOps::Op op)
{
    if (Drawing()) Page().Ops.push_back(std::move(op));
}

double VSPrinter::PageWidth() const
{
    if (Drawing()) return pages_.back().Width();
    return orientation_ == 1 ? PrintPage::A4Long : PrintPage::A4Short;
}

double VSPrinter::PageHeight() const
{
    if (Drawing()) return pages_.back().Height();
    return orientation_ == 1 ? PrintPage::A4Short : PrintPage::A4Long;
}

double VSPrinter::LeftLimit() const { return std::max(0.0, Finite(marginLeft_) ? marginLeft_ : 0.0); }
double VSPrinter::RightLimit() const
{
    return std::max(LeftLimit(), PageWidth() - std::max(0.0, Finite(marginRight_) ? marginRight_ : 0.0));
}
double VSPrinter::TopLimit() const { return std::max(0.0, Finite(marginTop_) ? marginTop_ : 0.0); }
double VSPrinter::BottomLimit() const
{
    return std::max(TopLimit(), PageHeight() - std::max(0.0, Finite(marginBottom_) ? marginBottom_ : 0.0));
}

void VSPrinter::Band::SetJoined(std::string_view text)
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

void VSPrinter::Band::SetParts(std::string_view left, std::string_view centre, std::string_view right)
{
    Three = {std::string(left), std::string(centre), std::string(right)};
    Joined = Three[0] + "|" + Three[1] + "|" + Three[2];
}

void VSPrinter::DrawHeaderFooter(const Parts& parts, bool top)
{
    if (!Drawing()) return;
    if (parts[0].empty() && parts[1].empty() && parts[2].empty()) return;
    PrintFont f = headerFont_;
    f.Bold = false;
    PrintFontCache::Made& font = fonts_.Get(f);
    const double lh = font.LineHeight();
    // Without a margin the band is half an inch, so the texts stay on the sheet.
    const auto band = [](double m) { return Finite(m) && m > 0 ? m : 720.0; };
    const double left = band(marginLeft_);
    const double right = PageWidth() - band(marginRight_);
    QStringList lines[3];
    qsizetype most = 0;
    for (int i = 0; i < 3; ++i) {
        if (!parts[i].empty()) lines[i] = SplitLines(parts[i], texts_);
        most = std::max(most, lines[i].size());
    }
    const double blockH = static_cast<double>(most) * lh;
    const double bandH = band(top ? marginTop_ : marginBottom_);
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

void VSPrinter::FontSize(double points)
{
    if (Finite(points) && points > 0) font_.Size = points;
}

void VSPrinter::AddText(PrintFontCache::Made& font, const QColor& color, QPointF pivot, QPointF offset, const QString& line,
                        double angle, std::optional<QRectF> clip)
{
    if (!Drawing() || line.isEmpty()) return;
    // Made in its place on the page: a text step is dear to move.
    std::optional<QRectF> ink;
    if (clip && angle == 0) ink = font.Ink(line).translated(pivot + offset + QPointF(0, font.Ascent()));
    Page().Ops.emplace_back(std::in_place_type<PrintOps::Text>, PrintOps::Text{.topLeft = pivot,
                                                                                 .offset = offset,
                                                                                 .text = line,
                                                                                 .font = font.Font(),
                                                                                 .color = color,
                                                                                 .ascent = font.Ascent(),
                                                                                 .angle = angle,
                                                                                 .clip = clip,
                                                                                 .ink = ink});
}

double VSPrinter::TextHeight(std::string_view text) const
{
    return static_cast<double>(SplitLines(text).size()) * fonts_.Get(font_).LineHeight();
}

double VSPrinter::TextWidth(std::string_view text) const
{
    PrintFontCache::Made& font = fonts_.Get(font_);
    double w = 0;
    for (const QString& line : SplitLines(text)) w = std::max(w, font.Width(line));
    return w;
}

void VSPrinter::Paragraph(std::string_view text)
{
    if (!Drawing()) return;
    PrintFontCache::Made& font = fonts_.Get(font_);
    const double lh = font.LineHeight();
    const QStringList lines = SplitLines(text, texts_);
    double y = std::max(Finite(y_) ? y_ : 0.0, TopLimit());
    const double h = static_cast<double>(lines.size()) * lh;
    if (y + h > BottomLimit() && y > TopLimit()) {
        BreakPage();
        y = TopLimit();
    }
    const double left = std::clamp(Finite(x_) ? x_ : 0.0, LeftLimit(), RightLimit());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double w = font.Width(lines[k]);
        const int16_t h3 = static_cast<int16_t>(textAlign_ % 3);
        const double x = h3 == 2 ? RightLimit() - w : h3 == 1 ? (left + RightLimit() - w) / 2.0 : left;
        AddText(font, VSColor(textColor_), QPointF(x, y + static_cast<double>(k) * lh), QPointF(0, 0), lines[k], 0);
    }
    x_ = LeftLimit();
    y_ = y + h;
}

void VSPrinter::Text(std::string_view text)
{
    if (!Drawing()) return;
    PrintFontCache::Made& font = fonts_.Get(font_);
    const double lh = font.LineHeight();
    const QStringList lines = SplitLines(text, texts_);
    const QPointF pivot(std::clamp(Finite(x_) ? x_ : 0.0, LeftLimit(), RightLimit()),
                        std::max(Finite(y_) ? y_ : 0.0, TopLimit()));
    const double angle = Finite(textAngle_) ? textAngle_ / 10.0 : 0.0;
    const int16_t h3 = static_cast<int16_t>(textAlign_ % 3);
    double lastW = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        lastW = font.Width(lines[k]);
        const double dx = h3 == 2 ? -lastW : h3 == 1 ? -lastW / 2.0 : 0.0;
        AddText(font, VSColor(textColor_), pivot, QPointF(dx, static_cast<double>(k) * lh), lines[k], angle);
    }
    x_ = h3 == 0 ? pivot.x() + lastW : pivot.x();
    y_ = pivot.y();
}

// --- shapes ---------------------------------------------------------------

QPen VSPrinter::MakePen() const
{
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    const Qt::PenStyle style = penStyle_ >= 0 && penStyle_ <= 5 ? kStyles[penStyle_] : Qt::SolidLine;
    QPen pen(VSColor(penColor_));
    pen.setStyle(style);
    const double w = Finite(penWidth_) ? penWidth_ : 0.0;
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

QBrush VSPrinter::MakeBrush() const
{
    return brushStyle_ == 0 ? QBrush(VSColor(brushColor_)) : QBrush(Qt::NoBrush);
}

void VSPrinter::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    AddOp(PrintOps::Line{QLineF(x1, y1, x2, y2), MakePen()});
}

void VSPrinter::DrawRectangle(double x1, double y1, double x2, double y2)
{
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    AddOp(PrintOps::Rect{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), MakePen(), MakeBrush()});
}

void VSPrinter::DrawCircle(double x, double y, double radius)
{
    if (!Finite(x) || !Finite(y) || !Finite(radius) || radius <= 0) return;
    AddOp(PrintOps::Ellipse{QRectF(x - radius, y - radius, 2 * radius, 2 * radius), MakePen(), MakeBrush()});
}

void VSPrinter::Polygon(std::string_view points)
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

void VSPrinter::DrawPicture(const QImage& picture, double x, double y, std::optional<double> width,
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

void VSPrinter::paintPage(int n, QPainter& painter) const
{
    if (n < 1 || n > PageCount()) return;
    PrintPageOut::Paint(pages_[static_cast<size_t>(n - 1)], painter);
}

bool VSPrinter::ExportPdf(const std::string& path) const
{
    if (!finished_ || path.empty()) return false;
    if (stream_) return stream_->Path() == path && stream_->Finish();
    return PrintPageOut::WritePdf(pages_, QString::fromStdString(path), PrintPageOut::PdfWriterKind::Program,
                                  PdfInfo{QString::fromStdString(docName_), {}});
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
    if (!finished_ || stream_) return false;
    try {
        QPrinter& printer = Printer();
        if (!PrintPageOut::HasTarget(printer)) return false;
        const auto q = [](const std::string& s) { return QString::fromStdString(s); };
        PrintingWindow window({q(uiTexts_.Printing), q(uiTexts_.Device), q(uiTexts_.Page), q(uiTexts_.Cancel),
                               uiTexts_.Font},
                              DescribePrinter(printer));
        const PrintPageOut::Outcome outcome = PrintPageOut::Print(pages_, printer, [&](int n) {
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
