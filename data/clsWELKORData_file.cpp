// The project data file: reading every format version from 1000 on and
// writing the current one (1240).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "clsWELKORData.h"
#include "common/Fault.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "common/modNale.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "common/zQJFile.h"
#include "data/BeamKind.h"
#include "data/DataFileIO.h"
#include "data/DataFormat.h"
#include "data/IdIndex.h"
#include "data/SleeveTypedForces.h"
#include "data/WELKOR_Data.h"
#include "data/WELKOR_Para.h"
#include "data/modMain.h"
#include "data/modWelkor.h"

namespace {

constexpr int32_t kCurrentVersion = DataFormat::kCurrentVersion;
constexpr const char* kIdentification = "ウェルコル情報取り込みシステムデータファイル";
constexpr const char* kDataFileName = "WELKORData.dat";

// The fewest fields a record takes in a file of any version: a count larger
// than the rest of the file can hold at this rate is damage.
constexpr int64_t kFloorFields = 4;
constexpr int64_t kAuxLineFields = 7;
constexpr int64_t kGirderFields = 21;
constexpr int64_t kSleeveFields = 12;
constexpr int64_t kAuxTextFields = 13;
// The fewest bytes an opening of the current version takes (42 lines), a
// beam and an identifier (a byte and a separator a field).
constexpr std::size_t kSleeveBytesAtLeast = 128;
constexpr std::size_t kGirderBytesAtLeast = 2 * kGirderFields;
constexpr std::size_t kIdBytesAtLeast = 2;

// Room reserved at once for count records, each of at least bytesAtLeast
// in the file: never for more than the rest of the file can hold, whatever a
// damaged count claims, nor of more than kRoomAtMost (past that the list
// grows as it is read). A large list lives in large pages
// (common/LargeBlocks.h), whose pages come as they are filled.
constexpr std::size_t kRoomAtMost = std::size_t{64} << 20;

template <class T>
void ReserveRecords(List1<T>& list, int32_t count, const DataFileReader& in, std::size_t bytesAtLeast)
{
    const std::size_t most = std::min(in.Remaining() / bytesAtLeast, kRoomAtMost / sizeof(T));
    list.Reserve(static_cast<int32_t>(std::min(static_cast<std::size_t>(std::max(count, 0)), most)));
}

// Files that predate the floor-load field take the parameter file's floor
// load (its default 10000 when the file or the key is missing), read afresh
// so that the result does not depend on what ran before.
double ParaFloorLoad()
{
    ParaRecord para;
    WELKOR_Para::ReadParaFile(para, "", "WELKORPara.ini");
    return para.NValue;
}

double Round(double v, int16_t digits) { return zQJCADProc::RoundDbl(v, digits, 0); }

void ReadIds(DataFileReader& in, List1<int32_t>& ids)
{
    const int32_t count = in.Count();
    ids.Clear();
    ReserveRecords(ids, count, in, kIdBytesAtLeast);
    for (int32_t i = 1; i <= count; ++i) {
        int32_t id = 0;
        in.Input(id);
        ids.Add(id);
    }
}

// Steel grades: texts that are no number, and every grade of files older
// than 1215, become one of the three grade numbers.
std::string GradeRule(const std::string& text, int32_t version)
{
    if (NumText::Parse(text) && version >= 1215) return text;
    if (text.find("400") != std::string::npos) return "400";
    if (text.find("520") != std::string::npos) return "520";
    return "490";
}

struct Version {
    int32_t v;
    bool From(int32_t first) const { return v >= first; }
};

// Floor lines 11 to 45 (files from 1200 on); the floor rules on the way.
void ReadFloorLater(DataFileReader& in, Version ver, int32_t position, FloorRecord& f, int32_t& dbVersion)
{
    ReadIds(in, f.AuxLineIDs);
    if (ver.From(1205)) {
        in.InputText(f.Date);
        in.InputText(f.Person);
    }
    if (ver.From(1208)) {
        in.InputText(f.Bukken);
        f.Bukken = Text::Replace(f.Bukken, DataFile::kLineBreakMark, "\r\n");
        in.Input(f.PrintFlag);
    }
    if (ver.From(1210)) in.Input(f.Mode);
    if (ver.From(1213)) in.Input(f.Pitch);
    if (ver.From(1215)) {
        in.Input(f.FutanMenseki);
        in.Input(f.HoleRatio);
    }
    if (f.HoleRatio == 0.0) f.HoleRatio = 0.5;
    if (ver.From(1218)) in.Input(f.DispOrder);
    if (!ver.From(1218) || f.DispOrder == 0) f.DispOrder = position;
    f.PitchSRC = 3.0;
    if (ver.From(1219)) in.Input(f.PitchSRC);
    if (ver.From(1223)) ReadIds(in, f.AuxTextIDs);
    if (ver.From(1224)) in.Input(f.CalcMode);
    if (ver.From(1226))
        for (uint8_t& u : f.UseType) in.Input(u);
    uint8_t formerOption = 1;
    if (ver.From(1227)) in.Input(formerOption);
    if (ver.From(1229)) ReadIds(in, f.PlanItemIDs);
    f.WebRatioChk = formerOption;
    f.HariseiChk = formerOption;
    f.SoseikaChk = 1;
    if (ver.From(1233)) {
        in.Input(f.WebRatioChk);
        in.Input(f.HariseiChk);
        in.Input(f.SoseikaChk);
    }
    if (ver.From(1234)) in.Input(dbVersion);
    in.SkipToTrailer();
}

FloorRecord ReadFloor(DataFileReader& in, Version ver, int32_t position, int32_t& dbVersion)
{
    FloorRecord f;
    f.Pitch = 1.5;
    in.Input(f.FloorID);
    in.InputText(f.FloorName);
    in.InputText(f.CadFile);
    if (ver.From(1001)) {
        in.Input(f.SpareDbl1);
        in.Input(f.SpareDbl2);
    }
    if (ver.From(1004)) {
        in.Input(f.KeyPlan);
        in.Input(f.KeyPlan1);
        in.Input(f.KeyPlan2);
    }
    ReadIds(in, f.GirIDs);
    if (ver.From(1200)) ReadFloorLater(in, ver, position, f, dbVersion);
    return f;
}

AuxLineRecord ReadAuxLine(DataFileReader& in)
{
    AuxLineRecord a;
    in.Input(a.FloorID);
    in.Input(a.AuxLineID);
    in.Input(a.X1);
    in.Input(a.Y1);
    in.Input(a.X2);
    in.Input(a.Y2);
    in.SkipToTrailer();
    return a;
}

// Beam lines 1 to 24, every version.
void ReadGirderPlan(DataFileReader& in, Version ver, GirderRecord& g)
{
    in.Input(g.FloorID);
    in.Input(g.GirID);
    in.InputText(g.Name);
    in.Input(g.PlanKind);
    in.Input(g.PlanID);
    if (ver.From(1002))
        in.Input(g.GirType);
    else
        g.GirType = g.PlanKind == 5 ? BeamKind::kSmallBeam : BeamKind::kGirder;
    in.Input(g.Span);
    if (ver.From(1006)) in.Input(g.Kata);
    // Only 0 to 2 name an end condition. Any other value reads as none, as
    // the beam page stores it and the end zones take it, so that the ring
    // check, the list, the pages, the figures and the reports read one beam.
    if (g.Kata > 2) g.Kata = 0;
    in.Input(g.JointDisLF);
    in.Input(g.JointDisRG);
    for (double& d : g.PlanLine) in.Input(d);
    for (double& d : g.PlanOutline) in.Input(d);
    ReadIds(in, g.SlvIDs);
}

// Beam lines 25 to 51: load, grade and section of the beam and its left end.
void ReadGirderSections(DataFileReader& in, Version ver, GirderRecord& g)
{
    in.Input(g.YukaKajyu);
    in.Input(g.FutanHaba);
    if (ver.From(1201)) in.Input(g.Lp);
    if (ver.From(1202)) in.InputText(g.Tori);
    if (ver.From(1203)) {
        in.InputText(g.Zai);
        g.Zai = GradeRule(g.Zai, ver.v);
        in.Input(g.Series);
        in.InputText(g.Size);
        in.Input(g.RCHarisei);
        in.SkipField();
        in.Input(g.SpareByte);
        for (int k = 0; k < 6; ++k) in.SkipField();
    }
    if (ver.From(1204)) {
        in.Input(g.PlanMark1);
        in.Input(g.PlanMark2);
    }
    g.Kouzou = 1;
    g.ZaiLF = g.Zai;
    g.SeriesLF = g.Series;
    g.SizeLF = g.Size;
    if (ver.From(1205)) {
        in.Input(g.Kouzou);
        in.Input(g.MemberLF);
        in.InputText(g.ZaiLF);
        g.ZaiLF = GradeRule(g.ZaiLF, ver.v);
        in.Input(g.SeriesLF);
        in.InputText(g.SizeLF);
        in.Input(g.RCHariseiLF);
        in.InputText(g.HoleExclude);
        in.Input(g.HoleRatio);
        in.SkipField();
    }
    if (g.SeriesLF == 0) g.SeriesLF = g.Series;
}

// Beam lines 52 to 68: the right end, the joints and the display flags.
void ReadGirderEnds(DataFileReader& in, Version ver, GirderRecord& g)
{
    if (ver.From(1207)) {
        in.Input(g.SpareLong);
        in.Input(g.SpareDbl);
    }
    g.ToubunOn = 1;
    g.Toubun = 1.0;
    g.PrintFlag = 1;
    g.Sekkei = 1;
    if (ver.From(1208)) {
        in.Input(g.JointLF);
        in.Input(g.JointRG);
        in.Input(g.MemberRG);
        in.InputText(g.ZaiRG);
        g.ZaiRG = GradeRule(g.ZaiRG, ver.v);
        in.Input(g.SeriesRG);
        in.InputText(g.SizeRG);
        in.Input(g.RCHariseiRG);
        in.Input(g.ToubunOn);
        in.Input(g.Toubun);
        in.Input(g.PrintFlag);
        in.Input(g.Sekkei);
    }
    if (ver.From(1210)) in.Input(g.FutanMenseki);
    g.Pitch = 2.0;
    if (ver.From(1212)) in.Input(g.Pitch);
    if (ver.From(1214)) in.Input(g.Collapsed);
    if (ver.From(1215)) in.Input(g.JointUse);
    if (ver.From(1220)) in.SkipField();
}

// Beam lines 70 to 82: deflection limits and loads.
void ReadGirderLoads(DataFileReader& in, Version ver, GirderRecord& g)
{
    if (ver.From(1235)) {
        in.Input(g.DirectLambdaOn);
        in.Input(g.DirectLambda);
        in.Input(g.DirectDeltaOn);
        in.Input(g.DirectDelta);
        in.Input(g.YukaKajyuOn);
        in.Input(g.Lw);
        in.Input(g.Use4);
        in.Input(g.WCode1);
        in.Input(g.W1);
    } else {
        g.DirectLambdaOn = 1;
        g.DirectLambda = 100;
        g.DirectDeltaOn = 1;
        // The kind's defaults; any other value takes a 片持梁's limit and a 小梁's width.
        const BeamKind::KindInfo* kind = BeamKind::Find(g.GirType);
        g.DirectDelta = (kind ? *kind : BeamKind::Of(BeamKind::kCantilever)).Load.DirectDelta;
        g.YukaKajyuOn = 1;
        g.Lw = kind ? BeamKind::LoadWidth(*kind, g.Span) : BeamKind::kSmallBeamWidth;
        g.Use4 = 1;
    }
    if (ver.From(1240)) {
        in.Input(g.WCode2);
        in.Input(g.W2);
        in.Input(g.WCode3);
        in.Input(g.W3);
    }
}

GirderRecord ReadGirder(DataFileReader& in, Version ver, const std::function<double()>& floorLoad)
{
    GirderRecord g;
    ReadGirderPlan(in, ver, g);
    if (ver.From(1200)) {
        ReadGirderSections(in, ver, g);
        ReadGirderEnds(in, ver, g);
        ReadGirderLoads(in, ver, g);
        in.SkipToTrailer();
        if (g.ZaiLF.empty()) g.ZaiLF = g.Zai;
        if (g.SizeLF.empty()) g.SizeLF = g.Size;
    } else {
        g.YukaKajyu = floorLoad();
    }
    g.Span = Round(g.Span, 1);
    g.JointDisLF = Round(g.JointDisLF, 1);
    g.JointDisRG = Round(g.JointDisRG, 1);
    g.YukaKajyu = Round(g.YukaKajyu, 1);
    g.FutanHaba = Round(g.FutanHaba, 1);
    g.Lp = Round(g.Lp, 1);
    return g;
}

uint8_t RingTypeArg(int32_t kind) { return kind >= 0 && kind <= 255 ? static_cast<uint8_t>(kind) : 0; }

std::string RingMarkOf(const SleeveRecord& s, const std::string& name)
{
    return modWelkor::GetRingMark(s.Dia, RingTypeArg(s.WelkorKind), name);
}

// Opening lines 1 to 14, every version.
void ReadSleevePlace(DataFileReader& in, Version ver, SleeveRecord& s)
{
    in.Input(s.FloorID);
    in.Input(s.GirID);
    in.Input(s.SlvID);
    in.Input(s.HolePos);
    in.Input(s.Dia);
    in.Input(s.Henshin);
    in.Input(s.WelkorKind);
    in.SkipField();
    in.SkipField();
    in.Input(s.WelkorDia);
    in.Input(s.SpareDbl);
    in.SkipField();
    if (ver.From(1003)) in.Input(s.NGCode);
    s.SpareByte3 = 1;
    if (ver.From(1005)) in.Input(s.SpareByte3);
}

// Opening lines 15 to 41 (files from 1200 on), with the force and ring rules
// of the versions that lack typed forces or the ring's name.
void ReadSleeveForces(DataFileReader& in, Version ver, SleeveRecord& s)
{
    in.Input(s.JointC);
    if (ver.From(1205)) in.SkipField();
    if (ver.From(1206)) {
        in.SkipField();
        for (double* d : {&s.MDL, &s.QDL, &s.MDS, &s.QDS, &s.MDU, &s.QDU}) in.Input(*d);
        in.Input(s.Syukyoku);
    }
    if (ver.From(1209)) in.SkipField();
    if (ver.From(1211)) {
        in.Input(s.SpareByte1);
        in.Input(s.SpareByte2);
    }
    s.FigView = 1;
    if (ver.From(1225)) in.Input(s.FigView);
    if (ver.From(1228)) in.Input(s.Lp);
    if (ver.From(1232)) in.Input(s.TempKind);
    if (ver.From(1236)) {
        for (double* d : {&s.MDLManual, &s.QDLManual, &s.MDSManual, &s.QDSManual, &s.MDS2Manual, &s.QDS2Manual,
                          &s.MDUManual, &s.QDUManual, &s.MDU2Manual, &s.QDU2Manual})
            in.Input(*d);
    } else {
        // Typed forces did not exist: the saved forces stand for them.
        s.MDLManual = s.MDL;
        s.QDLManual = s.QDL;
        s.MDS2Manual = s.MDS;
        s.QDS2Manual = s.QDS;
        s.MDU2Manual = s.MDU;
        s.QDU2Manual = s.QDU;
    }
    if (ver.From(1238))
        in.InputText(s.WelkorName);
    else
        s.WelkorName = RingMarkOf(s, "");
}


// The marks of the ring catalogue, taken at the first ring a read judges.
class CatalogueMarks {
public:
    bool Holds(const std::string& mark)
    {
        if (!taken_) {
            List1<RingRecord> rings;
            modMain::App().gobjWelkor.GetAllData(rings);
            for (const RingRecord& r : rings) marks_.insert(r.Mark);
            taken_ = true;
        }
        return marks_.count(mark) != 0;
    }

private:
    std::unordered_set<std::string> marks_;
    bool taken_ = false;
};

// What a read gives before it replaces the store's records.
struct ProjectImage {
    List1<FloorRecord> floors;
    List1<AuxLineRecord> auxLines;
    List1<GirderRecord> girders;
    List1<SleeveRecord> sleeves;
    List1<AuxTextRecord> auxTexts;
    int32_t lastFloor = 0, lastAux = 0, lastGirder = 0, lastSleeve = 0;
    int32_t closing = 0;
    int32_t dbVersion = 0;
};

// The opening section, record by record: false when an opening names a ring
// the catalogue lacks (the read stops there, after saying so).
class SleeveSection {
public:
    SleeveSection(Version ver, bool examineSys, ProjectImage& image) : ver_(ver), examine_(examineSys), image_(image)
    {
        girderAt_.Rebuild(image.girders);
    }

    bool Read(DataFileReader& in)
    {
        in.Title("スリーブ");
        const int32_t n = in.Count(kSleeveFields);
        ReserveRecords(image_.sleeves, n, in, kSleeveBytesAtLeast);
        in.Input(image_.lastSleeve);
        for (int32_t i = 1; i <= n; ++i) {
            SleeveRecord s;
            ReadSleevePlace(in, ver_, s);
            // A missing beam leaves the one found before (none: an empty record).
            if (const int32_t at = girderAt_.Find(s.GirID); at != 0) beam_ = at;
            if (ver_.From(1200) && !ApplyLaterRules(in, s)) return false;
            s.HolePos = Round(s.HolePos, 1);
            s.Henshin = Round(s.Henshin, 1);
            image_.sleeves.Add(std::move(s));
        }
        return true;
    }

private:
    bool ApplyLaterRules(DataFileReader& in, SleeveRecord& s)
    {
        ReadSleeveForces(in, ver_, s);
        if (beam_ == 0 || image_.girders[beam_].Sekkei == 0) SleeveForces::UseTyped(s);
        // The record must be whole before its ring is judged: a file cut
        // inside the mark is damaged, not a missing ring.
        in.SkipToTrailer();
        if (!examine_) {
            s.WelkorName = RingMarkOf(s, s.WelkorName);
            return true;
        }
        if (s.WelkorKind == 0) return true;
        if (s.WelkorName.empty()) s.WelkorName = RingMarkOf(s, "");
        if (s.WelkorName.empty() || catalogue_.Holds(s.WelkorName)) return true;
        modMain::State& app = modMain::App();
        if (app.services != nullptr) app.services->SetBusy(false);
        modMain::MsgError(s.WelkorName + " がデータベースに存在しませんので、読み込みを中止します。");
        return false;
    }

    Version ver_;
    bool examine_;
    ProjectImage& image_;
    IdIndex<GirderRecord> girderAt_{&GirderRecord::GirID};
    int32_t beam_ = 0;
    CatalogueMarks catalogue_;
};

AuxTextRecord ReadAuxText(DataFileReader& in, Version ver)
{
    AuxTextRecord t;
    in.Input(t.FloorID);
    in.Input(t.AuxTextID);
    in.Input(t.Color);
    in.Input(t.Geom6);
    in.Input(t.FontIndex);
    for (double& d : t.Geom) in.Input(d);
    in.InputText(t.Text);
    in.Input(t.TextFlag);
    if (ver.From(1230))
        in.InputText(t.FontName);
    else
        t.FontName = "ＱＪベクトルフォント";
    in.SkipToTrailer();
    return t;
}

// Line 1 must name the system; line 2 is the version, 0 when it is no number.
// The first line, which must hold the product word.
bool ReadTitle(DataFileReader& in)
{
    std::string title;
    in.InputText(title);
    return title.find("ウェルコル") != std::string::npos;
}

std::optional<int32_t> ReadFileHead(DataFileReader& in)
{
    if (!ReadTitle(in)) return std::nullopt;
    std::string versionText;
    in.InputText(versionText);
    return zQJComProc::SafeCLng(Variant(versionText));
}

void ReadFloorSection(DataFileReader& in, Version ver, ProjectImage& image)
{
    const int32_t n = in.Count(kFloorFields);
    in.Input(image.lastFloor);
    for (int32_t i = 1; i <= n; ++i) image.floors.Add(ReadFloor(in, ver, i, image.dbVersion));
}

// The project header lives on the first floor; every floor carries a copy.
void CopyProjectHeader(List1<FloorRecord>& floors)
{
    for (int32_t i = 2; i <= floors.Count(); ++i) {
        const FloorRecord& p = floors[1];
        FloorRecord& f = floors[i];
        f.Date = p.Date;
        f.Person = p.Person;
        f.Bukken = p.Bukken;
        f.Pitch = p.Pitch;
        f.PitchSRC = p.PitchSRC;
        f.FutanMenseki = p.FutanMenseki;
        f.HoleRatio = p.HoleRatio;
        f.WebRatioChk = p.WebRatioChk;
        f.HariseiChk = p.HariseiChk;
        f.SoseikaChk = p.SoseikaChk;
        f.UseType = p.UseType;
    }
}

void ReadAuxLineSection(DataFileReader& in, ProjectImage& image)
{
    in.Title("補助線");
    const int32_t n = in.Count(kAuxLineFields);
    in.Input(image.lastAux);
    for (int32_t i = 1; i <= n; ++i) image.auxLines.Add(ReadAuxLine(in));
}

void ReadGirderSection(DataFileReader& in, Version ver, ProjectImage& image)
{
    std::optional<double> floorLoad;
    const std::function<double()> paraFloorLoad = [&floorLoad] {
        if (!floorLoad) floorLoad = ParaFloorLoad();
        return *floorLoad;
    };
    in.Title("梁");
    const int32_t n = in.Count(kGirderFields);
    ReserveRecords(image.girders, n, in, kGirderBytesAtLeast);
    in.Input(image.lastGirder);
    for (int32_t i = 1; i <= n; ++i) image.girders.Add(ReadGirder(in, ver, paraFloorLoad));
}

void ReadAuxTextSection(DataFileReader& in, Version ver, ProjectImage& image)
{
    in.Title("補助文字");
    const int32_t n = in.Count(kAuxTextFields);
    for (int32_t i = 1; i <= n; ++i) image.auxTexts.Add(ReadAuxText(in, ver));
}

// Files that predate the beam's joint flag: a beam with an opening that
// considers the joint considers it.
void ApplyJointRule(ProjectImage& image)
{
    IdIndex<SleeveRecord> sleeveAt(&SleeveRecord::SlvID);
    sleeveAt.Rebuild(image.sleeves);
    for (GirderRecord& g : image.girders) {
        if (g.JointUse != 0) continue;
        for (int32_t id : g.SlvIDs) {
            const int32_t at = sleeveAt.Find(id);
            if (at != 0 && image.sleeves[at].JointC == 1) {
                g.JointUse = 1;
                break;
            }
        }
    }
}

template <class T, class IdOf>
int32_t MaxId(const List1<T>& list, int32_t start, IdOf idOf)
{
    int32_t m = start;
    for (const T& r : list) m = std::max(m, idOf(r));
    return m;
}

// Identifiers go on from the file's counters, but never below one the file
// already uses: a damaged counter must not issue duplicates.
void KeepIdentifiersAhead(ProjectImage& image)
{
    image.lastFloor = MaxId(image.floors, image.lastFloor, [](const FloorRecord& r) { return r.FloorID; });
    image.lastAux = MaxId(image.auxLines, image.lastAux, [](const AuxLineRecord& r) { return r.AuxLineID; });
    image.lastAux = MaxId(image.auxTexts, image.lastAux, [](const AuxTextRecord& r) { return r.AuxTextID; });
    image.lastGirder = MaxId(image.girders, image.lastGirder, [](const GirderRecord& r) { return r.GirID; });
    image.lastSleeve = MaxId(image.sleeves, image.lastSleeve, [](const SleeveRecord& r) { return r.SlvID; });
}

} // namespace

namespace {

void WriteIds(DataFileWriter& out, const List1<int32_t>& ids)
{
    out.Long(ids.Count());
    for (int32_t id : ids) out.Long(id);
}

void WriteFloor(DataFileWriter& out, const FloorRecord& f, int32_t dbVersion)
{
    out.Long(f.FloorID);
    out.Text(f.FloorName);
    out.Text(f.CadFile);
    out.Dbl(f.SpareDbl1);
    out.Dbl(f.SpareDbl2);
    out.Bool(f.KeyPlan);
    out.Dbl(f.KeyPlan1);
    out.Dbl(f.KeyPlan2);
    WriteIds(out, f.GirIDs);
    WriteIds(out, f.AuxLineIDs);
    out.Text(f.Date);
    out.Text(f.Person);
    out.Text(f.Bukken, DataFileWriter::Breaks::AsMark);
    out.Byte(f.PrintFlag);
    out.Byte(f.Mode);
    out.Dbl(f.Pitch);
    out.Byte(f.FutanMenseki);
    out.Dbl(f.HoleRatio);
    out.Long(f.DispOrder);
    out.Dbl(f.PitchSRC);
    WriteIds(out, f.AuxTextIDs);
    out.Byte(f.CalcMode);
    for (uint8_t u : f.UseType) out.Byte(u);
    out.Int(1);  // former check option
    WriteIds(out, f.PlanItemIDs);
    out.Byte(f.WebRatioChk);
    out.Byte(f.HariseiChk);
    out.Byte(f.SoseikaChk);
    out.Long(dbVersion);
    out.Text(DataFile::kTrailer);
}

void WriteAuxLine(DataFileWriter& out, const AuxLineRecord& a)
{
    out.Long(a.FloorID);
    out.Long(a.AuxLineID);
    out.Dbl(a.X1);
    out.Dbl(a.Y1);
    out.Dbl(a.X2);
    out.Dbl(a.Y2);
    out.Text(DataFile::kTrailer);
}

void WriteGirder(DataFileWriter& out, const GirderRecord& g)
{
    out.Long(g.FloorID);
    out.Long(g.GirID);
    out.Text(g.Name);
    out.Long(g.PlanKind);
    out.Long(g.PlanID);
    out.Byte(g.GirType);
    out.Dbl(g.Span);
    out.Byte(g.Kata);
    out.Dbl(g.JointDisLF);
    out.Dbl(g.JointDisRG);
    for (double d : g.PlanLine) out.Dbl(d);
    for (double d : g.PlanOutline) out.Dbl(d);
    WriteIds(out, g.SlvIDs);
    out.Dbl(g.YukaKajyu);
    out.Dbl(g.FutanHaba);
    out.Dbl(g.Lp);
    out.Text(g.Tori);
    out.Text(g.Zai);
    out.Long(g.Series);
    out.Text(g.Size);
    out.Dbl(g.RCHarisei);
    out.Text("");
    out.Byte(g.SpareByte);
    for (int k = 0; k < 6; ++k) out.Text("");
    out.Dbl(g.PlanMark1);
    out.Dbl(g.PlanMark2);
    out.Long(g.Kouzou);
    out.Byte(g.MemberLF);
    out.Text(g.ZaiLF);
    out.Long(g.SeriesLF);
    out.Text(g.SizeLF);
    out.Dbl(g.RCHariseiLF);
    out.Text(g.HoleExclude);
    out.Dbl(g.HoleRatio);
    out.Text("");
    out.Long(g.SpareLong);
    out.Dbl(g.SpareDbl);
    out.Byte(g.JointLF);
    out.Byte(g.JointRG);
    out.Byte(g.MemberRG);
    out.Text(g.ZaiRG);
    out.Long(g.SeriesRG);
    out.Text(g.SizeRG);
    out.Dbl(g.RCHariseiRG);
    out.Byte(g.ToubunOn);
    out.Dbl(g.Toubun);
    out.Byte(g.PrintFlag);
    out.Byte(g.Sekkei);
    out.Byte(g.FutanMenseki);
    out.Dbl(g.Pitch);
    out.Byte(g.Collapsed);
    out.Byte(g.JointUse);
    out.Text("");
    out.Byte(g.DirectLambdaOn);
    out.Dbl(g.DirectLambda);
    out.Byte(g.DirectDeltaOn);
    out.Dbl(g.DirectDelta);
    out.Byte(g.YukaKajyuOn);
    out.Dbl(g.Lw);
    out.Byte(g.Use4);
    out.Int(g.WCode1);
    out.Dbl(g.W1);
    out.Int(g.WCode2);
    out.Dbl(g.W2);
    out.Int(g.WCode3);
    out.Dbl(g.W3);
    out.Text(DataFile::kTrailer);
}

void WriteSleeve(DataFileWriter& out, const SleeveRecord& s)
{
    out.Long(s.FloorID);
    out.Long(s.GirID);
    out.Long(s.SlvID);
    out.Dbl(s.HolePos);
    out.Dbl(s.Dia);
    out.Dbl(s.Henshin);
    out.Long(s.WelkorKind);
    out.Long(0);
    out.Long(0);
    out.Dbl(s.WelkorDia);
    out.Dbl(s.SpareDbl);
    out.Dbl(0.0);
    out.Byte(s.NGCode);
    out.Byte(s.SpareByte3);
    out.Byte(s.JointC);
    out.Text("");
    out.Text("");
    out.Dbl(s.MDL);
    out.Dbl(s.QDL);
    out.Dbl(s.MDS);
    out.Dbl(s.QDS);
    out.Dbl(s.MDU);
    out.Dbl(s.QDU);
    out.Byte(s.Syukyoku);
    out.Text("");
    out.Byte(s.SpareByte1);
    out.Byte(s.SpareByte2);
    out.Byte(s.FigView);
    out.Dbl(s.Lp);
    out.Long(s.TempKind);
    for (double d : {s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual, s.QDS2Manual, s.MDUManual,
                     s.QDUManual, s.MDU2Manual, s.QDU2Manual})
        out.Dbl(d);
    out.Text(s.WelkorName);
    out.Text(DataFile::kTrailer);
}

void WriteAuxText(DataFileWriter& out, const AuxTextRecord& t)
{
    out.Long(t.FloorID);
    out.Long(t.AuxTextID);
    out.Long(t.Color);
    out.Dbl(t.Geom6);
    out.Byte(t.FontIndex);
    for (double d : t.Geom) out.Dbl(d);
    out.Text(t.Text);
    out.Byte(t.TextFlag);
    out.Text(t.FontName);
    out.Text(DataFile::kTrailer);
}

} // namespace

std::string clsWELKORData::Unquote(const std::string& text)
{
    if (text.empty() || text.front() != '"' || text.back() != '"') return text;
    if (text.size() < 3) return "";
    return Text::Replace(std::string_view(text).substr(1, text.size() - 2), "\"\"", "\"");
}

void clsWELKORData::CopySettingsFrom(const clsWELKORData& other)
{
    examineSys_ = other.examineSys_;
    colours_ = other.colours_;
    skwb001SMode_ = other.skwb001SMode_;
    holeArrangement_ = other.holeArrangement_;
}

int32_t clsWELKORData::ReadDataFile(int32_t& closing, const std::string& path, int32_t& version,
                                    int32_t& dbVersion)
{
    std::string file = path;
    if (!examineSys_) {
        const std::string folder = WELKOR_Data::GetDataFolder();
        zQJFile::MakeFolder(folder);
        file = folder + kDataFileName;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Class_Initialize();
        return 0;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return -1;
    return ReadDataBytes(closing, bytes, version, dbVersion);
}

bool clsWELKORData::HasProjectTitle(std::string_view head)
{
    head = head.substr(0, kHeadBytes);
    const std::size_t end = head.find_first_of("\r\n");
    if (end == std::string_view::npos && head.size() == kHeadBytes) return false;
    DataFileReader in(head.substr(0, end));
    try {
        return ReadTitle(in);
    } catch (const DataFileDamaged&) {
        return false;
    }
}

int32_t clsWELKORData::ReadDataBytes(int32_t& closing, std::string_view cp932, int32_t& version,
                                     int32_t& dbVersion)
{
    // A large file that is no project is refused without a look at the rest.
    if (!HasProjectTitle(cp932)) return -1;
    DataFileReader in(cp932);
    return ReadData(closing, in, version, dbVersion);
}

int32_t clsWELKORData::ReadDataFrom(int32_t& closing, DataFileSource& source, int32_t& version,
                                    int32_t& dbVersion)
{
    DataFileReader in(source);
    return ReadData(closing, in, version, dbVersion);
}

int32_t clsWELKORData::ReadData(int32_t& closing, DataFileReader& in, int32_t& version, int32_t& dbVersion)
{
    // Everything goes into the image first: the store changes only on success.
    ProjectImage image;
    try {
        const std::optional<int32_t> ver = ReadFileHead(in);
        if (!ver) return -1;
        version = *ver;
        const Version v{*ver};
        ReadFloorSection(in, v, image);
        CopyProjectHeader(image.floors);
        if (v.From(1200)) ReadAuxLineSection(in, image);
        ReadGirderSection(in, v, image);
        if (!SleeveSection(v, examineSys_, image).Read(in)) return -2;
        if (v.From(1222)) ReadAuxTextSection(in, v, image);
        // Where the layout ends stands the closing value; what follows is never read.
        image.closing = in.RequiredLong();
        if (!v.From(1237)) ApplyJointRule(image);
    } catch (const DataFileDamaged&) {
        return -1;
    }
    KeepIdentifiersAhead(image);

    floors_ = std::move(image.floors);
    auxLines_ = std::move(image.auxLines);
    auxTexts_ = std::move(image.auxTexts);
    girders_ = std::move(image.girders);
    sleeves_ = std::move(image.sleeves);
    girderAt_.Rebuild(girders_);
    sleeveAt_.Rebuild(sleeves_);
    lastFloorId_ = image.lastFloor;
    lastAuxId_ = image.lastAux;
    lastGirderId_ = image.lastGirder;
    lastSleeveId_ = image.lastSleeve;
    closing = image.closing;
    dbVersion = image.dbVersion;
    modified_ = false;
    return 0;
}

std::string clsWELKORData::MakeDataBytes(int32_t dbVersion)
{
    // Openings whose beam is gone are dropped for good.
    std::unordered_set<int32_t> beamIds;
    for (const GirderRecord& g : girders_) beamIds.insert(g.GirID);
    List1<SleeveRecord> kept;
    for (const SleeveRecord& s : sleeves_)
        if (beamIds.count(s.GirID) != 0) kept.Add(s);
    if (kept.Count() != sleeves_.Count()) {
        sleeves_ = std::move(kept);
        sleeveAt_.Rebuild(sleeves_);
        modified_ = true;
    }

    DataFileWriter out;
    out.Text(kIdentification);
    out.Text(NumText::FromDouble(kCurrentVersion));
    out.Long(floors_.Count());
    out.Long(lastFloorId_);
    for (const FloorRecord& f : floors_) WriteFloor(out, f, dbVersion);
    out.Text("補助線");
    out.Long(auxLines_.Count());
    out.Long(lastAuxId_);
    for (const AuxLineRecord& a : auxLines_) WriteAuxLine(out, a);
    out.Text("梁");
    out.Long(girders_.Count());
    out.Long(lastGirderId_);
    for (const GirderRecord& g : girders_) WriteGirder(out, g);
    out.Text("スリーブ");
    out.Long(sleeves_.Count());
    out.Long(lastSleeveId_);
    for (const SleeveRecord& s : sleeves_) WriteSleeve(out, s);
    out.Text("補助文字");
    out.Long(auxTexts_.Count());
    for (const AuxTextRecord& t : auxTexts_) WriteAuxText(out, t);
    out.Long(0);
    return out.Bytes();
}

int32_t clsWELKORData::WriteDataFile(const std::string& path, int32_t dbVersion)
{
    std::string file = path;
    if (!examineSys_) {
        const std::string folder = WELKOR_Data::GetDataFolder();
        zQJFile::MakeFolder(folder);
        file = folder + kDataFileName;
    }
    const std::string bytes = MakeDataBytes(dbVersion);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + file);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + file);
    }
    modified_ = false;
    return 0;
}
