// Openings seen together with their neighbours on the same beam: the
// screening of further openings in the plastic zone of an end, and the pitch
// and clear-distance rules of neighbouring rings.
#include <algorithm>
#include <vector>

#include "data/modMain.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

// The half of the span next to a pinned end is not an end of the plastic rule.
bool InPinnedHalf(double Lo, double p, uint8_t pinMode)
{
    return (Lo / 2.0 <= p && pinMode == 1) || (Lo / 2.0 > p && pinMode == 2);
}

// One walk from an end: the first opening is free; on a steel beam the
// second is held back only when the two diameters together exceed 2/3 D, on
// an SRC beam always; every later one is held back.
struct Walk {
    bool src;
    double limit;
    int count = 0;
    double sum = 0.0;
    bool Visit(double dia)
    {
        ++count;
        if (count <= 2) sum += dia;
        if (count == 1) return false;
        if (count == 2) return src || sum > limit;
        return true;
    }
};

} // namespace

bool ChkMultiHole(bool vintSoseika, double vdblDrc, const CalcInput& in)
{
    if (in.HoleIndex == 0 || !vintSoseika) return true;
    const int32_t n = in.HoleDias.Count();
    if (n <= 1) return true;
    // An index beyond the lists names no opening of the beam.
    if (in.HoleIndex < 0 || in.HoleIndex > n || in.HoleIndex > in.HolePos.Count()) return true;

    const double Lo = in.Lo;
    const double D = in.Center.D;
    double Lp = 0.1 * Lo;
    if (in.IsSRC == 0) {
        if (2.0 * D > Lp) Lp = 2.0 * D;
    } else if (2.0 * vdblDrc > Lp) {
        Lp = 2.0 * vdblDrc;
    }

    const double p = in.HolePos[in.HoleIndex];
    if (InPinnedHalf(Lo, p, in.PinMode)) return true;
    const double t = std::min(Lo - p, p);
    if (t > Lp) return true;

    std::vector<bool> flagged(static_cast<std::size_t>(n) + 1, false);
    const bool src = in.IsSRC == 1;
    const double B = 2.0 / 3.0 * D;

    Walk fromStart{src, B};
    for (int32_t j = 1; j <= n; ++j) {
        const double pos = in.HolePos[j];
        if (InPinnedHalf(Lo, pos, in.PinMode) || !(pos <= Lp)) continue;
        flagged[static_cast<std::size_t>(j)] = fromStart.Visit(in.HoleDias[j]);
    }
    Walk fromFar{src, B};
    for (int32_t j = n; j >= 1; --j) {
        const double pos = in.HolePos[j];
        const bool farSide = !(Lo - pos >= pos);
        const double c = std::min(Lo - pos, pos);
        if (InPinnedHalf(Lo, pos, in.PinMode) || !farSide || !(c <= Lp)) continue;
        flagged[static_cast<std::size_t>(j)] = fromFar.Visit(in.HoleDias[j]);
    }
    return !flagged[static_cast<std::size_t>(in.HoleIndex)];
}

int32_t CheckHoleArrangement(bool /*vintSoseika*/, double /*vdblLo*/, uint8_t /*vbytPinMode*/, int32_t vintCount,
                             const List1<double>& positions, const List1<double>& /*dias*/,
                             const List1<std::string>& marks, List1<HoleArrangementEntry>& entries,
                             uint8_t vbytSRC, double vdblPitch, double vdblPitchSRC)
{
    entries.Clear();
    if (vintCount <= 1) return 0;
    const double factor = vbytSRC == 1 ? vdblPitchSRC : vdblPitch;
    const clsWelkor& catalogue = modMain::App().gobjWelkor;

    RingRecord next;
    bool nextFound = catalogue.GetDataByMark(marks[1], next) != 0;
    for (int32_t N = 1; N <= vintCount - 1; ++N) {
        const RingRecord ring = next;
        const bool found = nextFound;
        // Neighbours mostly carry the same ring: the catalogue is searched
        // again only for another mark.
        if (marks[N + 1] != marks[N]) nextFound = catalogue.GetDataByMark(marks[N + 1], next) != 0;
        if (!found || !nextFound) continue;

        const double mean = (ring.HoleDia + next.HoleDia) / 2.0;
        const double P = positions[N + 1] - positions[N];
        if (P < factor * mean) {
            entries.Add({N, 7});
            continue;
        }
        const double gap = P - ring.D3 / 2.0 - next.D3 / 2.0;
        if (gap < 50.0) entries.Add({N, 8});
    }
    return entries.Count();
}

} // namespace modWelkorCalc
