// The check panel as a view on its own, without the main window: what it
// shows of a check on its boxes and on the boxes its host lends it (the
// opening page's forces, the guide figure's pitch, the beam page's load and
// marks), and how it clears them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "app/check/CheckPanel.h"
#include "check/MQChartBox.h"
#include "check/OpeningCheck.h"
#include "check/PanelColor.h"
#include "check/ProjectEditor.h"
#include "tests/support/EditorAccess.h"

namespace {

constexpr int32_t kPassed = 0xFFFFC0;
constexpr int32_t kFailed = 0xFF;
constexpr int32_t kNeutral = 0xC0FFC0;
constexpr int32_t kWhite = 0xFFFFFF;

class CheckPanelView : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.DesignJudgeBox(0, &page);  // the force frame's boxes first, as the page makes them
        for (int i = 1; i < 5; ++i) panel.DesignJudgeBox(i, &page);
        for (int i = 0; i < 9; ++i) panel.DesignCapacityBox(i, &page);
        panel.DesignJudgeFrame(&page);
        CheckPanel::Host host;
        for (std::size_t i = 0; i < 10; ++i) {
            forces[i] = new QLineEdit(&page);
            forces[i]->setText(QStringLiteral("typed"));
            host.forces[i] = forces[i];
        }
        host.rings = rings;
        host.chart = chart;
        host.pitch = pitch;
        host.neighbours = neighbours;
        host.designLoad = [this](const std::optional<std::string>& load, int governing) {
            shownLoad = load;
            shownGoverning = governing;
        };
        host.beamReselect = beamReselect;
        panel.SetHost(host);
    }

    ProjectEditor editor;
    QWidget page;
    CheckPanel panel{editor};
    std::array<QLineEdit*, 10> forces{};
    QComboBox* rings = new QComboBox(&page);
    MQChartBox* chart = new MQChartBox(&page);
    QLineEdit* pitch = new QLineEdit(&page);
    QComboBox* neighbours = new QComboBox(&page);
    std::optional<std::string> shownLoad{"not asked"};
    int shownGoverning = -1;
    QPushButton* beamReselect = new QPushButton(&page);
};

QString Text(const QLineEdit* box) { return box->text(); }

} // namespace

// Row r of the checks is the load case of forces 2r (M) and 2r+1 (Q) and of
// its judgement box; a failed check paints its forces white on red, the
// others leave them as their kind of box (typed: window, locked: button face).
TEST_F(CheckPanelView, EachCheckRowPaintsItsOwnForcesAndJudgement)
{
    struct Case {
        int row;
        bool run, passed, locked;
        const char* judge;
        int32_t judgeBack, forceFore, forceBack;
    };
    const Case cases[] = {
        {0, false, true, false, "", kNeutral, 0, PanelColor::kWindow},
        {1, true, true, false, "OK", kPassed, 0, PanelColor::kWindow},
        {2, true, false, false, "NG", kFailed, kWhite, kFailed},
        {3, true, true, true, "OK", kPassed, 0, PanelColor::kButtonFace},
        {4, true, false, true, "NG", kFailed, kWhite, kFailed},
    };
    QLineEdit* const judges[] = {panel.txtJudgeLong, panel.txtJudgeShort1, panel.txtJudgeShort2, panel.txtJudgeULT1,
                                 panel.txtJudgeULT2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        for (QLineEdit* box : forces) {
            box->setReadOnly(c.locked);
            PanelColor::SetBack(box, 0x123456);  // a colour no rule gives
            PanelColor::SetFore(box, 0x123456);
        }
        panel.ShowForceCheck(c.row, c.run, c.passed);
        EXPECT_EQ(Text(judges[c.row]), QString::fromUtf8(c.judge));
        EXPECT_EQ(PanelColor::Back(judges[c.row]), c.judgeBack);
        for (std::size_t i = 0; i < 10; ++i) {
            const bool own = i / 2 == static_cast<std::size_t>(c.row);
            EXPECT_EQ(PanelColor::Back(forces[i]), own ? c.forceBack : 0x123456) << "force " << i;
            EXPECT_EQ(PanelColor::Fore(forces[i]), own ? c.forceFore : 0x123456) << "force " << i;
        }
    }
}

// The forces the check gives replace the typed text; a force it leaves out
// keeps the box's text. Every tip tells what its box shows.
TEST_F(CheckPanelView, ForcesTakeWhatTheCheckGivesAndTheTipFollows)
{
    OpeningCheck::Panel p;
    p.forces[0] = "12.5";
    p.forces[9] = "-3.0";
    panel.ShowForces(p);
    for (std::size_t i = 0; i < 10; ++i) {
        const QString want = i == 0 ? QStringLiteral("12.5") : (i == 9 ? QStringLiteral("-3.0") : QStringLiteral("typed"));
        EXPECT_EQ(forces[i]->text(), want) << i;
        EXPECT_EQ(forces[i]->toolTip(), want) << i;
    }
}

// The admitted positions show one range a line; a strength that fails
// leaves no place: "-" in both boxes, the tip still telling the ranges.
TEST_F(CheckPanelView, PositionRangeShowsLinesOrNoPlace)
{
    struct Case {
        bool noPlace;
        const char* range;
        const char* shown;
        const char* eMax;
    };
    const Case cases[] = {
        {false, "500 ～ 1200\r\n1800 ～ 2400", "500 ～ 1200\n1800 ～ 2400", "50 ～ 300"},
        {true, "500 ～ 1200", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        OpeningCheck::Panel p;
        p.eMax = "50 ～ 300";
        p.lhRange = c.range;
        p.noPlace = c.noPlace;
        panel.Show(p);
        EXPECT_EQ(panel.txtLhMin->toPlainText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(panel.txtLhMin->toolTip(), QString::fromUtf8(c.range));
        EXPECT_EQ(panel.txteMax->text(), QString::fromUtf8(c.eMax));
    }
}

// The host's boxes take their part of a check: the pitch, the design load
// and the one mark of the governing criterion.
TEST_F(CheckPanelView, TheHostsBoxesShowTheirPartOfTheCheck)
{
    page.show();
    OpeningCheck::Panel p;
    p.minPitch = "450";
    p.uniformLoad = "12.3";
    p.governing = 3;
    p.judgement = {"OK", std::string("tip"), OpeningCheck::Tone::OK};
    p.tentative = {"", std::nullopt, OpeningCheck::Tone::Face};
    panel.Show(p);
    EXPECT_EQ(pitch->text(), QStringLiteral("450"));
    EXPECT_EQ(shownLoad, std::optional<std::string>("12.3"));
    EXPECT_EQ(shownGoverning, 3);
    EXPECT_EQ(panel.txt判定->text(), QStringLiteral("OK"));
    EXPECT_EQ(panel.txt判定->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(PanelColor::Back(panel.txt判定), kPassed);
    EXPECT_EQ(PanelColor::Back(panel.txt仮型式), PanelColor::kButtonFace);

    // A check that leaves the load out keeps the box as it was.
    p.uniformLoad.reset();
    p.governing = 0;
    panel.Show(p);
    EXPECT_FALSE(shownLoad.has_value());
    EXPECT_EQ(shownGoverning, 0);
}

// An opening that was not checked: every result box empty and neutral, the
// ring list empty, the buttons off. Forces computed are cleared; typed ones
// are the user's input and stay.
TEST_F(CheckPanelView, ClearEmptiesResultsAndKeepsTypedForces)
{
    for (const uint8_t sekkei : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(sekkei));
        EditorAccess::Girder(editor).Sekkei = sekkei;
        for (QLineEdit* box : forces) box->setText(QStringLiteral("typed"));
        for (QLineEdit* box : {panel.txtMalh, panel.txtQuh, panel.txt判定, panel.txtdD, pitch}) box->setText("x");
        shownLoad = "x";
        shownGoverning = 2;
        PanelColor::SetBack(panel.txtJudgeULT2, kFailed);
        rings->addItem(QStringLiteral("150C"));
        neighbours->clear();
        neighbours->addItem(QStringLiteral("150J"));
        neighbours->setCurrentIndex(0);
        beamReselect->setEnabled(true);
        panel.cmd再引当->setEnabled(true);

        panel.Clear();
        for (QLineEdit* box : forces) EXPECT_EQ(box->text(), sekkei == 1 ? QString() : QStringLiteral("typed"));
        for (QLineEdit* box : {panel.txtMalh, panel.txtQuh, panel.txt判定, panel.txtdD, pitch})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(shownLoad, std::optional<std::string>(""));  // the design load emptied, no mark
        EXPECT_EQ(shownGoverning, 0);
        EXPECT_EQ(PanelColor::Back(panel.txtJudgeULT2), kNeutral);
        EXPECT_EQ(PanelColor::Back(panel.txt判定), kNeutral);
        EXPECT_EQ(rings->count(), 0);
        EXPECT_EQ(neighbours->currentIndex(), -1);
        EXPECT_EQ(neighbours->count(), 1);  // the rings a neighbour could have stay listed
        EXPECT_FALSE(beamReselect->isEnabled());
        EXPECT_FALSE(panel.cmd再引当->isEnabled());
        EXPECT_FALSE(editor.CheckLock);  // the lock is the clearing's only
    }
}
