// The list of failed checks: the rows it builds from the main list and a
// fresh evaluation, the remedies, the jump to a listed opening, the column
// widths it keeps and its layout.
#include <QLabel>
#include <QPushButton>
#include <QWindow>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "calc/HoleEngine.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/TextFit.h"
#include "check/NGRemedy.h"
#include "common/Text.h"
#include "app/check/dlgNGList.h"
#include "common/zQJIni.h"
#include "platform/zQJGetSys.h"
#include "tests/support/EditorAccess.h"

namespace {

using Row = std::vector<std::string>;  // columns 0 to 9

} // namespace

class NGList : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        script = Eval({{1, 0, "150J"}});
    }

    void TearDown() override
    {
        if (w && w->mdlgNGリスト) w->mdlgNGリスト->Unload();
        CheckFixture::TearDown();
    }

    // An evaluation without an acceptable candidate: the check clears the
    // ring and stores the overall code.
    static modDummy::HoleEvaluation Failing(uint8_t code, std::initializer_list<Cand> cands = {{1, 1, "150J"}})
    {
        return Eval(cands, code, 1);
    }

    // The main list refilled from the store and every opening row checked
    // once, so that column 14 shows what the scripts make of them.
    void CheckAll()
    {
        w->RefreshGirList("");
        for (int32_t r = 2; r < grid().Rows(); ++r)
            if (grid().RowOutlineLevel(r) == 1) SelectRowByCode(r);
        w->RefreshGirList("");
        fake.messages.clear();
    }

    dlgNGリスト& OpenList()
    {
        w->ShowNGList();
        EXPECT_TRUE(w->mdlgNGリスト);
        return *w->mdlgNGリスト;
    }

    static std::vector<Row> Rows(const dlgNGリスト& d)
    {
        std::vector<Row> out;
        for (int32_t r = 1; r < d.grdGirList->Rows(); ++r) {
            Row row;
            for (int32_t c = 0; c < 10; ++c) row.push_back(d.grdGirList->TextMatrix(r, c));
            out.push_back(row);
        }
        return out;
    }

    // A beam after the others of the first floor, with openings at lh.
    int32_t AddBeam(double span, std::initializer_list<double> lhs, const std::string& name = "G2")
    {
        GirderRecord g = StoredBeam();
        g.GirID = 0;
        g.SlvIDs.Clear();
        g.Name = name;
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

    int32_t FirstOpening(int32_t girId)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        return g.SlvIDs[1];
    }
};

TEST_F(NGList, DesignOfTheWindow)
{
    scripts[OpeningId()] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    dlgNGリスト& d = OpenList();
    EXPECT_EQ(d.Caption(), "NGリスト");
    EXPECT_EQ(d.cmdClose->text().toStdString(), "閉じる(&C)");
    EXPECT_EQ(d.parentWidget(), w.get());
    EXPECT_FALSE(d.isModal());
    EXPECT_TRUE(d.isVisible());
    const Row headers{"", "", "梁符号", "通り", "型式", "孔位置 Lh", "高さ E", "判定", "対処", "列番号"};
    for (int32_t c = 0; c < 10; ++c) EXPECT_EQ(d.grdGirList->TextMatrix(0, c), headers[static_cast<std::size_t>(c)]);
    EXPECT_TRUE(d.grdGirList->ColHidden(9));
    ASSERT_EQ(d.grdGirList->Rows(), 2);
    const auto cell = [&](int setting, int32_t col) { return zQJComProc::SafeCDbl(d.grdGirList->Cell(setting, 1, col)); };
    EXPECT_EQ(cell(VSFlexGrid::flexcpForeColor, 1), 0xFF0000);
    EXPECT_EQ(cell(VSFlexGrid::flexcpFontSize, 1), 8.0);
    EXPECT_EQ(cell(VSFlexGrid::flexcpForeColor, 7), 0xFFFFFF);
    EXPECT_EQ(cell(VSFlexGrid::flexcpBackColor, 7), 0xFF);
    EXPECT_EQ(d.grdGirList->Row(), -1) << "no row chosen";
    EXPECT_EQ(d.lblInfo->text().toStdString(), "全 1 個のNGがあります。");
}

TEST_F(NGList, NoFailedOpening)
{
    CheckAll();
    ASSERT_EQ(grid().TextMatrix(3, 14), "");
    dlgNGリスト& d = OpenList();
    EXPECT_EQ(d.grdGirList->Rows(), 1);
    EXPECT_EQ(d.lblInfo->text().toStdString(), "NGは1つも存在しません。");
}

// Two openings too close together: the first is listed with its spacing
// fault; the second failed on its position, has a candidate of its
// tentative ring type that failed on its height, and breaks the spacing
// towards the first.
TEST_F(NGList, EntryAndFurtherRows)
{
    const int32_t second = AddOpening(1550);
    scripts[second] = Failing(1, {{1, 1, "150J", 5}, {2, 1, "150C", 5}, {1, 1, "150J", 0}});
    CheckAll();
    ASSERT_EQ(grid().TextMatrix(3, 14), "P_NG↓");
    ASSERT_EQ(grid().TextMatrix(4, 14), "Lh_NG");
    const std::string beamNo = grid().TextMatrix(2, 0), mark = grid().TextMatrix(2, 6), tori = grid().TextMatrix(2, 7);

    dlgNGリスト& d = OpenList();
    // Candidate 1 is of the tentative type 1 with second code 5; candidate 2
    // is of another type, candidate 3 failed otherwise.
    EXPECT_EQ(Rows(d), (std::vector<Row>{
                           {::Text::Trim(beamNo), "1", mark, tori, "150J", "1500", "200", "P_NG↓",
                            "連続孔の間隔を空ける", "3"},
                           {::Text::Trim(beamNo), "2", mark, tori, "", "1550", "200", "Lh_NG", "孔位置Lhを変更する", "4"},
                           {"", "", "", "", "", "", "", "e_NG", "高さEを変更する", "4"},
                           {"", "", "", "", "", "", "", "P_NG↑", "連続孔の間隔を空ける", "4"},
                       }));
    EXPECT_EQ(d.lblInfo->text().toStdString(), "全 4 個のNGがあります。");
    EXPECT_EQ(zQJComProc::SafeCDbl(d.grdGirList->Cell(VSFlexGrid::flexcpBackColor, 3, 7)), 0xFF) << "further rows too";
}

// The list reads the store, not the main list's cells: an opening whose
// stored code changed after the main list was filled is listed as stored,
// and one whose row still shows a failure it no longer has is not.
TEST_F(NGList, TheListFollowsTheStoreNotTheMainList)
{
    const int32_t second = AddOpening(4000);
    CheckAll();
    ASSERT_EQ(grid().TextMatrix(3, 14), "");
    grid().SetTextMatrix(3, 14, "Q_NG");  // a stale failure on the main list
    SleeveRecord s = StoredOpening(second);
    s.NGCode = 2;  // はり成NG, not shown on the main list yet
    store().SetSleeve(s, nullptr, false);
    ASSERT_EQ(grid().TextMatrix(4, 14), "");

    dlgNGリスト& d = OpenList();
    const std::vector<Row> rows = Rows(d);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "2");
    EXPECT_EQ(rows[0][5], "4000");
    EXPECT_EQ(rows[0][7], "はり成NG");
    EXPECT_EQ(rows[0][8], "はり成が適用範囲外");
    EXPECT_EQ(rows[0][9], "4") << "the opening's row on the main list";
}

// Given no main window, the list asks only its host: the study mode, the
// main list's row of a listed opening and the jump to it. A row the host
// cannot find is not jumped to; the zone study lists nothing.
TEST_F(NGList, AsksOnlyItsHost)
{
    const int32_t listed = OpeningId();
    scripts[listed] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    SelectRowByCode(2);
    const struct {
        int32_t mode, mainRow;
        std::size_t rows;
    } cases[] = {{1, 7, 1}, {1, 0, 1}, {2, 7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.mainRow);
        std::vector<int32_t> shown;
        NGListHost host;
        host.studyMode = [&] { return c.mode; };
        host.openingRow = [&](int32_t slvId) { return slvId == listed ? c.mainRow : 0; };
        host.showOpening = [&](int32_t slvId) { shown.push_back(slvId); };
        dlgNGリスト d(nullptr, w->Editor, host);
        d.pmtd_CallMain();
        const std::vector<Row> rows = Rows(d);
        ASSERT_EQ(rows.size(), c.rows);
        if (c.rows == 1) {
            EXPECT_EQ(rows[0][7], "Q_NG");
            EXPECT_EQ(rows[0][9], std::to_string(c.mainRow));
            d.grdGirList->SetRow(1);
            EXPECT_EQ(shown, c.mainRow > 0 ? std::vector<int32_t>{listed} : std::vector<int32_t>{});
        } else {
            EXPECT_EQ(d.lblInfo->text().toStdString(), "NGは1つも存在しません。");
        }
        EXPECT_EQ(grid().Row(), 2) << "the main list is not the list's to move";
        d.Unload();
    }
}

// With the main list emptied the failed openings are still listed, with no
// main-list row to jump to.
TEST_F(NGList, AnEmptyMainListStillListsTheStoresFailures)
{
    scripts[OpeningId()] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    grid().SetRows(2);
    dlgNGリスト& d = OpenList();
    const std::vector<Row> rows = Rows(d);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][7], "Q_NG");
    EXPECT_EQ(rows[0][9], "0");
    d.grdGirList->SetRow(1);  // nothing to jump to, and nothing breaks
    EXPECT_EQ(d.lblInfo->text().toStdString(), "全 1 個のNGがあります。");
}

TEST_F(NGList, Remedies)
{
    struct Case {
        const char* judgement;
        const char* remedy;
    } cases[] = {
        {"NG", "孔径を下げるまたは孔位置を変更する"},
        {"Lh_NG", "孔位置Lhを変更する"},
        {"e_NG", "高さEを変更する"},
        {"Q_NG", "孔径を下げる"},
        {"P_NG", "連続孔の間隔を空ける"},
        {"P_NG↑", "連続孔の間隔を空ける"},
        {"P'_NG↓", "連続孔の間隔を空ける"},
        {"幅厚比NG", "幅厚比が適用範囲外"},
        {"はり成NG", "はり成が適用範囲外"},
        {"塑性化_NG", "孔位置Lhを変更する(塑性化領域へは複数孔設置不可)"},
        {"なし", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NGRemedy::RemedyOf(c.judgement), c.remedy) << c.judgement;
}

TEST_F(NGList, FurtherRowsByJudgementAndArrangement)
{
    using R = NGRemedy::Row;
    List1<uint8_t> types, codes2;
    for (int t : {1, 2, 1}) types.Add(static_cast<uint8_t>(t));
    for (int c : {5, 5, 5}) codes2.Add(static_cast<uint8_t>(c));
    const R e{"e_NG", "高さEを変更する"};
    const R plastic{"塑性化_NG", "孔位置Lhを変更する(塑性化領域へは複数孔設置不可)"};
    struct Case {
        const char* judgement;
        int32_t ringType;
        const char* arrangement;
        std::vector<R> rows;
    } cases[] = {
        {"Lh_NG", 1, "", {e, e}},
        {"Lh_NG", 2, "P'_NG", {e, {"P'_NG", "連続孔の間隔を空ける"}}},
        {"Lh_NG", 3, "塑性化_NG", {plastic}},
        {"e_NG", 1, "塑性化_NG", {plastic}},
        {"e_NG", 1, "P_NG↓", {{"P_NG↓", "連続孔の間隔を空ける"}}},
        {"e_NG", 1, "", {}},
        {"幅厚比NG", 1, "塑性化_NG", {}},
        {"幅厚比NG", 1, "P'_NG↓", {{"P'_NG↓", "連続孔の間隔を空ける"}}},
        {"Q_NG", 1, "P_NG", {}},
        {"P_NG", 1, "P_NG", {}},
    };
    for (const Case& c : cases) {
        const std::vector<R> rows = NGRemedy::FurtherRows(c.judgement, c.ringType, types, codes2, c.arrangement);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.judgement << " " << c.arrangement;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].judgement, c.rows[i].judgement) << c.judgement;
            EXPECT_EQ(rows[i].remedy, c.rows[i].remedy) << c.judgement;
        }
    }
}

// An opening of a collapsed beam far down the list: choosing it (or its
// further row) makes it current, expands its beam and scrolls the main list
// to it; when the main list refuses the move, the beam is still expanded
// and scrolled.
TEST_F(NGList, JumpExpandsAndScrolls)
{
    for (int i = 0; i < 40; ++i) AddBeam(6000, {}, "B" + std::to_string(i));
    const int32_t last = AddBeam(6000, {1500}, "GX");
    for (int i = 0; i < 40; ++i) AddBeam(6000, {}, "C" + std::to_string(i));
    const int32_t target = FirstOpening(last);
    scripts[target] = Failing(1, {{1, 1, "150J", 5}});
    CheckAll();
    const int32_t beamRow = w->FindGirderRow(last);
    const int32_t m = beamRow + 1;
    GirderRecord g;
    store().GetGirder(last, g, 0);
    g.Collapsed = 2;
    store().SetGirder(g, false);
    w->RefreshGirList("");
    SelectRowByCode(2);
    ASSERT_EQ(grid().IsCollapsed(beamRow), 2);
    ASSERT_GT(m, grid().BottomRow());

    dlgNGリスト& d = OpenList();
    ASSERT_EQ(Rows(d).size(), 2u);
    for (int32_t listRow : {1, 2}) {
        grid().SetIsCollapsed(beamRow, 2);
        SelectRowByCode(2);
        grid().SetTopRow(2);
        d.grdGirList->SetRow(listRow);
        EXPECT_EQ(grid().Row(), m) << listRow;
        EXPECT_EQ(w->Editor.Sleeve().SlvID, target) << listRow;
        EXPECT_EQ(grid().IsCollapsed(beamRow), 0) << listRow;
        EXPECT_EQ(grid().TopRow(), m) << listRow;
        d.grdGirList->SetRow(-1);
    }

    // The beam shown has no length: the main list refuses the move.
    EditBeam([](GirderRecord& b) { b.Span = 0; });
    grid().SetIsCollapsed(beamRow, 2);
    SelectRowByCode(3);
    ASSERT_TRUE(w->Beam().txtSpan->text().isEmpty());
    grid().SetTopRow(2);
    fake.messages.clear();
    d.grdGirList->SetRow(1);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(Texts(), std::vector<std::string>{"長さLoを入力して下さい。"});
    EXPECT_EQ(grid().IsCollapsed(beamRow), 0);
    EXPECT_EQ(grid().TopRow(), m);
}

// The list keeps the main-list rows of when it was built. After an opening
// was added above a listed one, choosing it still finds that opening; with
// another floor shown nothing happens.
TEST_F(NGList, JumpFindsTheListedOpening)
{
    const int32_t listed = OpeningId();
    scripts[listed] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    dlgNGリスト& d = OpenList();
    ASSERT_EQ(Rows(d).size(), 1u);
    ASSERT_EQ(Rows(d)[0][9], "3");

    const int32_t added = AddOpening(700);
    w->RefreshGirList("");
    SelectRowByCode(2);
    ASSERT_EQ(zQJComProc::SafeCLng(Variant(grid().TextMatrix(3, 19))), added);
    d.grdGirList->SetRow(1);
    EXPECT_EQ(grid().Row(), 4);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, listed);
    d.grdGirList->SetRow(-1);

    // A second floor with a beam and an opening on the same rows.
    FloorRecord floor;
    store().GetFloor(1, floor, 1);
    floor.FloorID = 0;
    floor.GirIDs.Clear();
    floor.FloorName = "2F";
    store().AddFloor(floor);
    GirderRecord g = StoredBeam();
    g.GirID = 0;
    g.SlvIDs.Clear();
    g.FloorID = floor.FloorID;
    store().AddGirder(g, nullptr, false);
    SleeveRecord s;
    s.FloorID = floor.FloorID;
    s.GirID = g.GirID;
    s.HolePos = 1500;
    s.Dia = 150;
    s.Henshin = 200;
    store().AddSleeve(s, nullptr);
    EditorAccess::Floor(w->Editor) = floor;
    w->RefreshGirList("ID=" + std::to_string(floor.FloorID));
    SelectRowByCode(2);
    ASSERT_EQ(grid().Rows(), 4);
    const int32_t shown = w->Editor.Sleeve().SlvID;
    fake.messages.clear();
    d.grdGirList->SetRow(1);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, shown);
    EXPECT_TRUE(fake.messages.empty());
}

// The widths of columns 0 to 7 are kept in the window's section; the row
// column always starts at 900, the remedy column as wide as its longest
// sentence (never narrower than 900).
TEST_F(NGList, ColumnWidthsAreKept)
{
    CheckAll();
    dlgNGリスト& d = OpenList();
    const std::vector<int32_t> design{345, 300, 900, 900, 900, 900, 900, 900, 900, 900};
    for (int32_t c = 0; c < 10; ++c) {
        if (c == 8) continue;
        EXPECT_EQ(d.grdGirList->ColWidth(c), design[static_cast<std::size_t>(c)]) << c;
    }
    const int32_t remedies = d.grdGirList->ColWidth(8);
    EXPECT_GE(remedies, 900);
    EXPECT_EQ(TextFit::CutCells(*d.grdGirList), std::vector<std::string>{});
    d.grdGirList->SetColWidth(2, 1500);
    d.grdGirList->SetColWidth(8, 2000);
    d.cmdClose->click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_FALSE(d.isVisible());

    zQJIni ini(Writable());
    ini.prpFileName("Welkor3.ini");
    ini.prpSecName("dlgNGリスト");
    EXPECT_EQ(ini.Read_Int("Width梁符号", -1), 1500);
    EXPECT_EQ(ini.Read_Int("WidthNo1", -1), 345);
    EXPECT_EQ(ini.Read_Int("Width判定", -1), 900);

    dlgNGリスト& again = OpenList();
    EXPECT_EQ(&again, &d) << "one instance";
    EXPECT_EQ(again.grdGirList->ColWidth(2), 1500);
    EXPECT_EQ(again.grdGirList->ColWidth(8), remedies);
    EXPECT_EQ(again.grdGirList->ColWidth(9), 900);
}

// Opened again while open, the window comes forward with the list it has.
// The list stands in front of the main window it belongs to, also when
// the main window is clicked: the desktop hears whose window it is for
// dialogs and tool windows only, so the list is one, and keeps the
// buttons of a sizable window. Shown again, it is the same.
TEST_F(NGList, BelongsToTheMainWindow)
{
    CheckAll();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        dlgNGリスト& d = OpenList();
        ASSERT_NE(d.windowHandle(), nullptr);
        EXPECT_EQ(d.windowHandle()->transientParent(), w->windowHandle());
        EXPECT_EQ(d.windowHandle()->type(), Qt::Dialog);
        for (const Qt::WindowType button :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            EXPECT_TRUE(d.windowFlags().testFlag(button)) << button;
        EXPECT_FALSE(d.isModal());
        EXPECT_TRUE(d.isVisible());
        d.Unload();
    }
}

TEST_F(NGList, SecondCallKeepsTheList)
{
    scripts[OpeningId()] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    dlgNGリスト& d = OpenList();
    ASSERT_EQ(Rows(d).size(), 1u);
    scripts.clear();
    CheckAll();
    ASSERT_EQ(grid().TextMatrix(3, 14), "");
    EXPECT_EQ(&OpenList(), &d);
    EXPECT_EQ(Rows(d).size(), 1u);
    d.Unload();
    EXPECT_EQ(OpenList().grdGirList->Rows(), 1) << "loaded again, built again";
}

// The grid fills the window above the button; a window made very small
// leaves the controls where they were.
TEST_F(NGList, Layout)
{
    CheckAll();
    dlgNGリスト& d = OpenList();
    float bx = 0, by = 0;
    FormBase::Sys().GetFormBorderWidth(d.BorderStyle(), bx, by);
    d.SetWidth(9000);
    d.SetHeight(6000);
    d.Form_Resize();
    const auto twips = [&](int px) { return px * Twips::PerPixelX(&d); };
    EXPECT_NEAR(twips(d.grdGirList->width()), 9000 - 2 * bx - 120, 15);
    EXPECT_NEAR(twips(d.grdGirList->height()), 6000 - twips(d.cmdClose->height()) - 4 * by - 360, 15);
    EXPECT_NEAR(twips(d.cmdClose->x()), twips(d.grdGirList->width()) - twips(d.cmdClose->width()) - 120, 15);
    EXPECT_NEAR(twips(d.cmdClose->y()), twips(d.grdGirList->height()) + 80, 15);
    EXPECT_NEAR(twips(d.lblInfo->y()), twips(d.cmdClose->y()) + 150, 15);

    const QRect grid = d.grdGirList->geometry();
    d.SetWidth(200);
    d.SetHeight(300);
    d.Form_Resize();
    EXPECT_EQ(d.grdGirList->geometry(), grid);
}

TEST_F(NGList, Screenshot)
{
    const int32_t second = AddOpening(1550);
    scripts[second] = Failing(1, {{1, 1, "150J", 5}});
    const int32_t b = AddBeam(6000, {3000});
    scripts[FirstOpening(b)] = Failing(12, {{1, 12, "150J"}});
    CheckAll();
    dlgNGリスト& d = OpenList();
    d.Move(w->Left() + w->Width(), w->Top());
    KeepPicture(d.grab().toImage(), "ng-list.png");
    KeepPicture(w->grab().toImage(), "ng-list-main.png");
    EXPECT_EQ(Rows(d).size(), 5u);
}

// With the real engine: two openings too close together are listed with
// what the main list judged them, each with a remedy, and nothing is asked.
TEST_F(NGList, RealEngine)
{
    w->Editor.SetEngine(HoleEngine::Real());
    AddOpening(1550);
    CheckAll();
    std::vector<std::string> judged;
    for (int32_t r = 3; r <= 4; ++r) judged.push_back(grid().TextMatrix(r, 14));
    ASSERT_FALSE(judged[0].empty());
    ASSERT_FALSE(judged[1].empty());
    dlgNGリスト& d = OpenList();
    const std::vector<Row> rows = Rows(d);
    ASSERT_GE(rows.size(), 2u);
    std::vector<std::string> entries;
    for (const Row& r : rows) {
        EXPECT_FALSE(r[8].empty()) << r[7];
        if (!r[1].empty()) entries.push_back(r[7]);
    }
    EXPECT_EQ(entries, judged);
    EXPECT_TRUE(fake.messages.empty());
}
