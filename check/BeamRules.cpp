// The beam page's field rules on a GirderRecord.
#include "BeamRules.h"

#include <string>

#include "SizeText.h"
#include "common/zQJCADProc.h"
#include "data/BeamKind.h"
#include "data/HoleExclude.h"
#include "data/WELKOR_Data.h"

namespace BeamRules {
namespace {

uint8_t Flag(double number) { return number != 0 ? 1 : 0; }

// Fields that take the value as given and nothing more.
struct FlagField {
    BeamField field;
    uint8_t GirderRecord::*member;
};
constexpr FlagField kFlags[] = {
    {BeamField::YukaKajyuOn, &GirderRecord::YukaKajyuOn},
    {BeamField::DirectLambdaOn, &GirderRecord::DirectLambdaOn},
    {BeamField::DirectDeltaOn, &GirderRecord::DirectDeltaOn},
    {BeamField::Use4, &GirderRecord::Use4},
    {BeamField::ToubunOn, &GirderRecord::ToubunOn},
    {BeamField::JointRG, &GirderRecord::JointRG},
    {BeamField::JointUse, &GirderRecord::JointUse},
    {BeamField::MemberLF, &GirderRecord::MemberLF},
    {BeamField::MemberRG, &GirderRecord::MemberRG},
};

// A number; onChange: the stored value again is no edit; loadWidth: the
// default load width follows.
struct NumberField {
    BeamField field;
    double GirderRecord::*member;
    bool onChange;
    bool loadWidth;
};
constexpr NumberField kNumbers[] = {
    {BeamField::RCHarisei, &GirderRecord::RCHarisei, false, false},
    {BeamField::RCHariseiLF, &GirderRecord::RCHariseiLF, false, false},
    {BeamField::RCHariseiRG, &GirderRecord::RCHariseiRG, false, false},
    {BeamField::JointDisLF, &GirderRecord::JointDisLF, false, false},
    {BeamField::JointDisRG, &GirderRecord::JointDisRG, false, false},
    {BeamField::YukaKajyu, &GirderRecord::YukaKajyu, true, false},
    {BeamField::Toubun, &GirderRecord::Toubun, true, false},
    {BeamField::Lw, &GirderRecord::Lw, true, true},
    {BeamField::DirectLambda, &GirderRecord::DirectLambda, true, true},
    {BeamField::DirectDelta, &GirderRecord::DirectDelta, true, true},
};

struct TextField {
    BeamField field;
    std::string GirderRecord::*member;
};
constexpr TextField kTexts[] = {
    {BeamField::Name, &GirderRecord::Name},
    {BeamField::Tori, &GirderRecord::Tori},
    {BeamField::SizeRG, &GirderRecord::SizeRG},  // the far end is not resolved
    {BeamField::ZaiRG, &GirderRecord::ZaiRG},
};

// The kind chosen by its list index, with the kind's load defaults unless
// the page is being filled. A 小梁 has no start-end joint.
void SetKind(GirderRecord& g, int32_t index, bool filling)
{
    const bool known = BeamKind::Find(index) != nullptr;
    g.GirType = known ? static_cast<uint8_t>(index) : BeamKind::kGirder;
    if (!BeamKind::Of(g.GirType).Joint) g.JointLF = 0;
    if (filling) return;
    if (known) WELKOR_Data::SetKindLoadDefaults(g);
    g.FutanHaba = DefaultLoadWidth(g);
}

// A typed series empties the size of the centre and start-end members,
// unless the page shows the stored size; the far-end size stays.
void SetSeries(GirderRecord& g, BeamField field, int32_t series, bool keepSize)
{
    if (field == BeamField::Series) {
        g.Series = series;
        if (!keepSize) g.Size.clear();
    } else if (field == BeamField::SeriesLF) {
        g.SeriesLF = series;
        if (!keepSize) g.SizeLF.clear();
    } else {
        g.SeriesRG = series;
    }
}

// A typed size: a built-up one normalised first; the stored size again is
// no edit. A new centre size moves every opening to its mid-depth.
Outcome SetSize(GirderRecord& g, bool centre, const std::string& text, bool typed)
{
    std::string& stored = centre ? g.Size : g.SizeLF;
    std::string size = text;
    if (typed && (centre ? g.Series : g.SeriesLF) == 3) size = SizeText::Normalise(size);
    if (typed && size == stored) return Outcome{.changed = false};
    stored = size;
    return Outcome{.resolve = true, .centreOpenings = centre};
}

Outcome SetSpan(GirderRecord& g, double span)
{
    if (span == g.Span) return Outcome{.changed = false};
    g.Span = span;
    if (!BeamKind::KeepsLoadWidth(g.GirType)) g.Lw = span;  // a 小梁 keeps its load width
    g.FutanHaba = DefaultLoadWidth(g);
    return {};
}

// A typed load width of 0 stands for the default; an empty text stores 0.
void SetLoadWidth(GirderRecord& g, double width, const std::string& text)
{
    g.FutanHaba = width;
    if (zQJCADProc::IsEqualTol(width, 0, 0.001) && !text.empty()) g.FutanHaba = DefaultLoadWidth(g);
}

void SetHoleExclude(GirderRecord& g, const BeamEdit& e)
{
    std::string& list = g.HoleExclude;
    if (e.field == BeamField::HoleExcludeCleared) list.clear();
    else if (e.field == BeamField::HoleExcludedAgain) list = HoleExclude::AppendAgain(list, e.text);
    else if (e.number != 0) list = HoleExclude::Append(list, e.text);
    else list = HoleExclude::Remove(list, e.text);
}

bool ApplyPlain(GirderRecord& g, const BeamEdit& e, Outcome& out)
{
    for (const FlagField& f : kFlags)
        if (f.field == e.field) {
            g.*f.member = Flag(e.number);
            return true;
        }
    for (const NumberField& f : kNumbers)
        if (f.field == e.field) {
            if (f.onChange && e.number == g.*f.member) out.changed = false;
            else g.*f.member = e.number;
            if (out.changed && f.loadWidth) g.FutanHaba = DefaultLoadWidth(g);
            return true;
        }
    for (const TextField& f : kTexts)
        if (f.field == e.field) {
            g.*f.member = e.text;
            return true;
        }
    return false;
}

// The grade of the centre or start-end member; the page being filled
// keeps the stored grade, the sections are resolved either way.
Outcome SetGrade(GirderRecord& g, bool centre, const BeamEdit& e)
{
    if (!e.filling) (centre ? g.Zai : g.ZaiLF) = e.text;
    return Outcome{.resolve = true};
}

} // namespace

double DefaultLoadWidth(const GirderRecord& g)
{
    // Any other value takes a 大梁's share.
    const BeamKind::KindInfo* kind = BeamKind::Find(g.GirType);
    const double width = BeamKind::ShareWidth(kind ? *kind : BeamKind::Of(BeamKind::kGirder), g.Span);
    return zQJCADProc::RoundDbl(width, 0, 0);
}

Outcome Apply(GirderRecord& g, const BeamEdit& e)
{
    Outcome out;
    if (ApplyPlain(g, e, out)) return out;
    const auto whole = static_cast<int32_t>(e.number);
    switch (e.field) {
    case BeamField::Kouzou: g.Kouzou = whole; break;
    case BeamField::Kind: SetKind(g, whole, e.filling); break;
    case BeamField::Kata: g.Kata = static_cast<uint8_t>(whole == 1 || whole == 2 ? whole : 0); break;
    case BeamField::Series:
    case BeamField::SeriesLF:
    case BeamField::SeriesRG: SetSeries(g, e.field, whole, e.keepSize); break;
    case BeamField::Size: return SetSize(g, true, e.text, true);
    case BeamField::SizeLF: return SetSize(g, false, e.text, true);
    case BeamField::BuiltSize: return SetSize(g, true, e.text, false);
    case BeamField::BuiltSizeLF: return SetSize(g, false, e.text, false);
    case BeamField::Zai: return SetGrade(g, true, e);
    case BeamField::ZaiLF: return SetGrade(g, false, e);
    case BeamField::Span: return SetSpan(g, e.number);
    case BeamField::FutanHaba: SetLoadWidth(g, e.number, e.text); break;
    case BeamField::Sekkei: {
        const bool wasComputed = g.Sekkei == 1;
        g.Sekkei = Flag(e.number);
        out.typedForces = wasComputed && g.Sekkei == 0;
        break;
    }
    case BeamField::JointLF:
        g.JointLF = Flag(e.number);
        if (!e.filling) g.JointUse = g.JointLF;  // the joint considered as it is set
        break;
    case BeamField::HoleExcluded:
    case BeamField::HoleExcludedAgain:
    case BeamField::HoleExcludeCleared: SetHoleExclude(g, e); break;
    case BeamField::Collapsed: g.Collapsed = static_cast<uint8_t>(whole); break;
    default: break;
    }
    return out;
}

} // namespace BeamRules
