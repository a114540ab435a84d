// The finished document on screen: one page, two pages side by side or
// thumbnails of them all, drawn afresh from the recorded steps at the zoom
// in use, so text stays sharp at every size.
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "VSPrinter.h"
#include "common/NumText.h"

namespace {

constexpr double kGap = 12;  // pixels around and between pages
constexpr double kThumbWidth = 150;  // pixels of a portrait thumbnail
constexpr double kPercents[] = {50, 75, 100, 150, 200, 400};
constexpr VSPrinter::ZoomMode kViews[] = {VSPrinter::ZoomMode::WholePage, VSPrinter::ZoomMode::PageWidth,
                                          VSPrinter::ZoomMode::TwoPages, VSPrinter::ZoomMode::Thumbnails};

QString PercentText(double percent) { return QString::fromStdString(NumText::FromDouble(percent) + "%"); }

} // namespace

class VSPrinter::PageView : public QWidget {
public:
    explicit PageView(VSPrinter& owner) : QWidget(nullptr), owner_(owner)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        try {
            QPainter p(this);
            p.fillRect(rect(), QColor(0x80, 0x80, 0x80));  // as the scroll area around it
            const bool thumbs = owner_.zoomMode_ == ZoomMode::Thumbnails;
            for (const Tile& t : owner_.Tiles()) {
                const PrintPage& page = owner_.Pages()[static_cast<size_t>(t.Page - 1)];
                p.save();
                p.fillRect(t.Rect.translated(3, 3), QColor(0x40, 0x40, 0x40));
                p.fillRect(t.Rect, Qt::white);
                p.setClipRect(t.Rect);
                p.translate(t.Rect.topLeft());
                p.scale(t.Rect.width() / page.Width(), t.Rect.height() / page.Height());
                PrintPageOut::Paint(page, p);
                p.restore();
                if (thumbs && t.Page == owner_.previewPage_) {
                    p.setPen(QPen(QColor(0x00, 0x60, 0xD0), 3));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(t.Rect.adjusted(-2, -2, 2, 2));
                }
            }
        } catch (...) {
            // A failed repaint leaves the grey background; the next one tries again.
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        try {
            if (e->button() == Qt::LeftButton) owner_.ClickPageView(e->position());
        } catch (...) {
        }
    }

private:
    VSPrinter& owner_;
};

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
    viewButton_ = new QToolButton(this);
    viewButton_->setPopupMode(QToolButton::InstantPopup);
    viewButton_->setMinimumWidth(110);
    zoomMenu_ = new QMenu(this);
    viewButton_->setMenu(zoomMenu_);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(first_);
    bar->addWidget(prev_);
    bar->addWidget(pageLabel_);
    bar->addWidget(next_);
    bar->addWidget(last_);
    bar->addSpacing(12);
    bar->addWidget(viewButton_);
    bar->addStretch();

    view_ = new PageView(*this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    QPalette grey = scroll_->palette();
    grey.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));  // the page view's own
    scroll_->setPalette(grey);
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
    BuildZoomMenu();
    ApplyUiFont();
    RefreshPreview();
}

// The four views of the menu text, then the fixed percentages.
void VSPrinter::BuildZoomMenu()
{
    zoomMenu_->clear();
    const QStringList names = QString::fromStdString(uiTexts_.ZoomMenu).split(QLatin1Char('|'));
    for (size_t i = 0; i < std::size(kViews); ++i) {
        const qsizetype k = static_cast<qsizetype>(i);
        QAction* a = zoomMenu_->addAction(k < names.size() ? names[k] : QString());
        a->setData(static_cast<int>(i));
        const ZoomMode mode = kViews[i];
        connect(a, &QAction::triggered, this, [this, mode] { Zoom(mode); });
    }
    zoomMenu_->addSeparator();
    for (double percent : kPercents) {
        QAction* a = zoomMenu_->addAction(PercentText(percent));
        connect(a, &QAction::triggered, this, [this, percent] { Zoom(ZoomMode::Percent, percent); });
    }
}

void VSPrinter::ApplyUiFont()
{
    QFont font(PrintFontMap::Family(uiTexts_.Font.Name));
    if (uiTexts_.Font.Size > 0) font.setPointSizeF(uiTexts_.Font.Size);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(prev_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(last_), static_cast<QWidget*>(pageLabel_),
                       static_cast<QWidget*>(viewButton_), static_cast<QWidget*>(zoomMenu_)})
        w->setFont(font);
}

void VSPrinter::SetTexts(const UiTexts& texts)
{
    uiTexts_ = texts;
    BuildZoomMenu();
    ApplyUiFont();
    RefreshPreview();
}

QWidget* VSPrinter::PageViewWidget() const { return view_; }

void VSPrinter::PreviewPage(int n)
{
    if (!DocFinished() || PageCount() == 0) return;
    previewPage_ = std::clamp(n, 1, PageCount());
    RefreshPreview();
    if (zoomMode_ == ZoomMode::Thumbnails) {
        for (const Tile& t : Tiles())
            if (t.Page == previewPage_)
                scroll_->ensureVisible(static_cast<int>(t.Rect.center().x()), static_cast<int>(t.Rect.center().y()),
                                       static_cast<int>(t.Rect.width() / 2 + kGap),
                                       static_cast<int>(t.Rect.height() / 2 + kGap));
        return;
    }
    scroll_->verticalScrollBar()->setValue(0);
}

void VSPrinter::Zoom(ZoomMode mode, double percent)
{
    zoomMode_ = mode;
    if (mode == ZoomMode::Percent && std::isfinite(percent)) zoomPercent_ = std::clamp(percent, 10.0, 800.0);
    RefreshPreview();
}

void VSPrinter::RefreshPreview()
{
    const bool any = DocFinished() && PageCount() > 0;
    if (!any) previewPage_ = 0;
    pageLabel_->setText(any ? QString::fromStdString(NumText::FromDouble(previewPage_) + " / " + NumText::FromDouble(PageCount()))
                           : QString());
    first_->setEnabled(any && previewPage_ > 1);
    prev_->setEnabled(any && previewPage_ > 1);
    next_->setEnabled(any && previewPage_ < PageCount());
    last_->setEnabled(any && previewPage_ < PageCount());
    QString choice = PercentText(zoomPercent_);
    for (size_t i = 0; i < std::size(kViews); ++i)
        if (kViews[i] == zoomMode_) choice = zoomMenu_->actions().value(static_cast<qsizetype>(i))->text();
    viewButton_->setText(choice);
    UpdatePreviewGeometry();
}

// Pixels per twip of the page in view, or of one thumbnail; roomW is the
// width the view has.
double VSPrinter::TileScale(double& roomW) const
{
    const QSize room = scroll_->maximumViewportSize() - QSize(static_cast<int>(2 * kGap), static_cast<int>(2 * kGap));
    const double bar = scroll_->verticalScrollBar()->sizeHint().width();
    roomW = room.width();
    const bool any = DocFinished() && previewPage_ >= 1 && previewPage_ <= PageCount();
    const PrintPage* page = any ? &Pages()[static_cast<size_t>(previewPage_ - 1)] : nullptr;
    const double w = page ? page->Width() : PrintPage::A4Short;
    const double h = page ? page->Height() : PrintPage::A4Long;
    double scale = 0;
    switch (zoomMode_) {
    case ZoomMode::WholePage: scale = std::min(room.width() / w, room.height() / h); break;
    case ZoomMode::PageWidth: scale = (room.width() - bar) / w; break;
    case ZoomMode::Percent: scale = zoomPercent_ / 100.0 * logicalDpiX() / 1440.0; break;
    case ZoomMode::TwoPages: {
        const bool second = page && previewPage_ < PageCount();
        const double w2 = second ? Pages()[static_cast<size_t>(previewPage_)].Width() : w;
        const double h2 = second ? Pages()[static_cast<size_t>(previewPage_)].Height() : h;
        scale = std::min((room.width() - kGap) / (w + w2), room.height() / std::max(h, h2));
        break;
    }
    case ZoomMode::Thumbnails: scale = kThumbWidth / PrintPage::A4Short; roomW -= bar; break;
    }
    return std::max(scale, 0.005);
}

std::vector<VSPrinter::Tile> VSPrinter::Tiles() const
{
    std::vector<Tile> tiles;
    if (!DocFinished() || previewPage_ < 1 || previewPage_ > PageCount()) return tiles;
    double roomW = 0;
    const double s = TileScale(roomW);
    const auto size = [&](int n, double scale) {
        const PrintPage& p = Pages()[static_cast<size_t>(n - 1)];
        return QSizeF(p.Width() * scale, p.Height() * scale);
    };
    switch (zoomMode_) {
    case ZoomMode::TwoPages: {
        tiles.push_back({previewPage_, QRectF(QPointF(kGap, kGap), size(previewPage_, s))});
        if (previewPage_ < PageCount())
            tiles.push_back({previewPage_ + 1,
                             QRectF(QPointF(tiles[0].Rect.right() + kGap, kGap), size(previewPage_ + 1, s))});
        break;
    }
    case ZoomMode::Thumbnails: {
        // Cells of a portrait page; a landscape page fits its cell's width.
        const double cellW = PrintPage::A4Short * s, cellH = PrintPage::A4Long * s;
        const int cols = std::max(1, static_cast<int>((roomW + kGap) / (cellW + kGap)));
        for (int n = 1; n <= PageCount(); ++n) {
            const PrintPage& p = Pages()[static_cast<size_t>(n - 1)];
            const double fit = std::min(cellW / p.Width(), cellH / p.Height());
            const int col = (n - 1) % cols, row = (n - 1) / cols;
            tiles.push_back({n, QRectF(QPointF(kGap + col * (cellW + kGap), kGap + row * (cellH + kGap)), size(n, fit))});
        }
        break;
    }
    default: tiles.push_back({previewPage_, QRectF(QPointF(kGap, kGap), size(previewPage_, s))});
    }
    return tiles;
}

void VSPrinter::UpdatePreviewGeometry()
{
    QRectF all(0, 0, 1, 1);
    const std::vector<Tile> tiles = Tiles();
    for (const Tile& t : tiles) all |= t.Rect;
    if (tiles.empty()) {
        double roomW = 0;
        const double s = TileScale(roomW);
        all = QRectF(0, 0, PrintPage::A4Short * s + kGap, PrintPage::A4Long * s + kGap);
    }
    view_->resize(static_cast<int>(std::ceil(all.right() + kGap)), static_cast<int>(std::ceil(all.bottom() + kGap)));
    view_->update();
}

void VSPrinter::ClickPageView(QPointF at)
{
    if (zoomMode_ != ZoomMode::Thumbnails) return;
    for (const Tile& t : Tiles()) {
        if (!t.Rect.contains(at)) continue;
        previewPage_ = t.Page;
        Zoom(ZoomMode::WholePage);
        PreviewPage(t.Page);
        return;
    }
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
