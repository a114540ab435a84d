// Table rules joined where they continue one another (PdfContent.h).
#include <algorithm>
#include <compare>

#include "PdfContent.h"

namespace PdfContent {

std::vector<QLineF> JoinedRules(const std::vector<QLineF>& lines)
{
    // Each rule by its direction, the line it lies on and its start;
    // kept by the thread, as a page has hundreds of rules.
    struct Start {
        int direction;
        double line, at;
        size_t index;
        auto operator<=>(const Start&) const = default;
    };
    const auto startOf = [](const QLineF& l, size_t i) {
        if (l.y1() == l.y2() && l.x1() <= l.x2()) return Start{1, l.y1(), l.x1(), i};
        if (l.x1() == l.x2() && l.y1() <= l.y2()) return Start{2, l.x1(), l.y1(), i};
        return Start{0, 0, 0, i};
    };
    thread_local std::vector<Start> starts;
    thread_local std::vector<char> used;
    starts.clear();
    for (size_t i = 0; i < lines.size(); ++i) starts.push_back(startOf(lines[i], i));
    std::sort(starts.begin(), starts.end());
    used.assign(lines.size(), 0);
    std::vector<QLineF> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (used[i]) continue;
        used[i] = 1;
        QLineF cur = lines[i];
        const int d = startOf(cur, i).direction;
        while (d != 0) {
            const Start from{d, d == 1 ? cur.y2() : cur.x2(), d == 1 ? cur.x2() : cur.y2(), i + 1};
            auto it = std::lower_bound(starts.begin(), starts.end(), from);
            while (it != starts.end() && it->direction == d && it->line == from.line && it->at == from.at &&
                   used[it->index])
                ++it;
            if (it == starts.end() || it->direction != d || it->line != from.line || it->at != from.at) break;
            cur.setP2(lines[it->index].p2());
            used[it->index] = 1;
        }
        out.push_back(cur);
    }
    return out;
}

} // namespace PdfContent
