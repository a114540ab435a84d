#pragma once
// What the developer test form dlgDebug1 computes and writes, without a
// window: the fixed inputs of its test cases and the text lines of one
// candidate's result. The form only picks the case and shows or opens what
// comes out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CalcInput.h"

struct CalcResult;

namespace modWelkorCalc {
struct RingCandidates;
}

namespace DebugTest {

// One case of "印刷テスト": the input and the candidate it shows (1 or 2).
struct PrintCase {
    CalcInput Input;
    int32_t Shown = 1;
};

// The case of cboKind's item data (0 大梁, 1 小梁, 2 片持ち梁) and, for kind
// 0, the first option button set (0 to 4; -1 none). Nothing for kind 0
// without an option set, or for an unknown kind or option. floorLoad: the
// parameter record's floor load.
std::optional<PrintCase> CaseFor(int32_t kind, int32_t option, double floorLoad);

// The input of "数値チェック": a fixed-end girder pinned at one end.
CalcInput DumpInput(double floorLoad);

// The hole diameter both buttons test with the dump case.
inline constexpr double kDumpDia = 100.0;

// The 79 lines of one candidate (each without quotes). rounded: its result
// after modWelkorCalc::RoundResult; ringType and eRange as the selection
// gave them. A ratio whose divisor is 0 shows "-".
std::vector<std::string> CandidateLines(const CalcResult& rounded, double holeDia, uint8_t ringType,
                                        const std::string& eRange);

// Rounds every candidate's result in place, writes one file "Rad" + mark +
// ".txt" per candidate into folder (ending with "/") and "AllInfo.txt"
// with each candidate's second line. Lines quoted, CP932, CR LF. Throws
// FileFault when a file cannot be written.
void WriteCandidateFiles(const std::string& folder, double holeDia, modWelkorCalc::RingCandidates& candidates);

}  // namespace DebugTest
