// The trace lines of the results of whole evaluations, read back line by
// line: each is its label followed by the number text of the field it names,
// in the fixed order and count. The table of labels is written here from the
// description of the record, not taken from the engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EvaluateFixture.h"
#include "common/NumText.h"

namespace {

// Where a line's value comes from: a field of the record, or one of the
// values the record does not keep.
enum class From { Field, L0, Rank, SimpleBeamWork, WholeNumber };

// An entry of two members takes its value from field. The others pass nullptr there and name their
// source in from, so field may be read only under From::Field.
struct Line {
    const char* label;
    double CalcResult::*field;
    From from = From::Field;
};

using R = CalcResult;
// The order is part of what is tested: entry i must be trace line i + 1. The 122 entries are the
// fixed part of the trace. A label need not match its field's name: "Pr=" shows Br and "Qm'="
// shows Qm1.
const Line kLines[] = {
    {"bF=", &R::bF}, {"L0=", nullptr, From::L0}, {"D=", &R::D}, {"B=", &R::B}, {"tw=", &R::tw}, {"tf=", &R::tf},
    {"r=", &R::r}, {"h=", &R::h}, {"ランク=", nullptr, From::Rank}, {"Muef(Mpf)=", &R::Mpf}, {"Mue=", &R::Mue},
    {"Que=", &R::Que}, {"Que_Edge=", &R::Que_Edge}, {"Mase=", &R::Mase}, {"Qase=", &R::Qase}, {"Male=", &R::Male},
    {"Qale=", &R::Qale}, {"I=", &R::I}, {"W=", &R::W}, {"X1=", &R::X1}, {"d=", &R::d}, {"bs=", &R::bs},
    {"bsf=", &R::bsf}, {"d1=", &R::d1}, {"d2=", &R::d2}, {"d3=", &R::d3}, {"a=", &R::a}, {"tR=", &R::tR},
    {"Mpw=", &R::Mpw}, {"Mps=", &R::Mps}, {"Muh=", &R::Muh}, {"β1=", &R::Beta1}, {"β2=", &R::Beta2},
    {"Muhf=", &R::Muhf}, {"n=", &R::n}, {"α1=", &R::Alpha1}, {"α2=", &R::Alpha2}, {"Quh=", &R::Quh},
    {"e1=", &R::e1}, {"e2=", &R::e2}, {"e3=", &R::e3}, {"Lh1=", &R::Lh1}, {"Lh2=", &R::Lh2}, {"Lh2_3=", &R::Lh2_3},
    {"Lh2_1L=", &R::Lh2_1L}, {"Lh2_2L=", &R::Lh2_2L}, {"Lh2_3L=", &R::Lh2_3L}, {"xL=", &R::xL},
    {"耐力左MtaL=", &R::MtaL}, {"MduL=", &R::MduL}, {"QduL=", &R::QduL}, {"Qm=", &R::Qm}, {"Qm'=", &R::Qm1},
    {"Qm''=", &R::Qm2}, {"Lh2_1R=", &R::Lh2_1R}, {"Lh2_2R=", &R::Lh2_2R}, {"Lh2_3R=", &R::Lh2_3R},
    {"Lh3_L1m=", &R::Lh3_L1m}, {"Lh3_L1p=", &R::Lh3_L1p}, {"Lh3_r2m=", &R::Lh3_r2m}, {"Lh3_L4m=", &R::Lh3_L4m},
    {"xR=", &R::xR}, {"耐力左MtaR=", &R::MtaR}, {"MduR=", &R::MduR}, {"QduR=", &R::QduR}, {"Zf=", &R::Zf},
    {"Z=", &R::Z}, {"Mash=", &R::Mash}, {"Mashf=", &R::Mashf}, {"Qash=", &R::Qash}, {"Qk=", &R::Qk},
    {"Qk'=", &R::Qk1}, {"Qk''=", &R::Qk2}, {"aS1=", &R::aS1}, {"aS2=", &R::aS2}, {"aS3=", &R::aS3},
    {"cS1=", &R::cS1}, {"cS2=", &R::cS2}, {"cS3=", &R::cS3}, {"Malh=", &R::Malh}, {"Malhf=", &R::Malhf},
    {"Qalh=", &R::Qalh}, {"aC1=", &R::aC1}, {"aC2=", &R::aC2}, {"aC3=", &R::aC3}, {"aLh4=", &R::aLh4},
    {"bC1=", &R::bC1}, {"bC2=", &R::bC2}, {"bC3=", &R::bC3}, {"bLh4=", &R::bLh4}, {"Lh5_l=", &R::Lh5_l},
    {"Lh5_r=", &R::Lh5_r}, {"Lh6_l=", &R::Lh6_l}, {"Lh6_r=", &R::Lh6_r}, {"Lh11=", &R::Lh11},
    {"Lh2_a=", nullptr, From::SimpleBeamWork}, {"Lh2_b=", nullptr, From::SimpleBeamWork}, {"R=", &R::R},
    {"ZaiKind=", nullptr, From::WholeNumber}, {"uQd=", &R::uQd}, {"sQd=", &R::sQd}, {"Ze=", &R::Ze},
    {"Mdlh=", &R::Mdlh}, {"Qdlh=", &R::Qdlh}, {"Mdsh1=", &R::Mdsh1}, {"Qdsh1=", &R::Qdsh1}, {"Mdsh2=", &R::Mdsh2},
    {"Qdsh2=", &R::Qdsh2}, {"Mduh1=", &R::Mduh1}, {"Qduh1=", &R::Qduh1}, {"Mduh2=", &R::Mduh2},
    {"Qduh2=", &R::Qduh2}, {"Lh=", &R::Lh}, {"Lh_Real=", &R::Lh_Real}, {"Lh_Real2=", &R::Lh_Real2},
    {"Mdl=", &R::Mdl}, {"Qdl=", &R::Qdl}, {"Mds=", &R::Mds}, {"Qds=", &R::Qds}, {"Mdu=", &R::Mdu},
    {"Qdu=", &R::Qdu}, {"Pr=", &R::Br},
};

std::string Num(double v) { return NumText::FromDouble(v); }

// The effective span as the check input derives it: doubled for a pinned
// end, less both joint distances for an opening between the joints.
double EffectiveSpan(const CalcResult& r)
{
    const double pinned = r.PinMode == 0 ? r.Lo : 2.0 * r.Lo;
    const double lh = r.Lh_Real2;
    // With Lo 6000, PinMode 0, JointUse 1 and Lt 500, an opening at 1500 lies between the joints
    // (1500 > 500 and 5500 > 1500) and gives 5000; one at 300 keeps 6000. The comparisons are
    // strict, so an opening exactly at a joint keeps the full span too.
    if (r.JointUse == 1 && r.Lt > 0.0 && lh > r.Lt && pinned - r.Lt > lh) return pinned - 2.0 * r.Lt;
    return pinned;
}

// "Area1 " or "Area2 " followed by two numbers joined by "～".
bool IsRangeLine(const std::string& line, const char* label)
{
    const std::string head = label;
    // A line shorter than the label compares unequal here, so the substr below starts within the
    // line.
    if (line.compare(0, head.size(), head) != 0) return false;
    const std::string rest = line.substr(head.size());
    const std::string tilde = "～";
    // The wide tilde takes more than one byte, so the second number starts tilde.size() after it,
    // not one character on.
    const std::size_t at = rest.find(tilde);
    if (at == std::string::npos) return false;
    const std::string a = rest.substr(0, at), b = rest.substr(at + tilde.size());
    const auto from = NumText::Parse(a);
    const auto to = NumText::Parse(b);
    // Parsing is not enough: each number written out again must give the same text, so a value
    // spelt in another way than Num spells it is refused.
    return from && to && Num(*from) == a && Num(*to) == b;
}

void ExpectLines(const CalcResult& r, const std::string& where)
{
    SCOPED_TRACE(where);
    const std::vector<std::string> lines = r.TraceLines.Lines();
    // 122 fixed lines and the closing base distance make 123; the two optional ranges bring it to
    // 125. The lower bound must stop the function here, because the loop indexes lines by the
    // table's length.
    ASSERT_GE(lines.size(), 123u);
    ASSERT_LE(lines.size(), 125u);
    ASSERT_EQ(r.TraceCount(), static_cast<int32_t>(lines.size()));
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const Line& l = kLines[i];
        std::string want = l.label;
        switch (l.from) {
        case From::Field: want += Num(r.*l.field); break;
        case From::L0: want += Num(EffectiveSpan(r)); break;
        // WebRank counts from 1: 1 gives FA, 2 gives FB.
        case From::Rank: want += std::string("F") + static_cast<char>('A' + r.WebRank - 1); break;
        case From::WholeNumber: want += std::to_string(r.SteelClassFlange); break;
        case From::SimpleBeamWork:
            // Kept only while the simple-beam rule runs: 0 for the other kinds.
            if (r.SupportKind != 1) {
                want += "0";
            } else {
                // The record has no field to compare with, so the line's own number is read and
                // written out again. This checks the label and the spelling of the number, not its
                // value. At this point want holds just the label, so its size is where the number
                // starts.
                const auto v = NumText::Parse(lines[i].substr(want.size()));
                ASSERT_TRUE(v.has_value()) << lines[i];
                want += Num(*v);
            }
            break;
        }
        EXPECT_EQ(lines[i], want) << "line " << i + 1;
        // Lines() counts from 0 and TraceLines from 1; both must give the same text.
        EXPECT_EQ(r.TraceLines[static_cast<int32_t>(i) + 1], lines[i]);
    }
    // Then the ranges that exist, in order, and the uncorrected base distance.
    std::size_t k = std::size(kLines);
    // The last line is held back for the base distance. With 123 lines k is already there and both
    // tests are skipped; with 125 it moves from 122 to 124. A foreign line, or Area2 ahead of
    // Area1, leaves k short and fails the check below.
    if (k < lines.size() - 1 && IsRangeLine(lines[k], "Area1 ")) ++k;
    if (k < lines.size() - 1 && IsRangeLine(lines[k], "Area2 ")) ++k;
    EXPECT_EQ(k, lines.size() - 1) << lines[k];
    EXPECT_EQ(lines.back(), "補正しないLh1=" + Num(r.Lh0));
}

class TraceTest : public EvaluateTest {};

TEST_F(TraceTest, LinesReadBackAsTheRecordSaysInEveryKindOfOpening)
{
    struct Case {
        const char* name;
        std::function<void(GirderRecord&, SleeveRecord&)> set;
        uint8_t family;  // of 150 mm holes
        int32_t rings;
    };
    const Case cases[] = {
        {"fixed ends", [](GirderRecord&, SleeveRecord&) {}, 0, 4},
        {"fixed ends, six rings", [](GirderRecord&, SleeveRecord&) {}, 10, 6},
        {"small beam", [](GirderRecord& g, SleeveRecord&) { g.GirType = 1; }, 0, 4},
        {"cantilever", [](GirderRecord& g, SleeveRecord&) { g.GirType = 2; }, 0, 4},
        {"start end fixed, other pinned", [](GirderRecord& g, SleeveRecord&) { g.Kata = 1; }, 10, 6},
        {"typed forces",
         [](GirderRecord& g, SleeveRecord& s) {
             g.Sekkei = 0;
             s.MDLManual = 11.5;
             s.QDLManual = 12.25;
             s.MDSManual = 13;
             s.QDSManual = 14;
             s.MDS2Manual = 15;
             s.QDS2Manual = 16;
             s.MDUManual = 17;
             s.QDUManual = 18;
             s.MDU2Manual = 19;
             s.QDU2Manual = 20;
         },
         10, 6},
        {"SRC",
         [](GirderRecord& g, SleeveRecord&) {
             g.Kouzou = 2;
             g.RCHarisei = 800;
         },
         0, 4},
        {"joint, opening between the joints",
         [](GirderRecord& g, SleeveRecord&) {
             // EffectiveSpan takes off the joint distances only when the result's JointUse is 1,
             // so this case is meant to reach its shortened span.
             g.JointLF = 1;
             g.JointUse = 1;
             g.JointDisLF = 500;
         },
         10, 6},
        {"joint, opening in the end member",
         [](GirderRecord& g, SleeveRecord& s) {
             g.JointLF = 1;
             g.JointDisLF = 500;
             // 300 is less than the joint distance of 500, which puts the opening outside the
             // joints.
             s.HolePos = 300;
         },
         0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reference();
        SetUseType(150, c.family);
        GirderRecord g = Beam();
        SleeveRecord s = Opening(g.SlvIDs[1]);
        // The case changes local copies that go to EvaluateHole as arguments; they are not written
        // back to the store here.
        c.set(g, s);
        modDummy::HoleEvaluation ev;
        // An assertion that ends the test, because the count bounds the loop below over the lists
        // of results and marks.
        ASSERT_EQ(modDummy::EvaluateHole(store(), g, s, false, 0, ev), c.rings);
        for (int32_t i = 1; i <= c.rings; ++i) {
            ExpectLines(ev.Results[i], "list 1, " + ev.Marks[i]);
            ExpectLines(ev.ResultsOut[i], "list 2, " + ev.Marks[i]);
            ExpectLines(ev.ResultsIn[i], "list 3, " + ev.Marks[i]);
        }
        if (g.Sekkei == 0) {
            EXPECT_EQ(ev.Results[1].TraceLines[103], "Mdlh=11.5");
        }
    }
}

TEST_F(TraceTest, LinesKeepTheValuesTheyWereWrittenWith)
{
    Reference();
    const GirderRecord g = Beam();
    modDummy::HoleEvaluation ev;
    modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev);
    // A reference, not a copy: the last check reads the evaluation's own record again after the
    // copy has been changed.
    const CalcResult& original = ev.Results[1];
    const std::vector<std::string> before = original.TraceLines.Lines();

    // Rounded for display, a copy shows other values but the same lines.
    CalcResult shown = original;
    modWelkorCalc::RoundResult(shown);
    // Rounding must really change a value, or the unchanged lines below would prove nothing.
    EXPECT_NE(shown.Muh, original.Muh);
    EXPECT_EQ(shown.TraceLines.Lines(), before);
    // Index 30 from 0 is the 31st entry of kLines, and it still carries the unrounded value.
    EXPECT_EQ(before[30], "Muh=" + Num(original.Muh));

    // A line added to the copy stays in the copy.
    modWelkorCalc::AddTraceLine(shown, "x=1");
    EXPECT_EQ(shown.TraceCount(), original.TraceCount() + 1);
    EXPECT_EQ(shown.TraceLines[shown.TraceCount()], "x=1");
    // The copy was made with its lines, so adding to it must not reach the lines of the record it
    // came from.
    EXPECT_EQ(original.TraceLines.Lines(), before);
}

} // namespace
