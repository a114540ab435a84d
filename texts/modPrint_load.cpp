#include "modPrint_load.h"

#include "data/GirderRecord.h"
#include "modPrint_numbers.h"

namespace modPrint {

std::string GetLoadDecisionText(const GirderRecord& girder, int16_t code)
{
    if (girder.ToubunOn != 0) return "直接指定による";
    switch (code) {
    case 1: return "床荷重 " + GetRound1Text(girder.YukaKajyu) + " N/㎡、";
    case 2: return "無孔梁の長期耐力の " + GetRound1Text(girder.DirectLambda) + "% ";
    case 3: return "梁のたわみが 1/" + GetRound1Text(girder.DirectDelta) + " ";
    case 4: return "塑性化領域の範囲を超えて";
    default: return "";
    }
}

std::string GetLoadDecisionSuffix(const GirderRecord& girder, int16_t code)
{
    if (girder.ToubunOn != 0) return "";
    switch (code) {
    case 1: return "負担幅 " + GetRound1Text(girder.Lw) + "㎜ による";
    case 2:
    case 3: return "となる荷重";
    case 4: return "Mpが発生しない荷重";
    default: return "";
    }
}

}  // namespace modPrint
