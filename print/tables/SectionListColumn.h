#pragma once
// One column of the section list: an opening evaluated afresh, its
// candidate chosen, its design forces in use, the check of every load case
// and the overall judgement, as the 60 cell texts of the column. Nothing is
// written into the store; the forces in use live in a copy of the opening.

#include <array>
#include <cstdint>
#include <string>

#include "SectionListFrame.h"
#include "calc/CalcResult.h"
#include "calc/modDummy.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class PrintRecorder;
class clsWELKORData;
struct FloorRecord;

struct HoleEngine;

namespace modPrint {

// What the selection step leaves for the cells of one opening.
struct SecSelection {
    SleeveRecord Opening;          // its ten in-use forces may be replaced
    modDummy::HoleEvaluation Ev;
    int32_t Count = 0;             // candidates listed
    int32_t Chosen = 0;            // s: 0 none
    std::string Arrangement;       // A1
    // Whether the arrangement was asked for, and its code: the judgement
    // asks the same of the same opening and takes this answer instead.
    bool Arranged = false;
    uint8_t ArrangementCode = 0;
    // long-term, short-term 1 and 2, ultimate 1 and 2
    std::array<bool, kSecCases> Checks{};

    bool HasCandidate() const { return Chosen >= 1; }
    // Candidate s, or the empty record without one.
    const CalcResult& Result() const;
    uint8_t TypeOf(int32_t i) const { return i >= 1 && i <= Count ? Ev.Types[i] : 0; }
};

// The texts of a column by item (1 to 60), with their font and colour.
struct SecColumn {
    std::array<std::string, kSecItems + 1> Text{};
    std::array<bool, kSecItems + 1> Small{};  // 6 pt instead of 8
    std::array<bool, kSecItems + 1> Red{};
};

// The section sizes of the beam whose cells start at `column` and span
// `columns` columns: the rows' font where the text fits the cells' room,
// a smaller one where it does not.
void FitBeamSizes(PrintRecorder& vs, int32_t column, int32_t columns);

// Evaluates the opening on the beam (sections resolved) and chooses its
// candidate s: the first of the opening's ring type (of type 7 the one of
// its model), or the evaluation's choice for an opening without a ring
// under computed forces. The in-use forces become those of s, or the typed
// ones. The curve strengths are published for s.
SecSelection SelectSecCandidate(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                                const HoleEngine& engine);

// The overall judgement: reason (row 58) and "OK" or "NG" (row 59); both
// empty for an opening never checked that nothing found at fault.
struct SecJudgement {
    std::string Reason;
    std::string Judge;
};
SecJudgement JudgeSecColumn(const clsWELKORData& store, const GirderRecord& girder, const SecSelection& sel,
                            const HoleEngine& engine);

// The column of the opening, filled item by item, so that whatever throws
// leaves the items before it. colour: NG judgements and a failing reason red.
void FormSecColumn(const clsWELKORData& store, const GirderRecord& girder, const FloorRecord& floor,
                   const SleeveRecord& sleeve, bool colour, const HoleEngine& engine, SecColumn& column);

// The column's texts, 6 pt sizes and red colours into table column j.
void WriteSecColumn(PrintRecorder& vs, const SecColumn& column, int32_t j);

}  // namespace modPrint
