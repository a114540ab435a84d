// The judgement formulas of the strength sheets, as the engine checks them:
// the ratio of the moment to the moment capacity at the shear present
// (MQ検定比) and of the shear to the shear capacity (Q検定比), both at most
// 1.0; the capacity falls from Ma at Q = 0 to Mf at Q = Qa, straight for
// long and short term, in the power form with exponent n for the ultimate
// case of rings of types 5 to 7.
#include <algorithm>

#include "FormulaWriter.h"
#include "PrintPictures.h"

namespace dlg印刷用画像 {

namespace {

constexpr double kLabelX = 60;    // case label
constexpr double kFormulaX = 560;  // formulas
constexpr double kTop = 200;      // first baseline
constexpr double kPitch = 240;    // between baselines
constexpr double kCaseGap = 90;   // between cases

struct Case {
    const char* Label;
    const char* Stress;  // subscript of the design forces
    const char* Ma;      // of the capacities without shear
    const char* Mf;      // of the moment capacity at Qa
    bool Power;
};

// Three lines from the baseline given; answers the next free baseline.
double WriteCase(FormulaWriter& w, double baseline, const Case& c)
{
    w.At(kLabelX, baseline).Word(c.Label);
    w.At(kFormulaX, baseline).Word("MQ検定比").Op(" = ").Sym("M", c.Stress).Op(" / ").Sym("M", c.Ma, true);
    w.Word(" ≦ ").Op("1.0");
    baseline += kPitch;
    w.At(kFormulaX, baseline).Word("Q検定比").Op(" = ").Sym("Q", c.Stress).Op(" / ").Sym("Q", c.Ma);
    w.Word(" ≦ ").Op("1.0");
    baseline += kPitch;
    w.At(kFormulaX, baseline).Sym("M", c.Ma, true).Op(" = ").Sym("M", c.Mf).Op(" + ");
    if (c.Power) {
        w.Op("{1 − (").Sym("Q", c.Stress).Op("/").Sym("Q", c.Ma).Op(")").Sup("n", true).Op("}");
        w.Sup("1/", false).Sup("n", true).Gap(20);
    } else {
        w.Op("(1 − ").Sym("Q", c.Stress).Op("/").Sym("Q", c.Ma).Op(")");
    }
    w.Op("(").Sym("M", c.Ma).Op(" − ").Sym("M", c.Mf).Op(")");
    return baseline + kPitch + kCaseGap;
}

double WriteExponent(FormulaWriter& w, double baseline)
{
    w.At(kFormulaX, baseline).Sym("n").Op(" = {1 − (").Sym("d").Op("/").Sym("D").Op(")").Sup("2").Op("}(1 − ");
    w.Sym("d").Op("/").Sym("D").Op(") + 1");
    baseline += kPitch;
    w.At(kFormulaX, baseline).Sym("d").Word("：孔径、").Sym("D").Word("：梁成");
    return baseline + kPitch;
}

constexpr Case kLong{"長期", "dl", "alh", "alhf", false};
constexpr Case kShort{"短期", "ds", "ash", "ashf", false};
constexpr Case kUltimate{"終局", "du", "uh", "uhf", true};

void WriteSmallBeam(FormulaWriter& w) { WriteCase(w, kTop, kLong); }

void WriteGirder(FormulaWriter& w)
{
    double y = WriteCase(w, kTop, kLong);
    y = WriteCase(w, y, kShort);
    y = WriteCase(w, y, kUltimate);
    WriteExponent(w, y - kCaseGap);
}

// Measured once at scale 1, then written into the box: the type as large
// as the widest line and the height allow, the lines spread over the height.
void Draw(VSPrinter& vs, const Box& box, const char* key, void (*write)(FormulaWriter&))
{
    const Picture* p = Find(key);
    if (p == nullptr) return;
    FormulaWriter measure(nullptr, 0, 0, 1, 1);
    write(measure);
    const double width = std::max(p->WidthPx * 15.0, measure.Widest() + kLabelX);
    const double lineScale = box.Height / (p->HeightPx * 15.0);
    FormulaWriter w(&vs, box.X, box.Y, std::min(box.Width / width, lineScale), lineScale);
    write(w);
}

}  // namespace

void DrawFormulaSmallBeam(VSPrinter& vs, const Box& box) { Draw(vs, box, "pic耐力図判定式小梁", WriteSmallBeam); }
void DrawFormulaGirder(VSPrinter& vs, const Box& box) { Draw(vs, box, "pic耐力図判定式大梁", WriteGirder); }

}  // namespace dlg印刷用画像
