/*
 * Paints the program's pictures in code, so no image files are loaded: the splash, the logo, the
 * two terms buttons, the terms sheet and the window icon. The splash and the logo share one beam
 * drawing that scales with the rectangle it is given. The window icon is a QIcon over an engine
 * that paints the logo in several sizes on first use and then keeps them. The functions that
 * return a QPixmap need a running QGuiApplication.
 */
#include "Pictures.h"

#include <algorithm>

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {
namespace {

const QColor kSplashBack(0xC0, 0xFF, 0xC0);  // &H00C0FFC0
const QColor kSteel(0x46, 0x5A, 0x78);
const QColor kRing(0xD2, 0x6E, 0x1E);

// Sized in pixels, not points, so the text keeps its proportion to the fixed pixel rectangles at
// any screen resolution.
QFont Gothic(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// An H-beam seen from the side: flanges top and bottom, the web between,
// one round opening with its welded ring. rect is the beam's outline.
void DrawBeamWithRing(QPainter& p, const QRectF& rect)
{
    // All measures follow from the height. At 170 the flange is 20.4, the web 129.2, the hole's
    // radius 38.8 and the ring's 60.1. The ring stays clear of the flanges because 0.30 * 1.55 =
    // 0.465 is below half the web.
    const double flange = rect.height() * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xDC, 0xE4, 0xEE));
    p.drawRect(rect.adjusted(0, flange, 0, -flange));
    p.setBrush(kSteel);
    p.drawRect(QRectF(rect.left(), rect.top(), rect.width(), flange));
    p.drawRect(QRectF(rect.left(), rect.bottom() - flange, rect.width(), flange));

    const QPointF c = rect.center();
    const double hole = (rect.height() - 2 * flange) * 0.30;
    const double ring = hole * 1.55;
    // The order matters: the white disc covers the middle of the filled ring, and the outline
    // comes last with no brush so that it does not fill the hole again.
    p.setBrush(kRing);
    p.drawEllipse(c, ring, ring);
    p.setBrush(Qt::white);
    p.drawEllipse(c, hole, hole);
    // The floor of 1 keeps the outline visible in small logos: a 16-pixel logo is 12.16 high here,
    // which alone would give 0.2.
    p.setPen(QPen(kRing.darker(140), std::max(1.0, rect.height() / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, ring, ring);
}

QPixmap Button(const QString& text, const QColor& face, bool pressed)
{
    QPixmap pm(120, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel, because half of the 1.5-pixel outline falls outside the rectangle and
    // would be cut off at the edge.
    const QRectF r = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? face.darker(125) : face.lighter(130));
    g.setColorAt(1, pressed ? face : face.darker(110));
    p.setBrush(g);
    p.setPen(QPen(face.darker(160), 1.5));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::white);
    p.setFont(Gothic(15, true));
    // A pressed button's label shifts one pixel right and down along with the darker gradient.
    p.drawText(r.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, text);
    return pm;
}

} // namespace

QImage SplashImage()
{
    QImage pm(473, 368, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the fill must come before any drawing.
    pm.fill(kSplashBack);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBeamWithRing(p, QRectF(36, 40, 401, 170));

    // DrawBeamWithRing leaves its own pen and brush on the painter, so the pen is set anew for the
    // text.
    p.setPen(kSteel.darker(130));
    p.setFont(Gothic(24, true));
    p.drawText(QRectF(0, 232, 473, 36), Qt::AlignCenter, QStringLiteral("ウェルコルⅡ工法検討システム4"));
    p.setFont(Gothic(14));
    p.drawText(QRectF(0, 272, 473, 24), Qt::AlignCenter, QStringLiteral("有孔梁の補強リング選定と断面検討"));
    p.setPen(QPen(kSteel, 1));
    p.drawLine(QPointF(60, 306), QPointF(413, 306));
    p.setFont(Gothic(12));
    p.drawText(QRectF(0, 316, 473, 22), Qt::AlignCenter, QStringLiteral("Ver4.03.12"));
    return pm;
}

QPixmap Splash() { return QPixmap::fromImage(SplashImage()); }

QPixmap Logo(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    // The beam spans the full width, with 12% left free above and below: at 48 pixels it starts at
    // 5.76 and is 36.48 high.
    DrawBeamWithRing(p, QRectF(0, s * 0.12, s, s * 0.76));
    return pm;
}

QPixmap AcceptButton(bool pressed) { return Button(QStringLiteral("同意する"), QColor(0x2E, 0x8B, 0x57), pressed); }
QPixmap RefuseButton(bool pressed) { return Button(QStringLiteral("同意しない"), QColor(0xA0, 0x3C, 0x3C), pressed); }

QPixmap TermsPicture()
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with a folded corner and lines of text.
    QPainterPath sheet;
    sheet.moveTo(12, 4);
    sheet.lineTo(42, 4);
    sheet.lineTo(54, 16);
    sheet.lineTo(54, 60);
    sheet.lineTo(12, 60);
    sheet.closeSubpath();
    p.setPen(QPen(kSteel, 2));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.drawLine(QPointF(42, 4), QPointF(42, 16));
    p.drawLine(QPointF(42, 16), QPointF(54, 16));
    p.setPen(QPen(kSteel.lighter(150), 2));
    // Five lines, at y = 24, 31, 38, 45 and 52, all below the fold, which ends at 16.
    for (int y = 24; y <= 52; y += 7) p.drawLine(QPointF(19, y), QPointF(47, y));
    return pm;
}

namespace {

// Both the logos drawn and the sizes reported come from this list, so they always agree.
constexpr int kIconSizes[] = {16, 32, 48, 64};

// The window icon, its logos drawn when first asked for: offscreen no one
// asks, and a window system asks once its window is made, not at start.
class LogoIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Drawn().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        // Logos are added for Normal and Off only, so other modes and states report no sizes.
        // Answering from the list avoids drawing them.
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int s : kIconSizes) sizes.append(QSize(s, s));
        return sizes;
    }
    // drawn_ is null until first use, but the icon is not empty, so this answers without looking
    // at it.
    bool isNull() override { return false; }
    // The copy takes along any logos already drawn; one made earlier draws its own when asked.
    QIconEngine* clone() const override { return new LogoIcon(*this); }

private:
    QIcon& Drawn()
    {
        // The first added pixmap ends the null state, so the logos are drawn once per engine.
        if (drawn_.isNull())
            for (int s : kIconSizes) drawn_.addPixmap(Logo(s));
        return drawn_;
    }
    QIcon drawn_;
};

} // namespace

// The QIcon takes ownership of the engine.
QIcon AppIcon() { return QIcon(new LogoIcon); }

} // namespace Pictures
