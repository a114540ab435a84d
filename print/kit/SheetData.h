#pragma once
// What one strength sheet knows about its opening, as the chart, the stress
// table and the formula picture read it. The sheet report fills it anew
// for every opening.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/CalcResult.h"
#include "data/BeamKind.h"

struct GirderRecord;
struct SleeveRecord;

namespace modPrint {

// The five load cases of a sheet, in the order of the design values.
enum SheetCase : int32_t { kLongTerm = 0, kShort1, kShort2, kUltimate1, kUltimate2 };
inline constexpr int32_t kSheetCases = 5;

struct SheetData {
    // The result of the first candidate of the opening's ring type; none
    // without a ring or without such a candidate.
    std::optional<CalcResult> Result;
    // M and Q (kN·m, kN) of long-term, short-term 1 and 2, ultimate 1 and
    // 2, in that order; taken with the result, or without one the forces
    // the check of the opening used (ForcesOnly).
    std::array<double, 10> Design{};
    bool ForcesOnly = false;
    bool NewFamily = false;   // ring types 5 to 7: power form of the ultimate line
    uint8_t GirType = 0;      // the beam kind (data/BeamKind.h)
    int32_t Kouzou = 0;       // 1 S造, 2 SRC造
    uint8_t Sekkei = 0;       // 1 forces computed, 0 typed
    int32_t WelkorKind = 0;   // ring type of the opening, 0 none
    uint8_t NGCode = 0;       // stored check code of the opening
    uint8_t FigView = 0;      // 1: show the chart of an NG opening
    double Dia = 0.0;         // hole diameter (mm)
    // False for an opening never checked (no diameter, or a beam without a
    // span): the sheet then reports no judgement and no load.
    bool Checked = true;
    // The opening's fault among its neighbours ("P_NG↑", "塑性化_NG", …),
    // "" when in order or when the sheet has no result to judge.
    std::string Arrangement;
    // Set by the chart when it draws a case's point inside its line; read
    // by the judgement column. False at the start of every sheet.
    std::array<bool, kSheetCases> PointInside{};

    double M(int32_t c) const { return Design[static_cast<size_t>(2 * c)]; }
    double Q(int32_t c) const { return Design[static_cast<size_t>(2 * c + 1)]; }
    // Only a girder is judged beyond the long-term case.
    bool GirderOnly() const { return !BeamKind::LongTermOnly(GirType); }
};

// The beam's and opening's part of the sheet data: kind, structure, force
// mode, ring type, code, FigView, diameter, whether it can be checked and
// the new-family flag; no result, design values cleared, no arrangement
// text, point flags False.
SheetData StartSheetData(const GirderRecord& girder, const SleeveRecord& sleeve);
// Takes the sheet result and its design values: the result's forces when
// the beam's forces are computed (Sekkei 1), else the opening's typed ones.
void TakeSheetResult(SheetData& sheet, const CalcResult& result, const SleeveRecord& sleeve);
// Without a sheet result: the forces the check used, those of the given
// candidate when the beam's forces are computed, the typed ones otherwise;
// none when the forces are computed and there is no candidate.
void TakeCheckForces(SheetData& sheet, const CalcResult* reported, const SleeveRecord& sleeve);
// The candidate whose computed forces an opening shows when it has none of
// its own ring type, alike on the sheets and in the section list: the one
// the evaluation proposed, else the first listed; 0 when none is listed.
// Computed forces hang on the beam and the position, not on the ring.
int32_t ForceCandidate(int32_t proposed, int32_t listed);

// The batch document shows one sheet for each of four kinds of beam: S
// 大梁, other S beams, SRC 大梁, other SRC beams (0 to 3); -1 for a beam of
// neither structure, which has no group.
int32_t SheetGroup(const SheetData& sheet);
// An opening may stand for its group when it was checked, its stored code
// is 0 and it has no arrangement fault.
bool IsRepresentative(const SheetData& sheet);

// The sheets of one batch call: the first representative opening of each
// group is taken, every other opening is passed over.
class BatchSheetChoice {
public:
    // True when this opening gets the sheet of its group; the group is then taken.
    bool Take(const SheetData& sheet);

private:
    std::array<bool, 4> taken_{};
};

}  // namespace modPrint
