// The selection guide's pictures by key, in the image list's order, with
// their nominal sizes. A formula is its markup (FormulaSetter.h).
#include "GuidePictures.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "FormulaSetter.h"

namespace GuidePictures {

namespace {

using dlg印刷用画像::Box;
using dlg印刷用画像::Picture;

// Carries a string literal as a template argument, which a plain const char* to a literal cannot
// do. N is deduced from the literal and counts its closing null, so "abc" gives N = 4. Two
// formulas with different markup therefore yield two different functions below.
template <size_t N>
struct Markup {
    // Must stay public: a class with private members is not allowed as the type of a template
    // parameter.
    char text[N]{};
    constexpr Markup(const char (&s)[N]) { std::copy_n(s, N, text); }  // implicit: a literal becomes the argument
    // Leaves out the closing null, hence N - 1. The view points into this object; for a template
    // argument that object lives as long as the program, so DrawFormulaOf can pass the view on
    // freely.
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// One function is generated per size and markup, so the table can hold an ordinary function taking
// only the engine and the box, with the formula's own data compiled in.
template <int32_t W, int32_t H, Markup M>
void DrawFormulaOf(VSPrinter& vs, const Box& box)
{
    DrawFormula(vs, box, W, H, M.View());
}

// Builds one table entry. W and H go both into the entry and into its drawing function, so the
// size a caller reads and the size the type is scaled against cannot drift apart.
template <int32_t W, int32_t H, Markup M>
constexpr Picture Formula(std::string_view key)
{
    return {key, W, H, DrawFormulaOf<W, H, M>, kTwipsPerPx};
}

// The counterpart of DrawFormulaOf for line art. The canvas is told the nominal size, and Draw
// works in those pixels whatever the box: BeamSection, listed as 616 by 745, puts its lowest label
// at y = 660 + 52 = 712. Changing W or H without the figure's own coordinates breaks that match.
template <int32_t W, int32_t H, void (*Draw)(Figure::Canvas&)>
void DrawFigureOf(VSPrinter& vs, const Box& box)
{
    Figure::Canvas canvas(vs, box, W, H);
    Draw(canvas);
}

// Draw is a template argument rather than a parameter, because the entry's function has no room to
// receive it when called.
template <int32_t W, int32_t H, void (*Draw)(Figure::Canvas&)>
constexpr Picture Drawing(std::string_view key)
{
    return {key, W, H, DrawFigureOf<W, H, Draw>, kTwipsPerPx};
}

// The count must follow the list: one entry too many does not compile, but one too few leaves a
// blank entry at the end without an error. Keys are matched as text at run time, so a renamed key
// still compiles and shows up only when a page asks for the old one. Draft3_O and Draft3_S share
// one drawing under two keys.
constexpr std::array<Picture, 43> kGuide{
    Formula<380, 115, R"m(\frac{D}{2} - (t_f + r + \frac{d_3}{2} + 5))m">("Com_e1"),
    Formula<217, 111, R"m(\frac{1}{2} * (\frac{2}{3} * D - d))m">("Com_e2"),
    Formula<226, 111, R"m(\frac{D_{rc}}{2} - \frac{d}{2} - e_d)m">("Com_e3"),
    Formula<340, 114, R"m(\frac{B * D^3}{12} - \frac{(B - t_w) * h^3}{12})m">("Com_I"),
    Formula<347, 122, R"m(0.7D - \frac{1}{2} * (\frac{2}{3} * D - d))m">("Com_LhVer1"),
    Formula<347, 122, R"m(\op{max}(\frac{D}{12}, 100) + \frac{1}{2} * d)m">("Com_Lh"),
    Formula<458, 128, R"m(\abs{\frac{w}{2} * (L_0 * L_h - L_h^2) - \frac{w * L_0^2}{12}})m">("Com_Mdl"),
    Formula<1059, 129,
            R"m(M_{dl} ≦ M_{alhf} + (M_{alh} - M_{alhf})\{1 - (\frac{Q_{dl}}{Q_{alh}})\} \jp{かつ、} Q_{dl} ≦ Q_{alh})m">(
        "Com_Mdl_Judge"),
    Formula<768, 132,
            R"m(\abs{-Q_k * (\frac{L_0}{2} - L_h) + \frac{w}{2} * (L_0 * L_h - L_h^2) - \frac{w * L_0^2}{12}})m">(
        "Com_Mds"),
    Formula<1064, 130,
            R"m(M_{ds} ≦ M_{ashf} + (M_{ash} - M_{ashf})\{1 - (\frac{Q_{ds}}{Q_{ash}})\} \jp{かつ、} Q_{ds} ≦ Q_{ash})m">(
        "Com_Mds_Judge"),
    Formula<511, 118, R"m(\abs{-M_{ue} - (Q_m - \frac{w * L_h}{2}) * (L_0 - L_h)})m">("Com_Mdu"),
    Formula<1056, 170,
            R"m(M_{du} ≦ M_{uhf} + (M_{uh} - M_{uhf})\{1 - (\frac{Q_{du}}{Q_{uh}})^n\}^{1/n} \jp{かつ、} Q_{du} ≦ Q_{uh})m">(
        "Com_Mdu_Judge_AB"),
    Formula<1055, 155,
            R"m(M_{du} ≦ M_{uhf} + (M_{uh} - M_{uhf})\{1 - (\frac{Q_{du}}{Q_{uh}})\} \jp{かつ、} Q_{du} ≦ Q_{uh})m">(
        "Com_Mdu_Judge_JCSM"),
    Formula<536, 124, R"m(B * t_f * (D - t_f) * \pre{b}F + \frac{t_w * h^2}{4} * \pre{b}F)m">("Com_Mue"),
    Formula<232, 113, R"m(\frac{t_w * h * \pre{b}F}{1.5 * \sqrt{3}})m">("Com_Qale"),
    Formula<214, 121, R"m(\abs{w * (\frac{L_0}{2} - L_h)})m">("Com_Qdl"),
    Formula<289, 115, R"m(\abs{Q_k + w * (\frac{L_0}{2} - L_h)})m">("Com_Qds"),
    Formula<289, 109, R"m(\abs{Q_m + w * (\frac{L_0}{2} - L_h)})m">("Com_Qdu"),
    Formula<277, 104, R"m(-\frac{2 * M_{ase}}{L_0} + \frac{w * L_0}{6})m">("Com_Qk'"),
    Formula<270, 119, R"m(-(Q_{ase} - \frac{w * L_0}{2}))m">("Com_Qk''"),
    Formula<320, 124, R"m(-(\frac{2 * M_{ue}}{L_0 - X_1} - \frac{w * X_1}{2}))m">("Com_Qm'"),
    Formula<249, 114, R"m(-(Q_{ue} - \frac{w * L_0}{2}))m">("Com_Qm''"),
    Formula<197, 120, R"m(\frac{t_w * h * \pre{b}F}{\sqrt{3}})m">("Com_Que"),
    Formula<196, 107, R"m(L_0 - 2 * \sqrt{M_{ue}/w})m">("Com_X1"),
    Formula<344, 104, R"m(\frac{B * D^2}{6} - \frac{(B - t_w) * h^3}{6 * D})m">("Com_Ze"),
    Drawing<943, 501, RingAB>("Draft1_AB"),
    Drawing<1097, 741, RingJCSM>("Draft1_JCSM"),
    Drawing<616, 745, BeamSection>("Draft2"),
    Drawing<1816, 522, ElevationCantilever>("Draft3_K"),
    Drawing<1816, 522, ElevationBothEnds>("Draft3_O"),
    Drawing<1816, 522, ElevationBothEnds>("Draft3_S"),
    Drawing<1428, 215, CantileverLongTerm>("K_Long"),
    Formula<218, 116, R"m(\frac{w}{2} * (L_0 - L_h)^2)m">("K_Mdl"),
    Formula<197, 75, R"m(w * (L_0 - L_h))m">("K_Qdl"),
    Formula<654, 137,
            R"m(\op{min}\{\frac{2 * M_{ale} * λ}{L_0^2}, \frac{Q_{ale} * λ}{L_0}, \frac{8 * E * I}{δ_c * L_0^3}, \frac{P * L_w}{10^6}\})m">(
        "K_w"),
    Drawing<1490, 302, GirderLongTerm>("O_Long"),
    Drawing<1535, 314, GirderShortTerm>("O_Short"),
    Drawing<1341, 368, GirderUltimate>("O_Ult"),
    Formula<871, 123,
            R"m(\op{min}\{\frac{12 * M_{ale} * λ}{L_0^2}, \frac{2 * Q_{ale} * λ}{L_0}, \frac{384 * E * I}{δ_o * L_0^3}, \frac{P * L_w}{10^6}, \frac{4 * M_{ue}}{(L_0 - L_p)^2}\})m">(
        "O_w"),
    Drawing<1539, 261, SimpleBeamLongTerm>("S_Long"),
    Formula<292, 123, R"m(\abs{\frac{w}{2} * L_h * (L_0 - L_h)})m">("S_Mdl"),
    Formula<217, 120, R"m(\abs{w * (\frac{L_0}{2} - L_h)})m">("S_Qdl"),
    Formula<731, 144,
            R"m(\op{min}\{\frac{8 * M_{ale} * λ}{L_0^2}, \frac{2 * Q_{ale} * λ}{L_0}, \frac{384 * E * I}{5 * δ_k * L_0^3}, \frac{P * L_w}{10^6}\})m">(
        "S_w"),
};

}  // namespace

// Both pixel sizes divide here and must be above zero. A 380 by 115 formula is nominally 1900 by
// 575 twips: a box of that size gives 11 point type, and one of 950 by 575 gives 5.5.
void DrawFormula(VSPrinter& vs, const Box& box, int32_t widthPx, int32_t heightPx, std::string_view markup)
{
    // The tighter side decides, so a box of other proportions never enlarges the type beyond what
    // its narrower direction allows.
    const double scale = std::min(box.Width / (widthPx * kTwipsPerPx), box.Height / (heightPx * kTwipsPerPx));
    FormulaSetter::DrawInBox(vs, markup, kFormulaPoints * scale, box);
}

}  // namespace GuidePictures

namespace dlg印刷用画像 {

// The leading :: reaches the global namespace, not this function of the same name. The table is a
// compile-time constant, so the span is valid at any moment, even during static initialisation.
std::span<const Picture> GuidePictures() { return ::GuidePictures::kGuide; }

}  // namespace dlg印刷用画像
