// The result record: copying the working values in, the trace lines and the
// rounding for display.
#include <iterator>

#include "common/Fp.h"
#include "common/zQJComProc.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

// Criterion number shown to the user for the load that decided W.
int16_t LhNoOf(int16_t lhCase)
{
    // The shown numbers do not follow the order of the cases: case 4 is shown as 1, case 0 as 5,
    // and cases 1 and 2 share number 2. A case outside 0 to 5 gives 0, which matches no criterion.
    switch (lhCase) {
    case 0: return 5;
    case 1: case 2: return 2;
    case 3: return 3;
    case 4: return 1;
    case 5: return 4;
    default: return 0;
    }
}

// A ratio whose divisor is 0 stays 0.
double Ratio(double a, double b) { return b != 0.0 ? Fp::Div(a, b) : 0.0; }

// Divisors from working to display units: 250000000 N·mm becomes 250 kN·m and 180000 N becomes 180
// kN.
constexpr double kNm = 1000000.0, kN = 1000.0;


// Strengths of the ring-reinforced hole section, N·mm and N to kN·m and kN.
void CopyHoleStrengths(const State& s, CalcResult& r)
{
    // Moments take kNm and shears take kN. SetRatios later uses Qalh, Qash and Quh from the record
    // as divisors, so a wrong divisor here would change the judgements as well as the display.
    r.Malh = s.Malh / kNm;
    r.Malhf = s.Malhf / kNm;
    r.Qalh = s.Qalh / kN;
    r.Mash = s.Mash / kNm;
    r.Mashf = s.Mashf / kNm;
    r.Qash = s.Qash / kN;
    r.Muh = s.Muh / kNm;
    r.Muhf = s.Muhf / kNm;
    r.Quh = s.Quh / kN;
    r.Mpf = s.Mpf / kNm;
    r.Mpw = s.Mpw / kNm;
    r.Mps = s.Mps / kNm;
    r.Que = s.Que / kN;
    // These three are not forces or moments and are copied without scaling.
    r.n = s.n;
    r.Z = s.Z;
    r.Zf = s.Zf;
}

// Strengths of the unperforated end section and the end shears of the
// position rules; uQd and sQd stay in N.
void CopyEndStrengths(const State& s, CalcResult& r)
{
    r.uQd = s.uQd;
    r.sQd = s.sQd;
    r.Mue = s.Mue / kNm;
    r.Mase = s.Mase / kNm;
    r.Male = s.Male / kNm;
    r.Que_Edge = s.Que_Edge / kN;
    r.Qase = s.Qase / kN;
    r.Qale = s.Qale / kN;
    r.Qk = s.Qk / kN;
    r.Qk1 = s.Qk1 / kN;
    r.Qk2 = s.Qk2 / kN;
    r.Qm = s.Qm / kN;
    r.Qm1 = s.Qm1 / kN;
    r.Qm2 = s.Qm2 / kN;
    // The last three are no strengths either and keep their working units.
    r.eAllow = s.eAllow;
    r.Ze = s.Ze;
    r.I = s.I;
}

// Design forces by direction with the allowable moments of the interaction
// checks, and the direction reported for the short-term and ultimate cases.
void CopyDesignForces(const State& s, CalcResult& r)
{
    // The design forces are copied undivided, yet SetRatios divides the shears by capacities in
    // kN. They must therefore already be in kN·m and kN in the working state. The long-term case
    // has no direction, so both names receive the same value.
    r.Mdl = r.Mdlh = s.Mdlh;
    r.Qdl = r.Qdlh = s.Qdlh;
    r.Mdl_Right = s.MdlRight;
    r.Mdsh1 = s.Mdsh1;
    r.Qdsh1 = s.Qdsh1;
    r.MdsRight1 = s.MdsRight1;
    r.Mdsh2 = s.Mdsh2;
    r.Qdsh2 = s.Qdsh2;
    r.MdsRight2 = s.MdsRight2;
    r.Mduh1 = s.Mduh1;
    r.Qduh1 = s.Qduh1;
    r.MduRight1 = s.MduRight1;
    r.Mduh2 = s.Mduh2;
    r.Qduh2 = s.Qduh2;
    r.MduRight2 = s.MduRight2;
    // Element 0 is a filler, so that directions 1 and 2 can be used directly as indexes. The ratio
    // and judgement arrays follow the same rule.
    r.MdsDir = {0.0, s.Mdsh1, s.Mdsh2};
    r.QdsDir = {0.0, s.Qdsh1, s.Qdsh2};
    r.MduDir = {0.0, s.Mduh1, s.Mduh2};
    r.QduDir = {0.0, s.Qduh1, s.Qduh2};

    // Any direction value other than 2, including 0, reports direction 1. Force, shear and
    // allowable moment are picked by the same flag so that they stay a matching set; the
    // short-term and ultimate cases may report different directions.
    const bool s2 = s.DirS == 2, u2 = s.DirU == 2;
    r.Mds = s2 ? s.Mdsh2 : s.Mdsh1;
    r.Qds = s2 ? s.Qdsh2 : s.Qdsh1;
    r.Mds_Right = s2 ? s.MdsRight2 : s.MdsRight1;
    r.Mdu = u2 ? s.Mduh2 : s.Mduh1;
    r.Qdu = u2 ? s.Qduh2 : s.Qduh1;
    r.Mdu_Right = u2 ? s.MduRight2 : s.MduRight1;
}

// The governing load and the positions of the admissible-position rules.
void CopyLoadAndPositions(const State& s, CalcResult& r)
{
    r.W = s.W;
    r.LhCase = s.LhCase;
    r.LhNo = LhNoOf(s.LhCase);
    // Indexed by the number LhNoOf gives, not by the load case: element 1 belongs to case 4, 2 to
    // case 2, 3 to case 3 and 4 to case 5. Reordering one of the two mappings without the other
    // would mark the wrong criterion. Number 5 has no flag here.
    r.LhWork = {false, s.gintLoadUse[4], s.gintLoadUse[2], s.gintLoadUse[3], s.gintLoadUse[5]};
    r.X1 = s.X1;
    r.Lh = s.Lh;
    r.Lh_Real = s.Lh_Real;
    r.Lh_Real2 = s.Lh_Real2;
    r.Lh0 = s.Lh0;
    r.Lh1 = s.Lh1;
    r.Lh2 = s.Lh2;
    r.LhCeil = s.LhCeil;
    r.Lh2_3 = s.Lh2_3;
    r.Lh3_L1m = s.Lh3_L1m;
    r.Lh3_L1p = s.Lh3_L1p;
    r.Lh3_r2m = s.Lh3_r2m;
    r.Lh3_L4m = s.Lh3_L4m;
    r.Lh5_l = s.Lh5_l;
    r.Lh5_r = s.Lh5_r;
    r.Lh6_l = s.Lh6_l;
    r.Lh6_r = s.Lh6_r;
    r.Lh11 = s.Lh11;
}

// What the plastic-zone search found, left and right.
void CopyPlasticSearch(const State& s, CalcResult& r)
{
    // Unlike the strengths above, the moments and shears of the search are copied without a
    // divisor, so they keep the unit in which the search left them.
    r.Lh2_1L = s.Lh2_1L;
    r.Lh2_2L = s.Lh2_2L;
    r.Lh2_3L = s.Lh2_3L;
    r.xL = s.xL;
    r.MtaL = s.MtaL;
    r.MduL = s.MduL;
    r.QduL = s.QduL;
    r.Lh2_1R = s.Lh2_1R;
    r.Lh2_2R = s.Lh2_2R;
    r.Lh2_3R = s.Lh2_3R;
    r.xR = s.xR;
    r.MtaR = s.MtaR;
    r.MduR = s.MduR;
    r.QduR = s.QduR;
}

// Coefficients of the quadratics of the position rules and the strength
// formulas' factors.
void CopyCoefficients(const State& s, CalcResult& r)
{
    r.aS1 = s.aS1;
    r.aS2 = s.aS2;
    r.aS3 = s.aS3;
    r.cS1 = s.cS1;
    r.cS2 = s.cS2;
    r.cS3 = s.cS3;
    r.aC1 = s.aC1;
    r.aC2 = s.aC2;
    r.aC3 = s.aC3;
    r.aLh4 = s.aLh4;
    r.bC1 = s.bC1;
    r.bC2 = s.bC2;
    r.bC3 = s.bC3;
    r.bLh4 = s.bLh4;
    r.Alpha1 = s.Alpha1;
    r.Alpha2 = s.Alpha2;
    r.Beta1 = s.Beta1;
    r.Beta2 = s.Beta2;
}

// The opening, the section and the ring as the check used them.
void CopyGeometry(const State& s, CalcResult& r)
{
    // Values taken from In are the input itself, while those taken directly from the state are the
    // working values. The record keeps both the whole centre section and the single dimensions.
    r.Lo = s.In.Lo;
    r.E = s.In.E;
    r.Lt = s.In.Lt;
    r.Lw = s.Lw;
    r.JointUse = s.JointUse;
    r.PinMode = s.PinMode;
    r.LoadCode = s.In.LoadCode;
    r.SupportKind = s.SupportKind;
    r.IsSRC = s.IsSRC;
    r.Center = s.In.Center;
    r.EndSec = s.In.EndSec;
    r.B = s.B;
    r.D = s.D;
    r.tf = s.tf;
    r.tw = s.tw;
    r.h = s.h;
    r.r = s.r;
    r.Drc = s.Drc;
    r.Lp = s.Lp;
    r.Ring = s.Ring;
    r.d = s.d;
    r.bs = s.bs;
    r.bsf = s.bsf;
    r.d1 = s.d1;
    r.d2 = s.d2;
    r.d3 = s.d3;
    r.a = s.a;
    r.Br = s.br;
    r.tR = s.tR;
    r.RingSpare = s.RingSpare;
    r.R = s.R;
}

// Steels, the applicability values and the load criteria used.
void CopyRulesAndCriteria(const State& s, CalcResult& r)
{
    // The names change on the way: F is the flange strength at the centre, Fw that of the web
    // there and Fe that of the end section's flange, as SetSteelStrengths fills them.
    r.bF = s.F;
    r.FWeb = s.Fw;
    r.FEnd = s.Fe;
    r.SteelClassFlange = s.SteelClassFlange;
    r.SteelClassWeb = s.SteelClassWeb;
    // JudgePlace reads the rank back from the record: rank 4 together with LhAtPlasticZone can
    // empty the range text when stresses are given.
    r.WebRank = s.WebRank;
    r.HtwRatio = s.HtwRatio;
    r.Ecc = s.Ecc;
    r.e1 = s.e1;
    r.e2 = s.e2;
    r.e3 = s.e3;
    r.FloorLoad = s.FloorLoad;
    r.HoleRatio = s.HoleRatio;
    r.Lambda = s.Lambda;
    r.DeflN = s.DeflN;
}

// Demand over capacity of the three load cases and their judgements; a ratio
// of exactly 1 passes.
void SetRatios(CalcResult& r)
{
    // Works on the record alone, so strengths and design forces must be copied first. A demand of
    // 80 against a capacity of 100 gives 0.8. A capacity of 0 gives a ratio of 0 through Ratio,
    // and that part of the judgement then passes.
    r.MQRatioL = Ratio(r.Mdl, r.Mdl_Right);
    r.QRatioL = Ratio(r.Qdl, r.Qalh);
    r.JudgeL = r.MQRatioL <= 1.0 && r.QRatioL <= 1.0;
    // The moment ratio has its own allowable moment for each direction, while both directions
    // share one shear capacity, Qash for short-term and Quh for ultimate.
    r.MQRatioS = {0.0, Ratio(r.Mdsh1, r.MdsRight1), Ratio(r.Mdsh2, r.MdsRight2)};
    r.QRatioS = {0.0, Ratio(r.Qdsh1, r.Qash), Ratio(r.Qdsh2, r.Qash)};
    r.MQRatioU = {0.0, Ratio(r.Mduh1, r.MduRight1), Ratio(r.Mduh2, r.MduRight2)};
    r.QRatioU = {0.0, Ratio(r.Qduh1, r.Quh), Ratio(r.Qduh2, r.Quh)};
    // Element 0 stays false and is no verdict; only 1 and 2 are judged. Both directions are
    // judged, whichever one is reported in Mds and Mdu.
    r.JudgeS = {false, false, false};
    r.JudgeU = {false, false, false};
    for (std::size_t i = 1; i <= 2; ++i) {
        r.JudgeS[i] = r.MQRatioS[i] <= 1.0 && r.QRatioS[i] <= 1.0;
        r.JudgeU[i] = r.MQRatioU[i] <= 1.0 && r.QRatioU[i] <= 1.0;
    }
}

// Where the value of a trace line comes from: a field of the record, or one
// of the few working values the record does not keep.
enum class From : uint8_t { Record, L0, Rank, Lh2a, Lh2b, SteelClass };

// One row of the trace table. The table order is the output order, so moving a row moves its line
// in the trace.
struct TraceField {
    const char* label;
    // A pointer to a member of type double. It is nullptr in rows with another source, and integer
    // fields such as the rank and the steel class cannot be reached through it.
    double CalcResult::*field;
    // The default suits rows with a field pointer. A row with nullptr must name another source, or
    // the Record case would dereference a null member pointer.
    From from = From::Record;
};

using R = CalcResult;
// The fixed lines, in their order; the ranges and the base distance follow.
constexpr TraceField kTraceFields[] = {
    {"bF=", &R::bF},          {"L0=", nullptr, From::L0}, {"D=", &R::D},           {"B=", &R::B},
    {"tw=", &R::tw},          {"tf=", &R::tf},            {"r=", &R::r},           {"h=", &R::h},
    {"ランク=", nullptr, From::Rank},                     {"Muef(Mpf)=", &R::Mpf}, {"Mue=", &R::Mue},
    {"Que=", &R::Que},        {"Que_Edge=", &R::Que_Edge}, {"Mase=", &R::Mase},    {"Qase=", &R::Qase},
    {"Male=", &R::Male},      {"Qale=", &R::Qale},        {"I=", &R::I},           {"W=", &R::W},
    {"X1=", &R::X1},          {"d=", &R::d},              {"bs=", &R::bs},         {"bsf=", &R::bsf},
    {"d1=", &R::d1},          {"d2=", &R::d2},            {"d3=", &R::d3},         {"a=", &R::a},
    {"tR=", &R::tR},          {"Mpw=", &R::Mpw},          {"Mps=", &R::Mps},       {"Muh=", &R::Muh},
    {"β1=", &R::Beta1},       {"β2=", &R::Beta2},         {"Muhf=", &R::Muhf},     {"n=", &R::n},
    {"α1=", &R::Alpha1},      {"α2=", &R::Alpha2},        {"Quh=", &R::Quh},       {"e1=", &R::e1},
    {"e2=", &R::e2},          {"e3=", &R::e3},            {"Lh1=", &R::Lh1},       {"Lh2=", &R::Lh2},
    {"Lh2_3=", &R::Lh2_3},    {"Lh2_1L=", &R::Lh2_1L},    {"Lh2_2L=", &R::Lh2_2L}, {"Lh2_3L=", &R::Lh2_3L},
    {"xL=", &R::xL},          {"耐力左MtaL=", &R::MtaL},  {"MduL=", &R::MduL},     {"QduL=", &R::QduL},
    {"Qm=", &R::Qm},          {"Qm'=", &R::Qm1},          {"Qm''=", &R::Qm2},      {"Lh2_1R=", &R::Lh2_1R},
    {"Lh2_2R=", &R::Lh2_2R},  {"Lh2_3R=", &R::Lh2_3R},    {"Lh3_L1m=", &R::Lh3_L1m}, {"Lh3_L1p=", &R::Lh3_L1p},
    {"Lh3_r2m=", &R::Lh3_r2m}, {"Lh3_L4m=", &R::Lh3_L4m}, {"xR=", &R::xR},         {"耐力左MtaR=", &R::MtaR},
    {"MduR=", &R::MduR},      {"QduR=", &R::QduR},        {"Zf=", &R::Zf},         {"Z=", &R::Z},
    {"Mash=", &R::Mash},      {"Mashf=", &R::Mashf},      {"Qash=", &R::Qash},     {"Qk=", &R::Qk},
    {"Qk'=", &R::Qk1},        {"Qk''=", &R::Qk2},         {"aS1=", &R::aS1},       {"aS2=", &R::aS2},
    {"aS3=", &R::aS3},        {"cS1=", &R::cS1},          {"cS2=", &R::cS2},       {"cS3=", &R::cS3},
    {"Malh=", &R::Malh},      {"Malhf=", &R::Malhf},      {"Qalh=", &R::Qalh},     {"aC1=", &R::aC1},
    {"aC2=", &R::aC2},        {"aC3=", &R::aC3},          {"aLh4=", &R::aLh4},     {"bC1=", &R::bC1},
    {"bC2=", &R::bC2},        {"bC3=", &R::bC3},          {"bLh4=", &R::bLh4},     {"Lh5_l=", &R::Lh5_l},
    {"Lh5_r=", &R::Lh5_r},    {"Lh6_l=", &R::Lh6_l},      {"Lh6_r=", &R::Lh6_r},   {"Lh11=", &R::Lh11},
    {"Lh2_a=", nullptr, From::Lh2a},                      {"Lh2_b=", nullptr, From::Lh2b},
    {"R=", &R::R},            {"ZaiKind=", nullptr, From::SteelClass},             {"uQd=", &R::uQd},
    {"sQd=", &R::sQd},        {"Ze=", &R::Ze},            {"Mdlh=", &R::Mdlh},     {"Qdlh=", &R::Qdlh},
    {"Mdsh1=", &R::Mdsh1},    {"Qdsh1=", &R::Qdsh1},      {"Mdsh2=", &R::Mdsh2},   {"Qdsh2=", &R::Qdsh2},
    {"Mduh1=", &R::Mduh1},    {"Qduh1=", &R::Qduh1},      {"Mduh2=", &R::Mduh2},   {"Qduh2=", &R::Qduh2},
    {"Lh=", &R::Lh},          {"Lh_Real=", &R::Lh_Real},  {"Lh_Real2=", &R::Lh_Real2}, {"Mdl=", &R::Mdl},
    {"Qdl=", &R::Qdl},        {"Mds=", &R::Mds},          {"Qds=", &R::Qds},       {"Mdu=", &R::Mdu},
    {"Qdu=", &R::Qdu},        {"Pr=", &R::Br},
};

} // namespace

// Lets code outside this unit add free text to the same trace that AppendTraceLines fills.
void AddTraceLine(CalcResult& result, const std::string& line) { result.TraceLines.AddLine(line); }

// Copies the shared working state into the record, so it must run while that state still holds the
// values of this ring's check.
void FillResult(CalcResult& r, bool raised)
{
    const State& s = Engine();
    CopyHoleStrengths(s, r);
    CopyEndStrengths(s, r);
    CopyDesignForces(s, r);
    CopyLoadAndPositions(s, r);
    CopyPlasticSearch(s, r);
    CopyCoefficients(s, r);
    CopyGeometry(s, r);
    CopyRulesAndCriteria(s, r);
    // Passed in by the caller rather than read from the state. JudgePlace uses it to choose
    // between code 17 and code 11.
    r.LhAtPlasticZone = raised;
    // Must stay last, since the ratios are formed from fields that the copies above have just
    // filled.
    SetRatios(r);
}

// Needs a record already filled by FillResult. The values are written with the precision they have
// at the time of the call, so calling RoundResult first would put rounded numbers in the trace.
void AppendTraceLines(CalcResult& r, const std::array<uint8_t, 3>& use, const std::array<double, 3>& from,
                      const std::array<double, 3>& to)
{
    // L0, Lh2_a and Lh2_b are read from here, so the state must still belong to the same ring as
    // the record.
    const State& s = Engine();
    CalcTrace& t = r.TraceLines;
    // The 5 extra items are two for each of the two ranges and one for the closing Lh0 line.
    t.Reserve(static_cast<int32_t>(std::size(kTraceFields)) + 5);  // a range takes two items
    for (const TraceField& f : kTraceFields) {
        switch (f.from) {
        case From::Record: t.AddNumber(f.label, r.*f.field); break;
        case From::L0: t.AddNumber(f.label, s.In.L0); break;
        case From::Rank: t.AddRank(f.label, r.WebRank); break;
        case From::Lh2a: t.AddNumber(f.label, s.Lh2_a); break;
        case From::Lh2b: t.AddNumber(f.label, s.Lh2_b); break;
        case From::SteelClass: t.AddNumber(f.label, r.SteelClassFlange); break;
        }
    }
    // Ranges are counted from 1 and element 0 is ignored. A range whose flag is not 1 writes no
    // line at all, so the number of lines varies between results.
    if (use[1] == 1) t.AddRange("Area1 ", from[1], to[1]);
    if (use[2] == 1) t.AddRange("Area2 ", from[2], to[2]);
    t.AddNumber("補正しないLh1=", r.Lh0);
}

// Overwrites the fields in place, so it belongs after SetRatios. The judgements are not formed
// again: a ratio of 1.004 has already failed although it is then shown as 1.00.
void RoundResult(CalcResult& r)
{
    const auto round = [](double& v, int16_t digits) { v = zQJComProc::RoundCur(v, digits, 0); };
    round(r.Ze, 0);
    round(r.I, 0);
    // Kept finer than the other values, with three decimals.
    round(r.n, 3);
    // Element 0 of the ratio arrays is the filler and is left out.
    for (double* v : {&r.MQRatioL, &r.QRatioL, &r.MQRatioS[1], &r.MQRatioS[2], &r.QRatioS[1], &r.QRatioS[2],
                      &r.MQRatioU[1], &r.MQRatioU[2], &r.QRatioU[1], &r.QRatioU[2]})
        round(*v, 2);
    // Everything listed here is rounded to one decimal, for example 123.46 to 123.5. A field that
    // is in none of these lists keeps its full precision, so a new field for display has to be
    // added by hand.
    for (double* v :
         {&r.Mdl,    &r.Qdl,    &r.Mdl_Right, &r.Mds,    &r.Qds,    &r.Mds_Right, &r.Mdu,    &r.Qdu,     &r.Mdu_Right,
          &r.Malh,   &r.Malhf,  &r.Qalh,      &r.Mash,   &r.Mashf,  &r.Qash,      &r.Muh,    &r.Muhf,    &r.Quh,
          &r.uQd,    &r.Mpf,    &r.Mpw,       &r.Mps,    &r.Que,    &r.Que_Edge,  &r.Qase,   &r.Mue,     &r.Mase,
          &r.sQd,    &r.eAllow, &r.Male,      &r.Qale,   &r.Mdsh1,  &r.Qdsh1,     &r.Mdsh2,  &r.Qdsh2,   &r.Mdlh,
          &r.Qdlh,   &r.W,      &r.X1,        &r.Mduh1,  &r.Qduh1,  &r.Mduh2,     &r.Qduh2,  &r.Lh,      &r.Lw,
          &r.Br,     &r.tR,     &r.Qk,        &r.Qk1,    &r.Qk2,    &r.Qm,        &r.Qm1,    &r.Qm2,     &r.Z,
          &r.Zf,     &r.Lh1,    &r.Lh2_3,     &r.Lh2_1L, &r.Lh2_2L, &r.Lh2_3L,    &r.xL,     &r.MtaL,    &r.MduL,
          &r.QduL,   &r.Lh2_1R, &r.Lh2_2R,    &r.Lh2_3R, &r.xR,     &r.MtaR,      &r.MduR,   &r.QduR,    &r.aS1,
          &r.aS2,    &r.aS3,    &r.aC1,       &r.aC2,    &r.aC3,    &r.aLh4,      &r.bC1,    &r.bC2,     &r.bC3,
          &r.bLh4,   &r.Lh5_l,  &r.Lh5_r,     &r.Lh6_l,  &r.Lh6_r,  &r.Alpha1,    &r.Alpha2, &r.Beta1,   &r.Beta2,
          &r.Ecc,    &r.e1,     &r.e2,        &r.e3,     &r.Lo,     &r.R,         &r.FloorLoad, &r.HoleRatio,
          &r.Drc,    &r.Lp,     &r.RingSpare, &r.a})
        round(*v, 1);
}

} // namespace modWelkorCalc
