#include "calc/HoleArrangementHook.h"

#include "calc/modWelkorCalc.h"

namespace modWelkorCalc {

HoleArrangementCheck MakeHoleArrangementCheck()
{
    return [](const HoleArrangementQuery& q) {
        List1<HoleArrangementEntry> entries;
        CheckHoleArrangement(q.Soseika, q.Span, q.PinMode, q.HolePos.Count(), q.HolePos, q.HoleDias, q.Marks, entries,
                             q.IsSRC, q.Pitch, q.PitchSRC);
        std::vector<HoleArrangementFinding> found;
        for (const auto& e : entries) found.push_back({e.N, e.Code, GetNGText(e.Code)});
        return found;
    };
}

} // namespace modWelkorCalc
