#pragma once
// The strength sheet's stress table 応力算定表 with its judgement columns,
// and the framed picture of the judgement formulas 判定式 beside the chart.
// Both are drawn after the chart block, whose point flags the judgement
// reads.

class clsWELKORData;
struct PrintSettings;

namespace modPrint {

struct SheetData;

// Headers, labels and lines always; the value, capacity, ratio and
// judgement cells only with a result. A case is "  OK" only when the
// result judges it so and the chart drew its point inside its line. Small
// beams and cantilevers are judged long-term only: their other cells read
// "   -".
void PrintStressTable(const SheetData& sheet, const PrintSettings& settings);

// Only for a hole diameter that the project (the store the report reads)
// takes rings of types 5 to 7 for: the girder's or the small beam's
// formulas, framed.
void PrintFormulaPicture(const SheetData& sheet, const clsWELKORData& store);

}  // namespace modPrint
