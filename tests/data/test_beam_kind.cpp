// The beam-kind table against the definitions of the kinds, their load
// defaults and each report's 大梁/小梁 split.
#include <gtest/gtest.h>

#include <string>

#include "data/BeamKind.h"

namespace {

using BeamKind::Side;
constexpr Side G = Side::大梁;
constexpr Side S = Side::小梁;

// 0 大梁 (both ends fixed), 1 小梁 (simply supported), 2 片持梁; any other
// value (3, 7, 255) as each rule gives a kind it does not name.
constexpr int32_t kOtherValues[] = {3, 7, 255, -1};

struct KindRow {
    int32_t kind;
    const char* name;
    bool girder;        // only a 大梁 gets the short-term and ultimate checks and curves
    bool cantilever;    // the 片持梁 note, Lh not measured from the far end, the guide's support line
    bool joint;         // the end zones take the end member for a 大梁 or a 片持梁; a 小梁 drops the joint
    bool typedLongOnly; // typed forces: for a small beam only the long-term step can fail
};

constexpr KindRow kKinds[] = {
    {0, "大梁", true, false, true, false},
    {1, "小梁", false, false, false, true},
    {2, "片持梁", false, true, true, false},
};

TEST(BeamKind, EveryKindZeroToTwo)
{
    for (const KindRow& r : kKinds) {
        SCOPED_TRACE(r.kind);
        const BeamKind::KindInfo* k = BeamKind::Find(r.kind);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(&BeamKind::Of(r.kind), k);
        EXPECT_EQ(k->Kind, r.kind);
        EXPECT_EQ(std::string(k->Name), r.name);
        EXPECT_EQ(std::string(BeamKind::NameOr(r.kind, "?")), r.name);
        EXPECT_EQ(k->Girder, r.girder);
        EXPECT_EQ(BeamKind::LongTermOnly(r.kind), !r.girder);
        EXPECT_EQ(k->Cantilever, r.cantilever);
        EXPECT_EQ(k->Joint, r.joint);
        EXPECT_EQ(k->TypedLongTermOnly, r.typedLongOnly);
    }
    EXPECT_EQ(BeamKind::kGirder, 0);
    EXPECT_EQ(BeamKind::kSmallBeam, 1);
    EXPECT_EQ(BeamKind::kCantilever, 2);
}

TEST(BeamKind, ValuesBeyondTheKinds)
{
    for (const int32_t v : kOtherValues) {
        SCOPED_TRACE(v);
        EXPECT_EQ(BeamKind::Find(v), nullptr);
        const BeamKind::KindInfo& k = BeamKind::Of(v);
        // The list shows an empty text, the range table "?", the sheet " ".
        EXPECT_EQ(std::string(k.Name), "");
        EXPECT_EQ(std::string(BeamKind::NameOr(v, "?")), "?");
        // Short-term and ultimate only for GirType 0; a 片持梁 only for 2;
        // the end member only for 0 or 2; the typed re-check skips only 1.
        EXPECT_FALSE(k.Girder);
        EXPECT_TRUE(BeamKind::LongTermOnly(v));
        EXPECT_FALSE(k.Cantilever);
        EXPECT_FALSE(k.Joint);
        EXPECT_FALSE(k.TypedLongTermOnly);
        EXPECT_FALSE(BeamKind::KeepsLoadWidth(v));  // Lw follows the span unless the kind is 1
    }
}

struct LoadRow {
    int32_t kind;
    double span;
    double lw;          // = Span, 3000, = Span
    double delta;       // 300, 300, 250
    bool use4;          // 1 for a 大梁, the others unchanged
    double futanHaba;   // Span × 0.5, 3000, Span
    bool keepsLw;       // a new span leaves a 小梁's Lw
};

constexpr LoadRow kLoads[] = {
    {0, 7200, 7200, 300, true, 3600, false},
    {1, 6000, 3000, 300, false, 3000, true},
    {1, 7200, 3000, 300, false, 3000, true},
    {2, 4000, 4000, 250, false, 4000, false},
    {2, 7200, 7200, 250, false, 7200, false},
};

TEST(BeamKind, LoadDefaultsOfEachKind)
{
    for (const LoadRow& r : kLoads) {
        SCOPED_TRACE(std::to_string(r.kind) + " span " + std::to_string(static_cast<int>(r.span)));
        const BeamKind::KindInfo& k = *BeamKind::Find(r.kind);
        EXPECT_EQ(BeamKind::LoadWidth(k, r.span), r.lw);
        EXPECT_EQ(k.Load.DirectDelta, r.delta);
        EXPECT_EQ(k.Load.Use4, r.use4);
        EXPECT_EQ(BeamKind::ShareWidth(k, r.span), r.futanHaba);
        EXPECT_EQ(BeamKind::KeepsLoadWidth(r.kind), r.keepsLw);
    }
    EXPECT_EQ(BeamKind::kSmallBeamWidth, 3000.0);
}

// Each report's split, as its own definition gives it. The lists and
// counts put a 片持梁 with the 大梁; the strength sheets' choice of sheets,
// their formula picture and the guide's strength section put it with the 小梁.
struct ReportRow {
    const char* report;
    Side BeamKind::KindInfo::*side;
    Side girder, small, cantilever, other;
};

const ReportRow kReports[] = {
    // GirType 1 is 小梁, any other (girder or cantilever) is 大梁.
    {"batch document groups", &BeamKind::KindInfo::Batch, G, S, G, G},
    // Groups S/SRC with GirType 0, and with another GirType.
    {"strength sheets in the batch", &BeamKind::KindInfo::SheetPick, G, S, S, S},
    // GirType 1 or 2: the small-beam picture; every other kind the girder's.
    {"strength sheet formula picture", &BeamKind::KindInfo::SheetFormula, G, S, S, G},
    // GirType not 1 (大梁 and 片持梁) in the 大梁 groups.
    {"selection table groups", &BeamKind::KindInfo::Selection, G, S, G, G},
    // GirType 1 counts as 小梁, otherwise (0 大梁, 2 片持梁) as 大梁.
    {"quantity table counts", &BeamKind::KindInfo::Quantity, G, S, G, G},
    // 小梁用 when SupportKind is 1, else 大梁用 (a cantilever reads 大梁用).
    {"selection guide use line", &BeamKind::KindInfo::GuideUse, G, S, G, G},
    // The girder section when SupportKind is 0, the long-term one otherwise.
    {"selection guide strength section", &BeamKind::KindInfo::GuideStrength, G, S, S, S},
};

TEST(BeamKind, EachReportsSplit)
{
    for (const ReportRow& r : kReports) {
        SCOPED_TRACE(r.report);
        EXPECT_EQ(BeamKind::Of(BeamKind::kGirder).*r.side, r.girder);
        EXPECT_EQ(BeamKind::Of(BeamKind::kSmallBeam).*r.side, r.small);
        EXPECT_EQ(BeamKind::Of(BeamKind::kCantilever).*r.side, r.cantilever);
        for (const int32_t v : kOtherValues) EXPECT_EQ(BeamKind::Of(v).*r.side, r.other) << v;
    }
}

}  // namespace
