// The finished document on screen: one page at a time, drawn afresh from the
// recorded steps at the zoom in use, so text stays sharp at every size.
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "VSPrinter.h"
#include "common/NumText.h"

class VSPrinter::PageView : public QWidget {
public:
    explicit PageView(const VSPrinter& owner) : QWidget(nullptr), owner_(owner)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    double scale = 0.05;  // pixels per twip
    static constexpr int kGap = 12;

protected:
    void paintEvent(QPaintEvent*) override
    {
        try {
            QPainter p(this);
            p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
            const int n = owner_.previewPage_;
            if (!owner_.finished_ || n < 1 || n > owner_.PageCount()) return;
            const PrintPage& page = owner_.pages_[static_cast<size_t>(n - 1)];
            const QRectF paper(kGap, kGap, page.Width() * scale, page.Height() * scale);
            p.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
            p.fillRect(paper, Qt::white);
            p.setClipRect(paper);
            p.translate(paper.topLeft());
            p.scale(scale, scale);
            PrintPageOut::Paint(page, p);
        } catch (...) {
            // A failed repaint leaves the grey background; the next one tries again.
        }
    }

private:
    const VSPrinter& owner_;
};

namespace {

struct ZoomChoice {
    const char* text;
    VSPrinter::ZoomMode mode;
    double percent;
};
constexpr ZoomChoice kZooms[] = {
    {"ﾍﾟｰｼﾞ全体", VSPrinter::ZoomMode::WholePage, 0}, {"ﾍﾟｰｼﾞ幅", VSPrinter::ZoomMode::PageWidth, 0},
    {"50%", VSPrinter::ZoomMode::Percent, 50},         {"75%", VSPrinter::ZoomMode::Percent, 75},
    {"100%", VSPrinter::ZoomMode::Percent, 100},       {"150%", VSPrinter::ZoomMode::Percent, 150},
    {"200%", VSPrinter::ZoomMode::Percent, 200},       {"400%", VSPrinter::ZoomMode::Percent, 400},
};

} // namespace

void VSPrinter::BuildPreview()
{
    setFocusPolicy(Qt::StrongFocus);
    const auto button = [this](const char* text) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(text));
        b->setAutoRaise(true);
        return b;
    };
    first_ = button("|◀");
    prev_ = button("◀");
    next_ = button("▶");
    last_ = button("▶|");
    pageLabel_ = new QLabel(this);
    pageLabel_->setMinimumWidth(80);
    pageLabel_->setAlignment(Qt::AlignCenter);
    zoomBox_ = new QComboBox(this);
    for (const ZoomChoice& z : kZooms) zoomBox_->addItem(QString::fromUtf8(z.text));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(first_);
    bar->addWidget(prev_);
    bar->addWidget(pageLabel_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addSpacing(12);
    bar->addWidget(zoomBox_);
    bar->addStretch();

    view_ = new PageView(*this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QToolButton::clicked, this, [this] { PreviewPage(1); });
    connect(prev_, &QToolButton::clicked, this, [this] { PreviewPage(previewPage_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { PreviewPage(previewPage_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { PreviewPage(PageCount()); });
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(std::size(kZooms))) Zoom(kZooms[i].mode, kZooms[i].percent);
    });
    RefreshPreview();
}

void VSPrinter::PreviewPage(int n)
{
    if (!finished_ || PageCount() == 0) return;
    previewPage_ = std::clamp(n, 1, PageCount());
    RefreshPreview();
    scroll_->verticalScrollBar()->setValue(0);
}

void VSPrinter::Zoom(ZoomMode mode, double percent)
{
    zoomMode_ = mode;
    if (mode == ZoomMode::Percent && std::isfinite(percent)) zoomPercent_ = std::clamp(percent, 10.0, 800.0);
    for (int i = 0; i < static_cast<int>(std::size(kZooms)); ++i)
        if (kZooms[i].mode == mode && (mode != ZoomMode::Percent || kZooms[i].percent == zoomPercent_))
            zoomBox_->setCurrentIndex(i);
    UpdatePreviewGeometry();
}

void VSPrinter::RefreshPreview()
{
    const bool any = finished_ && PageCount() > 0;
    if (!any) previewPage_ = 0;
    pageLabel_->setText(any ? QString::fromStdString(NumText::FromDouble(previewPage_) + " / " + NumText::FromDouble(PageCount()))
                           : QString());
    first_->setEnabled(any && previewPage_ > 1);
    prev_->setEnabled(any && previewPage_ > 1);
    next_->setEnabled(any && previewPage_ < PageCount());
    last_->setEnabled(any && previewPage_ < PageCount());
    UpdatePreviewGeometry();
}

void VSPrinter::UpdatePreviewGeometry()
{
    const bool any = finished_ && previewPage_ >= 1 && previewPage_ <= PageCount();
    const double w = any ? pages_[static_cast<size_t>(previewPage_ - 1)].Width() : PrintPage::A4Short;
    const double h = any ? pages_[static_cast<size_t>(previewPage_ - 1)].Height() : PrintPage::A4Long;
    const QSize room = scroll_->maximumViewportSize() - QSize(2 * PageView::kGap, 2 * PageView::kGap);
    const double bar = scroll_->verticalScrollBar()->sizeHint().width();
    double scale = 0;
    switch (zoomMode_) {
    case ZoomMode::WholePage: scale = std::min(room.width() / w, room.height() / h); break;
    case ZoomMode::PageWidth: scale = (room.width() - bar) / w; break;
    case ZoomMode::Percent: scale = zoomPercent_ / 100.0 * logicalDpiX() / 1440.0; break;
    }
    view_->scale = std::max(scale, 0.005);
    view_->resize(static_cast<int>(std::ceil(w * view_->scale)) + 2 * PageView::kGap,
                  static_cast<int>(std::ceil(h * view_->scale)) + 2 * PageView::kGap);
    view_->update();
}

void VSPrinter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    try {
        UpdatePreviewGeometry();
    } catch (...) {
    }
}

void VSPrinter::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: PreviewPage(previewPage_ + 1); break;
    case Qt::Key_PageUp: PreviewPage(previewPage_ - 1); break;
    case Qt::Key_Home: PreviewPage(1); break;
    case Qt::Key_End: PreviewPage(PageCount()); break;
    default: QWidget::keyPressEvent(event); return;
    }
}
