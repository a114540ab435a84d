#pragma once
// The trace lines of a check result. A line is kept as what it says (its
// label and the value or values it prints) and becomes "label=value" text
// only when it is read: a check writes some 125 lines per ring and nearly
// all of them are never read. The values are those at the moment the line
// was added; later changes to the record (rounding for display) do not
// reach them. Lines are numbered 1 to Count().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CalcTrace {
public:
    int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    bool Empty() const noexcept { return items_.empty(); }

    // Line i, 1 to Count(); 0 gives "" (the slot that holds no line). Any
    // other index throws std::out_of_range.
    std::string operator[](int32_t i) const;
    // Every line in order.
    std::vector<std::string> Lines() const;

    void Reserve(int32_t n) { items_.reserve(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    // A finished line, kept as its text.
    void AddLine(std::string_view line);
    // The label followed by the number text of the value. The label must live
    // as long as the program (a literal).
    void AddNumber(const char* label, double value) { items_.push_back({label, value, 0.0, 0, Kind::Number}); }
    // The label followed by the web rank as its text ("FA" to "FD").
    void AddRank(const char* label, uint8_t rank) { items_.push_back({label, static_cast<double>(rank), 0.0, 0, Kind::Rank}); }
    // The label followed by "from～to".
    void AddRange(const char* label, double from, double to)
    {
        items_.push_back({label, from, to, 0, Kind::Range});
    }

private:
    enum class Kind : uint8_t { Number, Rank, Range, Text };
    struct Item {
        const char* label;
        double a, b;
        uint32_t text;  // Text: index into texts_
        Kind kind;
    };
    void Append(std::string& out, const Item& item) const;

    std::vector<Item> items_;
    std::vector<std::string> texts_;  // lines added as text; rare
};
