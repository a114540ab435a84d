#include "CalcTrace.h"

#include <stdexcept>

#include "common/NumText.h"
#include "modWelkorCalc.h"

CalcTrace::Block& CalcTrace::Own()
{
    if (!lines_) lines_ = std::make_shared<Block>();
    else if (lines_.use_count() > 1) lines_ = std::make_shared<Block>(*lines_);
    return *lines_;
}

void CalcTrace::Reserve(int32_t n)
{
    if (n <= 0) return;
    Block& b = Own();
    b.items.reserve(b.items.size() + static_cast<std::size_t>(n));
}

void CalcTrace::AddLine(std::string_view line)
{
    Block& b = Own();
    b.texts.emplace_back(line);
    b.items.push_back({"", 0.0, static_cast<uint32_t>(b.texts.size() - 1), Kind::Text});
    ++b.count;
}

void CalcTrace::AddRange(const char* label, double from, double to)
{
    Block& b = Own();
    b.items.push_back({label, from, 0, Kind::RangeFrom});
    b.items.push_back({"～", to, 0, Kind::RangeTo});
    ++b.count;
}

std::string CalcTrace::operator[](int32_t i) const
{
    if (i == 0) return {};
    if (i < 0 || i > Count()) throw std::out_of_range("CalcTrace: subscript out of range");
    // Lines of one item each up to the first range; ranges are few and late.
    std::size_t k = 0;
    for (int32_t line = 1; line < i; ++line) k += lines_->items[k].kind == Kind::RangeFrom ? 2 : 1;
    std::string text;
    Append(text, k);
    return text;
}

std::vector<std::string> CalcTrace::Lines() const
{
    std::vector<std::string> lines(static_cast<std::size_t>(Count()));
    std::size_t k = 0;
    for (std::string& line : lines) k = Append(line, k);
    return lines;
}

std::size_t CalcTrace::Append(std::string& out, std::size_t k) const
{
    const Item& item = lines_->items[k];
    out += item.label;
    switch (item.kind) {
    case Kind::Number: NumText::AppendDouble(out, item.value); break;
    case Kind::Rank: out += modWelkorCalc::GetRankText(static_cast<uint8_t>(item.value)); break;
    case Kind::RangeFrom: {
        NumText::AppendDouble(out, item.value);
        const Item& to = lines_->items[k + 1];
        out += to.label;
        NumText::AppendDouble(out, to.value);
        return k + 2;
    }
    case Kind::RangeTo: break;  // read with its start
    case Kind::Text: out += lines_->texts[item.text]; break;
    }
    return k + 1;
}
