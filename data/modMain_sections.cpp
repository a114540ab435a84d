// Turning a beam's series, size text and grade into its sections, and the
// minimum pitch of two neighbouring openings.
#include <string_view>
#include <vector>

#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

namespace modMain {
namespace {

// Pieces of the text between "*"; an empty text has none.
std::vector<std::string> SplitStars(const std::string& text)
{
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find('*', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

bool Resolve(int32_t series, const std::string& size, const std::string& grade, SectionData& sec)
{
    bool found = false;
    switch (series) {
    case 1:
        found = GetRollHInner(size, sec);  // an unknown size leaves the dimensions as they were
        sec.BuiltUp = 0;
        break;
    case 2:
        found = GetRollHOuter(size, sec);
        sec.BuiltUp = 0;
        break;
    case 3: {
        const std::vector<std::string> p = SplitStars(size);
        double* const dims[] = {&sec.D, &sec.B, &sec.Tw, &sec.Tf};
        for (std::size_t i = 0; i < p.size() && i < 4; ++i) *dims[i] = zQJComProc::SafeCDbl(Variant(p[i]));
        sec.BuiltUp = 1;
        found = true;
        break;
    }
    default:
        break;
    }
    sec.ShapeKind = 1;
    const int32_t material = App().gobjMaterial.GetMaterialNo(grade);
    sec.FlangeMat = material;
    sec.WebMat = material;
    return found;
}

} // namespace

bool ResolveGirderSection(GirderRecord& girder)
{
    const bool centre = Resolve(girder.Series, girder.Size, girder.Zai, girder.Sec);
    const bool end = ResolveEndSection(girder);
    return centre && end;
}

bool ResolveEndSection(GirderRecord& girder)
{
    return Resolve(girder.SeriesLF, girder.SizeLF, girder.ZaiLF, girder.SecLF);
}

void ParseDims4(const std::string& size, List1<double>& dims)
{
    dims = List1<double>(4);
    const std::vector<std::string> p = SplitStars(size);
    for (std::size_t i = 0; i < p.size() && i < 4; ++i)
        dims[static_cast<int32_t>(i) + 1] = zQJComProc::SafeCDbl(Variant(p[i]));
}

std::string GetMinHolePitch(const std::string& mark1, const std::string& mark2, int32_t kouzou)
{
    State& app = App();
    RingRecord r1, r2;
    if (app.gobjWelkor.GetDataByMark(mark1, r1) == 0 || app.gobjWelkor.GetDataByMark(mark2, r2) == 0) return "";
    FloorRecord floor;
    app.gobjWelkorData->GetFloor(1, floor, 1);
    const double factor = kouzou == 2 ? floor.PitchSRC : floor.Pitch;
    double p = factor * (r1.HoleDia + r2.HoleDia) / 2.0;
    // The rings stand at least 50 mm apart edge to edge.
    if (p - r1.D3 / 2.0 - r2.D3 / 2.0 < 50.0) p = r1.D3 / 2.0 + 50.0 + r2.D3 / 2.0;
    return FormatNum3(p);
}

} // namespace modMain
