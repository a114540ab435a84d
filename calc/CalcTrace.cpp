#include "CalcTrace.h"

#include <stdexcept>

#include "common/NumText.h"
#include "modWelkorCalc.h"

std::string CalcTrace::operator[](int32_t i) const
{
    if (i == 0) return {};
    if (i < 0 || i > Count()) throw std::out_of_range("CalcTrace: subscript out of range");
    std::string line;
    Append(line, items_[static_cast<std::size_t>(i - 1)]);
    return line;
}

std::vector<std::string> CalcTrace::Lines() const
{
    std::vector<std::string> lines(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) Append(lines[i], items_[i]);
    return lines;
}

void CalcTrace::AddLine(std::string_view line)
{
    texts_.emplace_back(line);
    items_.push_back({"", 0.0, 0.0, static_cast<uint32_t>(texts_.size() - 1), Kind::Text});
}

void CalcTrace::Append(std::string& out, const Item& item) const
{
    switch (item.kind) {
    case Kind::Number:
        out += item.label;
        NumText::AppendDouble(out, item.a);
        return;
    case Kind::Rank:
        out += item.label;
        out += modWelkorCalc::GetRankText(static_cast<uint8_t>(item.a));
        return;
    case Kind::Range:
        out += item.label;
        NumText::AppendDouble(out, item.a);
        out += "～";
        NumText::AppendDouble(out, item.b);
        return;
    case Kind::Text: out += texts_[item.text]; return;
    }
}
