// The progress meter: when it draws, its size and place, cancel and the
// look of its bars.
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPushButton>

#include "FormsFixture.h"
#include "controls/zQJMeter.h"
#include "platform/zQJGetSys.h"

namespace {

class Meter : public FormsFixture {
protected:
    ~Meter() override { meter.Unload(); }

    // Cancel shown: the meter pumps events once after each drawing, so the
    // pumps count the drawings.
    void StartMeter(bool cancelHide = false, bool twoBars = false, int32_t max = 100, int32_t step = 1)
    {
        meter.Start(0, 0, 0, "一括再引当て", cancelHide, max, step, false, twoBars, 0, 0, nullptr, 0);
    }

    QPushButton* Cancel() { return meter.findChild<QPushButton*>(); }

    zQJMeter meter;
};

// Counts the paintings of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

TEST_F(Meter, RefreshStepTenDrawsAtEveryTenthValueOnly)
{
    StartMeter(false, false, 100, 10);
    std::vector<int32_t> drawnAt;
    for (int32_t v = 1; v <= 100; ++v) {
        const int before = services.pumps;
        meter.MeterDisp("Non", v, "Non", -1);
        if (services.pumps != before) drawnAt.push_back(v);
    }
    EXPECT_EQ(drawnAt, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST_F(Meter, WhatMakesAReportDraw)
{
    struct Step {
        const char* mes;
        int32_t value;
        bool draws;
    } steps[] = {
        {"Non", 0, true},    // the first report after loading draws both bars
        {"Non", 3, false},   // not a multiple of the step
        {"3%", 3, true},     // a new message draws at once
        {"3%", 3, false},    // nothing changed
        {"Non", -1, false},  // nothing given
        {"Non", 7, true},    // at the maximum
        {"Non", 9, true},    // above it
    };
    StartMeter(false, false, 7, 5);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.mes) + " " + std::to_string(s.value));
        const int before = services.pumps;
        meter.MeterDisp(s.mes, s.value, "Non", -1);
        EXPECT_EQ(services.pumps - before, s.draws ? 1 : 0);
    }
}

TEST_F(Meter, HiddenCancelPumpsNothingUnlessAsked)
{
    StartMeter(true);
    meter.MeterDisp("0%", 0, "Non", -1);
    meter.MeterDisp("50%", 50, "Non", -1);
    EXPECT_EQ(services.pumps, 0);
    meter.prpDoEvents(true);
    meter.MeterDisp("60%", 60, "Non", -1);
    EXPECT_EQ(services.pumps, 1);
}

TEST_F(Meter, AddedValuesAlwaysCountAsChanged)
{
    StartMeter(false, false, 100, 2);
    meter.MeterDisp2("Non", 1, "Non", -1);  // first report: 1, odd: no drawing
    meter.MeterDisp2("Non", 1, "Non", -1);  // 2
    meter.MeterDisp2("Non", 0, "Non", -1);  // still 2, but a number was given
    EXPECT_EQ(services.pumps, 2);
}

TEST_F(Meter, HeightIsTheNonClientAreaPlusTheLayout)
{
    const int32_t nonClient = FormBase::Sys().GetFormNoneClientHeight(3, 0);
    struct Case {
        bool cancelHide, twoBars;
        int32_t client;
    } cases[] = {{false, false, 915}, {false, true, 1265}, {true, false, 505}, {true, true, 855}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        zQJMeter m;
        m.prpCancelHide(c.cancelHide);
        m.prpUse2(c.twoBars);
        m.Load();
        EXPECT_EQ(m.Height(), nonClient + c.client);
        m.Unload();
    }
}

TEST_F(Meter, StaysInsideTheWorkAreaNearACorner)
{
    float left = 0, right = 0, top = 0, bottom = 0;
    FormBase::Sys().GetScreenWorkArea(left, right, top, bottom);
    struct Case {
        int32_t x, y;
        bool atRight, atBottom;
    } cases[] = {{0, 0, false, false}, {1 << 24, 1 << 24, true, true}, {1 << 24, 0, true, false}};
    for (const Case& c : cases) {
        zQJMeter m;
        m.prpFormPosition(1);
        m.prpFormCenterX(c.x);
        m.prpFormCenterY(c.y);
        m.Load();
        EXPECT_NEAR(m.Left(), c.atRight ? double(right) - m.Width() : double(left), 1);
        EXPECT_NEAR(m.Top(), c.atBottom ? double(bottom) - m.Height() : double(top), 1);
        m.Unload();
    }
}

TEST_F(Meter, CancelSetsTheFlagAndRaisesTheEventOnce)
{
    int pushes = 0, activations = 0;
    QObject::connect(&meter, &zQJMeter::CancelPush, [&] { ++pushes; });
    QObject::connect(&meter, &zQJMeter::QJActivate, [&] { ++activations; });
    StartMeter();
    ShowActive(&meter);
    EXPECT_FALSE(meter.prpCancel());
    QTest::mouseClick(Cancel(), Qt::LeftButton);
    EXPECT_TRUE(meter.prpCancel());
    EXPECT_EQ(pushes, 1);
    QWidget other;
    ShowActive(&other);
    ShowActive(&meter);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Cancel()->text().toStdString(), "ｷｬﾝｾﾙ(&C)");
}

TEST_F(Meter, CaptionOfFourStarsKeepsTheCaption)
{
    meter.SetCaption("作図");
    meter.Start(0, 0, 0, "****", true, 100, 1, false, false, 0, 0, nullptr, 0);
    EXPECT_EQ(meter.Caption(), "作図");
}

TEST_F(Meter, BarsAreBlueUpToTheValue)
{
    StartMeter(false, true, 100, 1);
    ShowActive(&meter);
    auto pictures = meter.findChildren<QFrame*>();
    ASSERT_EQ(pictures.size(), 2);
    const auto blue = [](const QImage& img, double at) {
        const QColor c = img.pixelColor(static_cast<int>(img.width() * at), img.height() / 2 + 4);
        return c == QColor(0, 0, 255);
    };
    meter.MeterDisp("50%", 50, "Non", 200);  // bar 2 above its maximum: full
    QImage one = pictures[0]->grab().toImage();
    QImage two = pictures[1]->grab().toImage();
    EXPECT_TRUE(blue(one, 0.25));
    EXPECT_FALSE(blue(one, 0.75));
    EXPECT_TRUE(blue(two, 0.97));
    meter.MeterDisp("0%", 0, "Non", -1);
    one = pictures[0]->grab().toImage();
    EXPECT_FALSE(blue(one, 0.1));
    const QImage before = meter.grab().toImage();
    meter.MeterDisp("Non", -1, "Non", -1);
    EXPECT_EQ(meter.grab().toImage(), before);
    // For a look at it by eye: WELKOR_GRAB_DIR=/some/folder.
    if (const QByteArray out = qgetenv("WELKOR_GRAB_DIR"); !out.isEmpty()) {
        meter.MeterDisp("37%", 37, "完了 2/3", 67);
        meter.grab().save(QDir(QString::fromLocal8Bit(out)).filePath(QStringLiteral("zQJMeter.png")));
    }
}

// A long run of quick steps paints its bar on the spot only every 40 ms at
// most; the bar's end is always painted at once, and a step between is
// painted when events are next handled.
TEST_F(Meter, QuickStepsArePaintedOnTheSpotOnlyNowAndThen)
{
    StartMeter(true, false, 400, 1);
    ShowActive(&meter);
    QFrame* bar = nullptr;
    for (QFrame* f : meter.findChildren<QFrame*>())
        if (f->isVisible()) bar = f;
    ASSERT_NE(bar, nullptr);
    PaintCount painted(*bar);
    QElapsedTimer took;
    took.start();
    meter.MeterDisp("0%", 0, "Non", -1);
    for (int32_t v = 1; v < 400; ++v) meter.MeterDisp("Non", v, "Non", -1);
    const int duringRun = painted.count;
    const qint64 ms = took.elapsed();
    EXPECT_GE(duringRun, 1) << "the first drawing is painted at once";
    EXPECT_LE(duringRun, 2 + static_cast<int>(ms / 40)) << "in " << ms << " ms";
    meter.MeterDisp("100%", 400, "Non", -1);
    EXPECT_EQ(painted.count, duringRun + 1) << "the end is painted at once";
}

} // namespace
