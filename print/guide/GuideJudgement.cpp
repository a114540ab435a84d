// Section 3 of the selection guide, block (4): the check formulas and the
// ruled table of stresses, capacities, ratios and verdicts.
#include <array>
#include <initializer_list>
#include <string>

#include "GuideBlocks.h"
#include "calc/CalcResult.h"

namespace modPrint::GuideBlocks {

namespace {

using GuideKit::Num;
using GuideKit::Ratio;
using GuideKit::Table;
using GuideKit::Verdict;

// Formula pictures lie over column 2, which begins 1000 twips in because column 1 is 1000 wide.
// With rows = 1 just the long-term formula is set; with 3 the short-term and ultimate ones follow.
void FormulaTable(const Sheet& s, int32_t rows)
{
    const bool ab = s.family == 2;
    // Read before the table starts: y is its top edge, and the pictures are placed from it after
    // the table is closed.
    const int32_t y = s.TakeY();
    Table t(s, "1000|5500|3600", rows, 8);
    t.Height(600);
    t.Text(1, 1, "長期時:");
    if (rows == 3) {
        t.Text(2, 1, "短期時:").Text(3, 1, "終局時:");
        if (ab) t.RowHeight(3, 900).Text(3, 3, "n ：孔径と梁せいによる係数 n=" + Num(s.r.n));
    }
    t.Close();
    s.Picture("Com_Mdl_Judge", 1000, y);
    if (rows == 3) {
        s.Picture("Com_Mds_Judge", 1000, y + 600);
        // Rows 1 and 2 are 600 high, so row 3 starts at 600 + 600 = 1200. Family 0 gets no
        // ultimate picture.
        if (s.family == 1) s.Picture("Com_Mdu_Judge_JCSM", 1000, y + 1200);
        else if (ab) s.Picture("Com_Mdu_Judge_AB", 1000, y + 1200);
    }
    s.Blank();
}

void Spans(Table& t, int32_t rows)
{
    // Rows 1 and 2 are the head, rows 3 and 4 the long-term names and values, whose label and
    // verdict cells are merged over both rows.
    t.Span(1, 2, 2).Span(1, 4, 3).Span(1, 7, 3).Span(2, 2, 2).Span(2, 4, 3);
    t.RowSpan(1, 1, 2).RowSpan(1, 2, 2).RowSpan(1, 4, 2);
    for (int32_t c : {1, 7, 8, 9}) t.RowSpan(3, c, 2);
    if (rows < 10) return;
    t.Span(5, 7, 3).Span(8, 7, 3);
    // Capacities hold for both loading directions, so rows 6-7 and 9-10 share one cell in each of
    // columns 4 to 6.
    for (int32_t c : {4, 5, 6}) t.RowSpan(6, c, 2).RowSpan(9, c, 2);
}

void HeadAndLongTerm(const Sheet& s, Table& t)
{
    const CalcResult& r = s.r;
    t.Text(1, 2, "孔位置応力").Text(1, 4, "ウェルコル補強耐力").Text(1, 7, "判定(応力/耐力)");
    t.Text(2, 7, "MQ検定").Text(2, 8, "Q検定").Text(2, 9, "判定");
    t.Row(3, {"長期", "Mdl", "Qdl", "Malh", "Malhf", "Qalh", Ratio(r.MQRatioL), Ratio(r.QRatioL), Verdict(r.JudgeL)});
    t.Row(4, {"", Num(r.Mdl), Num(r.Qdl), Num(r.Malh), Num(r.Malhf), Num(r.Qalh)});
}

// One case of two directions: its head row and the rows of directions 1, 2.
void CaseRows(Table& t, int32_t head, std::initializer_list<std::string> names, const double (&forces)[4],
              const double (&caps)[3], const std::array<double, 3>& mq, const std::array<double, 3>& q,
              const std::array<bool, 3>& judge)
{
    // The case fills rows head to head + 2. Forces come as M, Q of direction 1, then M, Q of
    // direction 2: for head 5 and dir 2, row 7 takes forces[2] and forces[3]. The ratio and
    // verdict arrays are indexed by dir itself, so their element 0 is not read.
    t.Row(head, names);
    t.Text(head, 7, "-");
    for (int32_t dir = 1; dir <= 2; ++dir) {
        const int32_t row = head + dir;
        const auto i = static_cast<size_t>(dir);
        t.Text(row, 1, dir == 1 ? "正加力" : "負加力");
        t.Text(row, 2, Num(forces[2 * (dir - 1)])).Text(row, 3, Num(forces[2 * (dir - 1) + 1]));
        t.Text(row, 7, Ratio(mq[i])).Text(row, 8, Ratio(q[i])).Text(row, 9, Verdict(judge[i]));
    }
    t.Text(head + 1, 4, Num(caps[0])).Text(head + 1, 5, Num(caps[1])).Text(head + 1, 6, Num(caps[2]));
}

}  // namespace

// Rows must be 4 (head and long-term) or 10 (plus three rows each for short-term and ultimate), as
// the cell positions are fixed to these layouts.
void JudgementTable(const Sheet& s, int32_t rows)
{
    const CalcResult& r = s.r;
    Table t(s, "1000|1000|1000|1000|1000|1000|1000|1000|1000", rows, 7, 7);
    t.Height(300);
    Spans(t, rows);
    HeadAndLongTerm(s, t);
    if (rows >= 10) {
        CaseRows(t, 5, {"短期", "Mds", "Qds", "Mash", "Mashf", "Qash"}, {r.Mdsh1, r.Qdsh1, r.Mdsh2, r.Qdsh2},
                 {r.Mash, r.Mashf, r.Qash}, r.MQRatioS, r.QRatioS, r.JudgeS);
        CaseRows(t, 8, {"終局", "Mdu", "Qdu", "Muh", "Muhf", "Quh"}, {r.Mduh1, r.Qduh1, r.Mduh2, r.Qduh2},
                 {r.Muh, r.Muhf, r.Quh}, r.MQRatioU, r.QRatioU, r.JudgeU);
    }
    t.Close();
}

void UnitsLine(const Sheet& s) { s.Line(std::string(73, ' ') + "(単位M：kNm、Q：kN)"); }

void GirderJudgement(const Sheet& s)
{
    s.Heading("(4)判定");
    FormulaTable(s, 3);
    JudgementTable(s, 10);
    UnitsLine(s);
}

void LongOnlyJudgement(const Sheet& s)
{
    s.Heading("(4)判定");
    FormulaTable(s, 1);
    JudgementTable(s, 4);
    UnitsLine(s);
}

}  // namespace modPrint::GuideBlocks
