#include "modNale.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Fault.h"
#include "Fp.h"
#include "zQJCADProc.h"

namespace modNale {
namespace {

// Upper-cases ASCII and full-width letters byte for byte, so that positions
// in the folded text are positions in the source.
std::string FoldInPlace(std::string_view s)
{
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 0x20);
        else if (c == 0xEF && i + 2 < out.size() && static_cast<unsigned char>(out[i + 1]) == 0xBD) {
            auto& c3 = reinterpret_cast<unsigned char&>(out[i + 2]);
            if (c3 >= 0x81 && c3 <= 0x9A) {  // U+FF41..FF5A -> U+FF21..FF3A
                out[i + 1] = static_cast<char>(0xBC);
                c3 = static_cast<unsigned char>(c3 + 0x20);
            }
        }
    }
    return out;
}

} // namespace

int32_t SplitStr(std::string_view source, std::string_view delimiter, std::vector<std::string>& parts)
{
    parts.clear();
    if (source.empty() || delimiter.empty()) {
        parts.emplace_back(source);
        return 0;
    }
    const std::string hay = FoldInPlace(source);
    const std::string needle = FoldInPlace(delimiter);
    size_t from = 0;
    for (;;) {
        const size_t p = hay.find(needle, from);
        if (p == std::string::npos) break;
        parts.emplace_back(source.substr(from, p - from));
        from = p + needle.size();
    }
    parts.emplace_back(source.substr(from));
    return static_cast<int32_t>(parts.size()) - 1;
}

double LineAngle(const SegmentRecord& seg) { return zQJCADProc::GetLineAngle(seg.First(), seg.Second()); }

double LineLength(const SegmentRecord& seg)
{
    try {
        return zQJCADProc::GetPointDistance(seg.First(), seg.Second());
    } catch (const ArithmeticFault&) {
        return 0.0;
    }
}

PointRecord LineMidPoint(const SegmentRecord& seg) { return zQJCADProc::GetMidPoint(seg.First(), seg.Second()); }

PointRecord GetPointOnLine(const PointRecord& p, const PointRecord& q, double distance)
{
    SegmentRecord seg{p.X, p.Y, q.X, q.Y};
    const double a = LineAngle(seg);
    zQJCADProc::RotateLine(p, -a, seg, 0.01);
    seg.X1 = Fp::Add(seg.X1, distance);
    zQJCADProc::RotateLine(p, a, seg, 0.01);
    return seg.First();
}

void InsertSortDbl(int32_t n, List1<double>& a)
{
    a[0] = -1.79769313486231E+308;
    for (int32_t i = 2; i <= n; ++i) {
        const double v = a[i];
        int32_t j = i - 1;
        while (j >= 1 && a[j] > v) {
            a[j + 1] = a[j];
            --j;
        }
        a[j + 1] = v;
    }
}

void QuickSortDbl(List1<double>& a)
{
    const int32_t n = a.Count();
    // Pending ranges, slots 1 to 32; the larger part is always the one
    // pushed, so 32 are enough for any list that fits in memory.
    std::array<int32_t, 33> stackLo{};
    std::array<int32_t, 33> stackHi{};
    int32_t sp = 1;
    int32_t lo = 1;
    int32_t hi = n;
    for (;;) {
        if (hi - lo <= 10) {
            if (sp == 1) {
                InsertSortDbl(n, a);
                return;
            }
            --sp;
            lo = stackLo[static_cast<size_t>(sp)];
            hi = stackHi[static_cast<size_t>(sp)];
        }
        const double v = a[static_cast<int32_t>(Fp::RoundHalfEven((lo + hi) / 2.0))];
        int32_t i = lo;
        int32_t j = hi;
        for (;;) {
            while (a[i] < v) ++i;
            while (v < a[j]) --j;
            if (i >= j) break;
            std::swap(a[i], a[j]);
            ++i;
            --j;
        }
        if (i - lo > hi - j) {
            if (i - lo > 10) {
                stackLo.at(static_cast<size_t>(sp)) = lo;
                stackHi.at(static_cast<size_t>(sp)) = i - 1;
                ++sp;
            }
            lo = j + 1;
        } else {
            if (hi - j > 10) {
                stackLo.at(static_cast<size_t>(sp)) = j + 1;
                stackHi.at(static_cast<size_t>(sp)) = hi;
                ++sp;
            }
            hi = i - 1;
        }
    }
}

void KillFile(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path p(path);
    if (std::filesystem::is_directory(p, ec)) return;
    std::filesystem::remove(p, ec);
}

bool CopyFileSafe(const std::string& source, const std::string& target)
{
    std::error_code ec;
    const bool ok = std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
    return ok && !ec;
}

void IncLng(int32_t& counter)
{
    if (counter == std::numeric_limits<int32_t>::max()) throw ArithmeticFault(ArithmeticFault::Overflow);
    ++counter;
}

void AddLngItem(int32_t& counter, List1<int32_t>& list, int32_t value)
{
    IncLng(counter);
    list.Resize(counter);
    list[counter] = value;
}

} // namespace modNale
