// The check's answer as the views that follow the session show it, without
// the main window: the check panel's own boxes, the opening page's forces
// and their colours, the guide figure's pitch and neighbours, the beam
// page's design load and marks; and how each clears its part for an
// opening that was not checked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/EditSession.h"
#include "app/WindowCommands.h"
#include "app/check/CheckPanel.h"
#include "app/pages/BeamPage.h"
#include "app/pages/ForceTones.h"
#include "app/pages/GuideView.h"
#include "app/pages/OpeningPage.h"
#include "app/ProgramContext.h"
#include "calc/modDummy.h"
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
        modDummy::MakeNewProject();
        editor.Attach(*program.app.gobjWelkorData, program.app.gobjWelkor);
        beamContent.reset(beam.Design());
        openingContent.reset(opening.Design(panel));
        guide.Design(&figure);
        guide.Connect();
        panel.Connect();
        opening.Connect();
        beam.Connect();
        forces = opening.ForceBoxes();
        for (QLineEdit* box : forces) box->setText(QStringLiteral("typed"));
    }

    // An answer of the editor as every follower gets it.
    void Answer(const EditorView& view) { session.Show(view); }

    ProgramContext program;
    ProjectEditor editor;
    EditSession session{editor};
    WindowCommands commands;
    BeamPage beam{session};
    OpeningPage opening{session, commands};
    GuideView guide{session};
    CheckPanel panel{session};
    std::unique_ptr<QWidget> beamContent, openingContent;
    QWidget figure;
    std::vector<QLineEdit*> forces;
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
        ForceTones::PaintCheck(forces, c.row, c.run, c.passed);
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
    ForceTones::Show(forces, p);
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

// Each view takes its part of a check: the guide the pitch, the beam page
// the design load and the one mark of the governing criterion.
TEST_F(CheckPanelView, EachViewShowsItsPartOfTheCheck)
{
    EditorView view;
    view.checked = true;
    OpeningCheck::Panel& p = view.panel;
    p.minPitch = "450";
    p.uniformLoad = "12.3";
    p.governing = 3;
    p.judgement = {"OK", std::string("tip"), OpeningCheck::Tone::OK};
    p.tentative = {"", std::nullopt, OpeningCheck::Tone::Face};
    Answer(view);
    QLabel* const marks[] = {beam.lblUse1, beam.lblUse2, beam.lblUse3, beam.lblUse4};
    EXPECT_EQ(guide.txtPMin->text(), QStringLiteral("450"));
    EXPECT_EQ(beam.txtToubunDummy->text(), QStringLiteral("12.3"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(marks[i]->isHidden(), i != 2) << i;
    EXPECT_EQ(panel.txt判定->text(), QStringLiteral("OK"));
    EXPECT_EQ(panel.txt判定->toolTip(), QStringLiteral("tip"));
    EXPECT_EQ(PanelColor::Back(panel.txt判定), kPassed);
    EXPECT_EQ(PanelColor::Back(panel.txt仮型式), PanelColor::kButtonFace);

    // A check that leaves the load out keeps the box as it was.
    p.uniformLoad.reset();
    p.governing = 0;
    Answer(view);
    EXPECT_EQ(beam.txtToubunDummy->text(), QStringLiteral("12.3"));
    for (QLabel* mark : marks) EXPECT_TRUE(mark->isHidden());
}

// An opening that was not checked: every result box empty and neutral, the
// ring list empty, the buttons off. Forces computed are cleared; typed ones
// are the user's input and stay.
TEST_F(CheckPanelView, ClearEmptiesResultsAndKeepsTypedForces)
{
    QComboBox* rings = opening.cboWelkorType;
    QComboBox* neighbours = guide.cboPMinWelkor;
    QLineEdit* pitch = guide.txtPMin;
    EditorView cleared;
    cleared.cleared = true;
    for (const uint8_t sekkei : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(sekkei));
        EditorAccess::Girder(editor).Sekkei = sekkei;
        for (QLineEdit* box : forces) box->setText(QStringLiteral("typed"));
        for (QLineEdit* box : {panel.txtMalh, panel.txtQuh, panel.txt判定, panel.txtdD, pitch}) box->setText("x");
        beam.ShowDesignLoad(std::string("x"), 2);
        PanelColor::SetBack(panel.txtJudgeULT2, kFailed);
        rings->addItem(QStringLiteral("150C"));
        neighbours->clear();
        neighbours->addItem(QStringLiteral("150J"));
        neighbours->setCurrentIndex(0);
        beam.cmd再引当->setEnabled(true);
        panel.cmd再引当->setEnabled(true);

        Answer(cleared);
        for (QLineEdit* box : forces) EXPECT_EQ(box->text(), sekkei == 1 ? QString() : QStringLiteral("typed"));
        for (QLineEdit* box : {panel.txtMalh, panel.txtQuh, panel.txt判定, panel.txtdD, pitch})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        // The design load emptied, no mark.
        EXPECT_TRUE(beam.txtToubunDummy->text().isEmpty());
        for (QLabel* mark : {beam.lblUse1, beam.lblUse2, beam.lblUse3, beam.lblUse4}) EXPECT_TRUE(mark->isHidden());
        EXPECT_EQ(PanelColor::Back(panel.txtJudgeULT2), kNeutral);
        EXPECT_EQ(PanelColor::Back(panel.txt判定), kNeutral);
        EXPECT_EQ(rings->count(), 0);
        EXPECT_EQ(neighbours->currentIndex(), -1);
        EXPECT_EQ(neighbours->count(), 1);  // the rings a neighbour could have stay listed
        EXPECT_FALSE(beam.cmd再引当->isEnabled());
        EXPECT_FALSE(panel.cmd再引当->isEnabled());
        EXPECT_FALSE(editor.CheckLocked());  // the lock is the clearing's only
    }
}
