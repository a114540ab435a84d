#pragma once
// The selection table's second table, "等分布荷重（長期荷重）の設計条件":
// one row per beam with the criteria of its long-term uniform load w, the
// value of w and the criterion that governs it (marked "※"), 36 beams a
// page. Read from the store as the last evaluation left the beams.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "SelectionTable.h"
#include "common/List1.h"
#include "common/Variant.h"

class PrintRecorder;
class clsWELKORData;
struct FloorRecord;
struct GirderRecord;
struct PrintSettings;
struct HoleEngine;
struct SleeveRecord;

namespace modPrint {

inline constexpr const char* kLoadTableTitle = "等分布荷重（長期荷重）の設計条件";
inline constexpr int32_t kLoadRowsPerPage = 36;

// Starts on the page open on the kit's engine and closes its last page
// (header, footer, page number); the caller opens the page before it.
// settings.SelOutput 1 lists only the beams HasNGHole finds. Pages after
// the first are drawn side by side on threads threads (0 every core, 1 in
// turn), with the same steps as in turn.
void PrintSelectionLoadTable(const clsWELKORData& store, const FloorRecord& project, const PrintSettings& settings,
                             int32_t count, const List1<int32_t>& ids, const HoleEngine& evaluate,
                             int32_t threads);

// Every beam's place on its floor and the floors' names, found once for a
// whole table: one walk of the store instead of one for every row.
class BeamOrdinals {
public:
    explicit BeamOrdinals(const clsWELKORData& store);
    // As BeamOrdinalOnFloor.
    int32_t Of(const GirderRecord& beam) const;
    // As Of where the store holds the beam on the floor given, else 0.
    int32_t OnItsFloor(const GirderRecord& beam) const;
    // The name of the floor of that identifier, empty for one the store lacks.
    std::string FloorName(int32_t floorId) const;

private:
    struct Place {
        int32_t FloorID = 0;
        int32_t Ordinal = 0;
    };
    const clsWELKORData& store_;
    // The first beam of each identifier, as a walk from the front meets it.
    std::unordered_map<int32_t, Place> first_;
    std::unordered_map<int32_t, std::string> floorNames_;  // of the beams' floors
};

// A setting of one cell of the load table, kept to be set where the page is
// drawn.
struct LoadCell {
    int32_t Setting = 0;
    int32_t Row = 0;
    int32_t Col = 0;
    Variant Value;
    // A smaller font kept only when this text is wider than Room (twips) in
    // the rows' own font: a long text may still have room in a wide column.
    double Room = 0.0;
    std::string Fit;
};
using LoadCells = std::vector<LoadCell>;

// The row of one beam as table row r, its settings added to cells. A
// beam-size cell of two lines adds r to twoLineRows.
void WriteLoadRow(const clsWELKORData& store, LoadCells& cells, const GirderRecord& beam, int32_t r,
                  std::vector<int32_t>& twoLineRows, const BeamOrdinals& ordinals);
// The settings into the open table, in order.
void SetLoadCells(PrintRecorder& vs, const LoadCells& cells);

// "S造/大梁", "SRC造/小梁/…", "S造/大梁/片ピン" …
std::string LoadKindText(const GirderRecord& beam);
// The beam's place on its floor as the labels of its openings count it,
// also for a beam without openings.
int32_t BeamOrdinalOnFloor(const clsWELKORData& store, const GirderRecord& beam);

// An opening judged NG for the load table's listing of failures: from its
// stored code, the web rank of a fresh evaluation and its arrangement.
// This judgement is its own; a row of the selection table may differ.
bool IsHoleNG(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
              const HoleEngine& evaluate);
// At least one opening of the beam is NG; the beam's sections resolved.
bool HasNGHole(const clsWELKORData& store, const GirderRecord& girder, const HoleEngine& evaluate);

}  // namespace modPrint
