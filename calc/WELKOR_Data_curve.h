#pragma once
// Interaction helpers of the check panel and the strength sheets.
#include <cstdint>

#include "CalcResult.h"

namespace WELKOR_Data {

// The linear M-Q rule in ratio form; true when nothing is to be checked;
// an arithmetic fault answers false.
bool ChkCombinedStress(double M, double Q, double Ma, double Maf, double Qa);
bool ChkFlagOff(uint8_t flag);
// Publishes the nine capacities and n of the result for the M-Q chart
// (engine state gdblCurveStrength).
void SetCurveStrengths(const CalcResult& result);

} // namespace WELKOR_Data
