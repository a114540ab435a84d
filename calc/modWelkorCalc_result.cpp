// The result record: copying the working values in, the trace lines and the
// rounding for display.
#include "common/Fp.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {
namespace {

// Criterion number shown to the user for the load that decided W.
int16_t LhNoOf(int16_t lhCase)
{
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

} // namespace

void AddTraceLine(CalcResult& result, const std::string& line) { result.TraceLines.Add(line); }

void FillResult(CalcResult& r, bool raised)
{
    const State& s = Engine();
    const double kNm = 1000000.0, kN = 1000.0;

    r.Malh = s.Malh / kNm;
    r.Malhf = s.Malhf / kNm;
    r.Qalh = s.Qalh / kN;
    r.Mash = s.Mash / kNm;
    r.Mashf = s.Mashf / kNm;
    r.Qash = s.Qash / kN;
    r.Muh = s.Muh / kNm;
    r.Muhf = s.Muhf / kNm;
    r.Quh = s.Quh / kN;

    r.Mdl = s.Mdlh;
    r.Qdl = s.Qdlh;
    r.Mdl_Right = s.MdlRight;
    r.Mdlh = s.Mdlh;
    r.Qdlh = s.Qdlh;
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
    r.MdsDir = {0.0, s.Mdsh1, s.Mdsh2};
    r.QdsDir = {0.0, s.Qdsh1, s.Qdsh2};
    r.MduDir = {0.0, s.Mduh1, s.Mduh2};
    r.QduDir = {0.0, s.Qduh1, s.Qduh2};

    r.Mds = s.DirS == 2 ? s.Mdsh2 : s.Mdsh1;
    r.Qds = s.DirS == 2 ? s.Qdsh2 : s.Qdsh1;
    r.Mds_Right = s.DirS == 2 ? s.MdsRight2 : s.MdsRight1;
    r.Mdu = s.DirU == 2 ? s.Mduh2 : s.Mduh1;
    r.Qdu = s.DirU == 2 ? s.Qduh2 : s.Qduh1;
    r.Mdu_Right = s.DirU == 2 ? s.MduRight2 : s.MduRight1;

    r.uQd = s.uQd;
    r.sQd = s.sQd;
    r.Mpf = s.Mpf / kNm;
    r.Mpw = s.Mpw / kNm;
    r.Mps = s.Mps / kNm;
    r.Mue = s.Mue / kNm;
    r.Mase = s.Mase / kNm;
    r.Male = s.Male / kNm;
    r.Que = s.Que / kN;
    r.Que_Edge = s.Que_Edge / kN;
    r.Qase = s.Qase / kN;
    r.Qale = s.Qale / kN;
    r.Qk = s.Qk / kN;
    r.Qk1 = s.Qk1 / kN;
    r.Qk2 = s.Qk2 / kN;
    r.Qm = s.Qm / kN;
    r.Qm1 = s.Qm1 / kN;
    r.Qm2 = s.Qm2 / kN;
    r.eAllow = s.eAllow;
    r.Ze = s.Ze;

    r.W = s.W;
    r.LhCase = s.LhCase;
    r.LhNo = LhNoOf(s.LhCase);
    r.LhWork = {false, s.gintLoadUse[4], s.gintLoadUse[2], s.gintLoadUse[3], s.gintLoadUse[5]};
    r.X1 = s.X1;
    r.Lh = s.Lh;
    r.Lh_Real = s.Lh_Real;
    r.Lh_Real2 = s.Lh_Real2;
    r.Lw = s.Lw;
    r.Br = s.br;
    r.tR = s.tR;
    r.n = s.n;
    r.Z = s.Z;
    r.Zf = s.Zf;
    r.I = s.I;
    r.Lh0 = s.Lh0;
    r.Lh1 = s.Lh1;
    r.Lh2 = s.Lh2;
    r.Lh2_3 = s.Lh2_3;
    r.Lh2_1L = s.Lh2_1L;
    r.Lh2_2L = s.Lh2_2L;
    r.Lh2_3L = s.Lh2_3L;
    r.Lh3_L1m = s.Lh3_L1m;
    r.Lh3_L1p = s.Lh3_L1p;
    r.Lh3_r2m = s.Lh3_r2m;
    r.Lh3_L4m = s.Lh3_L4m;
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
    r.Lh5_l = s.Lh5_l;
    r.Lh5_r = s.Lh5_r;
    r.Lh6_l = s.Lh6_l;
    r.Lh6_r = s.Lh6_r;
    r.Lh11 = s.Lh11;
    r.Alpha1 = s.Alpha1;
    r.Alpha2 = s.Alpha2;
    r.Beta1 = s.Beta1;
    r.Beta2 = s.Beta2;
    r.Ecc = s.Ecc;
    r.e1 = s.e1;
    r.e2 = s.e2;
    r.e3 = s.e3;
    r.Lo = s.In.Lo;
    r.E = s.In.E;
    r.Lt = s.In.Lt;
    r.JointUse = s.JointUse;
    r.PinMode = s.PinMode;
    r.bF = s.F;
    r.FWeb = s.Fw;
    r.FEnd = s.Fe;
    r.B = s.B;
    r.D = s.D;
    r.tf = s.tf;
    r.tw = s.tw;
    r.h = s.h;
    r.r = s.r;
    r.d = s.d;
    r.bs = s.bs;
    r.bsf = s.bsf;
    r.d1 = s.d1;
    r.d2 = s.d2;
    r.d3 = s.d3;
    r.R = s.R;
    r.FloorLoad = s.FloorLoad;
    r.HoleRatio = s.HoleRatio;
    r.SteelClassFlange = s.SteelClassFlange;
    r.SteelClassWeb = s.SteelClassWeb;
    r.WebRank = s.WebRank;
    r.Drc = s.Drc;
    r.Lp = s.Lp;
    r.RingSpare = s.RingSpare;
    r.a = s.a;
    r.Ring = s.Ring;
    r.LoadCode = s.In.LoadCode;
    r.SupportKind = s.SupportKind;
    r.Center = s.In.Center;
    r.EndSec = s.In.EndSec;
    r.IsSRC = s.IsSRC;
    r.LhCeil = s.LhCeil;
    r.LhAtPlasticZone = raised;
    r.Lambda = s.Lambda;
    r.DeflN = s.DeflN;
    r.HtwRatio = s.HtwRatio;

    r.MQRatioL = Ratio(r.Mdl, r.Mdl_Right);
    r.QRatioL = Ratio(r.Qdl, r.Qalh);
    r.JudgeL = r.MQRatioL <= 1.0 && r.QRatioL <= 1.0;
    r.MQRatioS = {0.0, Ratio(r.Mdsh1, r.MdsRight1), Ratio(r.Mdsh2, r.MdsRight2)};
    r.QRatioS = {0.0, Ratio(r.Qdsh1, r.Qash), Ratio(r.Qdsh2, r.Qash)};
    r.MQRatioU = {0.0, Ratio(r.Mduh1, r.MduRight1), Ratio(r.Mduh2, r.MduRight2)};
    r.QRatioU = {0.0, Ratio(r.Qduh1, r.Quh), Ratio(r.Qduh2, r.Quh)};
    r.JudgeS = {false, false, false};
    r.JudgeU = {false, false, false};
    for (int i = 1; i <= 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        r.JudgeS[u] = r.MQRatioS[u] <= 1.0 && r.QRatioS[u] <= 1.0;
        r.JudgeU[u] = r.MQRatioU[u] <= 1.0 && r.QRatioU[u] <= 1.0;
    }
}

void AppendTraceLines(CalcResult& r, const std::array<uint8_t, 3>& use, const std::array<double, 3>& from,
                      const std::array<double, 3>& to)
{
    const State& s = Engine();
    const auto add = [&r](const char* label, double v) { AddTraceLine(r, label + NumText::FromDouble(v)); };

    add("bF=", r.bF);
    add("L0=", s.In.L0);
    add("D=", r.D);
    add("B=", r.B);
    add("tw=", r.tw);
    add("tf=", r.tf);
    add("r=", r.r);
    add("h=", r.h);
    AddTraceLine(r, "ランク=" + GetRankText(r.WebRank));
    add("Muef(Mpf)=", r.Mpf);
    add("Mue=", r.Mue);
    add("Que=", r.Que);
    add("Que_Edge=", r.Que_Edge);
    add("Mase=", r.Mase);
    add("Qase=", r.Qase);
    add("Male=", r.Male);
    add("Qale=", r.Qale);
    add("I=", r.I);
    add("W=", r.W);
    add("X1=", r.X1);
    add("d=", r.d);
    add("bs=", r.bs);
    add("bsf=", r.bsf);
    add("d1=", r.d1);
    add("d2=", r.d2);
    add("d3=", r.d3);
    add("a=", r.a);
    add("tR=", r.tR);
    add("Mpw=", r.Mpw);
    add("Mps=", r.Mps);
    add("Muh=", r.Muh);
    add("β1=", r.Beta1);
    add("β2=", r.Beta2);
    add("Muhf=", r.Muhf);
    add("n=", r.n);
    add("α1=", r.Alpha1);
    add("α2=", r.Alpha2);
    add("Quh=", r.Quh);
    add("e1=", r.e1);
    add("e2=", r.e2);
    add("e3=", r.e3);
    add("Lh1=", r.Lh1);
    add("Lh2=", r.Lh2);
    add("Lh2_3=", r.Lh2_3);
    add("Lh2_1L=", r.Lh2_1L);
    add("Lh2_2L=", r.Lh2_2L);
    add("Lh2_3L=", r.Lh2_3L);
    add("xL=", r.xL);
    add("耐力左MtaL=", r.MtaL);
    add("MduL=", r.MduL);
    add("QduL=", r.QduL);
    add("Qm=", r.Qm);
    add("Qm'=", r.Qm1);
    add("Qm''=", r.Qm2);
    add("Lh2_1R=", r.Lh2_1R);
    add("Lh2_2R=", r.Lh2_2R);
    add("Lh2_3R=", r.Lh2_3R);
    add("Lh3_L1m=", r.Lh3_L1m);
    add("Lh3_L1p=", r.Lh3_L1p);
    add("Lh3_r2m=", r.Lh3_r2m);
    add("Lh3_L4m=", r.Lh3_L4m);
    add("xR=", r.xR);
    add("耐力左MtaR=", r.MtaR);
    add("MduR=", r.MduR);
    add("QduR=", r.QduR);
    add("Zf=", r.Zf);
    add("Z=", r.Z);
    add("Mash=", r.Mash);
    add("Mashf=", r.Mashf);
    add("Qash=", r.Qash);
    add("Qk=", r.Qk);
    add("Qk'=", r.Qk1);
    add("Qk''=", r.Qk2);
    add("aS1=", r.aS1);
    add("aS2=", r.aS2);
    add("aS3=", r.aS3);
    add("cS1=", r.cS1);
    add("cS2=", r.cS2);
    add("cS3=", r.cS3);
    add("Malh=", r.Malh);
    add("Malhf=", r.Malhf);
    add("Qalh=", r.Qalh);
    add("aC1=", r.aC1);
    add("aC2=", r.aC2);
    add("aC3=", r.aC3);
    add("aLh4=", r.aLh4);
    add("bC1=", r.bC1);
    add("bC2=", r.bC2);
    add("bC3=", r.bC3);
    add("bLh4=", r.bLh4);
    add("Lh5_l=", r.Lh5_l);
    add("Lh5_r=", r.Lh5_r);
    add("Lh6_l=", r.Lh6_l);
    add("Lh6_r=", r.Lh6_r);
    add("Lh11=", r.Lh11);
    add("Lh2_a=", s.Lh2_a);
    add("Lh2_b=", s.Lh2_b);
    add("R=", r.R);
    add("ZaiKind=", r.SteelClassFlange);
    add("uQd=", r.uQd);
    add("sQd=", r.sQd);
    add("Ze=", r.Ze);
    add("Mdlh=", r.Mdlh);
    add("Qdlh=", r.Qdlh);
    add("Mdsh1=", r.Mdsh1);
    add("Qdsh1=", r.Qdsh1);
    add("Mdsh2=", r.Mdsh2);
    add("Qdsh2=", r.Qdsh2);
    add("Mduh1=", r.Mduh1);
    add("Qduh1=", r.Qduh1);
    add("Mduh2=", r.Mduh2);
    add("Qduh2=", r.Qduh2);
    add("Lh=", r.Lh);
    add("Lh_Real=", r.Lh_Real);
    add("Lh_Real2=", r.Lh_Real2);
    add("Mdl=", r.Mdl);
    add("Qdl=", r.Qdl);
    add("Mds=", r.Mds);
    add("Qds=", r.Qds);
    add("Mdu=", r.Mdu);
    add("Qdu=", r.Qdu);
    add("Pr=", r.Br);
    for (int i = 1; i <= 2; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (use[u] != 1) continue;
        AddTraceLine(r, std::string(i == 1 ? "Area1 " : "Area2 ") + NumText::FromDouble(from[u]) + "～" +
                            NumText::FromDouble(to[u]));
    }
    add("補正しないLh1=", r.Lh0);
}

void RoundResult(CalcResult& r)
{
    const auto round = [](double& v, int16_t digits) { v = zQJComProc::RoundCur(v, digits, 0); };
    round(r.Ze, 0);
    round(r.I, 0);
    round(r.n, 3);
    for (double* v : {&r.MQRatioL, &r.QRatioL, &r.MQRatioS[1], &r.MQRatioS[2], &r.QRatioS[1], &r.QRatioS[2],
                      &r.MQRatioU[1], &r.MQRatioU[2], &r.QRatioU[1], &r.QRatioU[2]})
        round(*v, 2);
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
