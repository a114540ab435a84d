#include "WholeNumberBox.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QObject>
#include <QStyle>
#include <QVariant>

#include "controls/Guarded.h"

namespace {

constexpr double kSmallestPoint = 5.0;
constexpr double kStep = 0.5;
constexpr int kInnerMargin = 2;  // QLineEdit's own space on each side of the text
// The size the box's font had before a fit, and the size the fit set.
constexpr const char* kBaseSize = "wholeNumberBaseSize";
constexpr const char* kFitSize = "wholeNumberFitSize";

double Advance(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

// The font to start from: the box's own, or the size it had before the last
// fit when that fit's size is still set (a font set from outside since then
// becomes the new start).
QFont BaseFont(const QLineEdit* box)
{
    QFont base = box->font();
    const QVariant fit = box->property(kFitSize);
    const QVariant was = box->property(kBaseSize);
    if (fit.isValid() && was.isValid() && base.pointSizeF() == fit.toDouble()) base.setPointSizeF(was.toDouble());
    return base;
}

void Fit(QLineEdit* box)
{
    QFont font = BaseFont(box);
    if (font.pointSizeF() <= 0) return;  // a pixel-sized font is left alone
    const double base = font.pointSizeF();
    const double room = WholeNumberBox::Room(box);
    while (Advance(font, box->text()) > room && font.pointSizeF() - kStep >= kSmallestPoint)
        font.setPointSizeF(font.pointSizeF() - kStep);
    box->setProperty(kBaseSize, base);
    box->setProperty(kFitSize, font.pointSizeF());
    if (font != box->font()) box->setFont(font);
}

} // namespace

namespace WholeNumberBox {

void Keep(QLineEdit* box)
{
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { Guard::Run([&] { Fit(box); }); });
    Fit(box);
}

int Room(const QLineEdit* box)
{
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins text = box->textMargins();
    return box->width() - 2 * frame - text.left() - text.right() - 2 * kInnerMargin;
}

bool Fits(const QLineEdit* box) { return Advance(box->font(), box->text()) <= Room(box); }

} // namespace WholeNumberBox
