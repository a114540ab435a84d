#pragma once
// The open table of a PrintRecorder (private to the engine's sources).
#include <QFont>
#include <QStringList>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "PrintRecorder.h"
#include "common/zQJComProc.h"

struct PrintRecorder::TableState {
    struct Stamped {
        Variant value;
        uint64_t seq = 0;
    };
    // A cell, row or column carries a handful of settings at most: a flat
    // list searched in place costs less than a tree of its own per cell.
    struct Setting {
        int32_t id = 0;
        Stamped stamped;
    };
    using Settings = std::vector<Setting>;
    // Rows and columns are numbered densely from 1 (at most some thousand
    // rows of a few dozen columns): lists by number, grown as settings come.
    using ByIndex = std::vector<Settings>;

    PrintFont font;
    int32_t color = 0;
    std::vector<double> widths;
    int32_t rows = 0;
    uint64_t seq = 0;
    Settings all;
    ByIndex byRow, byCol;
    // A setting of one cell, in the order given (a later one of the same
    // kind wins): one flat list rather than a list of each cell's own.
    struct CellSetting {
        int32_t row, col;
        Setting setting;
    };
    std::vector<CellSetting> cells;
    // A setting given to a block of many cells at once (a whole table's
    // font size, say) is kept once for the block rather than in each cell.
    struct Block {
        int32_t row1, row2, col1, col2;
        Setting setting;
    };
    std::vector<Block> blocks;

    static Settings& Slot(ByIndex& list, int32_t i)
    {
        const size_t at = static_cast<size_t>(i);
        if (list.size() <= at) list.resize(at + 1);
        return list[at];
    }
    static void Put(Settings& s, int32_t setting, const Variant& v, uint64_t seq)
    {
        for (Setting& e : s)
            if (e.id == setting) {
                e.stamped = Stamped{v, seq};
                return;
            }
        // Cells take a few settings each: room for them at once.
        if (s.empty()) s.reserve(4);
        s.push_back(Setting{setting, Stamped{v, seq}});
    }

    static const Stamped* Find(const Settings* s, int32_t setting)
    {
        if (!s) return nullptr;
        for (const Setting& e : *s)
            if (e.id == setting) return &e.stamped;
        return nullptr;
    }
    static const Settings* At(const ByIndex& list, int32_t i)
    {
        const size_t at = static_cast<size_t>(i);
        return at < list.size() ? &list[at] : nullptr;
    }
    // The newest setting of the kind given to the cell itself.
    const Stamped* CellFind(int32_t row, int32_t col, int32_t setting) const
    {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
            if (it->row == row && it->col == col && it->setting.id == setting) return &it->setting.stamped;
        return nullptr;
    }

    // The newest of the settings that cover (row, col); 0 ignores that
    // index. Empty when none does; valid until the next setting.
    const Variant& Get(int32_t setting, int32_t row, int32_t col) const
    {
        static const Variant kNone;
        const Stamped* best = Find(&all, setting);
        const auto consider = [&](const Stamped* s) {
            if (s && (!best || s->seq > best->seq)) best = s;
        };
        if (row > 0) consider(Find(At(byRow, row), setting));
        if (col > 0) consider(Find(At(byCol, col), setting));
        if (row > 0 && col > 0) {
            consider(CellFind(row, col, setting));
            for (const Block& b : blocks)
                if (b.setting.id == setting && row >= b.row1 && row <= b.row2 && col >= b.col1 && col <= b.col2)
                    consider(&b.setting.stamped);
        }
        return best ? best->value : kNone;
    }

    static const Variant& ValueOf(const Stamped* s)
    {
        static const Variant kNone;
        return s ? s->value : kNone;
    }
    static double NumOf(const Stamped* s) { return zQJComProc::SafeCDbl(ValueOf(s)); }

    double Num(int32_t setting, int32_t row, int32_t col) const
    {
        return zQJComProc::SafeCDbl(Get(setting, row, col));
    }

    // Whether a thin rule separates row r from the row above (the default).
    bool RuleAbove(int32_t r) const
    {
        const Variant& v = Get(CellRowRuleAbove, r, 0);
        return v.IsEmpty() || zQJComProc::SafeCBool(v);
    }
};

// The table as it will be drawn: every cell with its span, font, lines and
// colours, the height of every row and the edges of the columns. Each
// cell's settings are found once, for every cell together.
struct PrintRecorder::TableLayout {
    // A line of a cell's text, with its width and the box of its ink (a
    // cell's text is drawn in the cell's clip). The string is the
    // recorder's one of the text (PrintTexts) or one the layout keeps: a
    // cell holds no string of its own, so laying out and letting go of a
    // page's cells never touches the counts of strings other threads share.
    struct Line {
        const QString* text = nullptr;
        double width = 0;
        QRectF ink;
    };
    struct Cell {
        bool covered = false;  // inside the span of an earlier cell
        int32_t rowSpan = 1, colSpan = 1;
        int32_t align = 0;  // as set: 6 left, 7 centred, 8 right
        std::optional<int32_t> back, fore;  // colours where set
        PrintFontCache::Made* font = nullptr;
        double lineHeight = 0;
        uint32_t first = 0, count = 0;  // its lines among the layout's
    };

    // Columns start at left; an empty table has no rows or no columns.
    TableLayout(const TableState& t, double left, PrintFontCache& fonts, PrintTexts& texts);
    ~TableLayout();
    TableLayout(const TableLayout&) = delete;
    TableLayout& operator=(const TableLayout&) = delete;

    int32_t rows = 0, cols = 0;

    Cell& At(int32_t r, int32_t c)
    {
        return cells[static_cast<size_t>(r - 1) * static_cast<size_t>(cols) + static_cast<size_t>(c - 1)];
    }
    const Cell& At(int32_t r, int32_t c) const
    {
        return cells[static_cast<size_t>(r - 1) * static_cast<size_t>(cols) + static_cast<size_t>(c - 1)];
    }
    const Line& LineOf(const Cell& cell, uint32_t k) const { return lines[cell.first + k]; }
    double Height(int32_t r) const { return heights[static_cast<size_t>(r)]; }
    // The right edge of column c; X(0) is the table's left edge.
    double X(int32_t c) const { return xs[static_cast<size_t>(c)]; }
    // Whether a thin rule separates row r (1 to rows) from the row above.
    bool RuleAbove(int32_t r) const { return ruleAbove[static_cast<size_t>(r)] != 0; }
    // The cell borders of rows first..last as thin rules, each once, in
    // order; ys[r - first] the top of row r, ys.back() the bottom of last.
    // Valid until the thread lays out the next table's.
    using Border = std::array<double, 4>;  // x1, y1, x2, y2
    const std::vector<Border>& ThinBorders(int32_t first, int32_t last, const std::vector<double>& ys) const;

private:
    // The settings a cell reads, each the newest of its kind that covers it.
    enum Kind { kColSpan, kRowSpan, kFontSize, kFontBold, kText, kAlign, kBack, kFore, kKinds };
    using Newest = std::array<const TableState::Stamped*, kKinds>;
    // The thread's room for a layout's cells and their settings.
    struct Spare {
        std::vector<Cell> cells;
        std::vector<Newest> set;
        std::vector<Line> lines;
    };
    static Spare& SpareRoom();
    void GatherBorders(int32_t first, int32_t last, const std::vector<double>& ys, std::vector<Border>& out) const;
    static int KindOf(int32_t setting);
    void Resolve(const TableState& t, std::vector<Newest>& set) const;
    void LayOutCell(const TableState& t, const Newest& set, int32_t r, int32_t c);
    PrintFontCache::Made& FontOf(const TableState& t, const Newest& set);
    // The number the setting of a kind gives: cells side by side mostly
    // read the same one (a block's, a row's, the table's), turned into a
    // number once for the run of them.
    template <class Turn>
    double Number(int kind, const TableState::Stamped* setting, Turn turn);
    void WrapCellLines(const TableState& t, int32_t r, int32_t c, std::string_view text);
    void PlaceLine(Cell& cell, const QString& line, double width, const QRectF& ink, double room, double inner);
    const QString& Own(QString line);
    void FitRowHeights(const TableState& t);
    double GrownHeight(int32_t r, double h) const;

    PrintFontCache& fonts;
    PrintTexts& texts;
    // The table's font in the sizes and weights its cells ask for; a table
    // has only a few, and most cells take one of the first.
    struct Face {
        double size;
        int bold;  // -1 the table's own
        PrintFontCache::Made* made;
    };
    std::vector<Face> faces;
    struct Turned {
        bool known = false;
        const TableState::Stamped* from = nullptr;
        double number = 0;
    };
    std::array<Turned, kKinds> turned{};
    std::vector<Cell> cells;
    std::vector<Line> lines;  // every cell's, each cell's together
    std::deque<QString> own;  // lines no other holds: parts of wrapped or broken texts
    std::vector<double> heights;  // by row; [0] unused
    std::vector<char> ruleAbove;  // by row; [0] unused
    std::vector<double> xs;
};
