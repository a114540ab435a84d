// Range texts that the check panel, the zone view and the reports show: no
// range of any list ends below its start. Such a range admits no position,
// and a text without another range reads "-".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EvaluateFixture.h"
#include "calc/ZoneTable.h"
#include "common/NumText.h"

namespace {

const std::string kTilde = "～";

// The parts "a～b" of a range text whose end b lies below its start a.
std::vector<std::string> ReversedParts(const std::string& text)
{
    std::vector<std::string> found;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find(" or ", from);
        if (to == std::string::npos) to = text.size();
        const std::string part = text.substr(from, to - from);
        const std::size_t t = part.find(kTilde);
        if (t != std::string::npos) {
            const auto a = NumText::Parse(part.substr(0, t));
            const auto b = NumText::Parse(part.substr(t + kTilde.size()));
            if (a && b && *b < *a) found.push_back(part);
        }
        from = to + 4;
    }
    return found;
}

// Lo 6000 with a start-end joint at Lt and an end member 500×200×10×16,
// the joint not considered; d 150 at E 200. With one end pinned the far
// limit of a range is Lo − Lh0 = 6000 − CeilUp(75 + 100) = 5825, which the
// position rules' start may pass.
class ReversedRanges : public EvaluateTest {
protected:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        Reference();
        GirderRecord g = Beam();
        g.SeriesLF = 3;
        g.SizeLF = "500*200*10*16";
        g.JointLF = 1;
        g.MemberLF = 1;
        g.JointUse = 0;
        store().SetGirder(g, true);
    }
    GirderRecord BeamWith(int pin, double lt)
    {
        GirderRecord b = Beam();
        b.Kata = static_cast<uint8_t>(pin);
        b.JointDisLF = lt;
        return b;
    }
};

TEST_F(ReversedRanges, NoListEndsARangeBelowItsStart)
{
    for (const int pin : {0, 1, 2}) {
        for (const double lt : {500.0, 1500.0, 2500.0}) {
            const GirderRecord b = BeamWith(pin, lt);
            for (const double lh : {300.0, 1000.0, 3000.0, 5700.0}) {
                SCOPED_TRACE(testing::Message() << "pin " << pin << " Lt " << lt << " Lh " << lh);
                SleeveRecord s = Opening(b.SlvIDs[1]);
                s.HolePos = lh;
                modDummy::HoleEvaluation ev;
                const int32_t n = modDummy::EvaluateHole(store(), b, s, false, 0, ev);
                ASSERT_GT(n, 0);
                const auto& e = std::as_const(ev);
                for (int32_t i = 1; i <= n; ++i) {
                    SCOPED_TRACE(e.Marks[i]);
                    EXPECT_EQ(ReversedParts(e.Results[i].RangeText), std::vector<std::string>{});
                    EXPECT_EQ(ReversedParts(e.ResultsOut[i].RangeText), std::vector<std::string>{});
                    EXPECT_EQ(ReversedParts(e.ResultsIn[i].RangeText), std::vector<std::string>{});
                }
            }
            // The zone view's table.
            List1<double> dias;
            ZoneTable zone;
            uint8_t rank = 0, rankOut = 0, rankIn = 0;
            double W = 0;
            int16_t lhNo = 0;
            modDummy::EvaluateGirderHoles(store(), b, dias, zone, rank, rankOut, rankIn, false, W, lhNo);
            ASSERT_GT(zone.Count(), 0);
            for (int32_t row = 1; row <= zone.Count(); ++row) {
                SCOPED_TRACE(zone.Mark[row]);
                EXPECT_EQ(ReversedParts(zone.RangeOut[row]), std::vector<std::string>{});
                EXPECT_EQ(ReversedParts(zone.RangeIn[row]), std::vector<std::string>{});
            }
        }
    }
}

// The beam of the report: 終端固定 (and 始端固定), Lt 1500, the opening at Lh
// 300. Every candidate fails its place (11, Lh_NG) and its range, 5953～5825
// from the fixed end for 150J and past 5825 for the others, reads "-" (it was
// "175～47" mirrored, "5953～5825" at the start end).
TEST_F(ReversedRanges, OpeningOfTheReportHasNoPlace)
{
    for (const int pin : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "pin " << pin);
        const GirderRecord b = BeamWith(pin, 1500);
        SleeveRecord s = Opening(b.SlvIDs[1]);
        s.HolePos = pin == 2 ? 300 : 3000;
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), b, s, false, 0, ev);
        ASSERT_EQ(n, 4);
        const auto& e = std::as_const(ev);
        EXPECT_FALSE(e.EndZone);
        for (int32_t i = 1; i <= n; ++i) {
            SCOPED_TRACE(e.Marks[i]);
            EXPECT_EQ(e.Codes[i], 11);
            EXPECT_EQ(e.Results[i].RangeText, "-");
            EXPECT_EQ(e.ResultsOut[i].RangeText, "-");
        }
    }
}

} // namespace
