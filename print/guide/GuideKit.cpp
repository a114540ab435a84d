/*
 * Wraps the print engine for the guide's blocks: a Sheet places paragraphs and pictures relative
 * to the left margin, and a Table turns chained calls into cell settings of one engine table. A
 * block takes the Y position, builds the Table, closes it and then lays pictures over its empty
 * cells. Both types work on the same engine by reference, so the printer must outlive them.
 */
#include "GuideKit.h"

#include <cmath>

#include "common/NumText.h"
#include "texts/modPrint_numbers.h"

namespace modPrint::GuideKit {

void Sheet::Heading(std::string_view text) const
{
    vs.CurrentX(0);
    vs.TextAlign(6);
    vs.Paragraph(text);
}

void Sheet::Blank(int32_t lines) const
{
    for (int32_t i = 0; i < lines; ++i) vs.Paragraph("");
}

int32_t Sheet::TakeY() const { return static_cast<int32_t>(std::lround(vs.CurrentY())); }

int32_t Sheet::Left() const { return static_cast<int32_t>(std::lround(vs.MarginLeft())); }

void Sheet::Picture(std::string_view key, int32_t dx, int32_t y) const { draw(key, Left() + dx, y); }

// The constructor already starts the engine's table, and no destructor ends it, so each Table
// needs its Close before other output follows.
Table::Table(const Sheet& sheet, std::string_view widths, int32_t rows, int16_t align, int16_t border)
    : vs_(sheet.vs)
{
    vs_.FontSize(sheet.base);
    vs_.StartTable();
    vs_.TableBorder(border);
    vs_.AddTable(widths, "", "");
    vs_.TableCell(VSPrinter::CellRows) = rows;
    vs_.TableCell(VSPrinter::CellAlign) = align;
}

Table& Table::Align(int16_t align, Index r1, Index c1, Index r2, Index c2)
{
    vs_.TableCell(VSPrinter::CellAlign, r1, c1, r2, c2) = align;
    return *this;
}

Table& Table::Setting(int32_t setting, int32_t value)
{
    vs_.TableCell(setting) = value;
    return *this;
}

Table& Table::Height(int32_t twips)
{
    vs_.TableCell(VSPrinter::CellRowHeight) = twips;
    return *this;
}

Table& Table::RowHeight(int32_t row, int32_t twips)
{
    vs_.TableCell(VSPrinter::CellRowHeight, row) = twips;
    return *this;
}

Table& Table::Span(int32_t row, int32_t col, int32_t cols)
{
    vs_.TableCell(VSPrinter::CellColSpan, row, col) = cols;
    return *this;
}

Table& Table::RowSpan(int32_t row, int32_t col, int32_t rows)
{
    vs_.TableCell(VSPrinter::CellRowSpan, row, col) = rows;
    return *this;
}

Table& Table::Text(int32_t row, int32_t col, const std::string& text)
{
    vs_.TableCell(VSPrinter::CellText, row, col) = text;
    return *this;
}

Table& Table::Row(int32_t row, std::initializer_list<std::string> texts)
{
    int32_t col = 1;
    for (const std::string& t : texts) {
        // The column advances even past an empty text, so {"Qds=", "", "="} puts "=" in column 3
        // and leaves column 2 free for a picture.
        if (!t.empty()) Text(row, col, t);
        ++col;
    }
    return *this;
}

void Table::Close()
{
    vs_.TableCell(VSPrinter::CellFontBold) = 1;
    vs_.EndTable();
}

std::string Num(double value) { return NumText::FromDouble(value); }

std::string Ratio(double value) { return FormatRound2Fixed(value); }

std::string Verdict(bool ok) { return ok ? "OK" : "NG"; }

}  // namespace modPrint::GuideKit
