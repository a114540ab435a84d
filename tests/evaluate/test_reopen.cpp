// A project saved and opened again is the project that was checked: lengths
// keep the one decimal the page accepts, and every opening is judged alike.
#include <map>
#include <vector>

#include "EvaluateFixture.h"
#include "calc/modMain_project.h"
#include "common/NumText.h"
#include "support/SampleProject.h"

namespace {

struct Judgement {
    uint8_t code;
    std::string text;
    int16_t index;
    std::vector<uint8_t> codes;
    bool operator==(const Judgement&) const = default;
};

// Each opening of the first beam judged, by opening id.
std::map<int32_t, Judgement> JudgeAll(const clsWELKORData& store)
{
    std::map<int32_t, Judgement> all;
    GirderRecord g;
    store.GetGirderByIndex(1, g);
    modMain::ResolveGirderSection(g);
    for (int32_t id : g.SlvIDs) {
        SleeveRecord s;
        store.GetSleeve(id, s, 0);
        modDummy::HoleEvaluation ev;
        modDummy::EvaluateHole(store, g, s, false, 0, ev);
        all[id] = {ev.Code, ev.NGText, ev.Index, {ev.Codes.begin(), ev.Codes.end()}};
    }
    return all;
}

TEST_F(EvaluateTest, OneDecimalLengthsComeBackWithEqualJudgements)
{
    Reference();
    GirderRecord g = Beam();
    g.Span = 6000.4;
    g.JointDisLF = 100.5;  // short of the openings: no end zone holds them
    g.JointDisRG = 99.6;
    g.ZaiRG = "490";  // an empty grade would come back as "490"
    g.FutanHaba = 2500.5;
    store().SetGirder(g, true);
    SleeveRecord first = Opening(g.SlvIDs[1]);
    first.HolePos = 1234.6;
    first.Henshin = 200.4;
    store().SetSleeve(first, nullptr, true);
    // Just below the admissible 175 mm of a 150 mm hole: a position failure
    // that a whole 175 would hide.
    SleeveRecord near = SampleProject::Opening(Beam(), 150, 174.9);
    const int32_t nearId = SampleProject::Add(store(), near);

    const std::map<int32_t, Judgement> checked = JudgeAll(store());
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked.at(nearId).text, "Lh_NG");

    app.gstrProjectFile = tmp.Path() + "/decimals.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const modMain::OpenedProject back = modMain::ReadProjectFile(app.gstrProjectFile);
    ASSERT_EQ(back.fault, modMain::ReadFault::None);
    ASSERT_NE(back.store, nullptr);

    EXPECT_EQ(back.store->MakeDataBytes(0), store().MakeDataBytes(0));  // every field
    GirderRecord bg;
    back.store->GetGirderByIndex(1, bg);
    EXPECT_EQ(NumText::FromDouble(bg.Span), "6000.4");
    EXPECT_EQ(NumText::FromDouble(bg.JointDisLF), "100.5");
    EXPECT_EQ(NumText::FromDouble(bg.JointDisRG), "99.6");
    EXPECT_EQ(NumText::FromDouble(bg.FutanHaba), "2500.5");
    SleeveRecord bs;
    back.store->GetSleeve(first.SlvID, bs, 0);
    EXPECT_EQ(NumText::FromDouble(bs.HolePos), "1234.6");
    EXPECT_EQ(NumText::FromDouble(bs.Henshin), "200.4");
    back.store->GetSleeve(nearId, bs, 0);
    EXPECT_EQ(NumText::FromDouble(bs.HolePos), "174.9");

    EXPECT_EQ(JudgeAll(*back.store), checked);
}

} // namespace
