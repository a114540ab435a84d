// Section 1 of the quantity table: the printed floors are the columns, the
// listed columns of every diameter in use the rows. Floors are cut into
// blocks of 10 (6 with 大梁・小梁別), a table each; only the last one has
// the 計 column and the grand total.
#include <algorithm>

#include "QuantitySections.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"

namespace modPrint {

namespace {

constexpr int32_t kRowsBeforePageBreak = 27;
constexpr int32_t kRed = 255;
constexpr int32_t kShadeColour = 0xFFFFCC;  // RGB(204, 255, 255)
constexpr int32_t kShadeGrey = 0xB4B4B4;    // RGB(180, 180, 180)
constexpr int32_t kTypeHeadPoints = 8;

// One table: floors s to e of the printed floors.
struct Block {
    int32_t s = 1, e = 1;
    bool last = false;
    bool split = false;  // 大梁・小梁別: two columns per floor

    int32_t Width() const { return e - s + 1; }
    int32_t HeaderRows() const { return split ? 2 : 1; }
    int32_t FloorColumns() const { return split ? 2 * Width() : Width(); }
    int32_t LastColumn() const { return FloorColumns() + (last ? 3 : 2); }
    int32_t TotalColumn() const { return FloorColumns() + 3; }
    // Column of printed floor k (大梁 with split).
    int32_t Column(int32_t k) const { return split ? 2 * (k - s) + 3 : k - s + 3; }
};

void BeginTable(VSPrinter& vs, const Block& b)
{
    vs.StartTable();
    std::string format = "750|1200";
    for (int32_t k = b.s; k <= b.e; ++k) format += b.split ? "|550|550" : "|675";
    if (b.last) format += "|750";
    vs.AddTable(format, "", "");
    vs.TableCell(VSPrinter::CellRows) = b.HeaderRows();
}

void PrintHeader(VSPrinter& vs, const Block& b, const QtyCollected& data)
{
    const int32_t hr = b.HeaderRows();
    vs.TableCell(VSPrinter::CellAlign, 1, 1, hr, b.LastColumn()) = 7;
    vs.TableCell(VSPrinter::CellText, 1, 1) = "孔径";
    vs.TableCell(VSPrinter::CellText, 1, 2) = "ウェルコル型式";
    // Seven full-width letters in 10 points would not fit the 1200-twip
    // column; the engine does not wrap a cell's text.
    vs.TableCell(VSPrinter::CellFontSize, 1, 2) = kTypeHeadPoints;
    if (b.split) {
        vs.TableCell(VSPrinter::CellRowSpan, 1, 1) = 2;
        vs.TableCell(VSPrinter::CellRowSpan, 1, 2) = 2;
        vs.TableCell(VSPrinter::CellColSpan, 1, 3, 1, 2 * b.Width() + 2) = 2;
    }
    for (int32_t k = b.s; k <= b.e; ++k) {
        vs.TableCell(VSPrinter::CellText, 1, b.Column(k)) = data.QtyFloorNames[k];
        if (b.split) {
            vs.TableCell(VSPrinter::CellText, 2, b.Column(k)) = "大梁";
            vs.TableCell(VSPrinter::CellText, 2, b.Column(k) + 1) = "小梁";
        }
    }
    if (b.last) {
        vs.TableCell(VSPrinter::CellText, 1, b.TotalColumn()) = "計";
        if (b.split) vs.TableCell(VSPrinter::CellRowSpan, 1, b.TotalColumn()) = 2;
    }
}

void AddRow(VSPrinter& vs, const Block& b, int32_t r)
{
    vs.TableCell(VSPrinter::CellRows) = r;
    vs.TableCell(VSPrinter::CellAlign, r, 1, r, 2) = 7;
    vs.TableCell(VSPrinter::CellAlign, r, 3, r, b.LastColumn()) = 8;
}

// The counts of one column on the block's floors; the row total runs over
// every printed floor.
void PrintCounts(VSPrinter& vs, const Block& b, int32_t r, const QtyTypeColumn& c, int32_t floors)
{
    int32_t t = 0;
    for (int32_t k = 1; k <= floors; ++k) {
        if (c.CountAll[k] < 1) continue;
        if (k >= b.s && k <= b.e) {
            if (!b.split) {
                vs.TableCell(VSPrinter::CellText, r, b.Column(k)) = c.CountAll[k];
            } else {
                if (c.CountMain[k] >= 1) vs.TableCell(VSPrinter::CellText, r, b.Column(k)) = c.CountMain[k];
                if (c.CountSmall[k] >= 1) vs.TableCell(VSPrinter::CellText, r, b.Column(k) + 1) = c.CountSmall[k];
            }
        }
        t += c.CountAll[k];
    }
    if (b.last && t > 0) vs.TableCell(VSPrinter::CellText, r, b.TotalColumn()) = t;
}

// Answers the last row written.
int32_t PrintDataRows(VSPrinter& vs, const Block& b, const QtyDiameterList& list, const QtyCollected& data,
                      bool colour)
{
    int32_t r = b.HeaderRows();
    for (const QtyDiameterEntry& e : list.Items) {
        if (!e.Used) continue;
        int32_t g = 0;
        const std::string dia = "φ" + NumText::FromDouble(e.HoleDia);
        for (int32_t j = 1; j <= e.ColCount(); ++j) {
            const QtyTypeColumn& c = e.Cols[j];
            if (!c.Listed) continue;
            AddRow(vs, b, ++r);
            if (g == 0) g = r;
            vs.TableCell(VSPrinter::CellRowSpan, g, 1) = r - g + 1;
            if (colour && j >= kQtyNGColumn && !c.IsSpecial)
                vs.TableCell(VSPrinter::CellForeColor, r, 2, r, b.LastColumn()) = kRed;
            vs.TableCell(VSPrinter::CellText, r, 1) = dia;
            vs.TableCell(VSPrinter::CellText, r, 2) = c.Name;
            PrintCounts(vs, b, r, c, data.QtyFloorCount());
        }
    }
    return r;
}

// The 計 row and the shading of the header and the 計 row; answers its row.
int32_t PrintTotalRow(VSPrinter& vs, const Block& b, int32_t r, const QtyCollected& data, bool colour)
{
    AddRow(vs, b, ++r);
    vs.TableCell(VSPrinter::CellColSpan, r, 1, r, 2) = 2;
    vs.TableCell(VSPrinter::CellText, r, 1) = "計";
    for (int32_t k = b.s; k <= b.e; ++k) {
        if (b.split) {
            vs.TableCell(VSPrinter::CellText, r, b.Column(k)) = data.QtyFloorMain[k];
            vs.TableCell(VSPrinter::CellText, r, b.Column(k) + 1) = data.QtyFloorSmall[k];
        } else {
            vs.TableCell(VSPrinter::CellText, r, b.Column(k)) = data.QtyFloorTotal[k];
        }
    }
    if (b.last) {
        int32_t all = 0;
        for (int32_t v : data.QtyFloorTotal) all += v;
        vs.TableCell(VSPrinter::CellText, r, b.TotalColumn()) = all;
    }
    const int32_t shade = colour ? kShadeColour : kShadeGrey;
    vs.TableCell(VSPrinter::CellBackColor, 1, 1, b.HeaderRows(), b.LastColumn()) = shade;
    vs.TableCell(VSPrinter::CellBackColor, r, 1, r, b.LastColumn()) = shade;
    return r;
}

}  // namespace

void PrintQtyCountTables(const QtyPage& page, const QtyDiameterList& list, const QtyCollected& data)
{
    VSPrinter& vs = page.vs;
    const int32_t floors = data.QtyFloorCount();
    const bool split = page.settings.QtySum == 1;
    const int32_t size = split ? 6 : 10;
    for (int32_t s = 1; s <= floors; s += size) {
        Block b;
        b.s = s;
        b.e = std::min(s + size - 1, floors);
        b.last = b.e == floors;
        b.split = split;
        BeginTable(vs, b);
        PrintHeader(vs, b, data);
        int32_t r = PrintDataRows(vs, b, list, data, page.settings.ColorPrint);
        r = PrintTotalRow(vs, b, r, data, page.settings.ColorPrint);
        vs.EndTable();
        if (b.last) break;
        if (r > kRowsBeforePageBreak) {
            page.Close();
            vs.Paragraph("　　　");
        }
        PrintBlankLine();
    }
}

}  // namespace modPrint
