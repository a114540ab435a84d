/*
 * Turns a floor's beams, and in calcMode 1 their openings, into grid rows. A full fill, a write
 * into rows already made and a rewrite in place all go through WriteBeamRow and WriteSleeveRows;
 * they differ only in whether the numbers in column 0 and the colour bands are written too. A
 * beam's openings stand directly below it, so an opening's row is worked out from the beam's row
 * and never searched for. Records come from the shared Project() store or the caller. Callers that
 * pass filled learn which record each row holds, as it is written.
 */
#include "modMain_grid.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/zQJComProc.h"
#include "data/BeamKind.h"
#include "data/modMain.h"
#include "data/modWelkor.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"
#include "texts/modPrint_text.h"

namespace modMain {
namespace {

using G = VSFlexGrid;

// The grid's colours hold red in the lowest byte and blue in the highest, the reverse of web
// notation.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
// Column 0's numbers: a beam's place on its floor, an opening's on its beam.
constexpr double kBeamNumberPoints = 9.0;
constexpr double kOpeningNumberPoints = 8.0;

// The trailing space is part of the text: RenumberBeams compares cells with this same result, so a
// number written any other way would look changed.
std::string BeamNumberText(int32_t number) { return std::to_string(number) + " "; }

// The beam row found by its id, from row upwards; 0 when there is none.
int32_t FindBeamRow(const VSFlexGrid& grid, int32_t from, int32_t girId)
{
    // The start is held to the last row, so a row number from before the list became shorter still
    // works. Starting on an opening's row finds its beam above.
    for (int32_t r = std::min(from, grid.Rows() - 1); r >= 1; --r)
        if (zQJComProc::SafeCLng(Variant(grid.TextMatrix(r, 2))) == girId) return r;
    return 0;
}

void WriteBeamCells(VSFlexGrid& g, int32_t row, const GirderRecord& girder)
{
    g.SetTextMatrix(row, 2, std::to_string(girder.GirID));
    g.SetTextMatrix(row, 5, BeamKind::NameOr(girder.GirType, ""));
    // Reads back the kind written just above and appends to it. Because that line sets the cell
    // afresh, rewriting a row does not pile up suffixes.
    if (girder.Kouzou == 2) g.SetTextMatrix(row, 5, g.TextMatrix(row, 5) + "(SRC)");
    g.SetTextMatrix(row, 4, girder.Kouzou == 1 ? "S造" : "SRC造");
    g.SetCell(G::flexcpAlignment, row, 6, row, 7, G::flexAlignLeftCenter);
    g.SetTextMatrix(row, 6, girder.Name);
    g.SetTextMatrix(row, 7, girder.Tori);
    g.SetTextMatrix(row, 8, modPrint::GetBeamSizeText(girder));
    g.SetTextMatrix(row, 9, girder.Zai + "N/m㎡");
    g.SetTextMatrix(row, 10, FormatNum3(girder.RCHarisei));
    g.SetTextMatrix(row, 11, girder.SizeLF);
    g.SetTextMatrix(row, 12, girder.ZaiLF);
    g.SetTextMatrix(row, 13, FormatNum3(girder.RCHariseiLF));
    g.SetTextMatrix(row, 14, FormatNum3(girder.Span));
    g.SetTextMatrix(row, 15, FormatNum3(girder.JointDisLF));
    static const char* const kKata[] = {"なし", "始端固定", "終端固定"};
    if (girder.Kata <= 2) g.SetTextMatrix(row, 16, kKata[girder.Kata]);
    g.SetTextMatrix(row, 17, FormatNum3(girder.YukaKajyu));
    g.SetTextMatrix(row, 18, FormatNum3(girder.FutanHaba));
}

// The beam's openings judged in pairs once for all its rows, when a row
// first asks.
class BeamArrangement {
public:
    // Keeps a reference, so the girder must outlive this object; WriteSleeveRows makes one for
    // each beam it writes.
    explicit BeamArrangement(const GirderRecord& girder) : girder_(girder) {}

    uint8_t Text(const SleeveRecord& sleeve, std::string& text)
    {
        // The judgement is kept for the object's life, so openings must not change between the
        // first call and the last.
        if (!judged_) judged_ = modDummy::HoleArrangementOf(Project(), girder_);
        return modDummy::HoleArrangementText(*judged_, girder_, sleeve, text);
    }

private:
    const GirderRecord& girder_;
    std::optional<modDummy::HoleArrangement> judged_;
};

// Column 14 of an opening row: the stored NG code first, then the
// arrangement among the beam's openings, else an empty row-coloured cell.
void WriteJudgement(VSFlexGrid& g, int32_t row, BeamArrangement& arrangement, const SleeveRecord& sleeve)
{
    std::string text;
    // A stored code wins: the arrangement is then not even asked for, and a beam whose openings
    // all carry codes is never judged.
    if (sleeve.NGCode != 0) {
        text = modWelkorCalc::GetNGText(sleeve.NGCode);
    } else if (arrangement.Text(sleeve, text) == 0) {
        // Column 7 lends its band colour, so the band must be painted before this runs. This also
        // clears an earlier red on an in-place rewrite, where no band is painted. The white text
        // colour may stay, since the cell is left empty.
        g.SetCell(G::flexcpBackColor, row, 14, g.Cell(G::flexcpBackColor, row, 7));
        g.SetTextMatrix(row, 14, "");
        return;
    }
    g.SetCell(G::flexcpBackColor, row, 14, kRed);
    g.SetCell(G::flexcpForeColor, row, 14, kRowWhite);
    g.SetTextMatrix(row, 14, text);
}

// Opening rows reuse the beam columns for other values: 6 holds the diameter, 7 the ring mark and
// 8 the position.
void WriteSleeveCells(VSFlexGrid& g, int32_t row, BeamArrangement& arrangement, const SleeveRecord& s)
{
    g.SetTextMatrix(row, 19, std::to_string(s.SlvID));
    g.SetTextMatrix(row, 8, FormatNum3(s.HolePos));
    g.SetTextMatrix(row, 9, FormatNum3(s.Henshin));
    g.SetCell(G::flexcpChecked, row, 22, s.JointC == 1 ? G::flexChecked : G::flexUnchecked);
    g.SetTextMatrix(row, 6, FormatNum3(s.Dia));
    g.SetCell(G::flexcpAlignment, row, 7, G::flexAlignRightCenter);
    WriteJudgement(g, row, arrangement, s);
    g.SetTextMatrix(row, 7,
                    s.WelkorDia > 0 ? modWelkor::GetRingMark(s.WelkorDia, static_cast<uint8_t>(s.WelkorKind), s.WelkorName)
                                    : std::string());
    // The order here fixes the columns: MDL goes to 26 and QDU to 31.
    const double forces[] = {s.MDL, s.QDL, s.MDS, s.QDS, s.MDU, s.QDU};
    for (int32_t i = 0; i < 6; ++i) g.SetTextMatrix(row, 26 + i, FormatNum3(forces[i]));
    g.SetCell(G::flexcpPictureAlignment, row, 32, G::flexAlignCenterCenter);
    g.SetCell(G::flexcpChecked, row, 32, s.Syukyoku == 1 ? G::flexChecked : G::flexUnchecked);
}

// Opening k, counted from 1 as in SlvIDs, goes to beamRow + k: a beam at row 5 with three openings
// fills rows 6 to 8. With append false, column 0 is left alone and no row is added.
void WriteSleeveRows(VSFlexGrid& g, int32_t beamRow, const GirderRecord& girder, bool append, int32_t colour,
                     const RowFilled& filled = {})
{
    const clsWELKORData& store = Project();
    BeamArrangement arrangement(girder);  // nothing written here changes the openings
    for (int32_t k = 1; k <= girder.SlvCount(); ++k) {
        const int32_t row = beamRow + k;
        if (append) {
            // Grows the grid only when the row is missing, so append also serves rows that were
            // inserted beforehand, as WriteGirderRows needs.
            if (row >= g.Rows()) g.SetRows(row + 1);
            g.SetTextMatrix(row, 0, std::to_string(k));
            g.SetCell(G::flexcpForeColor, row, 0, kBlue);
            g.SetCell(G::flexcpFontSize, row, 0, kOpeningNumberPoints);
        }
        if (row >= g.Rows()) return;  // the list lacks the beam's rows: a refill is due
        // Must come before WriteSleeveCells, which copies the band into column 14 or paints it
        // red; painted afterwards, the band would wipe out the red.
        if (colour > 0) g.SetCell(G::flexcpBackColor, row, 1, row, kGirListCols - 1, colour);
        g.SetRowOutlineLevel(row, 1);
        g.SetIsSubtotal(row, true);
        g.SetIsCollapsed(beamRow, girder.Collapsed == 2 ? G::flexOutlineCollapsed : G::flexOutlineExpanded);
        SleeveRecord s;
        store.GetSleeve(girder.SlvIDs[k], s, 0);
        WriteSleeveCells(g, row, arrangement, s);
        if (filled) filled(row, girder.GirID, girder.SlvIDs[k]);
    }
}

// A number of 0 keeps column 0 and a colour of -1 keeps the band, which is how an in-place rewrite
// leaves both untouched. Outline level 0 marks the row as a beam's, and RenumberBeams counts by
// it.
void WriteBeamRow(VSFlexGrid& grid, int32_t beamRow, const GirderRecord& girder, int32_t number, int32_t colour)
{
    if (number > 0) {
        grid.SetTextMatrix(beamRow, 0, BeamNumberText(number));
        grid.SetCell(G::flexcpAlignment, beamRow, 0, G::flexAlignRightCenter);
        grid.SetCell(G::flexcpForeColor, beamRow, 0, 0);
        grid.SetCell(G::flexcpFontSize, beamRow, 0, kBeamNumberPoints);
    }
    WriteBeamCells(grid, beamRow, girder);
    if (colour > 0) grid.SetCell(G::flexcpBackColor, beamRow, 1, beamRow, kGirListCols - 1, colour);
    grid.SetOutlineBar(G::flexOutlineBarSymbols);
    grid.SetRowOutlineLevel(beamRow, 0);
    grid.SetIsSubtotal(beamRow, true);
}

} // namespace

void FillGirderGrid(VSFlexGrid& grid, int32_t floorId, bool numbered, int32_t calcMode)
{
    FillGirderList(grid, floorId, numbered, calcMode, {});
}

void FillGirderList(VSFlexGrid& grid, int32_t floorId, bool numbered, int32_t calcMode, const RowFilled& filled)
{
    (void)numbered;  // every list shows plain texts
    // Taken before the rows are cut down to the two captions.
    const int32_t remembered = grid.Row();
    grid.SetRedraw(0);
    grid.SetCols(kGirListCols);
    grid.SetRows(2);
    grid.SetRowHidden(1, calcMode == 2);
    const clsWELKORData& store = Project();
    int32_t count = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord girder;
        store.GetGirderByIndex(i, girder);
        if (girder.FloorID != floorId) continue;
        grid.SetRows(grid.Rows() + 1);
        // Counts only this floor's beams, so numbers and bands start at 1 on every floor.
        ++count;
        const int32_t colour = BandColour(count);
        const int32_t row = grid.Rows() - 1;
        WriteBeamRow(grid, row, girder, count, colour);
        if (filled) filled(row, girder.GirID, 0);
        if (calcMode == 1) WriteSleeveRows(grid, row, girder, true, colour, filled);
    }
    grid.SetRedraw(2);
    // The place is kept by row number, not by record: with row 30 remembered and 12 now the last,
    // row 12 becomes current. On a floor without beams the last row is caption row 1. Moving only
    // after all filled calls lets a row-change handler find every row's ids.
    const int32_t last = grid.Rows() - 1;
    if (remembered >= 1 && remembered <= last) grid.SetRow(remembered);
    else if (grid.Rows() > 1) grid.SetRow(last);
}

// A cell draws its text 2 pixels from its left edge and 3 from its right.
void FitNumberColumn(VSFlexGrid& grid)
{
    const clsWELKORData& store = Project();
    std::unordered_map<int32_t, int32_t> beamsOnFloor;
    int32_t beams = 0, openings = 0;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord girder;
        store.GetGirderByIndex(i, girder);
        // A floor's count starts at 0 when first met, so beams ends as the largest count of any
        // floor.
        beams = std::max(beams, ++beamsOnFloor[girder.FloorID]);
        openings = std::max(openings, girder.SlvCount());
    }
    const auto width = [&grid](const std::string& text, double points) {
        // A copy, so measuring at another size leaves the grid's own font alone.
        QFont font = grid.font();
        font.setPointSizeF(points);
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
    };
    const int need = std::max(width(BeamNumberText(beams), kBeamNumberPoints),
                              width(std::to_string(openings), kOpeningNumberPoints)) + 5;
    if (Twips::ToPixelsX(grid.ColWidth(0), &grid) < need) grid.SetColWidth(0, Twips::WholeX(need, &grid));
}

void FillGirderRow(VSFlexGrid& grid, int32_t row, const GirderRecord& girder, bool append, int32_t number,
                   bool numbered, int32_t colour, int32_t calcMode)
{
    (void)numbered;  // every list shows plain texts
    // When appending, row is taken as the beam's row without a search. Otherwise a beam that is
    // not found gives 0, and the next line returns with nothing written.
    const int32_t beamRow = append ? row : FindBeamRow(grid, row, girder.GirID);
    if (beamRow < 1 || beamRow >= grid.Rows()) return;
    WriteBeamRow(grid, beamRow, girder, number, colour);
    if (calcMode == 1) WriteSleeveRows(grid, beamRow, girder, append, colour);
}

void WriteGirderRows(VSFlexGrid& grid, int32_t beamRow, const GirderRecord& girder, int32_t number, int32_t calcMode,
                     const RowFilled& filled)
{
    if (beamRow < 1 || beamRow >= grid.Rows()) return;
    const int32_t colour = BandColour(number);
    WriteBeamRow(grid, beamRow, girder, number, colour);
    if (filled) filled(beamRow, girder.GirID, 0);
    // Passing append as true is what gets the openings' own numbers written into column 0 of rows
    // that already exist.
    if (calcMode == 1) WriteSleeveRows(grid, beamRow, girder, true, colour, filled);
}

int32_t BandColour(int32_t number) { return number % 2 == 0 ? kRowGreen : kRowWhite; }

// The band of an opening's judgement cell is the row's unless it is red.
void RenumberBeams(VSFlexGrid& grid, int32_t fromRow)
{
    // Counting starts at the first data row even when fromRow is further down, because number and
    // band depend on the beams above. With beams at rows 2, 5 and 6 and fromRow 6, row 6 gets
    // number 3 and the white band.
    int32_t number = 0, colour = kRowWhite;
    for (int32_t r = 2; r < grid.Rows(); ++r) {
        const bool beam = grid.RowOutlineLevel(r) == 0;
        if (beam) colour = BandColour(++number);
        if (r < fromRow) continue;
        if (beam && grid.TextMatrix(r, 0) != BeamNumberText(number)) grid.SetTextMatrix(r, 0, BeamNumberText(number));
        // Column 1 stands for the whole band, so a row whose colour there is already right is
        // skipped.
        if (zQJComProc::SafeCLng(grid.Cell(G::flexcpBackColor, r, 1)) == colour) continue;
        const bool red = zQJComProc::SafeCLng(grid.Cell(G::flexcpBackColor, r, 14)) == kRed;
        // The two ranges together cover columns 1 to 32, leaving out 14 only when it is red.
        grid.SetCell(G::flexcpBackColor, r, 1, r, red ? 13 : 14, colour);
        grid.SetCell(G::flexcpBackColor, r, 15, r, kGirListCols - 1, colour);
    }
}

// The beam must already have as many opening rows as openings. Only the end of the grid is
// checked, so with too few rows the writing would run on into the next beam's.
void RewriteGirderRows(VSFlexGrid& grid, int32_t beamRow, const GirderRecord& girder, int32_t calcMode,
                       const RowFilled& filled)
{
    if (beamRow < 1 || beamRow >= grid.Rows()) return;
    WriteBeamRow(grid, beamRow, girder, 0, -1);
    if (filled) filled(beamRow, girder.GirID, 0);
    if (calcMode == 1) WriteSleeveRows(grid, beamRow, girder, false, -1, filled);
}

} // namespace modMain
