#pragma once
// The trace lines of a check result. A line is kept as what it says (its
// label and the value or values it prints) and becomes "label=value" text
// only when it is read: a check writes some 125 lines per ring and nearly
// all of them are never read. The values are those at the moment the line
// was added; later changes to the record (rounding for display) do not
// reach them. Lines are numbered 1 to Count().
//
// Copies share the lines until one of them adds a line, so copying a result
// (the candidate lists, the zone table and the reports do) copies no line.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CalcTrace {
public:
    int32_t Count() const noexcept { return lines_ ? lines_->count : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    // Line i, 1 to Count(); 0 gives "" (the slot that holds no line). Any
    // other index throws std::out_of_range.
    std::string operator[](int32_t i) const;
    // Every line in order.
    std::vector<std::string> Lines() const;

    // Room for n more lines.
    void Reserve(int32_t n);
    // A finished line, kept as its text.
    void AddLine(std::string_view line);
    // The label followed by the number text of the value. The label must live
    // as long as the program (a literal).
    void AddNumber(const char* label, double value) { Add({label, value, 0, Kind::Number}); }
    // The label followed by the web rank as its text ("FA" to "FD").
    void AddRank(const char* label, uint8_t rank) { Add({label, static_cast<double>(rank), 0, Kind::Rank}); }
    // The label followed by "from～to".
    void AddRange(const char* label, double from, double to);

private:
    // One item per line; a range line takes a second item for its end.
    enum class Kind : uint8_t { Number, Rank, RangeFrom, RangeTo, Text };
    struct Item {
        const char* label;
        double value;
        uint32_t text;  // Text: index into Lines::texts
        Kind kind;
    };
    struct Block {
        std::vector<Item> items;
        std::vector<std::string> texts;  // lines added as text; rare
        int32_t count = 0;
    };

    Block& Own();  // the lines of this trace alone, made or copied as needed
    void Add(const Item& item)
    {
        Block& b = lines_ && lines_.use_count() == 1 ? *lines_ : Own();
        b.items.push_back(item);
        ++b.count;
    }
    // Appends the line that starts at item k; answers the item after it.
    std::size_t Append(std::string& out, std::size_t k) const;

    std::shared_ptr<Block> lines_;
};
