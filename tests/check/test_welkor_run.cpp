// The batch re-selection of every opening of the floor shown: the meter's
// reports and placement, the rows made current, the busy cursor and the
// pause, and the refusal in the installation-zone study.
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "CheckFixture.h"
#include "app/dlgDesignConditions.h"
#include "controls/zQJMeter.h"

namespace {

// The Services fake, noting whether the meter is still loaded when the run
// pauses.
struct RunServices : FakeServices {
    bool meterLoadedAtSleep = false;
    void Sleep(int32_t milliseconds) override
    {
        FakeServices::Sleep(milliseconds);
        for (FormBase* f : Forms::Loaded()) meterLoadedAtSleep = meterLoadedAtSleep || f->Name() == "zQJMeter";
    }
};

// Catches every meter shown: its caption, place, cancel button and reports.
class MeterWatch : public QObject {
public:
    std::vector<std::pair<std::string, int32_t>> reports;
    int shown = 0;
    std::string caption;
    bool cancelShown = true;
    int32_t centreX = 0, centreY = 0;
    QWidget* owner = nullptr;

    MeterWatch() { qApp->installEventFilter(this); }
    ~MeterWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show) return false;
        auto* m = qobject_cast<zQJMeter*>(o);
        if (!m) return false;
        ++shown;
        caption = m->Caption();
        const auto* cancel = m->findChild<QPushButton*>();
        cancelShown = cancel && !cancel->isHidden();
        centreX = m->Left() + m->Width() / 2;
        centreY = m->Top() + m->Height() / 2;
        owner = m->parentWidget();
        connect(m, &zQJMeter::Displayed, this,
                [this](const std::string& mes1, int32_t val1, const std::string&, int32_t) {
                    reports.emplace_back(mes1, val1);
                });
        return false;
    }
};

using Reports = std::vector<std::pair<std::string, int32_t>>;

// The blue length of bar 1 as the meter's window shows it on the screen, in
// pixels, read one pixel below the top of the bar (above the message).
int ShownBarLength(zQJMeter& meter)
{
    const QFrame* bar = nullptr;
    for (const QFrame* f : meter.findChildren<QFrame*>())
        if (f->isVisible() && (!bar || f->y() < bar->y())) bar = f;
    if (!bar || !meter.screen()) return -1;
    const QImage shown = meter.screen()->grabWindow(meter.winId()).toImage();
    const QRect inner = bar->contentsRect().translated(bar->pos());
    const int y = inner.top() + 1;
    int length = 0;
    for (int x = inner.left(); x <= inner.right() && x < shown.width() && y < shown.height(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++length;
    }
    return length;
}

// Reads the bar off the screen at every report of every meter shown.
class ScreenWatch : public QObject {
public:
    std::vector<int> lengths;
    ScreenWatch() { qApp->installEventFilter(this); }
    ~ScreenWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* m = e->type() == QEvent::Show ? qobject_cast<zQJMeter*>(o) : nullptr;
        if (m) connect(m, &zQJMeter::Displayed, this, [this, m] { lengths.push_back(ShownBarLength(*m)); });
        return false;
    }
};

} // namespace

class WelkorRun : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        app.services = &services;
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    }

    // The list refilled from the store, moved as code moves it.
    void Refill()
    {
        w->RefreshGirList("");
        store().SetModified(false);
    }

    // A beam after the others of the first floor, with openings at lh.
    int32_t AddBeam(double span, std::initializer_list<double> lhs)
    {
        GirderRecord g = StoredBeam();
        g.GirID = 0;
        g.SlvIDs.Clear();
        g.Name = "G2";
        g.Span = span;
        store().AddGirder(g, nullptr, false);
        for (double lh : lhs) {
            SleeveRecord s;
            s.FloorID = g.FloorID;
            s.GirID = g.GirID;
            s.HolePos = lh;
            s.Dia = 150;
            s.Henshin = 200;
            store().AddSleeve(s, nullptr);
        }
        store().SetModified(false);
        return g.GirID;
    }

    // Every opening of the beam carries the second candidate's ring, which
    // a check without re-selection keeps.
    void SecondRingOnAll(int32_t girId)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        for (int32_t id : g.SlvIDs) {
            SleeveRecord s = StoredOpening(id);
            s.WelkorKind = 2;
            s.WelkorName = "150C";
            s.WelkorDia = 150;
            store().SetSleeve(s, nullptr, false);
        }
        store().SetModified(false);
    }

    std::vector<std::string> RingsOf(int32_t girId)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        std::vector<std::string> out;
        for (int32_t id : g.SlvIDs) out.push_back(StoredOpening(id).WelkorName);
        return out;
    }

    RunServices services;
    MeterWatch watch;
};

// One beam with one opening: rows 0 to 3, the opening on row 3. Started
// from the design-conditions dialog, as the user does.
TEST_F(WelkorRun, OneOpeningFromTheDesignConditions)
{
    SecondRingOnAll(StoredBeam().GirID);
    Refill();
    ASSERT_EQ(grid().Rows(), 4);
    ASSERT_EQ(StoredOpening(OpeningId()).WelkorName, "150C");
    dlg設計条件 dialog(w.get(), w->ProjectDialogs->ConditionsHost());
    dialog.Show(0);
    services.answers.push_back(Services::Answer::Yes);
    dialog.cmdWelkorRun_Click();

    EXPECT_EQ(watch.reports, (Reports{{"25%", 1}, {"50%", 2}, {"75%", 3}, {"100%", 4}}));
    EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150J") << "re-selected";
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.caption, "一括再引当て");
    EXPECT_FALSE(watch.cancelShown);
    EXPECT_EQ(watch.owner, &dialog);
    EXPECT_NEAR(watch.centreX, dialog.Left() + dialog.Width() / 2, 15);
    EXPECT_NEAR(watch.centreY, dialog.Top() + dialog.Height() / 2, 15);
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{100});
    EXPECT_TRUE(services.meterLoadedAtSleep) << "the pause shows 100% before the meter goes";
    for (FormBase* f : Forms::Loaded()) EXPECT_NE(f->Name(), "zQJMeter") << "unloaded at the end";
    EXPECT_EQ(services.busy, (std::vector<bool>{true, false}));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "この階のすべてのウェルコルを再引き当てしますか？");
    dialog.Unload();
}

// The reports reach the screen while the run goes on, although the run
// never returns to the event loop: the bar of 4630 twips (4600 of scale)
// is read back after each step of the four rows. The first and the last
// are painted at once; one between shows its own length, or the last one
// painted when it came within 40 ms of that painting.
TEST_F(WelkorRun, TheMeterIsPaintedWhileTheRunGoesOn)
{
    Refill();
    ASSERT_EQ(grid().Rows(), 4);
    ScreenWatch onScreen;
    w->WelkorRun(w.get());
    ASSERT_EQ(onScreen.lengths.size(), 4u);
    QWidget dpi;
    // value v of 4: round(v × 4600 / 4) steps of 4630 / 4600 twips each,
    // inside the picture's sunken frame of 2 pixels a side.
    const int inner = Twips::ToPixelsX(4630, &dpi) - 4;
    const double twips[] = {1157.5, 2315.0, 3472.5, 4630.0};
    std::vector<int> expected;
    for (double t : twips) expected.push_back(std::min(inner, Twips::ToPixelsX(t, &dpi)));
    EXPECT_NEAR(onScreen.lengths[0], expected[0], 1);
    EXPECT_NEAR(onScreen.lengths[3], expected[3], 1);
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const bool own = std::abs(onScreen.lengths[i] - expected[i]) <= 1;
        const bool earlier = onScreen.lengths[i] == onScreen.lengths[i - 1];
        EXPECT_TRUE(own || earlier) << onScreen.lengths[i];
    }
}

// The main window's paint events, counted while on.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    int count = 0;
    bool on = true;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* widget = e->type() == QEvent::Paint ? qobject_cast<QWidget*>(o) : nullptr;
        if (on && widget && widget->window() == &window_) ++count;
        return false;
    }

private:
    const QWidget& window_;
};

// The window is not painted while the meter comes up (with the rows the
// run is about to rewrite) but once the run has ended, with what it left;
// its painting is not left off, and where it was off it stays off.
TEST_F(WelkorRun, TheWindowIsPaintedOnceTheRunHasEnded)
{
    Refill();
    QApplication::processEvents();
    w->grdGirList->update();  // a paint due when the run starts
    WindowPaints paints(*w);
    w->WelkorRun(w.get());
    EXPECT_EQ(paints.count, 0) << "painted during the run";
    EXPECT_TRUE(w->updatesEnabled());
    EXPECT_TRUE(w->grdGirList->updatesEnabled());
    ASSERT_EQ(watch.shown, 1);
    QElapsedTimer waited;  // a window's update comes at its next frame
    waited.start();
    while (paints.count == 0 && waited.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GT(paints.count, 0) << "painted after the run";

    w->setUpdatesEnabled(false);
    w->WelkorRun(w.get());
    EXPECT_FALSE(w->updatesEnabled());
    w->setUpdatesEnabled(true);
}

// Eight rows: the percentages round halves away from zero; every opening is
// re-selected and the last one stays current.
TEST_F(WelkorRun, EveryOpeningRowIsReselected)
{
    for (double lh : {2200.0, 2900.0, 3600.0, 4300.0}) AddOpening(lh);
    SecondRingOnAll(StoredBeam().GirID);
    Refill();
    ASSERT_EQ(grid().Rows(), 8);
    ASSERT_EQ(RingsOf(StoredBeam().GirID), (std::vector<std::string>(5, "150C")));
    w->WelkorRun(w.get());
    EXPECT_EQ(watch.reports, (Reports{{"13%", 1},
                                      {"25%", 2},
                                      {"38%", 3},
                                      {"50%", 4},
                                      {"63%", 5},
                                      {"75%", 6},
                                      {"88%", 7},
                                      {"100%", 8}}));
    EXPECT_EQ(RingsOf(StoredBeam().GirID), (std::vector<std::string>(5, "150J")));
    EXPECT_EQ(grid().Row(), 7);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, StoredBeam().SlvIDs[5]);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(WelkorRun, OpeningsUnderACollapsedBeamStayHidden)
{
    AddOpening(3000);
    EditBeam([](GirderRecord& g) { g.Collapsed = 2; });
    SecondRingOnAll(StoredBeam().GirID);
    Refill();
    ASSERT_EQ(RingsOf(StoredBeam().GirID), (std::vector<std::string>{"150C", "150C"}));
    ASSERT_EQ(grid().IsCollapsed(2), 2);
    w->WelkorRun(w.get());
    EXPECT_EQ(RingsOf(StoredBeam().GirID), (std::vector<std::string>{"150J", "150J"}));
    EXPECT_EQ(grid().IsCollapsed(2), 2);
    EXPECT_FALSE(grid().RowIsVisible(3));
    EXPECT_FALSE(grid().RowIsVisible(4));
}

TEST_F(WelkorRun, InstallationZoneStudyIsRefused)
{
    SecondRingOnAll(StoredBeam().GirID);
    Refill();
    w->CalcMode = 2;
    calls.clear();
    w->WelkorRun(w.get());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "一括再引当ては「耐力図による検討」のときのみ行えます。");
    EXPECT_EQ(services.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(watch.shown, 0);
    EXPECT_TRUE(services.busy.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150C");
    EXPECT_FALSE(store().GetModified());
}

// A beam without a length shown first must not stop the run: the rows are
// moved as code moves them, so every later opening becomes current and is
// re-selected, and the beam without a length is simply not evaluated.
TEST_F(WelkorRun, ABeamWithoutLengthDoesNotStopTheRun)
{
    EditBeam([](GirderRecord& g) { g.Span = 0; });
    const int32_t b = AddBeam(6000, {1500, 4000});
    Refill();
    ASSERT_EQ(grid().Rows(), 7);
    SelectRowByCode(3);  // the opening of the beam without a length is shown
    ASSERT_TRUE(w->Beam().txtSpan->text().isEmpty());
    ASSERT_EQ(RingsOf(b), (std::vector<std::string>{"", ""}));
    const SleeveRecord before = StoredOpening(OpeningId());
    services.messages.clear();

    w->WelkorRun(w.get());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(RingsOf(b), (std::vector<std::string>{"150J", "150J"}));
    const SleeveRecord after = StoredOpening(OpeningId());
    EXPECT_EQ(after.WelkorName, before.WelkorName);
    EXPECT_EQ(after.NGCode, before.NGCode);
    EXPECT_EQ(grid().Row(), 6);
    EXPECT_EQ(watch.reports.back(), (std::pair<std::string, int32_t>{"100%", 7}));
}

// Either button chooses the current opening's ring anew, leaves the other
// openings' rings, rewrites the beam's rows and expands the beam.
TEST_F(WelkorRun, ReselectButtons)
{
    for (std::size_t index : {0u, 1u}) {
        const int32_t other = AddOpening(4000);
        SecondRingOnAll(StoredBeam().GirID);
        EditBeam([](GirderRecord& g) { g.Collapsed = 2; });
        Refill();
        SelectRowByCode(3);
        ASSERT_EQ(w->Editor.Sleeve().SlvID, OpeningId());
        ASSERT_EQ(grid().TextMatrix(3, 7), "150C");
        QPushButton* button = index == 0 ? w->Beam().cmd再引当 : w->Panel().cmd再引当;
        ASSERT_TRUE(button->isEnabled());
        calls.clear();
        button->click();
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150J") << index;
        EXPECT_EQ(StoredOpening(other).WelkorName, "150C") << index;
        EXPECT_EQ(grid().TextMatrix(3, 7), "150J") << index;
        EXPECT_EQ(grid().IsCollapsed(2), 0) << index;
        store().DeleteSleeve(other, nullptr);
    }
}

// A failing evaluation ends the run: the meter goes and the cursor comes
// back all the same, and the failure reaches the caller's handler.
TEST_F(WelkorRun, AFailureStillClosesTheMeter)
{
    Refill();
    engineFails = true;
    EXPECT_ANY_THROW(w->WelkorRun(w.get()));
    EXPECT_EQ(watch.shown, 1);
    for (FormBase* f : Forms::Loaded()) EXPECT_NE(f->Name(), "zQJMeter");
    EXPECT_EQ(services.busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(w->Editor.CheckLocked());
    EXPECT_FALSE(w->RowSelecting);
}

// Two beams: every opening row shows the ring the run stored, and the last
// opening is current with the pages showing it as stored.
TEST_F(WelkorRun, TheListAndThePagesShowWhatTheRunStored)
{
    AddOpening(3000);
    SecondRingOnAll(StoredBeam().GirID);
    const int32_t b = AddBeam(6000, {1500, 4000});
    SecondRingOnAll(b);
    Refill();
    ASSERT_EQ(grid().Rows(), 8);  // G1 on row 2, its openings 3 and 4; G2 on 5, its openings 6 and 7
    for (int32_t row : {3, 4, 6, 7}) ASSERT_EQ(grid().TextMatrix(row, 7), "150C") << row;
    SelectRowByCode(3);

    w->WelkorRun(w.get());
    for (int32_t row : {3, 4, 6, 7}) EXPECT_EQ(grid().TextMatrix(row, 7), "150J") << row;
    GirderRecord g;
    store().GetGirder(b, g, 0);
    EXPECT_EQ(grid().Row(), 7);
    EXPECT_TRUE(w->Editor.Sleeve() == StoredOpening(g.SlvIDs[2]));
    EXPECT_EQ(w->Editor.Girder().GirID, b);
    EXPECT_EQ(Text(w->Opening().txtHolePos), "4000");
    EXPECT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150J");
}
