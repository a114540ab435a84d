#include "PrintPage.h"

#include "PictureCoding.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace PrintPageOut {

namespace {

// A picture Qt's PDF engine should keep lossless is marked so, as the
// program's own writer keeps it.
void DrawPicture(QPainter& p, const PrintOps::Picture& picture)
{
    const bool lossless = PictureCoding::Lossless(picture.image);
    const bool was = p.testRenderHint(QPainter::LosslessImageRendering);
    if (lossless != was) p.setRenderHint(QPainter::LosslessImageRendering, lossless);
    p.drawImage(picture.target, picture.image);
    if (lossless != was) p.setRenderHint(QPainter::LosslessImageRendering, was);
}

struct Painter {
    QPainter& p;
    double devicePerTwip;

    // A rule thinner than a device pixel would fade to grey on screen;
    // it is drawn one pixel wide instead.
    QPen Fit(QPen pen) const
    {
        if (pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() * devicePerTwip < 1.0) {
            pen.setWidth(0);
            pen.setCosmetic(true);
        }
        return pen;
    }

    // Clipping cuts nothing of a text whose ink stays clear of the clip's
    // edges by more than the device rounds a clip to (two pixels, and never
    // less than 4 twips).
    bool InkInside(const PrintOps::Text& t) const
    {
        if (!t.ink || !t.clip || t.angle != 0 || !(devicePerTwip > 0)) return false;
        const double m = std::max(4.0, 2.0 / devicePerTwip);
        return t.clip->adjusted(m, m, -m, -m).contains(*t.ink);
    }

    void operator()(const PrintOps::Text& t) const
    {
        p.save();
        if (t.clip && !InkInside(t)) p.setClipRect(*t.clip, Qt::IntersectClip);
        p.translate(t.topLeft);
        if (t.angle != 0) p.rotate(-t.angle);
        p.setFont(t.font);
        p.setPen(t.color);
        p.drawText(t.offset + QPointF(0, t.ascent), t.text);
        p.restore();
    }
    void operator()(const PrintOps::Line& l) const
    {
        p.setPen(Fit(l.pen));
        p.drawLine(l.line);
    }
    void operator()(const PrintOps::Rect& r) const
    {
        p.setPen(Fit(r.pen));
        p.setBrush(r.brush);
        p.drawRect(r.rect);
    }
    void operator()(const PrintOps::Ellipse& e) const
    {
        p.setPen(Fit(e.pen));
        p.setBrush(e.brush);
        p.drawEllipse(e.rect);
    }
    void operator()(const PrintOps::Polygon& g) const
    {
        p.setPen(Fit(g.pen));
        p.setBrush(g.brush);
        p.drawPolygon(g.points);
    }
    void operator()(const PrintOps::Picture& i) const
    {
        DrawPicture(p, i);
    }
};

QPageLayout LayoutOf(const PrintPage& page)
{
    return QPageLayout(QPageSize(QPageSize::A4), page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void SetHints(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

double DevicePerTwip(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    return std::sqrt(std::abs(t.determinant()));
}

} // namespace

// A PDF writer starts a clip, a font or a transform by closing the graphics
// state and writing the pen and brush again; a text painted in a state of
// its own costs that twice. Here the state changes only where the next step
// needs another.
class Sheets::KeptState {
public:
    explicit KeptState(QPainter& p) : p_(p), plain_{p, 0} {}

    void Page(const PrintPage& page)
    {
        p_.save();
        SetHints(p_);
        plain_.devicePerTwip = DevicePerTwip(p_);
        clip_.reset();
        shifted_.reset();
        font_.reset();
        brush_.reset();
        base_ = p_.transform();
        for (const auto& op : page.Ops) std::visit(*this, op);
        p_.restore();
    }

    void operator()(const PrintOps::Text& t)
    {
        if (t.angle != 0) {
            Unclip();
            Unshift();
            plain_(t);  // in a state of its own, which it leaves as it found
            return;
        }
        if (t.clip && !plain_.InkInside(t)) ClipTo(*t.clip);
        else Unclip();
        if (!font_ || !font_->isCopyOf(t.font)) {
            p_.setFont(t.font);
            font_ = t.font;
        }
        p_.setPen(t.color);
        // The texts of a table row share their corner.
        if (!shifted_ || *shifted_ != t.topLeft) {
            p_.setTransform(QTransform::fromTranslate(t.topLeft.x(), t.topLeft.y()) * base_);
            shifted_ = t.topLeft;
        }
        p_.drawText(t.offset + QPointF(0, t.ascent), t.text);
    }
    void operator()(const PrintOps::Line& l)
    {
        Unclip();
        Unshift();
        p_.setPen(plain_.Fit(l.pen));
        p_.drawLine(l.line);
    }
    void operator()(const PrintOps::Rect& r)
    {
        Shape(r.pen, r.brush);
        p_.drawRect(r.rect);
    }
    void operator()(const PrintOps::Ellipse& e)
    {
        Shape(e.pen, e.brush);
        p_.drawEllipse(e.rect);
    }
    void operator()(const PrintOps::Polygon& g)
    {
        Shape(g.pen, g.brush);
        p_.drawPolygon(g.points);
    }
    void operator()(const PrintOps::Picture& i)
    {
        Unclip();
        Unshift();
        DrawPicture(p_, i);
    }

private:
    void ClipTo(const QRectF& rect)
    {
        if (clip_ && *clip_ == rect) return;
        Unshift();  // the clip is given on the page, not about a text's corner
        p_.setClipRect(rect, Qt::ReplaceClip);
        clip_ = rect;
    }
    void Unclip()
    {
        if (!clip_) return;
        p_.setClipping(false);
        clip_.reset();
    }
    void Unshift()
    {
        if (!shifted_) return;
        p_.setTransform(base_);
        shifted_.reset();
    }
    void Shape(const QPen& pen, const QBrush& brush)
    {
        Unclip();
        Unshift();
        p_.setPen(plain_.Fit(pen));
        if (!brush_ || !(*brush_ == brush)) {
            p_.setBrush(brush);
            brush_ = brush;
        }
    }

    QPainter& p_;
    Painter plain_;
    QTransform base_;
    std::optional<QRectF> clip_;
    std::optional<QPointF> shifted_;  // the corner the painter is moved to
    std::optional<QFont> font_;
    std::optional<QBrush> brush_;
};

void Paint(const PrintPage& page, QPainter& painter)
{
    painter.save();
    SetHints(painter);
    const Painter visit{painter, DevicePerTwip(painter)};
    for (const auto& op : page.Ops) std::visit(visit, op);
    painter.restore();
}

Sheets::Sheets(QPagedPaintDevice& device, double dotsPerInch, Painting painting)
    : device_(device), scale_(dotsPerInch / 1440.0), painting_(painting)
{
}

Sheets::~Sheets()
{
    if (painter_ && painter_->isActive()) painter_->end();
}

bool Sheets::Add(const PrintPage& page)
{
    if (failed_) return false;
    // A layout set between pages takes effect on the next one.
    device_.setPageLayout(LayoutOf(page));
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        failed_ = !painter_->begin(&device_);
        if (!failed_ && painting_ == Painting::KeepState) kept_ = std::make_unique<KeptState>(*painter_);
    } else {
        failed_ = !device_.newPage();
    }
    if (failed_) return false;
    painter_->resetTransform();
    painter_->scale(scale_, scale_);
    if (kept_) kept_->Page(page);
    else Paint(page, *painter_);
    ++count_;
    return true;
}

bool Sheets::End()
{
    if (!painter_ || !painter_->isActive()) return false;
    const bool ended = painter_->end();
    return ended && !failed_;
}

bool Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch)
{
    return Render(pages, device, dotsPerInch, PageHook{}) == Outcome::Done;
}

Outcome Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch,
               const PageHook& beforePage, Painting painting)
{
    if (pages.empty()) return Outcome::Failed;
    Sheets sheets(device, dotsPerInch, painting);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (beforePage && !beforePage(static_cast<int>(i) + 1)) {
            if (i == 0) return Outcome::Stopped;
            return sheets.End() ? Outcome::Stopped : Outcome::Failed;
        }
        if (!sheets.Add(pages[i])) return Outcome::Failed;
    }
    return sheets.End() ? Outcome::Done : Outcome::Failed;
}

} // namespace PrintPageOut
