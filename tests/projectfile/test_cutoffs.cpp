// Every version at which the file layout changes: a file of that version
// reads the field that starts there, a file of the version before gives the
// field's default, and the field after it stands in its place in both.
// Values and defaults from the record tables of the file format.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "Layout.h"

namespace {

// A project whose every line holds a value no neighbour holds, so a line
// read one place early or late gives a value the table does not expect.
class Pinned {
public:
    // Builds one whole file of version v in memory. The first argument of each L, S and Ids call
    // is the version from which that line exists, so one list of calls yields every layout: a line
    // marked 1203 is absent from a file of 1202 and present from 1203 on. The order of the calls
    // is the order of the lines in the file and must not change.
    static std::string Bytes(int32_t v)
    {
        Layout o(v);
        o.L(1000, "2");
        o.L(1000, "2");
        // Floor 1 carries both beams and floor 2 carries none. The table takes the detailed values
        // mostly from floor 1 and uses the name of floor 2 to show that floor 1 ended where it
        // should.
        Floor(o, 1, "1F", {1, 2});
        Floor(o, 2, "2F", {});
        o.S(1200, "補助線");
        o.L(1200, "1");
        o.L(1200, "12");
        for (const char* f : {"1", "9", "1.5", "2.5", "3.5", "4.5"}) o.L(1200, f);
        o.Trailer();
        o.S(1000, "梁");
        o.L(1000, "2");
        o.L(1000, "2");
        // The last argument ends up in Sekkei. Beam 1 stores 3 because the value assumed before
        // 1208 is 1, and a stored 1 could not be told from it.
        Beam(o, 1, "G1", {1}, "3");
        // Beam 2 owns opening 2 and stores 0, which sets it apart from beam 1 for the row on typed
        // forces at 1236.
        Beam(o, 2, "G2", {2}, "0");
        o.S(1000, "スリーブ");
        o.L(1000, "2");
        o.L(1000, "2");
        // The two openings differ in JointC on purpose. Opening 1 holds 3, and beam 1 is still
        // expected to have JointUse 0 in a file of 1214. Opening 2 holds 1, and that gives beam 2
        // a JointUse of 1 up to 1236.
        Opening(o, 1, 1, "3");
        Opening(o, 2, 2, "1");
        o.S(1222, "補助文字");
        o.L(1222, "2");
        // The ids 10 and 11 are the ones floor 1 lists from 1223 on, and the table looks the texts
        // up by them.
        AuxText(o, 10);
        AuxText(o, 11);
        // Last line of the file, present in every version. The table reads it back on both sides
        // of 1222 to show that the reader arrives here with and without the auxiliary texts before
        // it.
        o.L(1000, "0");
        return o.Bytes();
    }

private:
    // Writes one floor. Most values climb with their place in the record, so a wrong value in a
    // failed check tells how many lines the reader is off. Both floors hold the same values apart
    // from id, name and beam list.
    static void Floor(Layout& o, int id, const std::string& name, std::initializer_list<int> girs)
    {
        o.L(1000, N(id));
        o.S(1000, name);
        o.S(1000, "plan.dxf");
        o.L(1001, "4.5");  // SpareDbl1
        o.L(1001, "5.5");  // SpareDbl2
        // A flag is written as #TRUE# and the table expects it back as 1.
        o.L(1004, "#TRUE#");
        o.L(1004, "7.5");  // KeyPlan1
        o.L(1004, "8.5");  // KeyPlan2
        o.Ids(1000, girs);
        o.Ids(1200, {9});
        o.S(1205, "24/01/02");
        o.S(1205, "担当");
        // A field takes one line, so the line break inside the text is stored as a marker. Bukken
        // is expected back with a carriage return and line feed in the marker's place.
        o.S(1208, "物件*****@*****二行目");
        o.L(1208, "16");    // PrintFlag
        o.L(1210, "17");    // Mode
        o.L(1213, "18.5");  // Pitch
        o.L(1215, "19");    // FutanMenseki
        // Differs from both earlier defaults: this ratio is 0 before 1200, 0.5 from 1200 to 1214,
        // and 0.2 once the line is read.
        o.L(1215, "0.2");   // HoleRatio
        // Until this line exists the expected order is 1 for floor 1 and 2 for floor 2, so 21 can
        // only come from the file.
        o.L(1218, "21");    // DispOrder
        o.L(1219, "22.5");  // PitchSRC
        o.Ids(1223, {10, 11});
        o.L(1224, "25");  // CalcMode
        // Thirteen lines, one for each UseType entry: entry 0 gets 26 and entry 12 gets 38. The
        // table checks just these two ends, which a shift by one line would both miss.
        for (int u = 26; u <= 38; ++u) o.L(1226, N(u));
        // From 1227 to 1232 this one line decides both WebRatioChk and HariseiChk. It holds 0
        // because the default before it is 1. From 1233 on the two have lines of their own, yet
        // this line stays in the file and must still be read past.
        o.L(1227, "0");  // former check option
        o.Ids(1229, {12});
        o.L(1233, "42");  // WebRatioChk
        o.L(1233, "43");  // HariseiChk
        o.L(1233, "44");  // SoseikaChk
        // Stands in the floor record, but the reader hands it back for the file as a whole, as
        // dbVersion. Each floor writes the same 45.
        o.L(1234, "45");  // database version
        o.Trailer();
    }

    // Writes one beam. Texts of the form d plus a number hold only their place: no row of the
    // table expects them, so they serve to show that the reader steps over the line.
    static void Beam(Layout& o, int id, const std::string& name, std::initializer_list<int> slvs,
                     const std::string& sekkei)
    {
        o.L(1000, "1");
        o.L(1000, N(id));
        o.S(1000, name);
        o.L(1000, "5");  // PlanKind
        o.L(1000, "6");  // PlanID
        // The default for this beam is 1, so the stored value has to be something else.
        o.L(1002, "2");  // GirType
        // Also serves as the expected Lw before 1235, where the span stands in for the missing
        // line.
        o.L(1000, "7000");
        o.L(1006, "2");  // Kata (終端固定: any other value reads as 0)
        o.L(1000, "900");
        o.L(1000, "1000");
        for (int k = 11; k <= 22; ++k) o.L(1000, N(k));  // plan line and outline
        o.Ids(1000, slvs);
        o.L(1200, "2500");  // YukaKajyu
        o.L(1200, "2600");  // FutanHaba
        o.L(1201, "27.5");  // Lp
        o.S(1202, "X1");
        // The same line gives three results: no grade before 1203, 490 from 1203 to 1214, and 325
        // from 1215 on.
        o.S(1203, "325");  // Zai: a number, kept from 1215 on
        o.L(1203, "30");   // Series
        o.S(1203, "400*200*8*13");
        o.L(1203, "32.5");  // RCHarisei
        o.S(1203, "d33");
        o.L(1203, "34");  // SpareByte
        for (int k = 35; k <= 40; ++k) o.S(1203, "d" + N(k));
        o.L(1204, "41.5");
        o.L(1204, "42.5");
        o.L(1205, "2");   // Kouzou
        o.L(1205, "44");  // MemberLF
        // The reader takes the number out of the grade name, so 520 is expected. Before 1205 the
        // left member takes the beam's own grade, which is 490 there.
        o.S(1205, "SM520");
        o.L(1205, "46");  // SeriesLF
        // Before 1205 the left member's size and series are the beam's own, 400*200*8*13 and 30,
        // so these lines must hold other values.
        o.S(1205, "H-470");
        o.L(1205, "48.5");  // RCHariseiLF
        o.S(1205, "150");   // HoleExclude
        o.L(1205, "0.25");  // HoleRatio
        o.S(1205, "d51");
        o.L(1207, "52");    // SpareLong
        o.L(1207, "53.5");  // SpareDbl
        o.L(1208, "54");    // JointLF
        o.L(1208, "55");    // JointRG
        o.L(1208, "56");    // MemberRG
        o.S(1208, "SN490B");
        o.L(1208, "58");  // SeriesRG
        o.S(1208, "H-590");
        o.L(1208, "60.5");  // RCHariseiRG
        // Zero because the default before 1208 is 1; a stored 1 would pass even if the line were
        // never read. The same holds for PrintFlag below.
        o.L(1208, "0");     // ToubunOn
        o.L(1208, "62.5");  // Toubun
        o.L(1208, "0");     // PrintFlag
        o.L(1208, sekkei);
        o.L(1210, "65");    // FutanMenseki
        o.L(1212, "66.5");  // Pitch
        o.L(1214, "67");    // Collapsed
        // Beam 2 stores 0 although its opening holds 1 in JointC. That contradiction is what makes
        // the rule change at 1237 visible: the opening wins in a file of 1236 and gives 1, the
        // stored 0 wins in a file of 1237.
        o.L(1215, id == 1 ? "68" : "0");  // JointUse
        o.S(1220, "d69");
        // In order: DirectLambdaOn, DirectLambda, DirectDeltaOn, DirectDelta, YukaKajyuOn, Lw,
        // Use4, WCode1 and W1. The switches hold numbers above 1 because their default is 1.
        for (const char* f : {"70", "71.5", "72", "73.5", "74", "75.5", "76", "77", "78.5"}) o.L(1235, f);
        // In order: WCode2, W2, WCode3 and W3.
        for (const char* f : {"79", "80.5", "81", "82.5"}) o.L(1240, f);
        o.Trailer();
    }

    // Writes one opening. The id of its beam comes before its own id.
    static void Opening(Layout& o, int id, int gir, const std::string& jointC)
    {
        o.L(1000, "1");
        o.L(1000, N(gir));
        o.L(1000, N(id));
        o.L(1000, "1500");
        o.L(1000, "150");   // Dia
        o.L(1000, "6.5");   // Henshin
        o.L(1000, "1");     // WelkorKind: ring "150J"
        o.L(1000, "8");
        o.L(1000, "9");
        o.L(1000, "10.5");  // WelkorDia
        o.L(1000, "11.5");  // SpareDbl
        o.L(1000, "12.5");
        o.L(1003, "13");  // NGCode
        o.L(1005, "14");  // SpareByte3
        o.L(1200, jointC);
        o.S(1205, "d16");
        o.S(1206, "d17");
        // Six saved forces. Before 1236 they also fill six of the ten typed ones: 18.5 and 19.5 go
        // to MDLManual and QDLManual, 20.5 and 21.5 to the MDS2 and QDS2 pair, 22.5 and 23.5 to
        // the MDU2 and QDU2 pair. The other four stay 0.
        for (const char* f : {"18.5", "19.5", "20.5", "21.5", "22.5", "23.5"}) o.L(1206, f);
        o.L(1206, "24");  // Syukyoku
        o.S(1209, "d25");
        o.L(1211, "26");    // SpareByte1
        o.L(1211, "27");    // SpareByte2
        o.L(1225, "28");    // FigView
        o.L(1228, "29.5");  // Lp
        o.L(1232, "30");    // TempKind
        // Ten typed forces, 31.5 to 40.5, in the order of the rows at 1236.
        for (int k = 31; k <= 40; ++k) o.L(1236, N(k) + ".5");
        // Chosen to differ from 150J, the name worked out from Dia and WelkorKind, so the row at
        // 1238 can tell a stored name from a derived one.
        o.S(1238, "200A");
        o.Trailer();
    }

    // Writes one auxiliary text. The record as a whole starts at 1222, so its trailer is given
    // that version too; only the font name came later.
    static void AuxText(Layout& o, int id)
    {
        o.L(1222, "1");
        o.L(1222, N(id));
        for (const char* f : {"3", "4.5", "5", "6.5", "7.5", "8.5", "9.5", "10.5"}) o.L(1222, f);
        o.S(1222, "注記");
        o.L(1222, "12");  // TextFlag
        o.S(1230, "ＭＳ ゴシック");
        o.Trailer(1222);
    }
};

// The Str overloads turn each kind of field into text, so that one table of strings can hold every
// expected value. Integers and flags reach the double overload by implicit conversion.
std::string Str(const std::string& s) { return s; }
std::string Str(double v) { return NumText::FromDouble(v); }
// Joins the ids with commas: 10 and 11 give "10,11". An empty list gives the empty text, which is
// how the table writes the default of a list.
std::string Str(const List1<int32_t>& ids)
{
    std::string s;
    for (int32_t id : ids) s += (s.empty() ? "" : ",") + N(id);
    return s;
}

using Getter = std::function<std::string(const ReadOutcome&)>;

// The expression is pasted into the lambda, so it must use the local name f for the record; BEAM
// and OPENING use g and s in the same way. It runs only when a test calls the getter with an
// outcome.
#define FLOOR(i, expr)                                    \
    [](const ReadOutcome& r) {                            \
        FloorRecord f;                                    \
        r.store.GetFloor(i, f, 1);                        \
        return Str(expr);                                 \
    }
// Looks the beam up by its place in the store, counted from 1, where the other two shorthands pass
// a further argument to the store.
#define BEAM(i, expr)                                     \
    [](const ReadOutcome& r) {                            \
        GirderRecord g;                                   \
        r.store.GetGirderByIndex(i, g);                   \
        return Str(expr);                                 \
    }
#define OPENING(i, expr)                                  \
    [](const ReadOutcome& r) {                            \
        SleeveRecord s;                                   \
        r.store.GetSleeve(i, s, 1);                       \
        return Str(expr);                                 \
    }

// One check made on two files. Both expected values are written the way Str gives them, so a flag
// is 0 or 1 and a missing text or list is empty.
struct Field {
    const char* name;
    Getter get;
    std::string atT;     // in a file of the version t
    std::string before;  // in a file of the version t - 1
};

struct Cut {
    // The test also builds a file of t - 1, so the lowest usable value is 1001.
    int32_t t;
    std::vector<Field> fields;  // the last one is a field both versions hold in the same place
};

// These three getters look at the second record of a kind. It reads correctly only if the first
// record used exactly its own lines, neither more nor fewer. They must stay above kCuts: objects
// in one source file are initialised in order, and the table copies them.
const Getter kFloor2Name = FLOOR(2, f.FloorName);
const Getter kBeam2Name = BEAM(2, g.Name);
const Getter kOpening2Beam = OPENING(2, s.GirID);

// A new line in the format needs a call in Pinned with its starting version and a row here, with a
// value that differs from the default. The default is the one valid at t - 1, not a fixed one:
// beam Pitch is 0 before 1200, 2 from 1200 and 66.5 from 1212. The row for 1237 has no new line
// behind it; there the same lines are read by another rule.
const std::vector<Cut> kCuts = {
    {1001, {{"SpareDbl1", FLOOR(1, f.SpareDbl1), "4.5", "0"},
            {"SpareDbl2", FLOOR(1, f.SpareDbl2), "5.5", "0"},
            {"GirIDs", FLOOR(1, f.GirIDs), "1,2", "1,2"}}},
    {1002, {{"GirType", BEAM(1, g.GirType), "2", "1"},  // plan kind 5
            {"Span", BEAM(1, g.Span), "7000", "7000"}}},
    {1003, {{"NGCode", OPENING(1, s.NGCode), "13", "0"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1004, {{"KeyPlan", FLOOR(1, f.KeyPlan), "1", "0"},
            {"KeyPlan1", FLOOR(1, f.KeyPlan1), "7.5", "0"},
            {"KeyPlan2", FLOOR(1, f.KeyPlan2), "8.5", "0"},
            {"GirIDs", FLOOR(1, f.GirIDs), "1,2", "1,2"}}},
    {1005, {{"SpareByte3", OPENING(1, s.SpareByte3), "14", "1"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1006, {{"Kata", BEAM(1, g.Kata), "2", "0"}, {"JointDisLF", BEAM(1, g.JointDisLF), "900", "900"}}},
    {1200, {{"AuxLineIDs", FLOOR(1, f.AuxLineIDs), "9", ""},
            {"HoleRatio", FLOOR(1, f.HoleRatio), "0.5", "0"},
            {"DispOrder", FLOOR(2, f.DispOrder), "2", "0"},
            {"PitchSRC", FLOOR(1, f.PitchSRC), "3", "0"},
            {"WebRatioChk", FLOOR(1, f.WebRatioChk), "1", "0"},
            {"auxiliary lines", [](const ReadOutcome& r) { return Str(r.store.GetAuxLineCount()); }, "1", "0"},
            {"YukaKajyu", BEAM(1, g.YukaKajyu), "2500", "10000"},  // else the parameter default
            {"FutanHaba", BEAM(1, g.FutanHaba), "2600", "0"},
            {"Kouzou", BEAM(1, g.Kouzou), "1", "0"},
            {"Pitch", BEAM(1, g.Pitch), "2", "0"},
            {"DirectLambda", BEAM(1, g.DirectLambda), "100", "0"},
            {"JointC", OPENING(1, s.JointC), "3", "0"},
            {"FigView", OPENING(1, s.FigView), "1", "0"},
            {"WelkorName", OPENING(1, s.WelkorName), "150J", ""},
            {"next floor", kFloor2Name, "2F", "2F"}}},
    {1201, {{"Lp", BEAM(1, g.Lp), "27.5", "0"}, {"next beam", kBeam2Name, "G2", "G2"}}},
    {1202, {{"Tori", BEAM(1, g.Tori), "X1", ""}, {"next beam", kBeam2Name, "G2", "G2"}}},
    {1203, {{"Zai", BEAM(1, g.Zai), "490", ""},  // not a grade number before 1215
            {"Series", BEAM(1, g.Series), "30", "0"},
            {"Size", BEAM(1, g.Size), "400*200*8*13", ""},
            {"RCHarisei", BEAM(1, g.RCHarisei), "32.5", "0"},
            {"SpareByte", BEAM(1, g.SpareByte), "34", "0"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1204, {{"PlanMark1", BEAM(1, g.PlanMark1), "41.5", "0"},
            {"PlanMark2", BEAM(1, g.PlanMark2), "42.5", "0"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1205, {{"Date", FLOOR(1, f.Date), "24/01/02", ""},
            {"Person", FLOOR(1, f.Person), "担当", ""},
            {"Kouzou", BEAM(1, g.Kouzou), "2", "1"},
            {"MemberLF", BEAM(1, g.MemberLF), "44", "0"},
            {"ZaiLF", BEAM(1, g.ZaiLF), "520", "490"},  // else the beam's grade
            {"SeriesLF", BEAM(1, g.SeriesLF), "46", "30"},
            {"SizeLF", BEAM(1, g.SizeLF), "H-470", "400*200*8*13"},
            {"RCHariseiLF", BEAM(1, g.RCHariseiLF), "48.5", "0"},
            {"HoleExclude", BEAM(1, g.HoleExclude), "150", ""},
            {"HoleRatio", BEAM(1, g.HoleRatio), "0.25", "0"},
            {"next floor", kFloor2Name, "2F", "2F"},
            {"next beam", kBeam2Name, "G2", "G2"},
            {"next opening", kOpening2Beam, "2", "2"}}},
    {1206, {{"MDL", OPENING(1, s.MDL), "18.5", "0"},
            {"QDU", OPENING(1, s.QDU), "23.5", "0"},
            {"Syukyoku", OPENING(1, s.Syukyoku), "24", "0"},
            {"next opening", kOpening2Beam, "2", "2"}}},
    {1207, {{"SpareLong", BEAM(1, g.SpareLong), "52", "0"},
            {"SpareDbl", BEAM(1, g.SpareDbl), "53.5", "0"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1208, {{"Bukken", FLOOR(1, f.Bukken), "物件\r\n二行目", ""},
            {"PrintFlag", FLOOR(1, f.PrintFlag), "16", "0"},
            {"JointLF", BEAM(1, g.JointLF), "54", "0"},
            {"JointRG", BEAM(1, g.JointRG), "55", "0"},
            {"MemberRG", BEAM(1, g.MemberRG), "56", "0"},
            {"ZaiRG", BEAM(1, g.ZaiRG), "490", ""},
            {"SeriesRG", BEAM(1, g.SeriesRG), "58", "0"},
            {"SizeRG", BEAM(1, g.SizeRG), "H-590", ""},
            {"RCHariseiRG", BEAM(1, g.RCHariseiRG), "60.5", "0"},
            {"ToubunOn", BEAM(1, g.ToubunOn), "0", "1"},
            {"Toubun", BEAM(1, g.Toubun), "62.5", "1"},
            {"PrintFlag", BEAM(1, g.PrintFlag), "0", "1"},
            {"Sekkei", BEAM(1, g.Sekkei), "3", "1"},
            {"next floor", kFloor2Name, "2F", "2F"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1209, {{"next opening", kOpening2Beam, "2", "2"}}},  // a dropped line
    {1210, {{"Mode", FLOOR(1, f.Mode), "17", "0"},
            {"FutanMenseki", BEAM(1, g.FutanMenseki), "65", "0"},
            {"next floor", kFloor2Name, "2F", "2F"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1211, {{"SpareByte1", OPENING(1, s.SpareByte1), "26", "0"},
            {"SpareByte2", OPENING(1, s.SpareByte2), "27", "0"},
            {"next opening", kOpening2Beam, "2", "2"}}},
    {1212, {{"Pitch", BEAM(1, g.Pitch), "66.5", "2"}, {"next beam", kBeam2Name, "G2", "G2"}}},
    {1213, {{"Pitch", FLOOR(1, f.Pitch), "18.5", "1.5"}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1214, {{"Collapsed", BEAM(1, g.Collapsed), "67", "0"}, {"next beam", kBeam2Name, "G2", "G2"}}},
    {1215, {{"FutanMenseki", FLOOR(1, f.FutanMenseki), "19", "0"},
            {"HoleRatio", FLOOR(1, f.HoleRatio), "0.2", "0.5"},
            {"JointUse", BEAM(1, g.JointUse), "68", "0"},
            {"Zai", BEAM(1, g.Zai), "325", "490"},  // a grade number is kept from 1215 on
            {"next floor", kFloor2Name, "2F", "2F"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    {1218, {{"DispOrder", FLOOR(1, f.DispOrder), "21", "1"}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1219, {{"PitchSRC", FLOOR(1, f.PitchSRC), "22.5", "3"}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1220, {{"next beam", kBeam2Name, "G2", "G2"}}},  // a dropped line
    {1222, {{"auxiliary texts", [](const ReadOutcome& r) { return Str(r.store.GetAuxTextCount()); }, "2", "0"},
            {"text", [](const ReadOutcome& r) {
                 AuxTextRecord t;
                 // Text 11 is the last one in the file. A file of 1221 holds no texts, so the
                 // record's Text is expected to be empty there.
                 r.store.GetAuxText(11, t);
                 return t.Text;
             },
             "注記", ""},
            {"closing value", [](const ReadOutcome& r) { return Str(r.closing); }, "0", "0"}}},
    {1223, {{"AuxTextIDs", FLOOR(1, f.AuxTextIDs), "10,11", ""}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1224, {{"CalcMode", FLOOR(1, f.CalcMode), "25", "0"}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1225, {{"FigView", OPENING(1, s.FigView), "28", "1"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1226, {{"UseType 100", FLOOR(1, f.UseType[0]), "26", "0"},
            {"UseType 600", FLOOR(1, f.UseType[12]), "38", "0"},
            {"next floor", kFloor2Name, "2F", "2F"}}},
    {1227, {{"WebRatioChk", FLOOR(1, f.WebRatioChk), "0", "1"},  // the former option's value
            {"HariseiChk", FLOOR(1, f.HariseiChk), "0", "1"},
            {"next floor", kFloor2Name, "2F", "2F"}}},
    {1228, {{"Lp", OPENING(1, s.Lp), "29.5", "0"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1229, {{"PlanItemIDs", FLOOR(1, f.PlanItemIDs), "12", ""}, {"next floor", kFloor2Name, "2F", "2F"}}},
    {1230, {{"FontName", [](const ReadOutcome& r) {
                 AuxTextRecord t;
                 // In a file of 1229 text 10 exists but has no font line, so the expected name is
                 // the default font and not an empty text.
                 r.store.GetAuxText(10, t);
                 return t.FontName;
             },
             "ＭＳ ゴシック", "ＱＪベクトルフォント"},
            {"next text", [](const ReadOutcome& r) {
                 AuxTextRecord t;
                 // Checks the answer of the lookup itself. If text 10 took a line too many or too
                 // few, the id of the next text would be read from the wrong line and 11 would not
                 // be found.
                 return Str(r.store.GetAuxText(11, t));
             },
             "1", "1"}}},
    {1232, {{"TempKind", OPENING(1, s.TempKind), "30", "0"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1233, {{"WebRatioChk", FLOOR(1, f.WebRatioChk), "42", "0"},
            {"HariseiChk", FLOOR(1, f.HariseiChk), "43", "0"},
            {"SoseikaChk", FLOOR(1, f.SoseikaChk), "44", "1"},
            {"next floor", kFloor2Name, "2F", "2F"}}},
    {1234, {{"database version", [](const ReadOutcome& r) { return Str(r.dbVersion); }, "45", "0"},
            {"next floor", kFloor2Name, "2F", "2F"}}},
    {1235, {{"DirectLambdaOn", BEAM(1, g.DirectLambdaOn), "70", "1"},
            {"DirectLambda", BEAM(1, g.DirectLambda), "71.5", "100"},
            {"DirectDeltaOn", BEAM(1, g.DirectDeltaOn), "72", "1"},
            {"DirectDelta", BEAM(1, g.DirectDelta), "73.5", "250"},  // a cantilever
            {"YukaKajyuOn", BEAM(1, g.YukaKajyuOn), "74", "1"},
            {"Lw", BEAM(1, g.Lw), "75.5", "7000"},  // the span
            {"Use4", BEAM(1, g.Use4), "76", "1"},
            {"WCode1", BEAM(1, g.WCode1), "77", "0"},
            {"W1", BEAM(1, g.W1), "78.5", "0"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
    // Before 1236 the saved forces stand for the typed ones.
    {1236, {{"MDLManual", OPENING(1, s.MDLManual), "31.5", "18.5"},
            {"QDLManual", OPENING(1, s.QDLManual), "32.5", "19.5"},
            {"MDSManual", OPENING(1, s.MDSManual), "33.5", "0"},
            {"QDSManual", OPENING(1, s.QDSManual), "34.5", "0"},
            {"MDS2Manual", OPENING(1, s.MDS2Manual), "35.5", "20.5"},
            {"QDS2Manual", OPENING(1, s.QDS2Manual), "36.5", "21.5"},
            {"MDUManual", OPENING(1, s.MDUManual), "37.5", "0"},
            {"QDUManual", OPENING(1, s.QDUManual), "38.5", "0"},
            {"MDU2Manual", OPENING(1, s.MDU2Manual), "39.5", "22.5"},
            {"QDU2Manual", OPENING(1, s.QDU2Manual), "40.5", "23.5"},
            {"typed forces in use", OPENING(2, s.MDS2), "35.5", "20.5"},  // beam 2 takes typed forces
            {"next opening", kOpening2Beam, "2", "2"}}},
    // Up to 1236 a beam takes the joint when one of its openings does.
    {1237, {{"JointUse", BEAM(2, g.JointUse), "0", "1"}, {"next beam", kBeam2Name, "G2", "G2"}}},
    // Before 1238 the ring's name comes from the hole and the ring type.
    {1238, {{"WelkorName", OPENING(1, s.WelkorName), "200A", "150J"}, {"next opening", kOpening2Beam, "2", "2"}}},
    {1240, {{"WCode2", BEAM(1, g.WCode2), "79", "0"},
            {"W2", BEAM(1, g.W2), "80.5", "0"},
            {"WCode3", BEAM(1, g.WCode3), "81", "0"},
            {"W3", BEAM(1, g.W3), "82.5", "0"},
            {"next beam", kBeam2Name, "G2", "G2"}}},
};

// The table's shorthands end with it: no other unit of the program sees them.
#undef FLOOR
#undef BEAM
#undef OPENING

using Cutoffs = ProjectFixture;

TEST_F(Cutoffs, EachVersionReadsItsNewFieldsAndTheVersionBeforeGivesDefaults)
{
    for (const Cut& cut : kCuts) {
        // Both files come from the same values and differ only in the version, so any difference
        // between the two outcomes is due to the cut-off.
        const ReadOutcome at = ReadBytes(Pinned::Bytes(cut.t));
        const ReadOutcome before = ReadBytes(Pinned::Bytes(cut.t - 1));
        // These checks end the test at once, since field values mean nothing after a failed read.
        // The field checks below let the loop go on, so one run lists every wrong field.
        ASSERT_EQ(at.result, 0) << cut.t;
        ASSERT_EQ(before.result, 0) << cut.t - 1;
        ASSERT_EQ(at.store.GetGirderCount(), 2) << cut.t;
        ASSERT_EQ(before.store.GetSleeveCount(), 2) << cut.t - 1;
        for (const Field& f : cut.fields) {
            EXPECT_EQ(f.get(at), f.atT) << f.name << " in a file of " << cut.t;
            EXPECT_EQ(f.get(before), f.before) << f.name << " in a file of " << cut.t - 1;
        }
    }
}

// The versions between the cut-offs read as the cut-off below them.
TEST_F(Cutoffs, EveryVersionFrom1000To1240ReadsWhole)
{
    // Goes one version past the last cut-off, so a file of 1241 must read with the layout of 1240.
    for (int32_t v = 1000; v <= 1241; ++v) {
        const ReadOutcome r = ReadBytes(Pinned::Bytes(v));
        ASSERT_EQ(r.result, 0) << v;
        EXPECT_EQ(r.store.GetFloorCount(), 2) << v;
        EXPECT_EQ(r.store.GetGirderCount(), 2) << v;
        EXPECT_EQ(r.store.GetSleeveCount(), 2) << v;
        // The texts are the one section counted here that older files lack: 0 is expected up to
        // 1221 and 2 from 1222 on.
        EXPECT_EQ(r.store.GetAuxTextCount(), v >= 1222 ? 2 : 0) << v;
    }
}

} // namespace
