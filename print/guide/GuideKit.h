#pragma once
// The selection guide's drawing habits, shared by all of its blocks:
// headings and lines, tables opened and closed always in the same order
// (bold over the whole table before it ends), number texts, and the
// pictures placed after the table they belong to.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/print/VSPrinter.h"

struct CalcResult;

namespace modPrint::GuideKit {

// Draws one picture of the guide with its top-left corner at (x, y) twips.
using PictureDraw = std::function<void(std::string_view key, int32_t x, int32_t y)>;

// The page being composed and what every block reads.
struct Sheet {
    VSPrinter& vs;
    const CalcResult& r;   // the rounded copy
    uint8_t family = 0;    // ring family: 1 J, C, S, M; 2 A, B; 0 none
    float base = 10.0f;    // body font size
    PictureDraw draw;

    // CurrentX 0, left-aligned, the text as a paragraph.
    void Heading(std::string_view text) const;
    void Line(std::string_view text) const { vs.Paragraph(text); }
    void Blank(int32_t lines = 1) const;
    // CurrentY as whole twips, taken right before a table starts.
    int32_t TakeY() const;
    // MarginLeft read back from the engine.
    int32_t Left() const;
    // The picture at (Left() + dx, y).
    void Picture(std::string_view key, int32_t dx, int32_t y) const;
};

// One table of the guide, from StartTable to EndTable.
class Table {
public:
    using Index = VSPrinter::TableIndex;
    // FontSize, StartTable, TableBorder, AddTable, rows, whole-table
    // alignment, in that order.
    Table(const Sheet& sheet, std::string_view widths, int32_t rows, int16_t align, int16_t border = 0);

    Table& Align(int16_t align, Index r1, Index c1, Index r2 = {}, Index c2 = {});
    Table& Setting(int32_t setting, int32_t value);  // over the whole table
    Table& Height(int32_t twips);                   // every row
    Table& RowHeight(int32_t row, int32_t twips);
    Table& Span(int32_t row, int32_t col, int32_t cols);
    Table& RowSpan(int32_t row, int32_t col, int32_t rows);
    Table& Text(int32_t row, int32_t col, const std::string& text);
    // The texts of a row from column 1 on; an empty text leaves its cell.
    Table& Row(int32_t row, std::initializer_list<std::string> texts);
    // Bold over the whole table, then EndTable.
    void Close();

private:
    VSPrinter& vs_;
};

// The plain decimal text of a value (15 significant digits).
std::string Num(double value);
// A ratio with exactly two decimals.
std::string Ratio(double value);
// "OK" for true, else "NG".
std::string Verdict(bool ok);

}  // namespace modPrint::GuideKit
