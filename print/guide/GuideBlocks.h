#pragma once
// The blocks of the selection guide, in the order they are drawn.
#include <cstdint>
#include <string>

#include "GuideKit.h"

struct FloorRecord;
struct GirderRecord;

namespace modPrint::GuideBlocks {

using GuideKit::Sheet;

// Page 1: date, project name, title, use and support lines.
void TitleBlock(const Sheet& s, const FloorRecord& floor);
// Section 1 (設計仕様): heading, design data table, end-member band, warnings.
void DesignData(const Sheet& s, const FloorRecord& floor, const GirderRecord& girder, const std::string& label);
// Section 2 with figures 1 and 2, and the heading of section 3 with figure 3.
void FitChecks(const Sheet& s);

// Section 3 of a girder: capacities, stresses at the hole, judgement.
void HoleCapacities(const Sheet& s, bool allCases);  // block (1); long-term only unless allCases
void GirderBeamCapacities(const Sheet& s);  // block (2)
void GirderStresses(const Sheet& s);        // block (3), ends with the second page break
void GirderJudgement(const Sheet& s);       // block (4)

// Section 3 of a small beam or a cantilever.
void LongOnlyCapacities(const Sheet& s);
void LongOnlyStresses(const Sheet& s);
void LongOnlyJudgement(const Sheet& s);

// Shared by both forms.
// The lines of the load criteria 1 to count (3 or 4), each marked when off.
void CriterionLines(const Sheet& s, int32_t count);
// "=" w " kN/m", with the note of a load given directly.
std::string LoadText(const Sheet& s);
// The ruled judgement table: the long-term rows (4) or all of them (10).
void JudgementTable(const Sheet& s, int32_t rows);
// The units line below the judgement table.
void UnitsLine(const Sheet& s);

}  // namespace modPrint::GuideBlocks
