#include "HoleExclude.h"

#include <vector>

#include "common/Text.h"

namespace HoleExclude {
namespace {

struct Item {
    std::size_t begin;  // first character of the item
    std::size_t end;    // one past its "," (or the end of the list)
    std::string text;   // trimmed
};

std::vector<Item> Items(std::string_view list)
{
    std::vector<Item> items;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t stop = comma == std::string_view::npos ? list.size() : comma;
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma + 1;
        items.push_back({start, end, Text::Trim(list.substr(start, stop - start))});
        start = end;
    }
    return items;
}

std::string Key(std::string_view dia) { return Text::Trim(dia); }

} // namespace

bool Contains(std::string_view list, std::string_view dia)
{
    const std::string key = Key(dia);
    if (key.empty()) return false;
    for (const Item& item : Items(list))
        if (item.text == key) return true;
    return false;
}

std::string Remove(std::string_view list, std::string_view dia)
{
    const std::string key = Key(dia);
    if (key.empty()) return std::string(list);
    std::string out;
    for (const Item& item : Items(list))
        if (item.text != key) out.append(list.substr(item.begin, item.end - item.begin));
    return out;
}

std::string Append(std::string_view list, std::string_view dia)
{
    const std::string key = Key(dia);
    std::string out(list);
    if (key.empty() || Contains(list, key)) return out;
    return AppendAgain(list, key);
}

std::string AppendAgain(std::string_view list, std::string_view dia)
{
    const std::string key = Key(dia);
    std::string out(list);
    if (key.empty()) return out;
    // A list written without its last "," still gets one between the items.
    if (!out.empty() && out.back() != ',') out += ',';
    return out + key + ",";
}

} // namespace HoleExclude
