/*
 * Turns recorded print pages into strings, one list per page, that a test can compare with ==. Of
 * walks the pages in order and hands each operation to Describe, which picks the branch for its
 * kind and lets the Put overloads write the rectangles, pens and brushes into the same stream.
 * Nothing is kept between calls.
 */
#pragma once
// Every step of a recorded page written out in full, so two recordings of
// one page can be compared step for step: texts with their place, font,
// colour, clip and ink; lines, shapes and pictures with their pens, brushes
// and pixels.
#include <QImage>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/print/PrintPage.h"

namespace PageSteps {

inline void Put(std::ostream& o, const QRectF& r)
{
    o << '[' << r.x() << ',' << r.y() << ',' << r.width() << ',' << r.height() << ']';
}

inline void Put(std::ostream& o, const QPen& p)
{
    o << " pen " << p.widthF() << ' ' << p.color().rgba() << ' ' << int(p.style()) << ' ' << int(p.capStyle()) << ' '
      << int(p.joinStyle()) << ' ' << p.isCosmetic();
}

inline void Put(std::ostream& o, const QBrush& b) { o << " brush " << int(b.style()) << ' ' << b.color().rgba(); }

inline std::string Describe(const PrintOps::Op& op)
{
    std::ostringstream o;
    // Seventeen digits tell different doubles apart; at the default six, 1440.001 and 1440.002
    // would both read 1440.
    o.precision(17);
    if (const auto* t = std::get_if<PrintOps::Text>(&op)) {
        o << "text " << t->text.toStdString() << " at " << t->topLeft.x() << ',' << t->topLeft.y() << " + "
          << t->offset.x() << ',' << t->offset.y() << " font " << t->font.key().toStdString() << " colour "
          << t->color.rgba() << " ascent " << t->ascent << " angle " << t->angle;
        // Clip and ink are written only when set, so gaining or losing one changes the step.
        if (t->clip) Put(o << " clip ", *t->clip);
        if (t->ink) Put(o << " ink ", *t->ink);
    } else if (const auto* l = std::get_if<PrintOps::Line>(&op)) {
        o << "line " << l->line.x1() << ',' << l->line.y1() << ',' << l->line.x2() << ',' << l->line.y2();
        Put(o, l->pen);
    } else if (const auto* r = std::get_if<PrintOps::Rect>(&op)) {
        Put(o << "rect ", r->rect);
        Put(o, r->pen);
        Put(o, r->brush);
    } else if (const auto* e = std::get_if<PrintOps::Ellipse>(&op)) {
        Put(o << "ellipse ", e->rect);
        Put(o, e->pen);
        Put(o, e->brush);
    } else if (const auto* g = std::get_if<PrintOps::Polygon>(&op)) {
        o << "polygon";
        for (const QPointF& p : g->points) o << ' ' << p.x() << ',' << p.y();
        Put(o, g->pen);
        Put(o, g->brush);
    } else if (const auto* p = std::get_if<PrintOps::Picture>(&op)) {
        Put(o << "picture ", p->target);
        // One common format, so that the way the pixels are stored does not count as a difference.
        const QImage image = p->image.convertToFormat(QImage::Format_ARGB32);
        o << ' ' << image.width() << 'x' << image.height() << ' ';
        // A hash for each row shows which row of a picture changed.
        for (int y = 0; y < image.height(); ++y)
            o << qHashBits(image.constScanLine(y), size_t(image.bytesPerLine())) << ';';
    }
    // An operation of a kind without a branch above gives an empty string; a new kind needs its
    // own.
    return o.str();
}

// Each page's orientation and steps.
inline std::vector<std::vector<std::string>> Of(const std::vector<PrintPage>& pages)
{
    std::vector<std::vector<std::string>> out;
    for (const PrintPage& page : pages) {
        std::vector<std::string>& steps = out.emplace_back();
        // The orientation takes index 0, so the page's operation n, counted from 0, is at n + 1,
        // and an empty page still has one entry.
        steps.push_back(page.Landscape ? "landscape" : "portrait");
        for (const PrintOps::Op& op : page.Ops) steps.push_back(Describe(op));
    }
    return out;
}

} // namespace PageSteps
