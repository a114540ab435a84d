#include "ChartLabel.h"

#include <QEvent>
#include <QFontMetrics>

#include "platform/ui/Twips.h"

ChartLabel::ChartLabel(QWidget* box, int32_t left, int32_t top, int32_t width, int32_t height)
    : QLabel(box), left_(left), top_(top), width_(width), height_(height)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a click belongs to the box
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setTextFormat(Qt::PlainText);
    // Hidden on purpose, or the box would show it with itself.
    QLabel::setVisible(false);
    Place();
}

void ChartLabel::Move(int32_t left, int32_t top)
{
    left_ = left;
    top_ = top;
    Place();
}

void ChartLabel::Resize(int32_t width, int32_t height)
{
    width_ = width;
    height_ = height;
    Place();
}

void ChartLabel::AlignRight()
{
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place();
}

void ChartLabel::Caption(const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (caption == this->text()) return;
    setText(caption);
    Place();
}

std::string ChartLabel::Caption() const { return text().toStdString(); }

void ChartLabel::setVisible(bool visible)
{
    shown_ = visible;
    if (visible && placeDue_) Place();
    if (held_ || isHidden() != visible) return;  // held, or already so
    QLabel::setVisible(visible);
}

void ChartLabel::Settle()
{
    held_ = false;
    if (isHidden() == shown_) QLabel::setVisible(shown_);
}

void ChartLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    measured_.clear();  // a font, style or screen of its own may measure otherwise
    if (event->type() == QEvent::FontChange) Place();
}

// Measured once a caption and font: a chart moves its labels at every redraw.
int ChartLabel::CaptionWidth()
{
    if (text().isEmpty()) return 0;
    if (measured_ != text()) {
        measured_ = text();
        captionWidth_ = fontMetrics().horizontalAdvance(measured_);
    }
    return captionWidth_;
}

// The designed box, unless the caption is wider in the label's font: then
// the label grows away from the edge it is aligned to, so that a tick value
// of four or five digits is shown whole instead of cut. A label hidden is
// placed when it is shown: measuring its caption takes its font's first
// load, which a chart never drawn (the main window's at its start) need
// not wait for.
void ChartLabel::Place()
{
    placeDue_ = !shown_ && isHidden();
    if (placeDue_) return;
    const QWidget* box = parentWidget();
    int x = Twips::ToPixelsX(left_, box);
    const int y = Twips::ToPixelsY(top_, box);
    int w = Twips::ToPixelsX(left_ + static_cast<double>(width_), box) - x;
    const int h = Twips::ToPixelsY(top_ + static_cast<double>(height_), box) - y;
    const int need = CaptionWidth();
    if (need > w) {
        if (alignment() & Qt::AlignRight) x -= need - w;
        w = need;
    }
    setGeometry(x, y, w, h);
}
