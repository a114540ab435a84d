#include "BeamKind.h"

#include <array>
#include <cstddef>

namespace BeamKind {
namespace {

constexpr Side G = Side::大梁;
constexpr Side S = Side::小梁;

// kind, name, girder, cantilever, joint, typed long-term only,
// loads {Lw is the span, 1/n, Use4, FutanHaba share},
// sides: batch, sheet pick, sheet formula, selection, quantity, guide use, guide strength
constexpr std::array<KindInfo, 3> kKinds{{
    {kGirder, "大梁", true, false, true, false, {true, 300, true, 0.5}, G, G, G, G, G, G, G},
    {kSmallBeam, "小梁", false, false, false, true, {false, 300, false, 0}, S, S, S, S, S, S, S},
    {kCantilever, "片持梁", false, true, true, false, {true, 250, false, 1}, G, S, S, G, G, G, S},
}};

// Any other value: what each rule gives a kind it does not name.
constexpr KindInfo kOther{0xFF, "", false, false, false, false, {false, 0, false, 0}, G, S, G, G, G, G, S};

// Find indexes the table by kind: the rows stay in kind order, without gaps.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].Kind != i) return false;
    return true;
}
static_assert(InKindOrder());

} // namespace

const KindInfo* Find(int32_t kind)
{
    if (kind < 0 || kind >= static_cast<int32_t>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<std::size_t>(kind)];
}

const KindInfo& Of(int32_t kind)
{
    const KindInfo* k = Find(kind);
    return k ? *k : kOther;
}

const char* NameOr(int32_t kind, const char* other)
{
    const KindInfo* k = Find(kind);
    return k ? k->Name : other;
}

double LoadWidth(const KindInfo& kind, double span) { return kind.Load.LwIsSpan ? span : kSmallBeamWidth; }

double ShareWidth(const KindInfo& kind, double span)
{
    const double share = kind.Load.FutanHabaShare;
    return share > 0 ? span * share : kSmallBeamWidth;
}

bool KeepsLoadWidth(int32_t kind)
{
    const KindInfo* k = Find(kind);
    return k && !k->Load.LwIsSpan;
}

} // namespace BeamKind
