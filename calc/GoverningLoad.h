#pragma once
// The beam's governing load criteria and uniform loads (WCode1/W1 to
// WCode3/W3), taken from one candidate's results of the three lists of an
// evaluation (plain, outside and inside the end zones) or set to zero.
#include "calc/CalcResult.h"
#include "data/GirderRecord.h"

namespace GoverningLoad {

inline void Take(GirderRecord& g, const CalcResult& plain, const CalcResult& outside, const CalcResult& inside)
{
    g.WCode1 = plain.LhNo;
    g.W1 = plain.W;
    g.WCode2 = outside.LhNo;
    g.W2 = outside.W;
    g.WCode3 = inside.LhNo;
    g.W3 = inside.W;
}

inline void Zero(GirderRecord& g) { Take(g, CalcResult{}, CalcResult{}, CalcResult{}); }

} // namespace GoverningLoad
