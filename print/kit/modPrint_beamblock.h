#pragma once
// The strength sheet's beam block 梁仕様: the beam and its opening, row by
// row, with the design-condition boxes 設計条件 to the right. The block is
// formed as texts first (modPrint_sheets.h) and then drawn, so a value that
// cannot be formed leaves the whole sheet out rather than half of it.

#include <optional>
#include <string>
#include <vector>

struct PrintSettings;

namespace modPrint {

// A piece of a line; fault pieces are red with colour printing.
struct TextRun {
    std::string Text;
    bool Fault = false;
};

struct BeamBlock {
    std::string Structure;                  // "S造/大梁/片ピン/始端固定"
    std::string Row3;                       // "1-1 ｜ 2FL ｜ X1Y1 ｜ G1"
    std::string Size;                       // "H-400x200x8x13 (400N/m㎡)"
    std::optional<std::string> RcDepth;     // SRC only, boxed at the right
    std::optional<std::string> EndSize;     // start-end member of its own
    std::optional<std::string> EndRcDepth;  // its RC depth, SRC only
    std::optional<std::string> JointDistance;
    std::vector<TextRun> Ring;              // diameter, mark, faults
    std::string Span, Lh, E;
    // The design conditions: the beam's forces are computed and the user
    // prints them.
    bool Conditions = false;
    std::string Load, Decision, DecisionSuffix;
    std::optional<TextRun> WebRatio;        // S beams with a web rank
    bool Note = false;                      // the continuous-opening note
};

inline constexpr const char* kArrangementNote = "注）連続孔の適用範囲（P、P')を確認して下さい。";

// Draws the block on the kit's engine at the kit's line pitch.
void PrintBeamBlock(const BeamBlock& block, const PrintSettings& settings);

}  // namespace modPrint
