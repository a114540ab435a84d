#pragma once
// What each beam kind is (GirderRecord::GirType, the engine's SupportKind):
// the one place that knows the numbers 0 to 2. Code asks it, or names a kind
// by its constant, instead of comparing kind numbers.
//
// The reports split the kinds into a 大梁 and a 小梁 side, each by its own
// rule: the lists and counts put a 片持梁 with the 大梁, the strength sheets'
// choice of sheets, their formula picture and the guide's strength section
// with the 小梁. Each report's side stands in a column of its own.
#include <cstdint>

namespace BeamKind {

inline constexpr uint8_t kGirder = 0;      // 大梁, both ends fixed
inline constexpr uint8_t kSmallBeam = 1;   // 小梁, simply supported
inline constexpr uint8_t kCantilever = 2;  // 片持梁, the far end free

// The load width of a 小梁 (mm): its Lw and its FutanHaba.
inline constexpr double kSmallBeamWidth = 3000.0;

// A report's side of its 大梁/小梁 split.
enum class Side : uint8_t { 大梁, 小梁 };

// The loads a kind is given when it is chosen, a beam is added or an older
// file lacks them.
struct LoadDefaults {
    bool LwIsSpan;          // Lw: the span, else kSmallBeamWidth
    double DirectDelta;     // n of the deflection limit 1/n
    bool Use4;              // the plastic-zone criterion switched on
    double FutanHabaShare;  // FutanHaba: this share of the span; 0: kSmallBeamWidth
};

struct KindInfo {
    uint8_t Kind;
    const char* Name;        // 大梁, 小梁, 片持梁; empty for any other value
    bool Girder;             // both ends fixed: the plastic zone, 片ピン, judged beyond the long term
    bool Cantilever;         // the far end free
    bool Joint;              // takes a start-end joint with an end member (a 小梁 none)
    bool TypedLongTermOnly;  // the evaluation's re-check of typed forces stops after the long term
    LoadDefaults Load;       // none for any other value: each caller keeps its own answer
    Side Batch;              // batch document: the strength sheets' groups S大梁 … SRC小梁
    Side SheetPick;          // strength sheets in the batch: one sheet of each group
    Side SheetFormula;       // strength sheet: the picture 判定式大梁 or 判定式小梁
    Side Selection;          // selection table: the groups S造【大梁】 … SRC造【小梁】
    Side Quantity;           // quantity table: the 大梁 or the 小梁 count
    Side GuideUse;           // selection guide: 【…大梁用】 or 【…小梁用】
    Side GuideStrength;      // selection guide: section 3 of a girder, or long-term only
};

// Kind 0 to 2, else nullptr.
const KindInfo* Find(int32_t kind);

// The row of the kind, else the row of any other value: no name, no load
// defaults, and each report's side as the report gives "any other" kind.
const KindInfo& Of(int32_t kind);

// Only a 大梁 is judged beyond the long-term case; every other value is not.
inline bool LongTermOnly(int32_t kind) { return !Of(kind).Girder; }

// The kind's name, or `other` for any other value.
const char* NameOr(int32_t kind, const char* other);

// Lw of the kind for a span.
double LoadWidth(const KindInfo& kind, double span);

// FutanHaba of the kind for a span, not rounded.
double ShareWidth(const KindInfo& kind, double span);

// Whether a new span leaves the load width Lw as it is: only a 小梁's is fixed.
bool KeepsLoadWidth(int32_t kind);

} // namespace BeamKind
