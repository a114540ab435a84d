// Table rules joined where they continue one another (PdfContent.h).
#include <bit>
#include <cstdint>

#include "PdfContent.h"

namespace PdfContent {

namespace {

// Where a rule starts, by its direction (1 across, 2 down, 0 neither), the
// line it lies on and its place along that line; -0 is 0.
struct Start {
    int direction = 0;
    uint64_t line = 0, at = 0;
    bool operator==(const Start&) const = default;
};

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v + 0.0); }

Start StartOf(const QLineF& l)
{
    if (l.y1() == l.y2() && l.x1() <= l.x2()) return {1, Bits(l.y1()), Bits(l.x1())};
    if (l.x1() == l.x2() && l.y1() <= l.y2()) return {2, Bits(l.x1()), Bits(l.y1())};
    return {};
}

// Where the rule ends, as the start of one that would continue it.
Start EndOf(const QLineF& l, int direction)
{
    return direction == 1 ? Start{1, Bits(l.y2()), Bits(l.x2())} : Start{2, Bits(l.x2()), Bits(l.y2())};
}

// The rules by where they start, each start with its rules in the order
// given; kept by the thread, as a page has hundreds of rules.
class Starts {
public:
    void Fill(const std::vector<QLineF>& lines)
    {
        size_t size = 16;
        while (size < 2 * lines.size()) size *= 2;
        slots_.assign(size, Slot{});
        next_.assign(lines.size(), -1);
        for (size_t i = lines.size(); i-- > 0;) {
            const Start s = StartOf(lines[i]);
            if (s.direction == 0) continue;
            Slot& slot = Find(s);
            slot.start = s;
            next_[i] = slot.first;
            slot.first = static_cast<int32_t>(i);
        }
    }
    // The first rule starting there that is not yet used, or -1.
    int32_t FirstUnused(const Start& s, const std::vector<char>& used)
    {
        Slot& slot = Find(s);
        while (slot.first >= 0 && used[static_cast<size_t>(slot.first)]) slot.first = next_[static_cast<size_t>(slot.first)];
        return slot.first;
    }

private:
    struct Slot {
        Start start;  // direction 0: an empty slot
        int32_t first = -1;
    };
    // A number's bits end in zeros (whole twips): every bit of both
    // places is stirred into the low ones.
    static uint64_t Stir(uint64_t h)
    {
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }
    static uint64_t Hash(const Start& s) { return Stir(s.line ^ Stir(s.at + static_cast<uint64_t>(s.direction))); }
    Slot& Find(const Start& s)
    {
        const size_t mask = slots_.size() - 1;
        for (size_t k = Hash(s) & mask;; k = (k + 1) & mask)
            if (slots_[k].start.direction == 0 || slots_[k].start == s) return slots_[k];
    }
    std::vector<Slot> slots_;
    std::vector<int32_t> next_;  // the next rule of the same start
};

} // namespace

std::vector<QLineF> JoinedRules(const std::vector<QLineF>& lines)
{
    thread_local Starts starts;
    thread_local std::vector<char> used;
    starts.Fill(lines);
    used.assign(lines.size(), 0);
    std::vector<QLineF> out;
    out.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (used[i]) continue;
        used[i] = 1;
        QLineF cur = lines[i];
        // Every rule before this one is used by now: the first unused one
        // of a start is the first later one.
        const int d = StartOf(cur).direction;
        while (d != 0) {
            const int32_t k = starts.FirstUnused(EndOf(cur, d), used);
            if (k < 0) break;
            cur.setP2(lines[static_cast<size_t>(k)].p2());
            used[static_cast<size_t>(k)] = 1;
        }
        out.push_back(cur);
    }
    return out;
}

} // namespace PdfContent
