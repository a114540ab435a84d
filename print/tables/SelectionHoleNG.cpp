// Which beams the load table lists under "NGのみ".
#include "SelectionLoadTable.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "common/Fault.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"

namespace modPrint {

// Tells whether a beam has an opening that counts as NG: HasNGHole takes the openings in SlvIDs
// order, skips ids the store cannot give, and stops at the first that IsHoleNG reports.
bool IsHoleNG(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
              const HoleEngine& evaluate)
{
    uint8_t webRank = 0;
    try {
        modDummy::HoleEvaluation ev;
        evaluate.EvaluateHole(store, girder, sleeve, ev);
        webRank = ev.WebRank;
    } catch (const ArithmeticFault&) {
        // Judged without a web rank.
    }
    const bool s = girder.Kouzou == 1;
    const uint8_t code = sleeve.NGCode;
    // Codes 7, 8 and 14 do not count by themselves: with web rank 4, code 7 counts on a beam of
    // Kouzou 1 but not of Kouzou 2. Other nonzero codes count at any rank.
    if (code != 0) return (code != 7 && code != 8 && code != 14) || (s && webRank > 3);
    if (s && webRank > 3 && store.GetWebTHRatioChk() == 1) return true;
    std::string text;
    return modDummy::GetHoleArrangementText(store, girder, sleeve, text) != 0;
}

bool HasNGHole(const clsWELKORData& store, const GirderRecord& girder, const HoleEngine& evaluate)
{
    for (const int32_t slvId : girder.SlvIDs) {
        SleeveRecord sleeve;
        if (store.GetSleeve(slvId, sleeve, 0) != 1) continue;
        if (IsHoleNG(store, girder, sleeve, evaluate)) return true;
    }
    return false;
}

}  // namespace modPrint
