#pragma once
// The selection guide's pictures: its formulas, set by the typesetter from
// one markup each, and its figures and stress diagrams, drawn as line art
// in their nominal pixel grid. Nominal pixels are 5 twips each.
#include <cstdint>
#include <string_view>

#include "FigureCanvas.h"
#include "print/kit/PrintPictures.h"

class VSPrinter;

namespace GuidePictures {

inline constexpr int32_t kTwipsPerPx = 5;
inline constexpr double kFormulaPoints = 11;  // type of the formulas at the nominal size

// The formula in the box, its type scaled as the box is to the nominal size.
void DrawFormula(VSPrinter& vs, const dlg印刷用画像::Box& box, int32_t widthPx, int32_t heightPx,
                 std::string_view markup);

// Figures 1 to 3 of the fit checks.
void RingJCSM(Figure::Canvas& c);
void RingAB(Figure::Canvas& c);
void BeamSection(Figure::Canvas& c);
void ElevationBothEnds(Figure::Canvas& c);
void ElevationCantilever(Figure::Canvas& c);

// Bending and shear diagrams of the load cases.
void GirderLongTerm(Figure::Canvas& c);
void GirderShortTerm(Figure::Canvas& c);
void GirderUltimate(Figure::Canvas& c);
void SimpleBeamLongTerm(Figure::Canvas& c);
void CantileverLongTerm(Figure::Canvas& c);

}  // namespace GuidePictures
