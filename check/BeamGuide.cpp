/*
 * Paints a schematic beam elevation into a pixmap of the size asked for. PictureFor turns the
 * support case into a picture name, and Draw looks that name up in its table to get the end
 * conditions and the joint switch, then hands them to Picture. Picture derives the beam outline
 * from the pixmap size and calls the small drawing helpers, which share one painter and mostly
 * restore its pen and brush on leaving. The names built by PictureFor and those in the table must
 * stay identical, or the picture comes out blank.
 */
#include "BeamGuide.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "data/BeamKind.h"

namespace BeamGuide {
namespace {

// Free draws no support, and Picture tests for it only at the finish; a start that is not Fixed is
// drawn as a pin.
enum class End { Fixed, Pin, Free };

struct Frame {
    double left, right, top, bottom;  // the beam's outline
};

// The hatching slopes away from the beam on either side. Wall line and hatching reach 14 pixels
// beyond the beam above and below.
void Wall(QPainter& p, double x, double top, double bottom, bool leftSide)
{
    const double w = 10;
    const double x0 = leftSide ? x - w : x;
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(x, top - 14), QPointF(x, bottom + 14));
    p.setPen(QPen(Qt::black, 1));
    for (double y = top - 14; y < bottom + 14; y += 6) {
        if (leftSide) p.drawLine(QPointF(x, y), QPointF(x0, y + 6));
        else p.drawLine(QPointF(x, y), QPointF(x0 + w, y + 6));
    }
    p.restore();
}

// The tip of the triangle touches the underside of the beam; the ground line lies 3 pixels below
// its base.
void Pin(QPainter& p, double x, double bottom)
{
    QPainterPath tri;
    tri.moveTo(x, bottom);
    tri.lineTo(x - 8, bottom + 13);
    tri.lineTo(x + 8, bottom + 13);
    tri.closeSubpath();
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(tri);
    p.drawLine(QPointF(x - 12, bottom + 16), QPointF(x + 12, bottom + 16));
    p.restore();
}

void Beam(QPainter& p, const Frame& f)
{
    p.save();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(QRectF(f.left, f.top, f.right - f.left, f.bottom - f.top));
    p.setPen(QPen(Qt::black, 0.8));
    const double t = 4;  // the flanges
    p.drawLine(QPointF(f.left, f.top + t), QPointF(f.right, f.top + t));
    p.drawLine(QPointF(f.left, f.bottom - t), QPointF(f.right, f.bottom - t));
    p.restore();
}

// dx is the direction from the tip back along the line: 1 for a left end, -1 for a right end. The
// pen is the caller's.
void Arrowhead(QPainter& p, QPointF tip, double dx)
{
    p.drawLine(tip, tip + QPointF(dx * 5, -3));
    p.drawLine(tip, tip + QPointF(dx * 5, 3));
}

// A dimension line between x1 and x2 at height y with its caption above.
void Dimension(QPainter& p, double x1, double x2, double y, const QString& caption)
{
    p.save();
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
    p.drawLine(QPointF(x2, y - 4), QPointF(x2, y + 4));
    Arrowhead(p, QPointF(x1, y), 1);
    Arrowhead(p, QPointF(x2, y), -1);
    p.drawText(QRectF(x1, y - 16, x2 - x1, 14), Qt::AlignCenter, caption);
    p.restore();
}

void Opening(QPainter& p, const Frame& f, double x)
{
    const double r = (f.bottom - f.top) * 0.22;
    const double cy = (f.top + f.bottom) / 2 + 3;
    p.save();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    // The larger circle goes first, because its fill would cover the hole's outline.
    p.drawEllipse(QPointF(x, cy), r + 3, r + 3);  // the ring
    p.drawEllipse(QPointF(x, cy), r, r);
    p.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
    // The dashed line rises past the Lh dimension, tying its right end to the hole centre.
    p.drawLine(QPointF(x, f.top - 30), QPointF(x, cy));
    // Height E from the top of the beam to the hole centre.
    const double ex = x + r + 14;
    p.setPen(QPen(Qt::darkBlue, 1));
    p.drawLine(QPointF(ex, f.top), QPointF(ex, cy));
    p.drawLine(QPointF(ex - 4, cy), QPointF(ex + 4, cy));
    p.drawText(QPointF(ex + 4, (f.top + cy) / 2 + 5), QStringLiteral("E"));
    p.restore();
}

void Joint(QPainter& p, const Frame& f, double x)
{
    p.save();
    p.setPen(QPen(Qt::red, 1.5));
    p.drawLine(QPointF(x, f.top - 4), QPointF(x, f.bottom + 4));
    p.setPen(QPen(Qt::red, 1));
    p.drawText(QPointF(x - 12, f.bottom + 16), QStringLiteral("継手"));
    p.restore();
}

void Picture(QPainter& p, QSize size, End start, End finish, bool joint)
{
    const double w = size.width(), h = size.height();
    // The outline scales with the pixmap, while the dimension offsets are fixed pixels. A 400 by
    // 200 picture puts the beam from x = 40 to 360 and y = 100 to 132.
    const Frame f{w * 0.10, w * 0.90, h * 0.50, h * 0.66};
    Beam(p, f);
    if (start == End::Fixed) Wall(p, f.left, f.top, f.bottom, true);
    else Pin(p, f.left, f.bottom);
    if (finish == End::Fixed) Wall(p, f.right, f.top, f.bottom, false);
    else if (finish == End::Pin) Pin(p, f.right, f.bottom);
    // The opening stands between the joints, clear of both end zones.
    const double lh = f.left + (f.right - f.left) * 0.42;
    Opening(p, f, lh);
    Dimension(p, f.left, lh, f.top - 22, QStringLiteral("Lh"));
    if (joint) {
        // A joint stands Lt inside every fixed end: at both ends of a beam
        // fixed at both, at the one fixed end otherwise.
        const double reach = (f.right - f.left) * 0.16;
        if (start == End::Fixed) {
            Joint(p, f, f.left + reach);
            Dimension(p, f.left, f.left + reach, f.top - 8, QStringLiteral("Lt"));
        }
        if (finish == End::Fixed) {
            Joint(p, f, f.right - reach);
            Dimension(p, f.right - reach, f.right, f.top - 8, QStringLiteral("Lt"));
        }
    }
    Dimension(p, f.left, f.right, f.bottom + 30, QStringLiteral("Lo"));
}

} // namespace

QPixmap Draw(const std::string& name, QSize size, bool cantilever)
{
    struct Case {
        const char* name;
        End start, finish;
        bool joint;
    };
    static const Case kCases[] = {
        {"pic継手あり", End::Fixed, End::Fixed, true},  {"pic継手なし", End::Fixed, End::Fixed, false},
        {"pic継手あり1", End::Fixed, End::Pin, true},   {"pic継手なし1", End::Fixed, End::Pin, false},
        {"pic継手あり2", End::Pin, End::Fixed, true},   {"pic継手なし2", End::Pin, End::Fixed, false},
    };
    // Filled before the lookup, so a name that matches nothing returns plain white at the
    // requested size.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    for (const Case& c : kCases) {
        if (name != c.name) continue;
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // A cantilever shares the pictures fixed at the start; its tip is free.
        Picture(p, size, c.start, cantilever && c.start == End::Fixed ? End::Free : c.finish, c.joint);
        return pixmap;
    }
    return pixmap;
}

// A kata of 1 or 2 decides the suffix by itself; the cantilever kind counts only when kata is 0.
// For example, kata 0 with a cantilever and jointLF 1 gives "pic継手あり1". A jointLF other than 1
// means no joint.
std::string PictureFor(uint8_t kata, uint8_t girType, uint8_t jointLF)
{
    std::string base = "pic継手";
    std::string suffix;
    if (kata == 1 || (kata == 0 && BeamKind::Of(girType).Cantilever)) suffix = "1";
    else if (kata == 2) suffix = "2";
    return base + (jointLF == 1 ? "あり" : "なし") + suffix;
}

} // namespace BeamGuide
