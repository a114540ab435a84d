// Typed forces that no ring carries, through the window on the real engine:
// the opening is NG when it is checked on its own, and stays NG after the
// batch re-selection of the floor took its ring away, in the check panel,
// in the list's judgement cell, in the NG list and in the file saved and
// opened again. An opening whose typed forces pass stays passed.
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "app/check/dlgNGList.h"
#include "app/dlgDesignConditions.h"
#include "check/PanelColor.h"
#include "tests/app/AppFixture.h"
#include "tests/support/TypedForcesBeam.h"

namespace {

constexpr int32_t kFailBack = 0xFF;
constexpr int32_t kPassBack = 0xFFFFC0;
constexpr int32_t kJudgementCol = 14;
constexpr int32_t kRingCol = 7;

class TypedForcesFail : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure()) return;
        Open();
        GirderRecord g;
        store().GetGirder(1, g, 1);
        const GirderRecord typed = TypedForcesBeam::Beam(g.FloorID);
        g.Series = g.SeriesLF = typed.Series;
        g.Size = g.SizeLF = typed.Size;
        g.Zai = g.ZaiLF = typed.Zai;
        g.Span = typed.Span;
        g.Sekkei = 0;
        store().SetGirder(g, false);
        // The ring a check with computed forces gave it, before the user
        // unticked the computation and typed the forces.
        SleeveRecord s;
        store().GetSleeve(g.SlvIDs[1], s, 0);
        const SleeveRecord failing = TypedForcesBeam::Failing(TypedForcesBeam::Opening(g, 3000));
        s.HolePos = failing.HolePos;
        s.Dia = failing.Dia;
        s.Henshin = failing.Henshin;
        TypedForcesBeam::Type(s, {500, 200, 1500, 300, 800, 900, 3000, 500, 100, 2000});
        s = SampleProject::WithRing(s, 6, "450B");
        store().SetSleeve(s, nullptr, false);
        failingId = s.SlvID;
        // The passing one carries the same ring of its own.
        SleeveRecord passing =
            SampleProject::WithRing(TypedForcesBeam::Passing(TypedForcesBeam::Opening(g, 8000)), 6, "450B");
        store().AddSleeve(passing, nullptr);
        passingId = passing.SlvID;
        w->RefreshGirList("");
        store().SetModified(false);
        ASSERT_EQ(grid().Rows(), 5);  // the beam on row 2, its openings on 3 (Lh 3000) and 4 (Lh 8000)
    }

    void TearDown() override
    {
        if (w && w->mdlgNGリスト) w->mdlgNGリスト->Unload();
        AppFixture::TearDown();
    }

    SleeveRecord Stored(int32_t id)
    {
        SleeveRecord s;
        store().GetSleeve(id, s, 0);
        return s;
    }

    // The opening's row made current as the user does, with a click.
    void Show(int32_t row)
    {
        ClickCell(row, 8);
        ASSERT_EQ(grid().Row(), row);
    }

    std::string Judgement() const { return w->Panel().txt判定->text().toStdString(); }
    int32_t JudgementBack() const { return PanelColor::Back(w->Panel().txt判定); }

    // The NG list opened afresh: its judgement and remedy columns.
    std::vector<std::pair<std::string, std::string>> NGListRows()
    {
        if (w->mdlgNGリスト) w->mdlgNGリスト->Unload();
        w->ShowNGList();
        std::vector<std::pair<std::string, std::string>> rows;
        if (!w->mdlgNGリスト) return rows;
        const VSFlexGrid& g = *w->mdlgNGリスト->grdGirList;
        for (int32_t r = 1; r < g.Rows(); ++r) rows.emplace_back(g.TextMatrix(r, 7), g.TextMatrix(r, 8));
        return rows;
    }

    // What every view shows of the two openings: the failing one NG, the
    // passing one passed.
    void ExpectEveryViewShowsTheFailure(const std::string& when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(Stored(failingId).NGCode, 13);
        EXPECT_EQ(Stored(passingId).NGCode, 0);
        EXPECT_EQ(grid().TextMatrix(3, kJudgementCol), "NG");
        EXPECT_EQ(grid().TextMatrix(4, kJudgementCol), "");
        Show(3);
        EXPECT_EQ(Judgement(), "NG");
        EXPECT_EQ(JudgementBack(), kFailBack);
        EXPECT_EQ(grid().TextMatrix(3, kJudgementCol), "NG") << "the row rewritten by the check";
        Show(4);
        EXPECT_EQ(Judgement(), "OK");
        EXPECT_EQ(JudgementBack(), kPassBack);
        const std::vector<std::pair<std::string, std::string>> listed{{"NG", "孔径を下げるまたは孔位置を変更する"}};
        EXPECT_EQ(NGListRows(), listed);
        ASSERT_TRUE(w->mdlgNGリスト);
        EXPECT_EQ(w->mdlgNGリスト->lblInfo->text().toStdString(), "全 1 個のNGがあります。");
    }

    // 設計条件 → 一括再引当て → はい.
    void RunBatch()
    {
        dlg設計条件 dialog(w.get(), w->ProjectDialogs->ConditionsHost());
        dialog.Show(0);
        fake.answers.push_back(Services::Answer::Yes);
        dialog.cmdWelkorRun_Click();
        dialog.Unload();
    }

    int32_t failingId = 0, passingId = 0;
};

TEST_F(TypedForcesFail, OneByOneAndAfterTheBatchTheFailureStays)
{
    Show(3);
    ASSERT_EQ(grid().TextMatrix(3, kRingCol), "450B");
    ExpectEveryViewShowsTheFailure("checked one by one");

    RunBatch();
    EXPECT_EQ(Stored(failingId).WelkorKind, 0) << "no ring carries the forces";
    EXPECT_EQ(grid().TextMatrix(3, kRingCol), "");
    EXPECT_EQ(Stored(passingId).WelkorName, "450B");
    ExpectEveryViewShowsTheFailure("after the batch re-selection");

    const std::string path = Writable() + "typed.WKR";
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileSave");
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    ASSERT_EQ(app.gstrProjectFile, path);
    ExpectEveryViewShowsTheFailure("saved and opened again");

    // The batch again on the reopened project changes nothing.
    RunBatch();
    ExpectEveryViewShowsTheFailure("the batch again");
}

// Every opening of a beam walked through the window, the batch and the NG
// list: forces beyond every ring in the ultimate shear (2000 kN over a Quh
// below it) or in the long-term moment (5000 kN·m over a Malh below it)
// fail, small forces pass; no failure is lost on the way and none is added.
TEST_F(TypedForcesFail, EveryOpeningOfTheBeamKeepsItsJudgementOnEveryRoad)
{
    GirderRecord g;
    store().GetGirder(1, g, 1);
    SleeveRecord longTerm = TypedForcesBeam::Passing(TypedForcesBeam::Opening(g, 5500));
    longTerm.MDLManual = 5000;
    store().AddSleeve(longTerm, nullptr);
    SleeveRecord small = TypedForcesBeam::Passing(TypedForcesBeam::Opening(g, 10000));
    store().AddSleeve(small, nullptr);
    w->RefreshGirList("");
    store().SetModified(false);
    ASSERT_EQ(grid().Rows(), 7);
    // Rows 3 to 6: Lh 3000 (ultimate shear), 5500 (long-term moment), 8000, 10000.
    const std::vector<std::string> expected{"NG", "NG", "", ""};
    modDummy::HoleEvaluation ev;
    GirderRecord resolved = g;
    modMain::ResolveGirderSection(resolved);
    const int32_t n = modDummy::EvaluateHole(store(), resolved, longTerm, false, 0, ev);
    ASSERT_GT(n, 0);
    for (int32_t k = 1; k <= n; ++k) ASSERT_LT(ev.Results[k].Malh, longTerm.MDLManual) << ev.Marks[k];

    const auto walk = [&](const std::string& road) {
        SCOPED_TRACE(road);
        std::vector<std::string> cells, panel;
        for (int32_t row = 3; row <= 6; ++row) {
            Show(row);
            panel.push_back(Judgement() == "OK" ? "" : Judgement());
        }
        for (int32_t row = 3; row <= 6; ++row) cells.push_back(grid().TextMatrix(row, kJudgementCol));
        EXPECT_EQ(panel, expected) << "the check panel";
        EXPECT_EQ(cells, expected) << "the list";
        const auto listed = NGListRows();
        EXPECT_EQ(listed.size(), 2u) << "the NG list";
        for (const auto& [judgement, remedy] : listed) EXPECT_EQ(judgement, "NG");
    };
    walk("one by one");
    RunBatch();
    walk("after the batch");
    RunBatch();
    walk("the batch again");
}

} // namespace
