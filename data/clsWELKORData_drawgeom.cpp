// Plan geometry of the store's drawing members that needs no figure object.
#include "clsWELKORData.h"

#include "common/Fp.h"
#include "common/NumText.h"
#include "common/modNale.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"

namespace {

constexpr double kOnLineTol = 0.001;
constexpr double kExtension = 200.0;

PointRecord Corner(const std::array<double, 8>& outline, int k) { return {outline[2 * k], outline[2 * k + 1]}; }

bool OnSegment(const PointRecord& p, const PointRecord& a, const PointRecord& b)
{
    bool inBox = false;
    return zQJCADProc::ChkPointOnLine(p, a, b, kOnLineTol, inBox) && inBox;
}

} // namespace

void clsWELKORData::IntersectGirderLine(const std::array<double, 4>& planLine, const std::array<double, 8>& outline,
                                        uint8_t pinSide, List1<SegmentRecord>& rLines, int32_t& rlngCount)
{
    rLines.Clear();
    rlngCount = 0;
    PointRecord apex;
    if (pinSide == 1) apex = {planLine[2], planLine[3]};
    else if (pinSide == 2) apex = {planLine[0], planLine[1]};
    else return;

    const PointRecord p0 = Corner(outline, 0), p1 = Corner(outline, 1);
    const PointRecord p2 = Corner(outline, 2), p3 = Corner(outline, 3);
    // The end side the apex sits on, and the corners its long sides run to.
    PointRecord a, b, towardsA, towardsB;
    if (OnSegment(apex, p0, p1)) {
        a = p0, b = p1, towardsA = p3, towardsB = p2;
    } else if (OnSegment(apex, p2, p3)) {
        a = p2, b = p3, towardsA = p1, towardsB = p0;
    } else {
        return;
    }
    const double w = zQJCADProc::GetPointDistance(a, b);
    const PointRecord qa = modNale::GetPointOnLine(a, towardsA, w);
    const PointRecord qb = modNale::GetPointOnLine(b, towardsB, w);
    rLines.Add(SegmentRecord{apex.X, apex.Y, qa.X, qa.Y});
    rLines.Add(SegmentRecord{apex.X, apex.Y, qb.X, qb.Y});
    rlngCount = 2;
}

void clsWELKORData::ExtendGirderLine(const std::array<double, 4>& line, std::array<double, 4>& rLine)
{
    SegmentRecord seg{line[0], line[1], line[2], line[3]};
    const double angle = modNale::LineAngle(seg);
    zQJCADProc::RotateLineOrigin(-angle, seg);
    seg.X1 = Fp::Sub(seg.X1, kExtension);
    seg.X2 = Fp::Add(seg.X2, kExtension);
    zQJCADProc::RotateLineOrigin(angle, seg);
    rLine = {seg.X1, seg.Y1, seg.X2, seg.Y2};
}

void clsWELKORData::GetSleeveCoordLists(int32_t& rlngCount1, List1<std::string>& rTexts1, List1<double>& rValues1,
                                        int32_t& rlngCount2, List1<std::string>& rTexts2, List1<double>& rValues2,
                                        int32_t& rlngCount3, List1<std::string>& rTexts3,
                                        List1<double>& rValues3) const
{
    List1<double> dias, henshin, spare;
    for (const SleeveRecord& s : sleeves_) {
        dias.Add(s.Dia);
        henshin.Add(s.Henshin);
        spare.Add(s.SpareDbl);
    }
    zQJComProc::SortUniqueDbl(dias, 0.0);
    zQJComProc::SortUniqueDbl(henshin, 0.0);
    zQJComProc::SortUniqueDbl(spare, 0.0);

    const auto put = [](double v, List1<std::string>& texts, List1<double>& values) {
        texts.Add(NumText::FromDouble(v));
        values.Add(v);
    };
    rTexts1.Clear(), rValues1.Clear(), rTexts2.Clear(), rValues2.Clear(), rTexts3.Clear(), rValues3.Clear();
    for (double v : dias)
        if (v > 0) put(v, rTexts1, rValues1);
    for (int32_t k = henshin.Count(); k >= 1; --k)
        if (henshin[k] < 0) put(henshin[k], rTexts2, rValues2);
    for (int32_t k = spare.Count(); k >= 1; --k) put(spare[k], rTexts3, rValues3);
    rlngCount1 = rValues1.Count();
    rlngCount2 = rValues2.Count();
    rlngCount3 = rValues3.Count();
}
