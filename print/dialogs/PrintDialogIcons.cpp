#include "PrintDialogIcons.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace PrintDialogIcons {
namespace {

constexpr int kSize = 32;

QIcon Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

// A sheet with a folded corner and a few text lines.
void Sheet(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    const double fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setPen(QPen(QColor(0x80, 0x90, 0xB0), 1.2));
    for (double y = r.top() + fold + 2; y < r.bottom() - 3; y += 3.5)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// The body of a printer with a sheet coming out of it.
void Printer(QPainter& p)
{
    Sheet(p, QRectF(9, 2, 14, 12));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.setBrush(QColor(0x9A, 0xA4, 0xB0));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2.5, 2.5);
    p.setBrush(QColor(0x6A, 0x74, 0x80));
    p.drawRect(QRectF(7, 22, 18, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 24, 14, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0xC0, 0x40));
    p.drawEllipse(QPointF(25, 16), 1.6, 1.6);
}

} // namespace

QIcon Preview()
{
    return Drawn([](QPainter& p) {
        Sheet(p, QRectF(3, 2, 19, 26));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 22), QPointF(29, 29));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.0));
        p.setBrush(QColor(0xC8, 0xE4, 0xFF, 0xC0));
        p.drawEllipse(QPointF(17.5, 17.5), 6.5, 6.5);
    });
}

QIcon Print()
{
    return Drawn([](QPainter& p) { Printer(p); });
}

QIcon PrinterSetup()
{
    return Drawn([](QPainter& p) {
        Printer(p);
        // A knob with teeth at the lower right.
        const QPointF c(24, 24);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
        p.setBrush(QColor(0xF0, 0xB0, 0x30));
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(c.x(), c.y());
            t.rotate(45.0 * i);
            gear.addPolygon(t.map(QPolygonF(QRectF(-1.5, -7.5, 3, 3))));
        }
        gear.addEllipse(c, 5.5, 5.5);
        gear.setFillRule(Qt::WindingFill);
        p.drawPath(gear.simplified());
        p.setBrush(Qt::white);
        p.drawEllipse(c, 2.0, 2.0);
    });
}

QIcon Pdf()
{
    return Drawn([](QPainter& p) {
        Sheet(p, QRectF(6, 2, 20, 27));
        p.setPen(QPen(QColor(0x90, 0x10, 0x10), 1.0));
        p.setBrush(QColor(0xD0, 0x20, 0x20));
        const QRectF band(2, 15, 24, 11);
        p.drawRoundedRect(band, 2, 2);
        QFont font = p.font();
        font.setPixelSize(9);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

namespace {

// Keeps the picture at the left edge, centred in the height, on every size.
class PictureLabel : public QLabel {
public:
    PictureLabel(QPushButton* button, const QIcon& icon, int size) : QLabel(button), size_(size)
    {
        setObjectName(QStringLiteral("picture"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setPixmap(icon.pixmap(size, size));
        resize(size, size);
        button->installEventFilter(this);
        Follow(button);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) Follow(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Follow(const QWidget* button) { move(6, (button->height() - size_) / 2); }
    int size_;
};

} // namespace

void Decorate(QPushButton* button, const QIcon& icon, int size)
{
    if (!button || icon.isNull()) return;
    new PictureLabel(button, icon, size);
}

} // namespace PrintDialogIcons
