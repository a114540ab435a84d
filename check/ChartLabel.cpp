#include "ChartLabel.h"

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
    hide();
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

void ChartLabel::Caption(const std::string& text) { setText(QString::fromStdString(text)); }

std::string ChartLabel::Caption() const { return text().toStdString(); }

void ChartLabel::Place()
{
    const QWidget* box = parentWidget();
    const int x = Twips::ToPixelsX(left_, box), y = Twips::ToPixelsY(top_, box);
    setGeometry(x, y, Twips::ToPixelsX(left_ + static_cast<double>(width_), box) - x,
                Twips::ToPixelsY(top_ + static_cast<double>(height_), box) - y);
}
