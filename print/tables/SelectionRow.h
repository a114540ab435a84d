#pragma once
// One row of the selection table as a value: the 17 cells with their text,
// alignment, fore colour and font size, and the row's height. It is made
// from the beam, the opening and the opening's evaluation first and then
// written into the page's table, so the page logic can ask the row's final
// judgement before it places the row.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/modDummy.h"

class PrintRecorder;
class clsWELKORData;
struct GirderRecord;
struct PrintSettings;
struct SleeveRecord;

namespace modPrint {

inline constexpr int32_t kSelColumns = 17;
inline constexpr int32_t kColorRed = 255;

struct SelCell {
    std::string Text;
    int32_t Align = 7;                 // 6 left, 7 centred, 8 right
    std::optional<int32_t> ForeColor;  // none: the table's
    std::optional<double> FontSize;    // none: the table's 8 pt
};

struct SelectionRow {
    std::array<SelCell, kSelColumns + 1> Cells{};  // 1 to 17
    int32_t Height = 230;  // twips
    int32_t Lines = 1;     // of the page's line budget: 2 with the start-end joint
    // The opening's ordinal on its beam, from its label (0 when unlabelled).
    int32_t SlvOrdinal = 0;

    SelCell& operator[](int32_t col) { return Cells[static_cast<size_t>(col)]; }
    const SelCell& operator[](int32_t col) const { return Cells[static_cast<size_t>(col)]; }
    // "OK" or "NG"; empty when the evaluation failed before a judgement or
    // the opening was never checked (no diameter, or a beam without a span).
    const std::string& Judge() const { return Cells[kSelColumns].Text; }
};

// The opening's evaluation as the report uses it: the candidate count the
// engine answered, its lists and whether it ran at all (an arithmetic fault
// leaves only the beam and opening columns).
struct SelEvaluation {
    int32_t CandCount = 0;
    modDummy::HoleEvaluation Ev;
    bool Failed = false;
};

// What a beam's rows share, worked out once for the beam: its floor's name,
// its place among the store's beams of that floor (0: not known here, the
// store is asked) and the pairs of its openings judged (none: asked for each
// opening, where judging them failed).
struct SelBeamFacts {
    std::string Floor;
    int32_t Ordinal = 0;
    std::optional<modDummy::HoleArrangement> Arrangement;
};

// The row of one opening of a beam of the group (1 to 4). The store gives
// the beam's floor, the opening's label and the arrangement check where
// facts is null, the project options and the neighbours for the check.
SelectionRow MakeSelectionRow(const clsWELKORData& store, const GirderRecord& beam, const SleeveRecord& opening,
                              const SelEvaluation& evaluation, const PrintSettings& settings, int32_t group,
                              const SelBeamFacts* facts = nullptr);

// Adds the row's height and texts to the open table as its row r.
void WriteSelectionRow(PrintRecorder& vs, const SelectionRow& row, int32_t r);
// The alignments, fore colours and font sizes of the rows written as table
// rows first, first + 1 …
void FormatSelectionRows(PrintRecorder& vs, const std::vector<SelectionRow>& rows, int32_t first);

// The E-range cell: a text longer than 7 characters gets the table's 8 pt
// explicitly (a later rule may lower it).
void SetERangeCellText(SelectionRow& row, const std::string& text);

}  // namespace modPrint
