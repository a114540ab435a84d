#include "WELKOR_Para.h"

#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "common/zQJFile.h"
#include "common/zQJIni.h"
#include "data/WELKOR_Data.h"
#include "data/modDummyStubs.h"
#include "data/modMain.h"
#include "data/zKTComMaterialDummy.h"

namespace WELKOR_Para {
namespace {

void SetDefaults(ParaRecord& p, const zKTComMaterialDummy& material)
{
    p.CalcMode = 2;
    p.NValue = 10000;
    p.NValueBeam = 10000;
    p.ZaiDefaultGir = material.GetMaterialNo("SM490A");
    p.ZaiDefaultBeam = material.GetMaterialNo("SS400");
    p.JType = 1;
    p.MType = 0;
    p.RadRatioNume = 2;
    p.RadRatioDeno = 3;
    p.ZType = 0;
    p.CalcWebTHRatio = 1;
    p.HariseiChk = 1;
    p.FutanArea = 0;
    p.SoAarea = 1;

    ParaFileRead& f = p.FileRead;
    f.Scan_Gosa = 5;
    f.TextConv.Clear();
    f.TextSplit.Clear();
    f.Span_TextJoinFlag = 0;
    f.Span_TextJoin = 0;

    ParaMaster& m = p.Master;
    m.Import_UseFloor = 1;
    m.ShapeH_PrioritySize = 1;
    m.NameSep = ",";
    m.KindSizeSep = "-";
    m.SizeSep = "x｜X｜×";
    m.Ditto = "同上｜〃";
    m.Kind.Clear();
    m.Kind_etc = 1;
    m.Girder_PartEdge = "両端部";
    m.Girder_PartLf = "左端部";
    m.Girder_PartRg = "右端部";
    m.ChkName_WideHalfChar = 1;
    m.ChkName_CaseSensivity = 1;
    m.ChkFigure_SolidLine = 1;
    m.Gosa_Search = 0.1;
    m.Gosa_FigureSize = 1;
    m.Span_ConBracket = 5;
    m.Span_ConColumn = 10;
    m.Span_ConGirder = 10;
    m.Span_NameToFigure = 300;
    m.GirderUD = 1;

    ParaLayerStyle& l = p.LayerStyle;
    l.LayCom_Column.clear();
    l.LayCom_Girder.clear();
    l.ColumnColor = 16711680;  // blue
    l.ColumnLWidth = 4;
    l.ColumnView = 1;
    l.GirderColor = 65280;  // green
    l.GirderLWidth = 4;
    l.GirderView = 1;
    l.EtcColor = 16711935;  // magenta
    l.EtcLWidth = 4;
    l.EtcView = 1;
    l.EtcBzColor = 255;  // red
    l.EtcBzLWidth = 2;
    l.EtcBziew = 1;

    p.RightNum = 1;
    p.MinPitch = 1.5;
    p.MinPitchSRC = 3.0;
    p.SenteiFlg = 0;
    p.Z1_Gir = 0.15;
    p.Z1_Beam = 0.1;
    p.Z1_Kata = 0.15;
    p.Z2_Gir = 0.3;
    p.Z2_Beam = 0.2;
    p.Z2_Kata = 0.15;
    p.FutanhabaFlg = 1;
    p.FugouMake = 1;
    p.RubFont = "ＭＳ　ゴシック";
    p.RubHeight = 300;
    p.RubWidth = 150;
    p.RubPitch = 0;
    p.FileOutEtc = 0;
    p.FileOutKeyPlan = 1;
    p.FileOutGirder = 0;
    p.FileOutSentei = 1;
    p.FileOutSleeve = 1;
    p.FileOutAssist = 0;
}

// Reads keys of the current section with the field's value as default.
class Reader {
public:
    Reader(zQJIni& ini, int32_t maxItems) : ini_(ini), maxItems_(maxItems) {}

    void Section(const std::string& name) { ini_.prpSecName(name); }
    void Get(const std::string& key, double& v) { v = ini_.Read_Dbl(key, v); }
    void Get(const std::string& key, int32_t& v) { v = ini_.Read_Int(key, v); }
    void Get(const std::string& key, std::string& v) { v = ini_.Read_Str(key, v); }
    // Every Byte key: a value outside 0 to 255 gives 0 (the original failed
    // the whole evaluation on some of them).
    void Get(const std::string& key, uint8_t& v) { v = zQJComProc::SafeCByte(Variant(ini_.Read_Int(key, v))); }
    // A list count: never negative and never more than the file can hold,
    // since every entry with a value needs a line of its own.
    int32_t Count(const std::string& key)
    {
        const int32_t n = ini_.Read_Int(key, 0);
        return n < 0 ? 0 : std::min(n, maxItems_);
    }

private:
    zQJIni& ini_;
    int32_t maxItems_;
};

int32_t LineCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    int32_t lines = 1;
    char prev = '\0';
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        const char c = *it;
        if (c == '\n' || (prev == '\r' && c != '\n')) ++lines;
        prev = c;
    }
    if (prev == '\r') ++lines;
    return lines;
}

std::string ReplaceAll(std::string s, const std::string& find, const std::string& with)
{
    for (std::size_t at = s.find(find); at != std::string::npos; at = s.find(find, at + with.size()))
        s.replace(at, find.size(), with);
    return s;
}

std::string Num(int32_t i) { return NumText::FromDouble(i); }

// [FileRead]: reading drawings of other programs.
void ReadFileRead(Reader& r, ParaRecord& p)
{
    r.Section("FileRead");
    ParaFileRead& f = p.FileRead;
    r.Get("Scan_Gosa", f.Scan_Gosa);
    f.TextConv.Resize(r.Count("TextConvCt"));
    for (int32_t i = 1; i <= f.TextConvCt(); ++i) {
        r.Get("TextConv_Before" + Num(i), f.TextConv[i].Before);
        r.Get("TextConv_After" + Num(i), f.TextConv[i].After);
    }
    f.TextSplit.Resize(r.Count("TextSplitCt"));
    for (int32_t i = 1; i <= f.TextSplitCt(); ++i) r.Get("TextSplit" + Num(i), f.TextSplit[i]);
    r.Get("Span_TextJoinFlag", f.Span_TextJoinFlag);
    r.Get("Span_TextJoin", f.Span_TextJoin);
}

// [Master]: names, kinds and the layers of imported drawings.
void ReadMaster(Reader& r, ParaRecord& p)
{
    r.Section("Master");
    ParaMaster& m = p.Master;
    r.Get("Import_UseFloor", m.Import_UseFloor);
    r.Get("ShapeH_PrioritySize", m.ShapeH_PrioritySize);
    r.Get("NameSep", m.NameSep);
    r.Get("KindSizeSep", m.KindSizeSep);
    r.Get("SizeSep", m.SizeSep);
    r.Get("Ditto", m.Ditto);
    m.Kind.Resize(r.Count("KindCt"));
    for (int32_t k = 1; k <= m.KindCt(); ++k) {
        r.Get("Kind_ID" + Num(k), m.Kind[k].ID);
        r.Get("Kind_Str" + Num(k), m.Kind[k].Str);
    }
    r.Get("Kind_etc", m.Kind_etc);
    r.Get("Girder_PartEdge ", m.Girder_PartEdge);
    r.Get("Girder_PartLf", m.Girder_PartLf);
    r.Get("Girder_PartRg", m.Girder_PartRg);
    r.Get("ChkName_WideHalfChar", m.ChkName_WideHalfChar);
    r.Get("ChkName_CaseSensivity", m.ChkName_CaseSensivity);
    r.Get("ChkFigure_SolidLine", m.ChkFigure_SolidLine);
    r.Get("Gosa_Search", m.Gosa_Search);
    r.Get("Gosa_FigureSize", m.Gosa_FigureSize);
    r.Get("Span_ConBracket", m.Span_ConBracket);
    r.Get("Span_ConColumn", m.Span_ConColumn);
    r.Get("Span_ConGirder", m.Span_ConGirder);
    r.Get("Span_NameToFigure", m.Span_NameToFigure);
    r.Get("GirderUD", m.GirderUD);
    ParaLayerStyle& l = p.LayerStyle;
    r.Get("LayCom_Column", l.LayCom_Column);
    r.Get("LayCom_Girder", l.LayCom_Girder);
    r.Get("ColumnColor", l.ColumnColor);
    r.Get("ColumnLWidth", l.ColumnLWidth);
    r.Get("ColumnView", l.ColumnView);
    r.Get("GirderColor", l.GirderColor);
    r.Get("GirderLWidth", l.GirderLWidth);
    r.Get("GirderView", l.GirderView);
    r.Get("EtcColor", l.EtcColor);
    r.Get("EtcLWidth", l.EtcLWidth);
    r.Get("EtcView", l.EtcView);
    r.Get("EtcBzColor", l.EtcBzColor);
    r.Get("EtcBzLWidth", l.EtcBzLWidth);
    r.Get("EtcBziew", l.EtcBziew);
}

// [Mark]: calculation settings and the marking of drawings.
void ReadMarkSettings(Reader& r, ParaRecord& p)
{
    r.Section("Mark");
    r.Get("CalcMode", p.CalcMode);
    r.Get("NValue", p.NValue);
    r.Get("NValueBeam", p.NValueBeam);
    r.Get("ZaiDefaultGir", p.ZaiDefaultGir);
    r.Get("ZaiDefaultBeam", p.ZaiDefaultBeam);
    r.Get("JType", p.JType);
    r.Get("MType", p.MType);
    r.Get("RadRatioNume", p.RadRatioNume);
    r.Get("RadRatioDeno", p.RadRatioDeno);
    r.Get("ZType", p.ZType);
    r.Get("CalcWebTHRatio", p.CalcWebTHRatio);
    r.Get("HariseiChk", p.HariseiChk);
    r.Get("FutanArea", p.FutanArea);
    r.Get("RightNum", p.RightNum);
    r.Get("SoAarea", p.SoAarea);
    r.Get("MinPitch", p.MinPitch);
    r.Get("SenteiFlg", p.SenteiFlg);
    r.Get("Z1_Gir", p.Z1_Gir);
    r.Get("Z1_Beam", p.Z1_Beam);
    r.Get("Z1_Kata", p.Z1_Kata);
    r.Get("Z2_Gir", p.Z2_Gir);
    r.Get("Z2_Beam", p.Z2_Beam);
    r.Get("Z2_Kata", p.Z2_Kata);
    r.Get("FutanhabaFlg", p.FutanhabaFlg);
    r.Get("FileOutEtc", p.FileOutEtc);
    r.Get("FileOutKeyPlan", p.FileOutKeyPlan);
    r.Get("FileOutGirder", p.FileOutGirder);
    r.Get("FileOutSentei", p.FileOutSentei);
    r.Get("FileOutSleeve", p.FileOutSleeve);
    r.Get("FileOutAssist", p.FileOutAssist);
    r.Get("FugouMake", p.FugouMake);
    r.Get("RubFont", p.RubFont);
    r.Get("RubHeight", p.RubHeight);
    r.Get("RubWidth", p.RubWidth);
    r.Get("RubPitch", p.RubPitch);
}

} // namespace

ParaRecord& gtypPara() { return modMain::App().gtypPara; }

void ReadParaFile(ParaRecord& p, const std::string& folder, const std::string& fileName)
{
    // The shared objects of the program, or stand-ins when none is installed.
    const bool hasApp = modMain::HasApp();
    const zKTComMaterialDummy localMaterial;
    zQJIni localIni("");
    SetDefaults(p, hasApp ? modMain::App().gobjMaterial : localMaterial);

    const std::string dir = folder.empty() ? WELKOR_Data::GetDataFolder() : folder;
    const std::string path = zQJFile::AddFolderYen(dir) + fileName;
    if (!zQJFile::ChkFileExists(path)) return;

    zQJIni& ini = hasApp ? modMain::App().gobjIni : localIni;
    ini.prpFileName(path);
    Reader r(ini, LineCount(path));

    ReadFileRead(r, p);
    ReadMaster(r, p);
    ReadMarkSettings(r, p);

    // The shape file beside it: ".ini" becomes ".F5" (else ".WKP" does).
    const std::string shapeFile =
        path.find(".ini") != std::string::npos ? ReplaceAll(path, ".ini", ".F5") : ReplaceAll(path, ".WKP", ".F5");

    p.Mark.Clear();
    p.Mark.Resize(r.Count("Count"));
    for (int32_t n = 1; n <= p.MarkCt(); ++n) {
        r.Section("Mark" + Num(n));
        ParaMarkEntry& e = p.Mark[n];
        e.blnUseFlg = zQJComProc::SafeCBool(Variant(ini.Read_Str("blnUseFlg", "")));
        r.Get("dblDia", e.dblDia);
        r.Get("lngF5GroupeNo", e.lngF5GroupeNo);
    }

    p.ShapeObj = std::make_shared<zKTF5>();
    const bool shapeRead =
        zQJFile::ChkFileExists(shapeFile) && modDummy::ReadShapeFile(shapeFile, p.ShapeObj.get()) == 1;
    if (!shapeRead && hasApp) MakeDefaultShapeGroup();
}

namespace {

// One look at the file: its identity, size and time of change.
ParaFileStamp StampOf(const std::string& path)
{
    ParaFileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        stamp.known = errno == ENOENT || errno == ENOTDIR;  // missing: known to be missing
        return stamp;
    }
    stamp.known = true;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
    stamp.seconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    stamp.nanoseconds = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return stamp;
}

} // namespace

bool RefreshParaFile(ParaRecord& para, ParaFileStamp& stamp, const std::string& fileName)
{
    const ParaFileStamp now = StampOf(zQJFile::AddFolderYen(WELKOR_Data::GetDataFolder()) + fileName);
    if (now.known && now == stamp) return false;
    ReadParaFile(para, "", fileName);
    stamp = now;
    return true;
}

void MakeDefaultShapeGroup()
{
    ParaRecord& para = gtypPara();
    if (!para.ShapeObj) para.ShapeObj = std::make_shared<zKTF5>();
    zKTF5& f5 = *para.ShapeObj;
    const int32_t nameId = f5.AddNameRecord(F5NameRecord{"VORNA"}, 0);
    const F5GroupRecord group{nameId, f5.GetNewGroupNo()};
    const F5StyleRecord style{1.0, 1.0, 1.0, 5, "VORNA形状図形管理ファイル"};
    f5.AddGroup(group, style);
    f5.AddNameRecord(F5NameRecord{"VORNACentPos"}, 0);
}

} // namespace WELKOR_Para
