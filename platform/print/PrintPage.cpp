#include "PrintPage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace PrintPageOut {

namespace {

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
        p.drawImage(i.target, i.image);
    }
};

QPageLayout LayoutOf(const PrintPage& page)
{
    return QPageLayout(QPageSize(QPageSize::A4), page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

void Paint(const PrintPage& page, QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform t = painter.deviceTransform();
    const Painter visit{painter, std::sqrt(std::abs(t.determinant()))};
    for (const auto& op : page.Ops) std::visit(visit, op);
    painter.restore();
}

bool Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch)
{
    return Render(pages, device, dotsPerInch, PageHook{}) == Outcome::Done;
}

Outcome Render(const std::vector<PrintPage>& pages, QPagedPaintDevice& device, double dotsPerInch,
               const PageHook& beforePage)
{
    if (pages.empty()) return Outcome::Failed;
    const auto go = [&](size_t i) { return !beforePage || beforePage(static_cast<int>(i) + 1); };
    if (!go(0)) return Outcome::Stopped;
    device.setPageLayout(LayoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&device)) return Outcome::Failed;
    const double scale = dotsPerInch / 1440.0;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            if (!go(i)) return painter.end() ? Outcome::Stopped : Outcome::Failed;
            // A layout set between pages takes effect on the next one.
            device.setPageLayout(LayoutOf(pages[i]));
            if (!device.newPage()) return Outcome::Failed;
        }
        painter.resetTransform();
        painter.scale(scale, scale);
        Paint(pages[i], painter);
    }
    return painter.end() ? Outcome::Done : Outcome::Failed;
}

bool WritePdf(const std::vector<PrintPage>& pages, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(1440);
    writer.setCreator(QStringLiteral("ウェルコルⅡ工法検討システム4"));
    return Render(pages, writer, 1440.0);
}

bool Print(const std::vector<PrintPage>& pages, QPrinter& printer)
{
    return Print(pages, printer, PageHook{}) == Outcome::Done;
}

bool HasTarget(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty()) return true;
    return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

Outcome Print(const std::vector<PrintPage>& pages, QPrinter& printer, const PageHook& beforePage)
{
    if (!printer.isValid() || !HasTarget(printer)) return Outcome::Failed;
    printer.setFullPage(true);
    return Render(pages, printer, printer.resolution(), beforePage);
}

} // namespace PrintPageOut
