// Tables: built cell by cell between StartTable and EndTable, drawn whole
// at EndTable. A setting given for all rows, all columns or a range is kept
// as given, so rows added later take it too; the newest setting wins.
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "PrintRecorder.h"
#include "PrintRecorderTable.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"

namespace {

constexpr int32_t kMaxRows = 4000;
constexpr int64_t kBlockCells = 32;  // a range of this many cells is kept as one block
constexpr double kPadX = 40;       // text inset from the cell's sides
constexpr double kPadY = 30;       // above and below text in a fitted row
constexpr double kThinRule = 6;    // twips
// A thread keeps the room of a table this large at most for the next one.
constexpr size_t kSpareCells = 4096;

enum class Scope { Table, Row, Column, Cell };

Scope ScopeOf(int32_t setting)
{
    switch (setting) {
    case PrintRecorder::CellIndent:
    case PrintRecorder::CellRows: return Scope::Table;
    case PrintRecorder::CellRowHeight:
    case PrintRecorder::CellRowRuleAbove:
    case PrintRecorder::CellRuleAbove:
    case PrintRecorder::CellRuleBelow: return Scope::Row;
    case PrintRecorder::CellRuleLeft:
    case PrintRecorder::CellRuleRight: return Scope::Column;
    default: return Scope::Cell;
    }
}

// The lines of a text with line breaks.
QStringList SplitCellLines(std::string_view text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.split(QLatin1Char('\n'));
}

// Pieces a line may break between: a run of digits (with its points), a
// run of Latin letters, or any other single character.
std::vector<QString> BreakPieces(const QString& line)
{
    const auto kind = [](QChar ch) {
        if ((ch >= u'0' && ch <= u'9') || ch == u'.') return 1;
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z')) return 2;
        return 0;
    };
    std::vector<QString> pieces;
    for (qsizetype i = 0; i < line.size();) {
        const int k = kind(line[i]);
        qsizetype j = i + 1;
        if (k != 0)
            while (j < line.size() && kind(line[j]) == k) ++j;
        pieces.push_back(line.mid(i, j - i));
        i = j;
    }
    return pieces;
}

// The line broken into lines no wider than room: whole pieces where they
// fit, a piece wider than the room by characters. Blanks where a line is
// broken are dropped; the first line keeps its indent.
QStringList WrapLine(PrintFontCache::Made& font, const QString& line, double room)
{
    QStringList out;
    QString current;
    const auto fits = [&](const QString& s) { return font.Width(s) <= room + 0.5; };
    const auto flush = [&] {
        while (current.endsWith(u' ')) current.chop(1);
        out.push_back(current);
        current.clear();
    };
    for (const QString& piece : BreakPieces(line)) {
        if (fits(current + piece)) {
            current += piece;
            continue;
        }
        if (!current.trimmed().isEmpty()) flush();
        if (piece == QStringLiteral(" ")) continue;
        for (const QChar ch : piece) {
            if (!current.isEmpty() && !fits(current + ch)) {
                if (current.trimmed().isEmpty()) current.clear();
                else flush();
            }
            current += ch;
        }
    }
    if (!current.trimmed().isEmpty() || out.isEmpty()) out.push_back(current);
    return out;
}

// An edge's borders come row by row, each a place or two from where it
// belongs: put in order by insertion, one pass over them. Borders far out
// of order (cells spanning many rows) are sorted whole past a few moves
// each; either way the order is the one a sort gives.
template <class It>
void SortBorders(It first, It last)
{
    const auto n = static_cast<size_t>(last - first);
    const size_t allowed = 8 * n + 64;
    size_t moves = 0;
    for (It i = first + (n > 0 ? 1 : 0); i < last; ++i) {
        const auto v = *i;
        It j = i;
        for (; j > first && v < *(j - 1); --j) *j = *(j - 1);
        *j = v;
        moves += static_cast<size_t>(i - j);
        if (moves > allowed) {
            std::sort(first, last);
            return;
        }
    }
}

std::string TextOf(const Variant& v)
{
    switch (v.GetKind()) {
    case Variant::Kind::Text: return v.AsText();
    case Variant::Kind::Integer:
    case Variant::Kind::Double: return NumText::FromDouble(zQJComProc::SafeCDbl(v));
    case Variant::Kind::Boolean: return v.AsBool() ? "True" : "False";
    default: return {};
    }
}

} // namespace

PrintRecorder::TableCellRef& PrintRecorder::TableCellRef::operator=(Variant value)
{
    owner_.SetTableCell(setting_, r1_, c1_, r2_, c2_, std::move(value));
    return *this;
}

Variant PrintRecorder::TableCellRef::Value() const
{
    return owner_.GetTableCell(setting_, r1_, c1_);
}

PrintRecorder::TableCellRef PrintRecorder::TableCell(int32_t setting, TableIndex row1, TableIndex col1, TableIndex row2,
                                             TableIndex col2)
{
    return TableCellRef(*this, setting, row1, col1, row2, col2);
}

void PrintRecorder::StartTable()
{
    // A table left open is drawn rather than lost.
    if (table_) EndTable();
    if (!Drawing()) return;
    table_ = std::make_unique<TableState>();
    // A report's tables are much alike: room for as many cell settings as
    // the last one took and some more, as the next is often a little larger
    // (growing a list of a thousand settings copies it and faults in fresh
    // memory).
    table_->cells.reserve(lastTableCells_ + lastTableCells_ / 4);
    table_->font = look_.font;
    table_->color = look_.textColor;
}

void PrintRecorder::AddTable(std::string_view format, std::string_view /*header*/, std::string_view body)
{
    if (!table_) return;
    std::vector<double> widths;
    size_t start = 0;
    while (start <= format.size()) {
        const size_t bar = format.find('|', start);
        std::string_view token = format.substr(start, bar == std::string_view::npos ? format.npos : bar - start);
        // Alignment marks before a width are the platform's habit; only the width counts here.
        while (!token.empty() && std::string_view("<>^=+~!").find(token.front()) != std::string_view::npos)
            token.remove_prefix(1);
        const double w = NumText::ParseLeading(token);
        widths.push_back(std::isfinite(w) && w > 0 ? std::min(w, 100000.0) : 0.0);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    if (format.empty()) widths.clear();
    table_->widths = std::move(widths);
    if (body.empty()) return;
    size_t rowStart = 0;
    while (rowStart <= body.size() && table_->rows < kMaxRows) {
        const size_t semi = body.find(';', rowStart);
        const std::string_view row = body.substr(rowStart, semi == std::string_view::npos ? body.npos : semi - rowStart);
        const int32_t r = ++table_->rows;
        size_t cellStart = 0;
        for (int32_t c = 1; cellStart <= row.size(); ++c) {
            const size_t bar = row.find('|', cellStart);
            const std::string_view cell = row.substr(cellStart, bar == std::string_view::npos ? row.npos : bar - cellStart);
            if (c <= static_cast<int32_t>(table_->widths.size()))
                table_->cells.push_back({r, c, {CellText, {Variant(std::string(cell)), ++table_->seq}}});
            if (bar == std::string_view::npos) break;
            cellStart = bar + 1;
        }
        if (semi == std::string_view::npos) break;
        rowStart = semi + 1;
    }
}

void PrintRecorder::SetTableCell(int32_t setting, TableIndex r1, TableIndex c1, TableIndex r2, TableIndex c2,
                                 Variant v)
{
    if (!table_) return;
    TableState& t = *table_;
    const uint64_t seq = ++t.seq;
    const Scope scope = ScopeOf(setting);
    if (scope == Scope::Table) {
        if (setting == CellRows) t.rows = std::clamp(zQJComProc::SafeCLng(v), 0, kMaxRows);
        else TableState::Put(t.all, setting, v, seq);
        return;
    }
    // Row settings ignore the column index, column settings the row index.
    if (scope == Scope::Row) c1.reset();
    if (scope == Scope::Column) r1.reset();
    const auto range = [](TableIndex a, TableIndex b, int32_t limit) {
        int32_t lo = *a, hi = b ? *b : *a;
        if (lo > hi) std::swap(lo, hi);
        return std::pair{std::max(lo, 1), std::min(hi, limit)};
    };
    const int32_t cols = static_cast<int32_t>(t.widths.size());
    if (!r1 && !c1) {
        TableState::Put(t.all, setting, v, seq);
    } else if (!c1) {
        const auto [lo, hi] = range(r1, r2, kMaxRows);
        for (int32_t r = lo; r <= hi; ++r) TableState::Put(TableState::Slot(t.byRow, r), setting, v, seq);
    } else if (!r1) {
        const auto [lo, hi] = range(c1, c2, scope == Scope::Column ? std::max(cols, 1) : cols);
        for (int32_t c = lo; c <= hi; ++c) TableState::Put(TableState::Slot(t.byCol, c), setting, v, seq);
    } else {
        const auto [rlo, rhi] = range(r1, r2, kMaxRows);
        const auto [clo, chi] = range(c1, c2, cols);
        if (static_cast<int64_t>(rhi - rlo + 1) * (chi - clo + 1) >= kBlockCells) {
            t.blocks.push_back({rlo, rhi, clo, chi, {setting, {v, seq}}});
            return;
        }
        // Most settings are of one cell: the value is kept, not copied.
        if (rlo == rhi && clo == chi) {
            t.cells.push_back({rlo, clo, {setting, {std::move(v), seq}}});
            return;
        }
        for (int32_t r = rlo; r <= rhi; ++r)
            for (int32_t c = clo; c <= chi; ++c) t.cells.push_back({r, c, {setting, {v, seq}}});
    }
}

Variant PrintRecorder::GetTableCell(int32_t setting, TableIndex r1, TableIndex c1) const
{
    if (!table_) return {};
    if (setting == CellRows) return Variant(table_->rows);
    const Variant v = table_->Get(setting, r1.value_or(1), c1.value_or(1));
    if (setting == CellText && v.IsEmpty()) return Variant(std::string());
    return v;
}

void PrintRecorder::EndTable()
{
    if (!table_) return;
    // Taken out first: a page break inside must not end the table again.
    std::unique_ptr<TableState> t = std::move(table_);
    lastTableCells_ = t->cells.size();
    if (Drawing()) DrawTable(*t);
}

// --- drawing -----------------------------------------------------------------

PrintRecorder::TableLayout::TableLayout(const TableState& t, double left, PrintFontCache& fontCache, PrintTexts& textCache)
    : rows(t.rows), cols(static_cast<int32_t>(t.widths.size())), fonts(fontCache), texts(textCache)
{
    if (rows <= 0 || cols <= 0) return;
    // A report draws table after table of one size on a thread: the room of
    // the last one is used again, not allocated and faulted in afresh.
    Spare& spare = SpareRoom();
    cells.swap(spare.cells);
    cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), Cell{});
    lines.swap(spare.lines);
    lines.clear();
    std::vector<Newest>& set = spare.set;
    Resolve(t, set);
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            if (!At(r, c).covered)
                LayOutCell(t, set[static_cast<size_t>(r - 1) * static_cast<size_t>(cols) + static_cast<size_t>(c - 1)], r,
                           c);
    if (set.capacity() > kSpareCells) std::vector<Newest>().swap(set);
    FitRowHeights(t);
    ruleAbove.assign(static_cast<size_t>(rows) + 1, 1);
    for (int32_t r = 1; r <= rows; ++r) ruleAbove[static_cast<size_t>(r)] = t.RuleAbove(r) ? 1 : 0;
    xs.assign(static_cast<size_t>(cols) + 1, left);
    for (int32_t c = 1; c <= cols; ++c) xs[static_cast<size_t>(c)] = X(c - 1) + t.widths[static_cast<size_t>(c) - 1];
}

PrintRecorder::TableLayout::~TableLayout()
{
    Spare& spare = SpareRoom();
    if (lines.capacity() > spare.lines.capacity() && lines.capacity() <= kSpareCells) spare.lines.swap(lines);
    if (cells.capacity() <= spare.cells.capacity() || cells.capacity() > kSpareCells) return;
    spare.cells.swap(cells);
}

PrintRecorder::TableLayout::Spare& PrintRecorder::TableLayout::SpareRoom()
{
    thread_local Spare spare;
    return spare;
}

int PrintRecorder::TableLayout::KindOf(int32_t setting)
{
    switch (setting) {
    case CellColSpan: return kColSpan;
    case CellRowSpan: return kRowSpan;
    case CellFontSize: return kFontSize;
    case CellFontBold: return kFontBold;
    case CellText: return kText;
    case CellAlign: return kAlign;
    case CellBackColor: return kBack;
    case CellForeColor: return kFore;
    default: return -1;
    }
}

// Every cell's settings at once, as TableState::Get finds them one by one:
// the newest of those given to the whole table, the cell's row, its
// column, a block holding it and the cell itself.
void PrintRecorder::TableLayout::Resolve(const TableState& t, std::vector<Newest>& set) const
{
    const auto take = [](Newest& n, const TableState::Setting& s) {
        const int k = KindOf(s.id);
        if (k >= 0 && (!n[static_cast<size_t>(k)] || s.stamped.seq > n[static_cast<size_t>(k)]->seq))
            n[static_cast<size_t>(k)] = &s.stamped;
    };
    Newest whole{};
    for (const TableState::Setting& s : t.all) take(whole, s);
    set.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), whole);
    const auto at = [&](int32_t r, int32_t c) -> Newest& {
        return set[static_cast<size_t>(r - 1) * static_cast<size_t>(cols) + static_cast<size_t>(c - 1)];
    };
    for (int32_t r = 1; r <= rows; ++r)
        if (const TableState::Settings* row = TableState::At(t.byRow, r))
            for (const TableState::Setting& s : *row)
                for (int32_t c = 1; c <= cols; ++c) take(at(r, c), s);
    for (int32_t c = 1; c <= cols; ++c)
        if (const TableState::Settings* col = TableState::At(t.byCol, c))
            for (const TableState::Setting& s : *col)
                for (int32_t r = 1; r <= rows; ++r) take(at(r, c), s);
    for (const TableState::Block& b : t.blocks)
        for (int32_t r = std::max(b.row1, 1); r <= std::min(b.row2, rows); ++r)
            for (int32_t c = std::max(b.col1, 1); c <= std::min(b.col2, cols); ++c) take(at(r, c), b.setting);
    for (const TableState::CellSetting& s : t.cells)
        if (s.row >= 1 && s.row <= rows && s.col >= 1 && s.col <= cols) take(at(s.row, s.col), s.setting);
}

template <class Turn>
double PrintRecorder::TableLayout::Number(int kind, const TableState::Stamped* setting, Turn turn)
{
    Turned& t = turned[static_cast<size_t>(kind)];
    if (!t.known || t.from != setting) {
        t.number = turn(TableState::ValueOf(setting));
        t.from = setting;
        t.known = true;
    }
    return t.number;
}

// The cell's span (it covers the cells it spans), font, colours, alignment
// and lines of text.
void PrintRecorder::TableLayout::LayOutCell(const TableState& t, const Newest& set, int32_t r, int32_t c)
{
    Cell& cell = At(r, c);
    const auto number = [](const Variant& v) { return zQJComProc::SafeCDbl(v); };
    const auto whole = [](const Variant& v) { return static_cast<double>(zQJComProc::SafeCLng(v)); };
    cell.colSpan = std::clamp(static_cast<int32_t>(Number(kColSpan, set[kColSpan], number)), 1, cols - c + 1);
    cell.rowSpan = std::clamp(static_cast<int32_t>(Number(kRowSpan, set[kRowSpan], number)), 1, rows - r + 1);
    for (int32_t rr = r; rr < r + cell.rowSpan; ++rr)
        for (int32_t cc = c; cc < c + cell.colSpan; ++cc)
            if (rr != r || cc != c) At(rr, cc).covered = true;
    cell.align = static_cast<int32_t>(Number(kAlign, set[kAlign], whole));
    if (set[kBack] && !set[kBack]->value.IsEmpty()) cell.back = zQJComProc::SafeCLng(set[kBack]->value);
    if (set[kFore] && !set[kFore]->value.IsEmpty()) cell.fore = zQJComProc::SafeCLng(set[kFore]->value);
    cell.font = &FontOf(t, set);
    cell.lineHeight = cell.font->LineHeight();
    const Variant& value = TableState::ValueOf(set[kText]);
    if (value.GetKind() == Variant::Kind::Text) {
        if (!value.AsText().empty()) WrapCellLines(t, r, c, value.AsText());
        return;
    }
    const std::string text = TextOf(value);
    if (!text.empty()) WrapCellLines(t, r, c, text);
}

// The table's font in the cell's size and weight, where set.
PrintFontCache::Made& PrintRecorder::TableLayout::FontOf(const TableState& t, const Newest& set)
{
    const double given = Number(kFontSize, set[kFontSize], [](const Variant& v) { return zQJComProc::SafeCDbl(v); });
    const double size = given > 0 && std::isfinite(given) ? given : t.font.Size;
    const int bold = static_cast<int>(Number(kFontBold, set[kFontBold], [](const Variant& v) {
        return v.IsEmpty() ? -1.0 : zQJComProc::SafeCBool(v) ? 1.0 : 0.0;
    }));
    for (const Face& face : faces)
        if (face.size == size && face.bold == bold) return *face.made;
    PrintFont f = t.font;
    f.Size = size;
    if (bold >= 0) f.Bold = bold == 1;
    PrintFontCache::Made& made = fonts.Get(f);
    faces.push_back(Face{size, bold, &made});
    return made;
}

// A line that would run past its cell's edge goes on over further lines
// within the cell's insets; a line that fits stays as it is.
void PrintRecorder::TableLayout::WrapCellLines(const TableState& t, int32_t r, int32_t c, std::string_view text)
{
    Cell& cell = At(r, c);
    double width = 0;
    for (int32_t cc = c; cc < c + cell.colSpan; ++cc) width += t.widths[static_cast<size_t>(cc) - 1];
    const bool centred = cell.align % 3 == 1;
    const double room = width - (centred ? 0.0 : kPadX);
    const double inner = width - 2 * kPadX;
    cell.first = static_cast<uint32_t>(lines.size());
    // A text without a line break is the one line it is, shared with every
    // other cell of the same text, and measured once a font.
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        PrintTexts::Entry& one = texts.Find(text);
        if (one.measuredIn != cell.font->Serial()) {
            std::tie(one.width, one.ink) = cell.font->WidthAndInk(one.text);
            one.measuredIn = cell.font->Serial();
        }
        PlaceLine(cell, one.text, one.width, one.ink, room, inner);
        return;
    }
    for (QString& line : SplitCellLines(text)) {
        const auto [w, ink] = cell.font->WidthAndInk(line);
        PlaceLine(cell, Own(std::move(line)), w, ink, room, inner);
    }
}

// The line as it is where it fits its room, else wrapped within the inner
// width; the line must outlive the layout.
void PrintRecorder::TableLayout::PlaceLine(Cell& cell, const QString& line, double width, const QRectF& ink,
                                           double room, double inner)
{
    if (inner <= 0 || width <= room + 0.5) {
        lines.push_back(Line{&line, width, ink});
        ++cell.count;
        return;
    }
    for (QString& part : WrapLine(*cell.font, line, inner)) {
        const auto [partW, partInk] = cell.font->WidthAndInk(part);
        lines.push_back(Line{&Own(std::move(part)), partW, partInk});
        ++cell.count;
    }
}

const QString& PrintRecorder::TableLayout::Own(QString line)
{
    own.push_back(std::move(line));
    return own.back();
}

// A row's height is the one set for it, else the tallest text among its
// one-row cells (at least a line of the table's font) with padding.
void PrintRecorder::TableLayout::FitRowHeights(const TableState& t)
{
    heights.assign(static_cast<size_t>(rows) + 1, 0.0);
    const double tableLine = fonts.Get(t.font).LineHeight();
    for (int32_t r = 1; r <= rows; ++r) {
        const double h = t.Num(CellRowHeight, r, 0);
        if (h > 0 && std::isfinite(h)) {
            heights[static_cast<size_t>(r)] = GrownHeight(r, h);
            continue;
        }
        double fit = tableLine;
        for (int32_t c = 1; c <= cols; ++c) {
            const Cell& cell = At(r, c);
            if (cell.covered || cell.rowSpan > 1) continue;
            fit = std::max(fit, static_cast<double>(std::max<uint32_t>(cell.count, 1)) * cell.lineHeight);
        }
        heights[static_cast<size_t>(r)] = fit + 2 * kPadY;
    }
}

// A row of a set height grows where a cell's lines need more room than it
// gives, keeping the room a single line had around it.
double PrintRecorder::TableLayout::GrownHeight(int32_t r, double h) const
{
    double grown = h;
    for (int32_t c = 1; c <= cols; ++c) {
        const Cell& cell = At(r, c);
        if (cell.covered || cell.rowSpan > 1 || cell.count < 2) continue;
        const double block = static_cast<double>(cell.count) * cell.lineHeight;
        if (block > h + 0.5) grown = std::max(grown, block + std::max(0.0, h - cell.lineHeight));
    }
    return grown;
}

void PrintRecorder::DrawTable(TableState& t)
{
    const double indent = t.Num(CellIndent, 0, 0);
    const TableLayout lay(t, LeftLimit() + (std::isfinite(indent) ? indent : 0.0), fonts_, texts_);
    if (lay.rows <= 0 || lay.cols <= 0) return;
    // Rows that would cross the bottom margin go on to a new page; a row at
    // the top of a page stays there, however tall.
    double y = std::max(std::isfinite(look_.y) ? look_.y : 0.0, TopLimit());
    int32_t first = 1;
    double y0 = y;
    for (int32_t r = 1; r <= lay.rows; ++r) {
        const double h = lay.Height(r);
        if (y + h > BottomLimit() && y > TopLimit()) {
            if (r > first) DrawTableRows(t, lay, first, r - 1, y0);
            BreakPage();
            first = r;
            y0 = y = TopLimit();
        }
        y += h;
    }
    look_.y = DrawTableRows(t, lay, first, lay.rows, y0);
    look_.x = LeftLimit();
}

// Rows first..last stand on this page from y0 down; answers their bottom.
double PrintRecorder::DrawTableRows(const TableState& t, const TableLayout& lay, int32_t first, int32_t last, double y0)
{
    std::vector<double> ys(static_cast<size_t>(last - first) + 2);  // ys[r - first]: top of row r
    ys[0] = y0;
    for (int32_t r = first; r <= last; ++r)
        ys[static_cast<size_t>(r - first) + 1] = ys[static_cast<size_t>(r - first)] + lay.Height(r);
    const auto yTop = [&](int32_t r) { return ys[static_cast<size_t>(r - first)]; };
    for (int32_t r = first; r <= last; ++r) {
        for (int32_t c = 1; c <= lay.cols; ++c) {
            const TableLayout::Cell& cell = lay.At(r, c);
            if (cell.covered) continue;  // also when its span began on an earlier page
            const int32_t r2 = std::min(r + cell.rowSpan - 1, last);
            const QRectF rect(QPointF(lay.X(c - 1), yTop(r)), QPointF(lay.X(c + cell.colSpan - 1), yTop(r2 + 1)));
            DrawTableCell(t, lay, r, c, rect);
        }
    }
    if (look_.tableBorder != 0) {
        QPen thinPen(Qt::black, kThinRule);
        thinPen.setCapStyle(Qt::SquareCap);
        for (const auto& l : lay.ThinBorders(first, last, ys))
            AddOp(PrintOps::Line{QLineF(l[0], l[1], l[2], l[3]), thinPen});
    }
    DrawTableRules(t, lay, first, last, ys);
    return ys.back();
}

namespace {

// The borders a table's rows were last gathered for on this thread, with
// what they depend on: the rows, the column edges, the rows' tops, the
// cells' spans and the thin rules between rows.
struct KeptBorders {
    int32_t first = 0, last = 0;
    std::vector<double> xs, ys;
    std::vector<int32_t> spans;
    std::vector<char> ruleAbove;
    std::vector<std::array<double, 4>> lines;
};

// Bit for bit, so that a -0 is not taken for a 0.
bool SameNumbers(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

// A report draws table after table of one frame on a thread, and most of
// its pages have the same cells spanned: their borders are the last ones.
const std::vector<PrintRecorder::TableLayout::Border>& PrintRecorder::TableLayout::ThinBorders(
    int32_t first, int32_t last, const std::vector<double>& ys) const
{
    thread_local KeptBorders kept;
    thread_local std::vector<int32_t> spans;
    // A rare huge table's borders are not kept for the thread's life.
    if (kept.lines.capacity() > 4 * kSpareCells) kept = KeptBorders{};
    spans.clear();
    for (int32_t r = first; r <= last; ++r) {
        for (int32_t c = 1; c <= cols; ++c) {
            const Cell& cell = At(r, c);
            spans.push_back(cell.covered ? -1 : std::min(r + cell.rowSpan - 1, last) - r);
            spans.push_back(cell.covered ? -1 : cell.colSpan);
        }
    }
    const auto rulesFrom = ruleAbove.begin() + first;
    const auto rulesTo = ruleAbove.begin() + std::min(last + 1, rows) + 1;
    const bool same = kept.first == first && kept.last == last && SameNumbers(kept.xs, xs) && SameNumbers(kept.ys, ys) &&
                      kept.spans == spans && std::equal(rulesFrom, rulesTo, kept.ruleAbove.begin(), kept.ruleAbove.end());
    if (same) return kept.lines;
    GatherBorders(first, last, ys, kept.lines);
    kept.first = first;
    kept.last = last;
    kept.xs = xs;
    kept.ys = ys;
    kept.spans.swap(spans);
    kept.ruleAbove.assign(rulesFrom, rulesTo);
    return kept.lines;
}

// Cell borders, each drawn once, in order. A border starts on a column's
// edge: gathered edge by edge and sorted within an edge, they come out as
// one sort of them all would give them, at a fraction of its cost. Edges
// closer than a thousandth of a twip share a group.
void PrintRecorder::TableLayout::GatherBorders(int32_t first, int32_t last, const std::vector<double>& ys,
                                               std::vector<Border>& out) const
{
    const auto yTop = [&](int32_t r) { return ys[static_cast<size_t>(r - first)]; };
    std::vector<int32_t> group(static_cast<size_t>(cols) + 1, 0);
    for (int32_t k = 1; k <= cols; ++k)
        group[static_cast<size_t>(k)] = X(k) - X(k - 1) < 1e-3 ? group[static_cast<size_t>(k) - 1] : k;
    // The borders' room is the thread's: a page's table has some thousand
    // borders, gathered afresh each page.
    thread_local std::vector<std::pair<int32_t, Border>> thin;
    thin.clear();
    thin.reserve(4 * static_cast<size_t>(last - first + 1) * static_cast<size_t>(cols));
    for (int32_t r = first; r <= last; ++r) {
        for (int32_t c = 1; c <= cols; ++c) {
            const Cell& cell = At(r, c);
            if (cell.covered) continue;
            const int32_t r2 = std::min(r + cell.rowSpan - 1, last);
            const double l = X(c - 1), rt = X(c + cell.colSpan - 1), tp = yTop(r), b = yTop(r2 + 1);
            const int32_t gl = group[static_cast<size_t>(c) - 1];
            const int32_t gr = group[static_cast<size_t>(c + cell.colSpan) - 1];
            if (r == first || RuleAbove(r)) thin.push_back({gl, {l, tp, rt, tp}});
            if (r2 == last || RuleAbove(r2 + 1)) thin.push_back({gl, {l, b, rt, b}});
            thin.push_back({gl, {l, tp, l, b}});
            thin.push_back({gr, {rt, tp, rt, b}});
        }
    }
    std::vector<size_t> starts(group.size() + 1, 0);
    for (const auto& e : thin) ++starts[static_cast<size_t>(e.first) + 1];
    for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    out.resize(thin.size());
    {
        std::vector<size_t> at(starts.begin(), starts.end() - 1);
        for (const auto& e : thin) out[at[static_cast<size_t>(e.first)]++] = e.second;
    }
    for (size_t k = 0; k + 1 < starts.size(); ++k)
        SortBorders(out.begin() + static_cast<std::ptrdiff_t>(starts[k]),
                    out.begin() + static_cast<std::ptrdiff_t>(starts[k + 1]));
    out.erase(std::unique(out.begin(), out.end()), out.end());
    if (thin.capacity() > 4 * kSpareCells) std::vector<std::pair<int32_t, Border>>().swap(thin);
}

// The cell's background and its lines of text, centred as a block.
void PrintRecorder::DrawTableCell(const TableState& t, const TableLayout& lay, int32_t r, int32_t c, const QRectF& rect)
{
    const TableLayout::Cell& cell = lay.At(r, c);
    if (cell.back) AddOp(PrintOps::Rect{rect, QPen(Qt::NoPen), QBrush(VSColor(*cell.back))});
    if (cell.count == 0 || !(rect.width() > 0)) return;
    const QColor color = VSColor(cell.fore.value_or(t.color));
    const int32_t align = cell.align % 3;
    const double blockH = static_cast<double>(cell.count) * cell.lineHeight;
    const double ty = rect.top() + (rect.height() - blockH) / 2.0;
    for (uint32_t k = 0; k < cell.count; ++k) {
        const TableLayout::Line& line = lay.LineOf(cell, k);
        const double w = line.width;
        const double tx = align == 2   ? rect.right() - kPadX - w
                          : align == 1 ? rect.left() + (rect.width() - w) / 2.0
                                       : rect.left() + kPadX;
        AddText(*cell.font, color, QPointF(tx, ty + static_cast<double>(k) * cell.lineHeight), QPointF(0, 0),
                *line.text, 0, rect, &line.ink);
    }
}

// The rules set for rows and columns, over the rows on this page; ys as in
// DrawTableRows.
void PrintRecorder::DrawTableRules(const TableState& t, const TableLayout& lay, int32_t first, int32_t last,
                               const std::vector<double>& ys)
{
    const auto rule = [&](double width, QLineF line) {
        if (!(width > 0) || !std::isfinite(width)) return;
        QPen pen(Qt::black, std::max(width, kThinRule));
        pen.setCapStyle(Qt::SquareCap);
        AddOp(PrintOps::Line{line, pen});
    };
    const auto yTop = [&](int32_t r) { return ys[static_cast<size_t>(r - first)]; };
    const double left = lay.X(0), right = lay.X(lay.cols), top = ys.front(), bottom = ys.back();
    for (int32_t r = first; r <= last; ++r) {
        rule(t.Num(CellRuleAbove, r, 0), QLineF(left, yTop(r), right, yTop(r)));
        rule(t.Num(CellRuleBelow, r, 0), QLineF(left, yTop(r + 1), right, yTop(r + 1)));
    }
    for (int32_t c = 1; c <= lay.cols; ++c) {
        rule(t.Num(CellRuleLeft, 0, c), QLineF(lay.X(c - 1), top, lay.X(c - 1), bottom));
        rule(t.Num(CellRuleRight, 0, c), QLineF(lay.X(c), top, lay.X(c), bottom));
    }
}
