// The study overview 検討概要 of the section list's first page: the fit
// checks and the strength checks the list reports, on one portrait page.
// Laid out on a grid of 2480 × 3509 nominal pixels and placed into the box
// it is given; sentences are ＭＳ 明朝 text, formulas are set by the
// typesetter, and the figures are the guide's own line art.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/print/VSPrinter.h"
#include "print/figures/FigureCanvas.h"
#include "print/figures/GuidePictures.h"
#include "print/kit/PrintPictures.h"

namespace dlg印刷用画像 {

namespace {

using Figure::H;
using Figure::P;
using Figure::V;

constexpr double kWidthPx = 2480, kHeightPx = 3509;
constexpr double kText = 10.5;      // points at the nominal size
constexpr double kHeading = 12.5;
constexpr double kFormula = 11;
constexpr double kLeft = 150, kIndent = 230, kFormulaX = 950;

// The page: its canvas for lines and formulas, and plain sentences in the
// same grid.
class Sheet {
public:
    Sheet(VSPrinter& vs, const Box& box) : vs_(vs), c_(vs, box, kWidthPx, kHeightPx)
    {
        // The smaller ratio keeps the whole page inside the box, and the spare room is split
        // evenly. A box 4960 wide and 3509 high gives ratios 2 and 1, so s_ is 1, x0_ lies 1240
        // right of box.X and y0_ equals box.Y.
        s_ = std::min(box.Width / kWidthPx, box.Height / kHeightPx);
        x0_ = box.X + (box.Width - kWidthPx * s_) / 2;
        y0_ = box.Y + (box.Height - kHeightPx * s_) / 2;
    }
    Figure::Canvas& Canvas() { return c_; }

    // A sentence with its top at (x, y).
    void Say(double x, double y, std::string_view text, double points = kText, bool bold = false)
    {
        vs_.FontName("ＭＳ 明朝");
        // Text shrinks with the page: at s_ equal to kTwipsPerPx the points come out as given, at
        // half of that 10.5 becomes 5.25.
        vs_.FontSize(points * s_ / GuidePictures::kTwipsPerPx);
        vs_.FontBold(bold);
        vs_.FontItalic(false);
        vs_.TextAlign(6);
        vs_.CurrentX(x0_ + x * s_);
        vs_.CurrentY(y0_ + y * s_);
        vs_.Text(text);
        // Bold is put back so a heading does not leave it on for later text; the font, size and
        // alignment stay as set above.
        vs_.FontBold(false);
    }
    void Formula(double x, double y, std::string_view markup)
    {
        c_.Label(markup, {x, y}, H::Left, V::Top, kFormula);
    }
    // A figure drawn in its own nominal grid into a part of the page.
    template <class Draw>
    void Drawing(P a, P b, double widthPx, double heightPx, Draw draw)
    {
        // The corners a and b are converted with the page's own origin and scale, then draw works
        // in widthPx by heightPx units. Keep the proportions close: the beam section puts 616 ×
        // 745 into 500 × 605, about 0.81 each way.
        Figure::Canvas sub(vs_, {x0_ + a.x * s_, y0_ + a.y * s_, (b.x - a.x) * s_, (b.y - a.y) * s_}, widthPx,
                           heightPx);
        draw(sub);
    }

private:
    VSPrinter& vs_;
    Figure::Canvas c_;
    double s_ = 1, x0_ = 0, y0_ = 0;
};

void TitleAndNotice(Sheet& s)
{
    s.Say(1040, 110, "検討概要", 20, true);
    s.Canvas().Line({900, 215}, {1580, 215}, 2.0);
    s.Canvas().Rect({kLeft - 20, 265}, {kWidthPx - kLeft + 20, 425}, 1.6);
    s.Say(kLeft + 20, 290, "本書は「ウェルコルⅡ工法」による鉄骨梁の貫通孔補強について、その検討結果をまとめたものです。");
    s.Say(kLeft + 20, 355, "適用範囲・納まり・構造規定・設計方法の詳細は、必ず「カタログ」をお読みの上ご確認下さい。");
}

void WebRange(Sheet& s)
{
    s.Say(kLeft, 500, "1. 納まりの検討", kHeading, true);
    s.Say(kIndent - 40, 580, "(1) ウェブ厚の適用範囲");
    s.Say(kIndent, 650, "・ウェルコル J, C, S, M 形");
    s.Formula(kFormulaX, 645, "t_w ≦ b_s - b_{sf}");
    s.Say(kIndent, 720, "・ウェルコル A, B 形ほか");
    s.Formula(kFormulaX, 715, "a ≦ t_w ≦ \\op{min}(3a,\\,25)");
    s.Say(1700, 720, "（a：溶接のど厚【mm】）");
}

void Eccentricity(Sheet& s)
{
    s.Say(kIndent - 40, 810, "(2) 偏心量の制限");
    s.Say(kIndent, 880, "梁天端から貫通孔中心までの高さ E による偏心量 e が、許容偏心量 ea 以下であること。");
    s.Formula(kFormulaX, 945, "e = \\abs{D/2 - E} ≦ e_a");
    // Formula first, note second; kAllowed below holds its pairs the other way round, label first.
    // Rows fall at 1035, 1107 and 1179, so a fourth would stand at 1251 and crowd the next group
    // at 1270.
    constexpr std::array<std::array<std::string_view, 2>, 3> kLimits{{
        {"e_1 = \\op{Int}(D/2 - (r + t_f + d_3/2 + 5))", "（フランジ・フィレットとの納まり）"},
        {"e_2 = \\op{Int}((2/3 * D - d)/2)", "（梁せいに対する孔の位置）"},
        {"e_3 = D_{rc}/2 - d/2 - 180", "（SRC造：RC部との関係）"},
    }};
    double y = 1035;
    for (const auto& [formula, note] : kLimits) {
        s.Formula(kFormulaX, y, formula);
        s.Say(1700, y + 5, note);
        y += 72;
    }
    constexpr std::array<std::array<std::string_view, 2>, 3> kAllowed{{
        {"S造（大梁の塑性化領域内）", "e_a = \\op{min}(e_1,\\,e_2)"},
        {"S造（上記以外）", "e_a = e_1"},
        {"SRC造", "e_a = \\op{min}(e_1,\\,e_2,\\,e_3)"},
    }};
    // The last of these rows starts at 1414 and the outline of the SRC sketch begins at 1490, so
    // one more row would run into it.
    y = 1270;
    for (const auto& [where, formula] : kAllowed) {
        s.Say(kIndent, y + 5, where);
        s.Formula(kFormulaX, y, formula);
        y += 72;
    }
}

// The web at the opening in elevation: flanges, axis, hole and ring, the
// height E and the eccentricity e; with the RC depth for SRC.
void WebSketch(Sheet& s, double x0, bool src)
{
    Figure::Canvas& c = s.Canvas();
    // The hole centre lies 70 above mid-depth, so the sketch agrees with the formula for e: D is
    // 420, E is 140, and the absolute value of 210 - 140 is 70. The dimensions are computed from
    // these same values and follow when cy or the flanges move.
    const double top = 1560, bottom = 1980, x1 = x0 + 620, cx = x0 + 330, cy = 1700;
    if (src) c.Rect({x0 - 10, top - 70}, {x1 + 10, bottom + 70}, 1.2);
    c.Rect({x0 + 60, top}, {x1 - 60, top + 22}, 2.2);
    c.Rect({x0 + 60, bottom - 22}, {x1 - 60, bottom}, 2.2);
    c.Line({x0 + 30, (top + bottom) / 2}, {x1 - 30, (top + bottom) / 2}, 1.0, Figure::Pen::DashDot);
    c.Circle({cx, cy}, 55, 2.2);
    c.Circle({cx, cy}, 85, 1.2);
    c.Line({cx - 100, cy}, {cx + 100, cy}, 0.8, Figure::Pen::DashDot);
    c.Dimension({x0 + 110, top}, {x0 + 110, cy});
    c.Label("E", {x0 + 95, (top + cy) / 2}, H::Right, V::Middle);
    c.Dimension({cx + 140, cy}, {cx + 140, (top + bottom) / 2});
    c.Label("e", {cx + 155, (cy + (top + bottom) / 2) / 2}, H::Left, V::Middle);
    c.Dimension({x1 - 20, top}, {x1 - 20, bottom});
    c.Label("D", {x1 - 5, (top + bottom) / 2 - 40}, H::Left, V::Middle);
    // D_rc spans the same 560 units as the outline drawn first, 70 beyond each flange; its label
    // sits below mid-depth and D's above.
    if (src) {
        c.Dimension({x1 + 60, top - 70}, {x1 + 60, bottom + 70});
        c.Label("D_{rc}", {x1 + 75, (top + bottom) / 2 + 40}, H::Left, V::Middle);
    }
    s.Say(x0 + 200, bottom + 90, src ? "SRC造" : "S造");
}

void Sketches(Sheet& s)
{
    s.Drawing({kLeft + 60, 1500}, {kLeft + 560, 2105}, 616, 745, GuidePictures::BeamSection);
    WebSketch(s, 900, false);
    WebSketch(s, 1660, true);
}

void LoadCriteria(Sheet& s)
{
    s.Say(kLeft, 2170, "2. 耐力・応力の検討", kHeading, true);
    s.Say(kIndent - 40, 2250, "(1) 長期荷重（等分布荷重 w）の決定：次の①～④のうち選択した条件による（「w決定」欄）");
    // Five rows 66 apart end at 2584; a sixth at 2650 would leave just 30 units before the next
    // heading at 2680.
    constexpr std::array<std::string_view, 5> kLines{
        "① 床荷重 P と荷重負担幅 Lw による荷重（P=…,Lw=…）",
        "② 梁端部（小梁は中央部）が無孔梁長期許容耐力の○○%となる荷重（長期○○%）",
        "③ 梁のたわみが 1/△△△ となる荷重（たわみ1/△△△）",
        "④ 塑性化領域の範囲外が塑性化しない上限の荷重（Mp領域上限、大梁のみ）",
        "w を直接入力した場合は「指定」、設計応力を直接入力した場合は「応力指定」と表示します。",
    };
    double y = 2320;
    for (const std::string_view line : kLines) {
        s.Say(kIndent, y, line);
        y += 66;
    }
}

void DesignStresses(Sheet& s)
{
    s.Say(kIndent - 40, 2680, "(2) 有孔部の設計応力（x：梁端部から貫通孔中心まで、L：梁内法寸法）");
    // The long-term moment comes to -w L²/12 at the beam's end (x = 0) and w L²/24 at midspan (x =
    // L/2), the values of a beam fixed at both ends under uniform load.
    constexpr std::array<std::array<std::string_view, 2>, 3> kCases{{
        {"長期（大梁）", "M_{dl} = w/2 * (x * L - x^2) - w * L^2/12,\\quad Q_{dl} = (L/2 - x) * w"},
        {"短期", "M_{ds} = \\abs{-(L/2 - x) * Q_k + (x * L - x^2) * w/2 - w * L^2/12},\\quad Q_{ds} = \\abs{(L/2 - x) * w + Q_k}"},
        {"終局", "M_{du} = \\abs{-M_p - (Q_m - w * x/2) * (L - x)},\\quad Q_{du} = \\abs{(L/2 - x) * w + Q_m}"},
    }};
    double y = 2755;
    for (const auto& [label, formula] : kCases) {
        s.Say(kIndent, y + 8, label);
        s.Formula(560, y, formula);
        y += 85;
    }
    s.Say(kIndent, 3020, "Qk：地震時の梁端せん断力、Qm：終局時の梁端せん断力、Mp：梁端部の全塑性モーメント");
    s.Say(kIndent, 3085, "短期・終局は、正加力（位置 x）と負加力（位置 L－x）の両方向について検討します。");
}

void Diagrams(Sheet& s)
{
    s.Say(kIndent, 3165, "大梁（両端固定）の長期応力");
    s.Drawing({kLeft, 3215}, {kLeft + 1100, 3440}, 1490, 302, GuidePictures::GirderLongTerm);
    s.Say(1330, 3165, "小梁（単純支持）の長期応力");
    s.Drawing({1280, 3215}, {2380, 3400}, 1539, 261, GuidePictures::SimpleBeamLongTerm);
}

// Each part draws at fixed heights of its own and hands no position on, so when one grows, the
// numbers of those below it have to be changed by hand.
void DrawStudyOverview(VSPrinter& vs, const Box& box)
{
    Sheet s(vs, box);
    TitleAndNotice(s);
    WebRange(s);
    Eccentricity(s);
    Sketches(s);
    LoadCriteria(s);
    DesignStresses(s);
    Diagrams(s);
}

// The size repeats kWidthPx and kHeightPx, so a change to the grid has to be made in both places.
constexpr std::array<Picture, 1> kPictures{{
    {"pic検討概要", 2480, 3509, DrawStudyOverview, 5},
}};

}  // namespace

// The span points into a constant array of static storage, so it stays valid while the program
// runs.
std::span<const Picture> SectionListPictures() { return kPictures; }

}  // namespace dlg印刷用画像
