#include "zQJMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QThread>
#include <QWindow>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "Guarded.h"
#include "common/Fp.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/zQJGetSys.h"

// One bar's picture box. It shows what the meter last drew, and nothing
// newer: the bar changes only when the meter draws it.
class MeterPicture : public QFrame {
public:
    struct Drawing {
        QString text;
        double textX = 0, textY = 0;  // twips from the drawing origin
        double length = 0;            // twips; below 0 nothing is filled
        double height = 0;
    };

    explicit MeterPicture(QWidget* parent) : QFrame(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }

    void SetDrawing(const Drawing& d)
    {
        drawing_ = d;
        painted_ = false;
    }

    // Whether the drawing would change no pixel of what was last painted.
    bool Shows(const Drawing& d) const
    {
        const auto x = [this](double tw) { return Twips::ToPixelsX(tw, this); };
        const auto y = [this](double tw) { return Twips::ToPixelsY(tw, this); };
        const Drawing& p = drawing_;
        return painted_ && d.text == p.text && x(d.textX) == x(p.textX) && y(d.textY) == y(p.textY) &&
               std::max(0, x(d.length)) == std::max(0, x(p.length)) && y(d.height) == y(p.height);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        painted_ = true;
        QPainter p(this);
        const QRect inner = contentsRect();
        p.setClipRect(inner);
        p.fillRect(inner, Qt::white);
        const QPoint o = inner.topLeft();
        const QFontMetrics fm(font());
        const QPoint at(o.x() + Twips::ToPixelsX(drawing_.textX, this),
                        o.y() + Twips::ToPixelsY(drawing_.textY, this) + fm.ascent());
        p.setPen(Qt::black);
        p.drawText(at, drawing_.text);
        const int len = Twips::ToPixelsX(drawing_.length, this);
        if (len <= 0) return;
        // &HFF0000 of the original is blue (BGR); the message stays readable
        // in white where the bar covers it.
        const QRect bar(o, QSize(len, Twips::ToPixelsY(drawing_.height, this)));
        p.fillRect(bar, QColor(0, 0, 255));
        p.setClipRect(bar.intersected(inner));
        p.setPen(Qt::white);
        p.drawText(at, drawing_.text);
    }

private:
    Drawing drawing_;
    bool painted_ = false;  // drawing_ is on the screen
};

namespace {

constexpr int32_t kClientWidth = 4900;  // twips
constexpr int32_t kButtonWidth = 1215, kButtonHeight = 375;
constexpr int32_t kBarWidth = 4600;
constexpr const char* kKeep = "Non";
constexpr qint64 kExposeWaitMs = 2000;
// A bar is painted on the spot at most this often; a step sooner is painted
// when events are next handled, or by a later step.
constexpr qint64 kPaintEveryMs = 40;

int32_t SaturatedAdd(int32_t a, int32_t b)
{
    const int64_t s = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

} // namespace

zQJMeter::zQJMeter(QWidget* parent) : FormBase("zQJMeter", parent)
{
    SetBorderStyle(3);
    bars_[0].picture = new MeterPicture(this);
    bars_[1].picture = new MeterPicture(this);
    bars_[1].picture->hide();
    cmdCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        Guard::Run([&] {
            cancel_ = true;
            emit CancelPush();
        });
    });
    SetWidth(kClientWidth + static_cast<int32_t>(FrameWidth()));
}

zQJMeter::~zQJMeter() = default;

std::string zQJMeter::prpMesUserCancelEnd() { return "ユーザーによって中断されました"; }
std::string zQJMeter::prpMesUserChkDrawCancel() { return "作図を中断します。\rよろしいですか？"; }

void zQJMeter::Start(int16_t vintFormPos, int32_t vlngFormX, int32_t vlngFormY, const std::string& vstrCaption,
                     bool vblnCancelHide, int32_t vlngMeterMax1, int32_t vlngRefreshCt1, bool vblnDoEvents,
                     bool vblnMeter2Use, int32_t vlngMeterMax2, int32_t vlngRefreshCt2, QWidget* vobjOwner,
                     uint8_t vbytShowMode)
{
    prpCancelHide(vblnCancelHide);
    prpFormPosition(vintFormPos);
    prpFormCenterX(vlngFormX);
    prpFormCenterY(vlngFormY);
    prpMeterMax(vlngMeterMax1);
    prpUse2(vblnMeter2Use);
    prpMeterMax2(vlngMeterMax2);
    prpRefreshCt1(vlngRefreshCt1);
    prpRefreshCt2(vlngRefreshCt2);
    prpDoEvents(vblnDoEvents);
    if (vstrCaption != "****") SetCaption(vstrCaption);
    Show(vbytShowMode == 1 ? 1 : 0, vobjOwner);
}

void zQJMeter::Form_Load()
{
    for (Bar& b : bars_)
        if (b.refresh == 0) b.refresh = 1;
    firstDisplay_ = false;
    formPainted_ = false;
    painted_.invalidate();
    activated_ = 0;
    cancel_ = false;

    static constexpr int32_t kClient[2][2] = {{915, 1265}, {505, 855}};  // [hidden][two bars]
    const int32_t clientHeight = kClient[cancelHide_ ? 1 : 0][use2_ ? 1 : 0];
    SetHeight(FrameHeight() + clientHeight);
    bars_[1].picture->setVisible(use2_);
    cmdCancel->setVisible(!cancelHide_);

    float waLeft = 0, waRight = 0, waTop = 0, waBottom = 0;
    Sys().GetScreenWorkArea(waLeft, waRight, waTop, waBottom);
    const double w = Width(), h = Height();
    double left = 0, top = 0;
    if (formPosition_ == 0) {
        left = waLeft + (waRight - waLeft) / 2.0 - w / 2.0;
        top = waTop + (waBottom - waTop) / 2.0 - h / 2.0;
    } else if (formPosition_ == 1) {
        left = centerX_ - w / 2.0;
        top = centerY_ - h / 2.0;
    }
    if (left < waLeft) left = waLeft;
    else if (left > waRight - w) left = waRight - w;
    if (top < waTop) top = waTop;
    else if (top > waBottom - h) top = waBottom - h;
    Move(static_cast<int32_t>(std::lround(left)), static_cast<int32_t>(std::lround(top)));

    const double clientWidth = static_cast<double>(Width()) - FrameWidth();
    const double buttonCentre = clientWidth / 2.0;
    TwipsGeometry::SetGeometry(cmdCancel, buttonCentre - kButtonWidth / 2.0, clientHeight - 60 - kButtonHeight, kButtonWidth,
          kButtonHeight);
    const double x = buttonCentre - kBarWidth / 2.0;
    TwipsGeometry::SetGeometry(bars_[0].picture, x - 30, 70, kBarWidth + 30, 330);
    bars_[0].picture->show();
    drawWidth_ = kBarWidth + 30;
    drawHeight_ = 330;
    textHeight_ = static_cast<int32_t>(std::lround(QFontMetrics(bars_[0].picture->font()).height() *
                                                   Twips::PerPixelY(this)));
    pixelHeight_ = static_cast<int32_t>(std::lround(Twips::PerPixelY(this)));
    bars_[0].scale = kBarWidth;
    if (use2_) {
        TwipsGeometry::SetGeometry(bars_[1].picture, x - 30, 70 + 375, kBarWidth + 30, 330);
        bars_[1].scale = kBarWidth;
    }
    for (Bar& b : bars_) {
        if (b.max == 0) b.max = 100;
        b.value = 0;
        b.shown.clear();
        b.message.clear();
        b.picture->SetDrawing({});
    }
}

void zQJMeter::Form_Activate()
{
    if (activated_ != 0) return;
    activated_ = 1;
    emit QJActivate();
}

void zQJMeter::MeterDisp(const std::string& vstrMes1, int32_t vlngMeterVal1, const std::string& vstrMes2,
                         int32_t vlngMeterVal2)
{
    Report(vstrMes1, vlngMeterVal1, vstrMes2, vlngMeterVal2, false);
    emit Displayed(vstrMes1, vlngMeterVal1, vstrMes2, vlngMeterVal2);
}

void zQJMeter::MeterDisp2(const std::string& vstrMes1, int32_t vlngMeterAdd1, const std::string& vstrMes2,
                          int32_t vlngMeterAdd2)
{
    Report(vstrMes1, vlngMeterAdd1, vstrMes2, vlngMeterAdd2, true);
}

bool zQJMeter::Update(Bar& bar, const std::string& mes, int32_t n, bool add)
{
    bool changed = false;
    if (n != -1) {
        const int32_t old = bar.value;
        // A sum past the Long range stops at its end rather than failing.
        bar.value = add ? SaturatedAdd(bar.value, n) : n;
        changed = add || bar.value != old;
    }
    if (!changed && mes != kKeep && mes != bar.shown) changed = true;
    bar.message = mes;
    return changed;
}

bool zQJMeter::RepaintDue(const Bar& bar)
{
    // A step set to 0 or less after load counts as 1 (every value).
    const int32_t step = bar.refresh > 0 ? bar.refresh : 1;
    return bar.value % step == 0 || bar.value >= bar.max || (bar.message != kKeep && bar.message != bar.shown);
}

void zQJMeter::Report(const std::string& mes1, int32_t n1, const std::string& mes2, int32_t n2, bool add)
{
    bool changed1 = Update(bars_[0], mes1, n1, add);
    bool changed2 = Update(bars_[1], mes2, n2, add);
    if (!firstDisplay_) {
        firstDisplay_ = true;
        changed1 = changed2 = true;
    }
    const bool due = (changed1 && RepaintDue(bars_[0])) || (use2_ && changed2 && RepaintDue(bars_[1]));
    if (!due) return;
    Draw();
    if ((!cancelHide_ || doEvents_) && modMain::HasApp() && modMain::App().services)
        modMain::App().services->PumpEvents();
}

// A window just shown is painted only once the window system has mapped it,
// and the operation that reports does not return to the event loop until it
// ends: the first drawing waits for the mapping, taking no user input.
void zQJMeter::WaitUntilExposed()
{
    const QWindow* window = windowHandle();
    if (window == nullptr || !isVisible()) return;
    QElapsedTimer waited;
    waited.start();
    while (!window->isExposed() && waited.elapsed() < kExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!window->isExposed()) QThread::msleep(5);
    }
}

// The first drawing, a bar at its end, or a while after the last painting.
bool zQJMeter::PaintNow() const
{
    if (!painted_.isValid() || painted_.elapsed() >= kPaintEveryMs) return true;
    for (size_t i = 0; i < (use2_ ? 2U : 1U); ++i)
        if (bars_[i].value >= bars_[i].max) return true;
    return false;
}

void zQJMeter::Draw()
{
    WaitUntilExposed();
    const bool now = PaintNow();
    for (size_t i = 0; i < (use2_ ? 2U : 1U); ++i) {
        Bar& b = bars_[i];
        if (b.message != kKeep) b.shown = b.message;
        MeterPicture::Drawing d;
        d.text = QString::fromStdString(b.shown);
        if (b.measured != d.text || b.measured.isNull()) {
            b.measured = d.text;
            b.measuredWidth = QFontMetrics(b.picture->font()).horizontalAdvance(d.text) * Twips::PerPixelX(this);
        }
        const double textWidth = b.measuredWidth;
        d.textX = drawWidth_ / 2.0 - textWidth / 2.0;
        d.textY = drawHeight_ / 2.0 - textHeight_ / 2.0 - pixelHeight_;
        d.height = drawHeight_;
        d.length = -1;
        if (b.value != -1) {
            // In floating point: the product of two Longs overflowed for
            // values above 466 833.
            double steps = 0;
            if (b.value > b.max) steps = b.scale;
            else if (b.max > 0) steps = Fp::RoundHalfEven(static_cast<double>(b.value) * b.scale / b.max);
            d.length = b.scale > 0 ? steps * drawWidth_ / b.scale : 0;
        }
        // A step that moves no pixel is not painted again: a long run
        // reports far more steps than the bar has pixels.
        if (b.picture->Shows(d)) continue;
        b.picture->SetDrawing(d);
        if (!now) {
            b.picture->update();
            continue;
        }
        b.picture->repaint();
        painted_.start();
    }
    // The run that reports keeps the event loop waiting: the window around
    // the bars is painted here, once.
    if (formPainted_) return;
    formPainted_ = true;
    repaint();
}
