#pragma once
// The page frame of the section list 断面算定表: one engine table of 13
// columns (the row labels, then one column per opening) and 60 rows, its
// rules, the notes and the legend under it. The report fills columns 2 to
// 13 and ends the table before it closes the page.

#include <cstdint>

class PrintRecorder;

namespace modPrint {

inline constexpr const char* kSectionListTitle = "ウェルコルⅡ工法 断面算定表";

// The 60 items of a column, in the order of the frame's rows.
enum SecItem : int32_t {
    kSecFloorNo = 1,
    kSecTori,
    kSecKind,
    kSecMark,
    kSecSize,
    kSecF,
    kSecEndSize,
    kSecEndF,
    kSecLt,
    kSecLo,
    kSecW,
    kSecWDecision,
    kSecLhNo,
    kSecLh,
    kSecDia,
    kSecE,
    kSecRing,
    kSecCaseFirst,  // the long-term case; every case takes 8 rows
    kSecReason = 58,
    kSecOverall,
    kSecOther,
};
// The width of the table's ruled lines (twips).
inline constexpr int32_t kSecRule = 15;
inline constexpr int32_t kSecItems = 60;
inline constexpr int32_t kSecBeamRows = 12;  // the beam's items, spanned across its columns
inline constexpr int32_t kSecFirstColumn = 2;
inline constexpr int32_t kSecLastColumn = 13;

// The five load cases: long-term, short-term 1 and 2, ultimate 1 and 2.
inline constexpr int32_t kSecCases = 5;
// The rows of a case, counted from its first.
enum SecCaseRow : int32_t { kSecM = 0, kSecQ, kSecMa, kSecMaf, kSecQa, kSecMQ, kSecQRatio, kSecJudge };
inline constexpr int32_t SecCaseItem(int32_t loadCase, SecCaseRow row) { return kSecCaseFirst + 8 * loadCase + row; }

// The label of an item's row (1 to 60), "" for any other number.
const char* SecListLabel(int32_t item);

// The table row of an item, as the frame last set it (0 before).
int32_t SecRow(int32_t item);

// The frame on the kit's engine: page font ＭＳ 明朝 8 pt, left and top
// margins 800, the table opened with its labels and rules, notes ※1 and
// ※2 (※3 too with an SRC beam among the report's), the legend, the marks
// beside rows 17 and 58; the cursor at y 1440, where the table is drawn.
void PrintSectionCalcListHeader(bool src);
// The same frame on any recorder, leaving the kit as it is (the rows set
// before are read): for pages composed away from the kit's engine.
void DrawSectionListFrame(PrintRecorder& vs, bool src);

}  // namespace modPrint
