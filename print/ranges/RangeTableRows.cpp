// The lines of the range table: per printed hole diameter one line, or a
// 継手内 and a 継手外 line with the joint column; per ring type of the
// page its admissible Lh and E, on coloured bands. 34 lines end a page.
#include <array>
#include <string>

#include "RangeCellText.h"
#include "RangeTablePage.h"
#include "common/zQJCADProc.h"
#include "data/RingFamily.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "texts/modPrint_numbers.h"

namespace modPrint {

namespace {

constexpr int32_t kLastRow = 34;
constexpr int32_t kGrey = Rgb(180, 180, 180);
constexpr int32_t kWhite = Rgb(255, 255, 255);
constexpr const char* kDash = " 　　－";

// One ring type of a page: its code, where its texts stand and its band.
struct TypeColumn {
    uint8_t Code;
    int32_t RangePage::*LhEdge;
    int32_t LhShift;
    int32_t RangePage::*EEdge;
    int32_t EShift;
    // Offset from EEdge for the dash of a missing ring type; the other texts of the E column use
    // EShift.
    int32_t DashShift;
    int32_t RangePage::*BandLeft;
    int32_t RangePage::*BandRight;
    int32_t Colour, Plain;  // with and without colour printing
};

constexpr std::array<TypeColumn, 4> kFourTypes{{
    {RingFamily::kTypeJ, &RangePage::lngColJLh, 0, &RangePage::lngColJE, 0, 0, &RangePage::lngColJLh,
     &RangePage::lngColCLh, kWhite, kWhite},
    {RingFamily::kTypeC, &RangePage::lngColCLh, 0, &RangePage::lngColCE, 0, 0, &RangePage::lngColCLh,
     &RangePage::lngColSLh, Rgb(255, 153, 204), kGrey},
    {RingFamily::kTypeS, &RangePage::lngColSLh, 0, &RangePage::lngColSE, 0, 0, &RangePage::lngColSLh,
     &RangePage::lngColMLh, Rgb(204, 255, 255), kWhite},
    {RingFamily::kTypeM, &RangePage::lngColMLh, 0, &RangePage::lngColME, 0, 0, &RangePage::lngColMLh,
     &RangePage::lngColRight, Rgb(255, 249, 189), kGrey},
}};
constexpr std::array<TypeColumn, 2> kTwoTypes{{
    {RingFamily::kTypeA, &RangePage::lngColJLh, 100, &RangePage::lngColCLh, 850, 750, &RangePage::lngColJLh,
     &RangePage::lngColSLh, Rgb(255, 249, 189), kWhite},
    {RingFamily::kTypeB, &RangePage::lngColSLh, 100, &RangePage::lngColMLh, 850, 750, &RangePage::lngColSLh,
     &RangePage::lngColRight, Rgb(255, 153, 204), kGrey},
}};

// The texts that differ between the two kinds of page.
struct PageTexts {
    const char* Missing;
    const char* NotApplicable;
    // When true, a range of "-" counts as not applicable, just as an empty one does.
    bool DashIsNotApplicable;
    // Returns the font size for a range text; 0 or less keeps the current size. It takes the text
    // by reference and may change it, so Cell passes a copy.
    double (*Fit)(std::string&);
};
constexpr PageTexts kFourTexts{"　型式なし", "　適用不可", false, FitRangeCell};
constexpr PageTexts kTwoTexts{"         型式なし", "         適用不可", true, FitRangeCellWide};

// Which set a line prints, and what it prints where a cell is not applicable.
struct LineSet {
    // True prints the RangeIn set, false the RangeOut set. A page without a joint column prints
    // its single lines from RangeOut.
    bool In;
    bool Second;  // the 継手外 line of a pair
};

// Upper edge of table line r, 50 above its text. Top(r + 1) serves as the lower edge, so the bands
// of neighbouring lines meet.
int32_t Top(int32_t r) { return LineY(r, false) - 50; }

void Band(VSPrinter& vs, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    vs.BrushStyle(0);
    vs.BrushColor(colour);
    vs.DrawRectangle(x1, y1, x2, y2);
}

int32_t LabelColour(const RangePage& p) { return p.Settings.ColorPrint ? Rgb(255, 204, 153) : kGrey; }

template <size_t N>
void TypeBands(RangePage& p, const std::array<TypeColumn, N>& types, int32_t r)
{
    for (const TypeColumn& t : types)
        Band(p.Vs, p.Settings.ColorPrint ? t.Colour : t.Plain, p.*t.BandLeft, Top(r), p.*t.BandRight, Top(r + 1));
}

// Gives the 1-based index of the first entry with this ring type and a diameter within 0.001, or 0
// when there is none.
int32_t FindEntry(const RangePage& p, uint8_t code, double d)
{
    const ZoneTable& rows = p.udtRows;
    for (int32_t i = 1; i <= rows.Count(); ++i)
        if (rows.RingType[i] == code && zQJCADProc::IsEqualTol(d, rows.HoleDia[i], 0.001)) return i;
    return 0;
}

// Prints the Lh and E cells of one ring type. Only CurrentX is set here, so the caller must have
// set CurrentY. No entry gives the Missing text and a dash. An entry with an NG code or without a
// range gives the NotApplicable text if Sekkei is 1, otherwise a dash. Any other entry prints its
// ranges.
void Cell(RangePage& p, const TypeColumn& t, const PageTexts& texts, const LineSet& set, double d)
{
    VSPrinter& vs = p.Vs;
    const ZoneTable& rows = p.udtRows;
    const int32_t lhX = p.*t.LhEdge + t.LhShift;
    vs.CurrentX(lhX);
    const int32_t i = FindEntry(p, t.Code, d);
    if (i == 0) {
        vs.Text(texts.Missing);
        vs.CurrentX(p.*t.EEdge + t.DashShift);
        vs.Text(kDash);
        return;
    }
    const std::string& range = set.In ? rows.RangeIn[i] : rows.RangeOut[i];
    const std::string& eRange = set.In ? rows.ERangeIn[i] : rows.ERangeOut[i];
    const uint8_t code = set.In ? rows.NGIn[i] : rows.NGOut[i];
    const bool na = code != 0 || range.empty() || (texts.DashIsNotApplicable && range == "-");
    const bool computed = p.udtGirder.Sekkei == 1;
    if (na && computed) {
        vs.Text(texts.NotApplicable);
        // Lets PrintRangeNotes explain the term under the table, so the notes must be drawn after
        // the rows. A missing ring type does not set it.
        p.blnNotApplicable = true;
    } else if (na) {
        vs.Text(kDash);
    } else {
        std::string text = range;
        const double size = texts.Fit(text);
        if (size > 0) vs.FontSize(size);
        vs.Text(" " + text);
        // The fitted size holds for this range alone; the E text and the next cells need the
        // table's 9 pt.
        vs.FontSize(9);
    }
    vs.CurrentX(p.*t.EEdge + t.EShift);
    // When Sekkei is not 1, the stored E text is printed even beside a dash in the Lh column.
    if (na && computed) vs.Text(!set.Second && t.Code == RingFamily::kTypeA ? " 　 －" : kDash);
    else vs.Text(" " + eRange);
}

template <size_t N>
void Cells(RangePage& p, const std::array<TypeColumn, N>& types, const PageTexts& texts, const LineSet& set,
           double d)
{
    for (const TypeColumn& t : types) Cell(p, t, texts, set, d);
}

std::string DiameterText(double d) { return "　 φ" + GetRound1Text(d); }

template <size_t N>
void FirstLine(RangePage& p, const std::array<TypeColumn, N>& types, const PageTexts& texts, double d)
{
    VSPrinter& vs = p.Vs;
    const int32_t r = p.lngTblRow;
    vs.CurrentY(LineY(r, false));
    // Bands go down before texts and rules, since a filled rectangle drawn later would cover them.
    Band(vs, LabelColour(p), p.lngColLeft, Top(r), p.lngColJLh, Top(r + 1));
    TypeBands(p, types, r);
    // With a joint column the diameter is left to SecondLine, whose label band paints this cell
    // again over both lines.
    if (p.blnJointCol) RangeTextAt(vs, p.lngColJoint, LineY(r, false), "　 継手内");
    else RangeTextAt(vs, p.lngColLeft, LineY(r, false), DiameterText(d));
    vs.DrawLine(p.lngColLeft, Top(r), p.lngColRight, Top(r));
    // Set again after the label, because Cell relies on this height.
    vs.CurrentY(LineY(r, false));
    Cells(p, types, texts, LineSet{p.blnJointCol, false}, d);
}

template <size_t N>
void SecondLine(RangePage& p, const std::array<TypeColumn, N>& types, const PageTexts& texts, double d)
{
    VSPrinter& vs = p.Vs;
    p.lngTblRow += 1;
    const int32_t r = p.lngTblRow;
    const int32_t label = LabelColour(p);
    Band(vs, label, p.lngColLeft, Top(r - 1), p.lngColJoint, Top(r + 1));
    Band(vs, label, p.lngColJoint, Top(r), p.lngColJLh, Top(r + 1));
    TypeBands(p, types, r);
    // Midway between the two text lines, so one diameter stands for the pair.
    RangeTextAt(vs, p.lngColLeft, (LineY(r - 1, false) + LineY(r, false)) / 2, DiameterText(d));
    RangeTextAt(vs, p.lngColJoint, LineY(r, false), "　 継手外");
    // Begins at lngColJoint so that it does not cut through the shared diameter cell.
    vs.DrawLine(p.lngColJoint, Top(r), p.lngColRight, Top(r));
    vs.CurrentY(LineY(r, false));
    Cells(p, types, texts, LineSet{false, true}, d);
}

template <size_t N>
void Lines(RangePage& p, const std::array<TypeColumn, N>& types, const PageTexts& texts)
{
    for (int32_t idx = p.lngStartIdx; idx <= p.lngDiamCount; ++idx) {
        const double d = p.dblDiams[idx];
        // Diameters of the other ring family and excluded ones take up no line.
        if (p.FamilyOf(d) != p.bytFamilyPage || p.Excluded(d)) continue;
        p.lngTblRow += 1;
        if (p.lngTblRow > kLastRow) {
            p.lngTblRow = kLastRow;
            p.lngStartIdx = idx;
            p.blnOverflow = true;
            return;
        }
        FirstLine(p, types, texts, d);
        if (p.blnJointCol) SecondLine(p, types, texts, d);
    }
}

void Uprights(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const int32_t bottom = Top(p.lngTblRow);
    const auto upright = [&](int32_t x, int32_t fromRow) { vs.DrawLine(x, Top(fromRow), x, bottom); };
    if (p.bytFamilyPage == 1) {
        for (const int32_t x : {p.lngColLeft, p.lngColJLh, p.lngColSLh, p.lngColRight}) upright(x, 17);
        for (const int32_t x : {p.lngColCLh + 600, p.lngColMLh + 600}) upright(x, 18);
        return;
    }
    for (const int32_t x : {p.lngColLeft, p.lngColJLh, p.lngColCLh, p.lngColSLh, p.lngColMLh, p.lngColRight})
        upright(x, 17);
    for (const int32_t x : {p.lngColJE, p.lngColCE, p.lngColSE, p.lngColME}) upright(x, 18);
}

}  // namespace

void PrintRangeRows(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    vs.FontSize(9);
    if (p.bytFamilyPage == 1) Lines(p, kTwoTypes, kTwoTexts);
    else Lines(p, kFourTypes, kFourTexts);
    // Band leaves the brush at style 0 with its last colour; this ends the filling before the
    // closing rules and the notes.
    vs.BrushStyle(1);
    // The closing rule, Uprights and the notes under the table all work from this line. If no
    // diameter was printed it goes from 18 to 19 and the rule closes the head.
    p.lngTblRow += 1;
    vs.DrawLine(p.lngColLeft, Top(p.lngTblRow), p.lngColRight, Top(p.lngTblRow));
    Uprights(p);
}

}  // namespace modPrint
